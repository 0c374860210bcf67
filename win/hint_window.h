#pragma once

#include <memory>
#include <string>

#include "base/platform_seam.h"
#include "base/win/windows_api.h"
#include "win/control.h"

class TTimer;

// The part of a hint shown over the control ("short|long" shows "short"), and the part a
// status line shows.
std::string GetShortHint(const std::string& hint);
std::string GetLongHint(const std::string& hint);

// Shows the hint of the control under the mouse once the mouse has rested on it for a moment, and
// hides it when the mouse moves to another control or a button is pressed.
class THintWindow {
 public:
  static constexpr std::uint32_t PauseMs = 500;

  THintWindow();
  ~THintWindow();
  THintWindow(const THintWindow&) = delete;
  THintWindow& operator=(const THintWindow&) = delete;

  // The mouse is now over `control` (null: over nothing of ours).
  void MouseOver(TControl* control);
  void Cancel();
  // A control that goes away takes its pending or shown hint with it.
  void Forget(TControl* control) {
    if (control == Pending_ || control == Shown_) Cancel();
  }
  // The control whose hint shows now, or null.
  TControl* Showing() const { return Shown_; }
  std::string Text() const { return Text_; }

  // The hint window in use: the program's one, or a test's through THintWindowSeam's override.
  static THintWindow& Instance();

 private:
  void ShowFor(TControl* control);
  HWND Window();

  std::unique_ptr<TTimer> Pause_;
  TControl* Pending_ = nullptr;
  TControl* Shown_ = nullptr;
  std::string Text_;
  HWND Window_ = nullptr;
  // The tip's text as the tool tip window takes it (see interface_text.h).
  std::wstring WideText_;
  TOOLINFOW Tool_{};
};

struct THintWindowSeam {
  using TValue = THintWindow*;
  static TValue BuiltIn();
};
