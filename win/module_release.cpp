#include "win/module_release.h"

#include <vector>

#include "win/application.h"
#include "win/code_module.h"
#include "win/system_timers.h"
#include "win/utility_window.h"
#include "win/win_control.h"
#include "win/window_hook.h"

namespace {

bool IsOurs(HWND window) {
  return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)) == CodeModule();
}

BOOL CALLBACK CollectOurs(HWND window, LPARAM list) {
  if (IsOurs(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

BOOL CALLBACK FindHeldWindow(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != GetCurrentProcessId() || !IsOurs(window)) return TRUE;
  if (TWinControl::FromHandle(window) == nullptr && !TUtilityWindow::IsUtilityWindow(window)) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

}  // namespace

bool CodeModuleInUse() {
  bool found = false;
  EnumWindows(&FindHeldWindow, reinterpret_cast<LPARAM>(&found));
  return found || RunningSystemTimers() > 0;
}

void ReleaseCodeModule() {
  StopAllSystemTimers();
  RemoveAllWindowHooks();
  Application.DestroyHandles();
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), &CollectOurs, reinterpret_cast<LPARAM>(&windows));
  // Destroying an owner takes its owned windows with it; the others are checked before each call.
  for (HWND window : windows)
    if (IsWindow(window)) DestroyWindow(window);
  UnregisterOwnWindowClasses();
}
