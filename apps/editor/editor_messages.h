#pragma once

#include "base/win/windows_api.h"

// The window messages of the editor's main window. Other copies of the program send the first ones
// (they are how a second start hands its document over); the window posts the others to itself to
// run work after the current event has finished.
namespace EditorMessages {
// Registered by name; a running main window answers it with InstanceReply.
inline constexpr char FindInstanceName[] = "Editor: find previous instance";
inline constexpr LRESULT InstanceReply = 152576000;
// wParam: a global atom naming the file to open (paths up to 259 characters).
inline constexpr UINT OpenAtom = WM_USER + 1;
inline constexpr UINT FileMissing = WM_USER + 2;
inline constexpr UINT RestoreInstance = WM_USER + 3;
inline constexpr UINT FontColorGlyph = WM_USER + 4;
inline constexpr UINT HighlightGlyph = WM_USER + 5;
inline constexpr UINT ClosePage = WM_USER + 6;
inline constexpr UINT CloseAllPages = WM_USER + 7;
inline constexpr UINT Refresh = WM_USER + 8;
// The browser the shell started for a web page ended without showing it.
inline constexpr UINT BrowserFailed = WM_USER + 9;
// WM_COPYDATA carrying a path of any length (the bytes, without their terminating zero) is marked
// with this tag, so data meant for another receiver is never taken for a path.
inline constexpr ULONG_PTR OpenCopyDataTag = 0x4B45'4F50;  // "KEOP"
}  // namespace EditorMessages
