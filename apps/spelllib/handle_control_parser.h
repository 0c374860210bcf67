#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "apps/spelllib/foreign_window.h"
#include "common/win/win_api_control_parser.h"

// Lets the spelling engine walk and correct an edit or rich-edit control of another program, given
// only its window handle. The walk is the one of the program's own edit controls; what differs is
// how messages reach the window: each goes through a guarded, time-bounded send, so a window that
// closes or stops answering ends the walk cleanly, and nothing that would carry one of our
// pointers into the other program is ever sent. Lines are taken from the control's whole text, as
// long as they are: a line read across programs by EM_GETLINE is not to be trusted (its length
// comes back wrong), and a line longer than one such read would leave words unchecked.
class THandleControlParser : public TWinAPIControlParser {
 public:
  // Target is the window handle (HWND). A handle that is not an edit control that answers is
  // refused: the parser then sees no text and changes nothing.
  void AttachTo(void* Target) override;
  void SelectionScreenRect(TScreenRect& R) override;
  void CharToPoint(std::int32_t Index, POINT& P) override;
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const override;
  LRESULT SendWide(UINT message, WPARAM wParam, LPARAM lParam) const override;
  // Our own change makes the text read again.
  void ReplaceSelection(std::string_view Text, std::int32_t Action) override;

  // Whether the window is still attached and usable.
  bool Attached() const { return static_cast<bool>(Window_); }
  void SetTimeout(UINT milliseconds) { Window_.TimeoutMs = milliseconds; }
  // Called once when the attached window closes or stops answering: the walk then ends without
  // having seen the rest of the text.
  std::function<void()> OnWindowLost;

 protected:
  std::int32_t ReadLineText(std::int32_t line) override;

 private:
  LRESULT TellIfLost(LRESULT result) const;
  bool PositionReachable(DWORD index) const;
  bool RefreshText();
  template <class TChar>
  std::int32_t StoreLine(const std::basic_string<TChar>& text, LRESULT start, LRESULT length);

  TForeignWindow Window_;
  mutable bool WasAttached_ = false;
  // The control's text as last read, in its own characters, with each paragraph break as the one
  // character the control counts it as; read again after a change of ours or of its length.
  std::string Text_;
  std::wstring WideText_;
  bool TextStale_ = true;
  LRESULT TextLength_ = -1;
};
