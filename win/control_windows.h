#pragma once

#include "win/window_table.h"

class TWinControl;

// Which control of the library each of its windows is, and the procedure the window had before the
// library's: looked up on every message the window gets.
struct TControlWindow {
  // Null once the control has let the window go while a procedure installed over the library's
  // still calls it.
  TWinControl* Control = nullptr;
  // The system class's own procedure; null for a window of the library's own classes.
  WNDPROC Previous = nullptr;
};

// Outlives the program's other objects: windows may still get messages while they go.
TWindowTable<TControlWindow>& ControlWindows();
