#pragma once

#include <string>

#include "base/win/windows_api.h"

// How a second start of the editor finds the copy that runs already and hands it its document.
// Other windows are outside input: a window is taken for the editor only when its class is the
// main window's and it answers the registered question with the editor's reply, and no question
// waits on a window that hangs.

// The main window's class name, which the search compares against (without regard to case).
inline constexpr char EditorWindowClass[] = "TfrmKestoEditor";

// The registered message of the search; raises Exception("Initialization failed") when the system
// gives none. Registered once per process.
UINT FindInstanceMessage();

// The main window of a running copy, or null.
HWND FindPreviousInstance();

// Brings the running copy forward and, when `document` is not empty, makes it open that file: the
// name is expanded to its full path first (the other copy has its own current folder) and sent with
// WM_COPYDATA, which has no length limit. Returns when the other copy has opened the file, or when
// it stopped answering.
void HandOverToPreviousInstance(HWND window, const std::string& document);

// The path a WM_COPYDATA hand-over carries, up to its first zero; empty for data with another tag,
// no data or more than a path can hold.
std::string HandedOverPath(const COPYDATASTRUCT* data);
// The name of the global atom a hand-over by atom names; empty when there is no such atom.
std::string HandedOverAtom(WPARAM atom);
