#pragma once

#include <functional>

#include "base/win/windows_api.h"

// A hidden top-level window that only receives messages (timers, hot keys, shell notifications,
// broadcasts). It is made on the first call of Handle and destroyed with the object. Messages go
// to OnMessage, which answers true when it handled one and sets the result; the others get the
// system's default handling. A window the system refuses to make raises EOSError.
class TUtilityWindow {
 public:
  using TMessageHandler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

  TUtilityWindow() = default;
  ~TUtilityWindow();
  TUtilityWindow(const TUtilityWindow&) = delete;
  TUtilityWindow& operator=(const TUtilityWindow&) = delete;

  HWND Handle();
  bool HandleAllocated() const { return Window_ != nullptr; }
  void DestroyHandle();
  // Whether `window` is one of these (of this module).
  static bool IsUtilityWindow(HWND window);

  TMessageHandler OnMessage;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND Window_ = nullptr;
};
