#include "win/message_dialog.h"

#include <algorithm>
#include <vector>

#include "win/application.h"
#include "win/button.h"
#include "win/canvas.h"
#include "win/label.h"
#include "win/paint_box.h"

namespace {

constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 8;
// A long message wraps at this width rather than making the dialog as wide as the screen.
constexpr int MaxTextWidth = 400;

constexpr TModalResult ButtonResults[] = {mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore};

LPCSTR IconOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return MAKEINTRESOURCEA(32515);  // IDI_WARNING
    case mtError:
      return MAKEINTRESOURCEA(32513);  // IDI_ERROR
    case mtInformation:
      return MAKEINTRESOURCEA(32516);  // IDI_INFORMATION
    case mtConfirmation:
      return MAKEINTRESOURCEA(32514);  // IDI_QUESTION
    case mtCustom:
      break;
  }
  return nullptr;
}

}  // namespace

TMsgDlgTexts& MsgDlgTexts() {
  static TMsgDlgTexts texts;
  return texts;
}

TModalResult MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext) {
  const TMsgDlgTexts& texts = MsgDlgTexts();
  TForm dialog(nullptr);
  dialog.SetBorderStyle(bsDialog);
  dialog.Position = poScreenCenter;
  dialog.HelpContext = helpContext;
  dialog.SetCaption(type == mtCustom ? Application.Title : texts.Captions[static_cast<std::size_t>(type)]);

  int textLeft = Margin;
  if (LPCSTR icon = IconOf(type)) {
    auto* image = new TPaintBox(&dialog);
    image->SetParent(&dialog);
    image->SetBounds(Margin, Margin, IconSize, IconSize);
    image->OnPaint = [image, icon](TObject*) {
      DrawIcon(image->Canvas().Handle(), 0, 0, LoadIconA(nullptr, icon));
    };
    textLeft += IconSize + Margin;
  }
  auto* text = new TLabel(&dialog);
  text->SetParent(&dialog);
  text->SetShowAccelChar(false);
  // The message's own size, wrapped at the widest a dialog line may be.
  TRect bounds{0, 0, MaxTextWidth, 0};
  {
    HDC screen = GetDC(nullptr);
    TCanvas measure(screen);
    measure.Font = dialog.Font();
    measure.DrawText(message, bounds, TextFormat::CalcRect | TextFormat::WordBreak | TextFormat::NoPrefix);
    measure.SetHandle(nullptr);
    ReleaseDC(nullptr, screen);
  }
  text->SetWordWrap(true);
  text->SetBounds(textLeft, Margin, bounds.Width(), bounds.Height());
  text->SetCaption(message);

  std::vector<TButton*> made;
  for (std::size_t i = 0; i < texts.Buttons.size(); ++i) {
    if ((buttons & (1u << i)) == 0) continue;
    auto* button = new TButton(&dialog);
    button->SetParent(&dialog);
    button->SetCaption(texts.Buttons[i]);
    button->ModalResult = ButtonResults[i];
    made.push_back(button);
  }
  if (made.empty()) {
    auto* ok = new TButton(&dialog);
    ok->SetParent(&dialog);
    ok->SetCaption(texts.Buttons[2]);
    ok->ModalResult = mrOk;
    made.push_back(ok);
  }
  made.front()->SetDefault(true);
  const auto escape =
      std::find_if(made.begin(), made.end(), [](TButton* b) { return b->ModalResult == mrCancel; });
  const auto no = std::find_if(made.begin(), made.end(), [](TButton* b) { return b->ModalResult == mrNo; });
  if (escape != made.end()) {
    (*escape)->Cancel = true;
  } else if (no != made.end()) {
    (*no)->Cancel = true;
  } else if (made.size() == 1) {
    made.front()->Cancel = true;
  }

  const int rowWidth = static_cast<int>(made.size()) * (ButtonWidth + ButtonGap) - ButtonGap;
  const int contentBottom = Margin + std::max(bounds.Height(), type == mtCustom ? 0 : IconSize);
  const int clientWidth = std::max(textLeft + bounds.Width(), rowWidth) + Margin;
  int left = (clientWidth - rowWidth) / 2;
  for (TButton* button : made) {
    button->SetBounds(left, contentBottom + Margin, ButtonWidth, ButtonHeight);
    left += ButtonWidth + ButtonGap;
  }
  dialog.SetClientSize(clientWidth, contentBottom + Margin + ButtonHeight + Margin);
  dialog.SetActiveControl(made.front());
  const TModalResult result = dialog.ShowModal();
  return result == mrNone ? mrCancel : result;
}
