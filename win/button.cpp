#include "win/button.h"

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  FallbackClassName_ = "BUTTON";
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

void TButton::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = "BUTTON";
  params.SystemClass = true;
  params.Style |= Default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::SetDefault(bool value) {
  if (value == Default_) return;
  Default_ = value;
  if (HandleAllocated()) SendMessageA(Handle_, BM_SETSTYLE, value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TButton::Click() {
  if (ModalResult != mrNone) {
    if (TCustomForm* form = ParentForm()) form->SetModalResult(ModalResult);
  }
  TWinControl::Click();
}

bool TButton::DialogKey(unsigned short key, bool focused) {
  const bool takes = (key == VK_RETURN && (focused || Default_)) || (key == VK_ESCAPE && Cancel);
  if (!takes || !CanFocus()) return false;
  Click();
  return true;
}

bool TButton::DialogChar(char key) {
  if (!IsAccel(key, Caption()) || !CanFocus()) return false;
  SetFocus();
  Click();
  return true;
}

void TButton::CommandNotify(WORD code) {
  if (code == BN_CLICKED) Click();
}

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  FallbackClassName_ = "BUTTON";
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
}

void TCheckBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = "BUTTON";
  params.SystemClass = true;
  // The box's state is ours; the window only shows it.
  params.Style |= BS_CHECKBOX;
}

void TCheckBox::CreateWnd() {
  TWinControl::CreateWnd();
  SendMessageA(Handle_, BM_SETCHECK, Checked_ ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TCheckBox::SetChecked(bool value) {
  if (value == Checked_) return;
  Checked_ = value;
  if (HandleAllocated()) SendMessageA(Handle_, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
  Click();
}

bool TCheckBox::DialogChar(char key) {
  if (!IsAccel(key, Caption()) || !CanFocus()) return false;
  SetFocus();
  SetChecked(!Checked_);
  return true;
}

void TCheckBox::CommandNotify(WORD code) {
  if (code == BN_CLICKED) SetChecked(!Checked_);
}
