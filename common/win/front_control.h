#pragma once

#include "base/win/windows_api.h"

// The control with the keyboard focus in the program in front, reached for a word tool or a check: the
// program's input is borrowed only as long as it takes to find the control, and the program is put in front
// again when the tool ends, however it ends. The control is another program's window: every message checks it
// is still there and waits a bounded time.
class TFrontControl {
 public:
  TFrontControl();
  ~TFrontControl();
  TFrontControl(const TFrontControl&) = delete;
  TFrontControl& operator=(const TFrontControl&) = delete;

  // Null when no program is in front or none of its controls has the focus.
  HWND Control() const { return Control_; }
  // Sends a message without data to the control; false when it is gone or did not answer in time.
  bool Send(UINT message) const;

  static constexpr UINT TimeoutMs = 5000;

 private:
  HWND Foreground_;
  HWND Control_ = nullptr;
};
