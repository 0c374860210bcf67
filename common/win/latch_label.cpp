#include "common/win/latch_label.h"

#include "base/scoped_value.h"
#include "win/win_control.h"

TLatchLabel::TLatchLabel(TComponent* owner) : TCustomLabel(owner) {}

TLatchLabel::~TLatchLabel() {
  ComponentState |= csDestroying;
  Unlatch();
}

void TLatchLabel::SetFocusControl(TWinControl* control) {
  if (control == FocusControl()) return;
  if (ComponentState & csLoading) {
    TCustomLabel::SetFocusControl(control);
    return;
  }
  Unlatch();
  TCustomLabel::SetFocusControl(control);
  if (control == nullptr) return;
  if (control->Parent() != nullptr) SetParent(control->Parent());
  Latch();
}

void TLatchLabel::SetLatched(bool value) {
  if (ComponentState & csLoading) {
    Latched_ = value;
    return;
  }
  if (value) {
    Latch();
  } else {
    Unlatch();
  }
}

void TLatchLabel::SetLatchTo(TLatchTo value) {
  if (value == LatchTo_) return;
  LatchTo_ = value;
  UpdatePosition();
}

void TLatchLabel::SetLatchMargin(int value) {
  if (value == LatchMargin_) return;
  LatchMargin_ = value;
  UpdatePosition();
}

void TLatchLabel::Loaded() {
  TCustomLabel::Loaded();
  if (Latched_) {
    Latched_ = false;
    Latch();
  }
}

void TLatchLabel::Latch() {
  TWinControl* control = FocusControl();
  // The form designer never runs in these programs: only LatchRunTime lets the label attach.
  if (control == nullptr || !control->HandleAllocated() || Attached() || !LatchRunTime_) return;
  const bool hooked = Hook_.Install(control->Handle(), nullptr, [this](UINT message, WPARAM, LPARAM) {
    if (message == WM_SHOWWINDOW || message == WM_WINDOWPOSCHANGED) UpdatePosition();
  });
  if (!hooked) return;
  LastFocusBounds_ = control->BoundsRect();
  Latched_ = true;
  UpdatePosition();
}

void TLatchLabel::Unlatch() {
  // A destroyed control took the hook with it; otherwise it comes off only while the window lives.
  Hook_.Remove();
  if (!(ComponentState & csDestroying)) Latched_ = false;
}

void TLatchLabel::Notification(TComponent* component, TOperation operation) {
  // A focus control that goes away takes the attachment with it.
  if (operation == TOperation::opRemove && component == FocusControl()) Unlatch();
  TCustomLabel::Notification(component, operation);
}

void TLatchLabel::Invalidate() {
  UpdatePosition(true);
  TCustomLabel::Invalidate();
}

void TLatchLabel::UpdatePosition(bool fromInvalidate) {
  TWinControl* control = FocusControl();
  if (!Attached() || control == nullptr || (ComponentState & csLoading) || Positioning_) return;
  TScopedValue<bool> guard(Positioning_, true);
  SetVisible(control->Visible());
  const int L = control->Left(), T = control->Top(), W = control->Width(), H = control->Height();
  const int w = Width(), h = Height(), m = LatchMargin_;
  int left = Left(), top = Top();
  switch (LatchTo_) {
    case ltLeftAbove:
      left = L;
      top = T - m - h;
      break;
    case ltCenterAbove:
      left = L + (W - w) / 2;
      top = T - m - h;
      break;
    case ltRightAbove:
      left = L + W - w;
      top = T - m - h;
      break;
    case ltLeftBelow:
      left = L;
      top = T + m + H;
      break;
    case ltCenterBelow:
      left = L + (W - w) / 2;
      top = T + m + H;
      break;
    case ltRightBelow:
      left = L + W - w;
      top = T + m + H;
      break;
    case ltLeftTop:
      left = L - m - w;
      top = T;
      break;
    case ltLeftCenter:
      left = L - m - w;
      top = T + (H - h) / 2;
      break;
    case ltLeftBottom:
      left = L - m - w;
      top = T + H - h;
      break;
    case ltRightTop:
      left = L + m + W;
      top = T;
      break;
    case ltRightCenter:
      left = L + m + W;
      top = T + (H - h) / 2;
      break;
    case ltRightBottom:
      left = L + m + W;
      top = T + H - h;
      break;
    case ltNone:
      left += L - LastFocusBounds_.Left;
      top += T - LastFocusBounds_.Top;
      break;
  }
  SetBounds(left, top, w, h);
  LastFocusBounds_ = control->BoundsRect();
  if (!fromInvalidate) TCustomLabel::Invalidate();
}
