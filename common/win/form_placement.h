#pragma once

#include "base/win/windows_api.h"
#include "common/dialog_placement.h"

// Placement of the engines' top-level dialogs on the screen. A null or destroyed window is left
// alone.

// The work area (the monitor without the task bar) of the monitor that holds Window: the class
// library's monitor, as a screen rectangle.
TScreenRect MonitorWorkArea(HWND Window);

// Moves Form to (Left, Top), kept inside its monitor's work area.
void ClampFormToMonitor(HWND Form, int Left, int Top);

// Places Form beside the screen rectangle R of a word (see PlaceNearRect).
void PlaceFormNearRect(HWND Form, const TScreenRect& R, bool AlignLeft, bool Below);
