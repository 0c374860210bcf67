#include "win/radio_button.h"

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner) {
  FallbackClassName_ = "BUTTON";
  SetBounds(0, 0, 113, 17);
}

void TRadioButton::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = "BUTTON";
  params.SystemClass = true;
  // The choice is ours; the window only shows it.
  params.Style |= BS_RADIOBUTTON;
}

void TRadioButton::CreateWnd() {
  TWinControl::CreateWnd();
  ShowCheck();
}

void TRadioButton::ShowCheck() {
  if (HandleAllocated()) Perform(BM_SETCHECK, Checked_ ? BST_CHECKED : BST_UNCHECKED, 0);
  // Only the chosen button of a group is a tab stop, so Tab enters the group at its choice.
  SetTabStop(Checked_);
}

void TRadioButton::SetChecked(bool value) {
  if (value == Checked_) return;
  Checked_ = value;
  ShowCheck();
  if (!value) return;
  if (TWinControl* parent = Parent()) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      if (auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i));
          sibling != nullptr && sibling != this)
        sibling->SetChecked(false);
    }
  }
  Click();
}

bool TRadioButton::DialogChar(char key) {
  if (!IsAccel(key, Caption()) || !CanFocus()) return false;
  SetFocus();
  SetChecked(true);
  return true;
}

void TRadioButton::CommandNotify(WORD code) {
  if (code == BN_CLICKED) SetChecked(true);
}
