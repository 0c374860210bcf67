#include "common/win/front_control.h"

TFrontControl::TFrontControl() : Foreground_(GetForegroundWindow()) {
  if (Foreground_ == nullptr) return;
  const DWORD thread = GetWindowThreadProcessId(Foreground_, nullptr);
  if (thread == 0 || thread == GetCurrentThreadId()) return;
  if (!AttachThreadInput(GetCurrentThreadId(), thread, TRUE)) return;
  Control_ = GetFocus();
  AttachThreadInput(GetCurrentThreadId(), thread, FALSE);
}

TFrontControl::~TFrontControl() {
  if (Foreground_ != nullptr && IsWindow(Foreground_)) SetForegroundWindow(Foreground_);
}

bool TFrontControl::Send(UINT message) const {
  if (Control_ == nullptr || !IsWindow(Control_)) return false;
  DWORD_PTR answer = 0;
  return SendMessageTimeoutA(Control_, message, 0, 0, SMTO_ABORTIFHUNG, TimeoutMs, &answer) != 0;
}
