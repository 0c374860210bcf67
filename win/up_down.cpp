#include "win/up_down.h"

#include <algorithm>

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner) {
  FallbackClassName_ = "msctls_updown32";
  SetBounds(0, 0, 16, 24);
}

void TUpDown::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = UPDOWN_CLASSA;
  params.SystemClass = true;
  params.Style |= UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
}

void TUpDown::CreateWnd() {
  TWinControl::CreateWnd();
  if (Associate_ != nullptr) Perform(UDM_SETBUDDY, reinterpret_cast<WPARAM>(Associate_->Handle()), 0);
  ApplyRange();
}

void TUpDown::ApplyRange() {
  if (!HandleAllocated()) return;
  Perform(UDM_SETRANGE32, static_cast<WPARAM>(Min_), static_cast<LPARAM>(Max_));
  UDACCEL accel{0, static_cast<UINT>(Increment_)};
  Perform(UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
  Perform(UDM_SETPOS32, 0, static_cast<LPARAM>(Position_));
}

void TUpDown::SetMin(int value) {
  Min_ = value;
  Position_ = std::clamp(Position_, std::min(Min_, Max_), std::max(Min_, Max_));
  ApplyRange();
}

void TUpDown::SetMax(int value) {
  Max_ = value;
  Position_ = std::clamp(Position_, std::min(Min_, Max_), std::max(Min_, Max_));
  ApplyRange();
}

void TUpDown::SetIncrement(int value) {
  Increment_ = std::max(value, 1);
  ApplyRange();
}

int TUpDown::Position() {
  if (HandleAllocated()) {
    BOOL failed = FALSE;
    const auto value = static_cast<int>(Perform(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)));
    // A buddy whose text is no number in range keeps the last good position.
    if (!failed) Position_ = value;
  }
  return Position_;
}

void TUpDown::SetPosition(int value) {
  Position_ = std::clamp(value, std::min(Min_, Max_), std::max(Min_, Max_));
  if (HandleAllocated()) Perform(UDM_SETPOS32, 0, static_cast<LPARAM>(Position_));
}

void TUpDown::SetAssociate(TWinControl* control) {
  if (control == Associate_) return;
  if (Associate_ != nullptr) Associate_->RemoveFreeNotification(this);
  Associate_ = control;
  if (control != nullptr) {
    control->FreeNotification(this);
    if (Parent() == nullptr) SetParent(control->Parent());
  }
  if (HandleAllocated()) {
    Perform(UDM_SETBUDDY, control != nullptr ? reinterpret_cast<WPARAM>(control->Handle()) : 0, 0);
    Perform(UDM_SETPOS32, 0, static_cast<LPARAM>(Position_));
  }
}

void TUpDown::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == TOperation::opRemove && component == Associate_) {
    Associate_ = nullptr;
    if (HandleAllocated()) Perform(UDM_SETBUDDY, 0, 0);
  }
}

bool TUpDown::NotifyReflect(NMHDR& header, LRESULT& result) {
  if (header.code != static_cast<UINT>(UDN_DELTAPOS)) return false;
  const auto& change = reinterpret_cast<NMUPDOWN&>(header);
  const int target = std::clamp(change.iPos + change.iDelta, std::min(Min_, Max_), std::max(Min_, Max_));
  // The step is made here rather than by the window, so the click event already sees the new number.
  result = 1;
  if (target == change.iPos) return true;
  SetPosition(target);
  if (OnClick) OnClick(this, change.iDelta > 0 ? btNext : btPrev);
  return true;
}
