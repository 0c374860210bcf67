#include "win/input_query.h"

#include <algorithm>

#include "win/button.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/label.h"
#include "win/message_dialog.h"

namespace {
constexpr int Margin = 8;
constexpr int FieldWidth = 260;
constexpr int FieldHeight = 21;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
}  // namespace

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  const TMsgDlgTexts& texts = MsgDlgTexts();
  TForm dialog(nullptr);
  dialog.SetBorderStyle(bsDialog);
  dialog.Position = poScreenCenter;
  dialog.SetCaption(caption);

  auto* label = new TLabel(&dialog);
  label->SetParent(&dialog);
  label->SetLeft(Margin);
  label->SetTop(Margin);
  label->SetCaption(prompt);
  auto* field = new TEdit(&dialog);
  field->SetParent(&dialog);
  const int fieldTop = label->Top() + std::max(label->Height(), 13) + 4;
  field->SetBounds(Margin, fieldTop, FieldWidth, FieldHeight);
  field->SetText(value);
  label->SetFocusControl(field);

  const int buttonTop = fieldTop + FieldHeight + 12;
  auto* ok = new TButton(&dialog);
  ok->SetParent(&dialog);
  ok->SetCaption(texts.Buttons[2]);
  ok->ModalResult = mrOk;
  ok->SetDefault(true);
  ok->SetBounds(Margin + FieldWidth - 2 * ButtonWidth - Margin, buttonTop, ButtonWidth, ButtonHeight);
  auto* cancel = new TButton(&dialog);
  cancel->SetParent(&dialog);
  cancel->SetCaption(texts.Buttons[3]);
  cancel->ModalResult = mrCancel;
  cancel->Cancel = true;
  cancel->SetBounds(Margin + FieldWidth - ButtonWidth, buttonTop, ButtonWidth, ButtonHeight);

  dialog.SetClientSize(FieldWidth + 2 * Margin, buttonTop + ButtonHeight + Margin);
  dialog.SetActiveControl(field);
  if (dialog.ShowModal() != mrOk) return false;
  value = field->Text();
  return true;
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue) {
  std::string value = defaultValue;
  return InputQuery(caption, prompt, value) ? value : defaultValue;
}
