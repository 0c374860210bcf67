#pragma once

// The one way our code includes the platform headers. It lives on the ground floor so that base's own
// Windows sources take it without reaching up to the class library. The platform maps several function
// names to their "A" or "W" forms with macros; our classes use some of those names for members
// (DrawText, TextOut, ExtTextOut, GetObject, MessageBox, FindText, ReplaceText, GetPrinter,
// SetPrinter), so the macros are removed here and the "A" functions are called by their full names.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// The common controls need the base declarations above.
#include <commctrl.h>
#include <richedit.h>
// The process's memory figures, which the tests that watch for growth read.
#include <psapi.h>
// The shell's declarations (win/windows_shell_api.h) and the COM servers' ones (<olectl.h>, in
// win/com/) are as big again as all of the above; only the few sources that use them include them.

#undef DrawText
#undef TextOut
#undef ExtTextOut
#undef GetObject
#undef MessageBox
#undef FindText
#undef ReplaceText
#undef GetPrinter
#undef SetPrinter
