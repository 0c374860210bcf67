#include "win/button.h"

#include "win/canvas.h"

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

bool TButton::DrawsDisabledFace() const {
  // A button that draws itself (owner-drawn) keeps its own drawing.
  return HandleAllocated() && !IsWindowEnabled(Handle_) &&
         (GetWindowLongW(Handle_, GWL_STYLE) & BS_TYPEMASK) != BS_OWNERDRAW;
}

LRESULT TButton::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT && DrawsDisabledFace()) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Handle_, &ps);
    PaintDisabledFace(dc);
    EndPaint(Handle_, &ps);
    return 0;
  }
  if (message == WM_PRINTCLIENT && DrawsDisabledFace()) {
    PaintDisabledFace(reinterpret_cast<HDC>(wParam));
    return 0;
  }
  return TWinControl::WndProc(message, wParam, lParam);
}

void TButton::PaintDisabledFace(HDC dc) {
  RECT face{};
  GetClientRect(Handle_, &face);
  if (Default_) {
    FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&face, -1, -1);
  }
  DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_INACTIVE);
  TCanvas canvas(dc);
  canvas.Font = Font();
  canvas.Brush.Style = bsClear;
  // Engraved, as the platform shows a disabled caption: a light copy one pixel down and right under
  // the shadow-coloured text.
  const TRect area = FromRECT(face);
  constexpr unsigned format = TextFormat::SingleLine | TextFormat::Center | TextFormat::VCenter;
  TRect light{area.Left + 1, area.Top + 1, area.Right + 1, area.Bottom + 1};
  canvas.Font.SetColor(clBtnHighlight);
  canvas.DrawText(Caption(), light, format);
  TRect text = area;
  canvas.Font.SetColor(clBtnShadow);
  canvas.DrawText(Caption(), text, format);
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
