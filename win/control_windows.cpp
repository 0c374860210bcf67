#include "win/control_windows.h"

TWindowTable<TControlWindow>& ControlWindows() {
  static auto* windows = new TWindowTable<TControlWindow>();
  return *windows;
}
