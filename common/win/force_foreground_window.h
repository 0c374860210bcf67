#pragma once

#include "base/win/windows_api.h"

// Brings a window to the front against the system's foreground lock; true when it is the
// foreground window afterwards.
bool ForceForegroundWindow(HWND window);
