#include "reference/win/def_edit.h"

#include "reference/win/wl_form.h"

namespace {

void AdoptParent(TControl& control, TComponent* owner) {
  if (auto* parent = dynamic_cast<TWinControl*>(owner)) control.SetParent(parent);
}

constexpr TShiftState Modifiers = ssShift | ssAlt | ssCtrl;

}  // namespace

TDefEdit::TDefEdit(TComponent* owner, int left, int top, int width, int height) : TMemo(owner) {
  WantReturns = false;
  WantTabs = true;
  SetBorderStyle(bsNoBorder);
  SetReadOnly(true);
  AdoptParent(*this, owner);
  SetBounds(left, top, width, height);
}

unsigned TDefEdit::DialogCode(MSG& msg) {
  unsigned code = TMemo::DialogCode(msg);
  // Enter selects the memo's sense; the form's default button does not take it from here.
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) code |= DLGC_WANTALLKEYS;
  return code;
}

LRESULT TDefEdit::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDBLCLK: {
      // The edit control selects the word under the mouse first; the look-up reads that selection.
      const LRESULT result = TMemo::WndProc(message, wParam, lParam);
      DefEditDblClick();
      return result;
    }
    case WM_MOUSEWHEEL:
      // The wheel scrolls all the definitions, not the one under the focus.
      if (Form != nullptr) return Form->Perform(message, wParam, lParam);
      break;
    default:
      break;
  }
  return TMemo::WndProc(message, wParam, lParam);
}

void TDefEdit::DefEditDblClick() {
  if (Form == nullptr || SelLength() <= 1) return;
  const std::string word = Form->TrimWord(SelText());
  if (word.empty() || word == Form->KeyWord->Text()) return;
  Form->KeyWord->SetText(word);
  // The look-up rebuilds the definitions, this memo among them: it runs once this message is done.
  PostMessageA(Form->Handle(), TWLForm::WM_DELAYED_SEARCH, 0, 0);
}

int TDefEdit::CaretLine() {
  return static_cast<int>(Perform(EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0));
}

bool TDefEdit::DoKeyDown(unsigned short& key, TShiftState shift) {
  if (TMemo::DoKeyDown(key, shift)) return true;
  if (Form == nullptr) return false;
  const bool plain = (shift & Modifiers) == 0;
  switch (key) {
    case VK_PRIOR:
    case VK_NEXT:
      Form->Defs->Perform(WM_VSCROLL, key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0);
      break;
    case VK_RETURN:
      if (SenseLabel != nullptr) SenseLabel->Click();
      break;
    case VK_UP:
      if (!plain || CaretLine() != 0 || this == Form->FirstMemo) return false;
      Form->SelectNext(this, false, true);
      break;
    case VK_DOWN:
      if (!plain || CaretLine() != LineCount() - 1 || this == Form->LastMemo) return false;
      Form->SelectNext(this, true, true);
      break;
    case VK_TAB:
      if (shift & ssShift) {
        Form->KeyWord->SetFocus();
      } else {
        Form->ViewTabs->SetFocus();
      }
      break;
    default:
      return false;
  }
  key = 0;
  return true;
}

TSenseNumberLabel::TSenseNumberLabel(TComponent* owner, int left, int top, int width, int height)
    : TLabel(owner) {
  SetAutoSize(false);
  SetAlignment(taRightJustify);
  SetCursor(crHandPoint);
  AdoptParent(*this, owner);
  SetBounds(left, top, width, height);
}
