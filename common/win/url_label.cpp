#include "common/win/url_label.h"

#include "base/ansi_string.h"
#include "win/clipboard.h"
#include "win/code_module.h"
#include "win/popup_menu.h"
#include "win/screen.h"
#include "win/shell.h"

namespace {
constexpr char HandCursorResource[] = "HAND";
}

TUrlLabel::TUrlLabel(TComponent* owner) : TCustomLabel(owner), Menu_(new TPopupMenu(this)) {
  Font().SetColor(clBlue);
  Font().SetStyle(fsUnderline);
  // Without the resource the screen keeps the arrow for this number.
  if (HCURSOR hand = LoadCursorA(CodeModule(), HandCursorResource)) Screen.SetCursors(crLinkHand, hand);
  SetCursor(crLinkHand);
  auto* copy = new TMenuItem(Menu_);
  copy->Caption = "Copy";
  copy->OnClick = [this](TObject*) { Clipboard().SetAsText(Caption()); };
  Menu_->Items()->Add(copy);
  PopupMenu = Menu_;
}

void TUrlLabel::Click() {
  TCustomLabel::Click();
  std::string target(Trim(URL));
  if (target.empty()) target = std::string(Trim(Caption()));
  if (target.empty()) return;
  ShellOpen("open", target, "", "", SW_SHOWNORMAL);
}

void TUrlLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    SavedColor_ = Font().Color();
    Font().SetColor(ActiveColor);
  }
  TCustomLabel::MouseDown(button, shift, x, y);
}

void TUrlLabel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) Font().SetColor(SavedColor_);
  TCustomLabel::MouseUp(button, shift, x, y);
}
