#pragma once

#include <cstdint>

#include "apps/spelllib/foreign_window.h"
#include "common/win/win_api_control_parser.h"

// Lets the spelling engine walk and correct an edit or rich-edit control of another program, given
// only its window handle. The walk is the one of the program's own edit controls; what differs is
// how messages reach the window: each goes through a guarded, time-bounded send, so a window that
// closes or stops answering ends the walk cleanly, and nothing that would carry one of our
// pointers into the other program is ever sent.
class THandleControlParser : public TWinAPIControlParser {
 public:
  // Target is the window handle (HWND). A handle that is not an edit control that answers is
  // refused: the parser then sees no text and changes nothing.
  void AttachTo(void* Target) override;
  void SelectionScreenRect(TScreenRect& R) override;
  void CharToPoint(std::int32_t Index, POINT& P) override;
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const override;
  LRESULT SendWide(UINT message, WPARAM wParam, LPARAM lParam) const override;

  // Whether the window is still attached and usable.
  bool Attached() const { return static_cast<bool>(Window_); }
  void SetTimeout(UINT milliseconds) { Window_.TimeoutMs = milliseconds; }

 private:
  bool PositionReachable(DWORD index) const;

  TForeignWindow Window_;
};
