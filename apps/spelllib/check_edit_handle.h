#pragma once

#include <cstdint>
#include <string_view>

#include "apps/spelllib/foreign_window.h"
#include "base/win/windows_api.h"

// Checks the text of another program's edit or rich-edit control, given by its window handle.
// The handle is checked before use (still a window, an edit control that answers in time); a
// handle that is not is refused with the failure result. With checkSelectedOnly an empty
// selection answers "nothing to check" (3) at once; otherwise only the selection is checked.
// The check runs through the "Spelling" window: the control's text is taken as plain text (never read as RTF
// or HTML it may look like) and written back only when the check ran to its end and changed it; a cancelled
// check leaves the control as it was.
std::int32_t CheckEditHandle(std::string_view options, HWND handle, bool checkSelectedOnly);

// Checks another program's edit or rich-edit control in place, without the "Spelling" window: the
// spelling engine walks the control through a parser whose every message is a guarded, time-bounded
// send, and changes it directly. With checkSelectedOnly an empty selection answers 3 at once, and
// otherwise only the selection is checked. No option string is read: the ini file is the one the
// last option string of the process named, else Lexivet.ini beside the host program. A handle that
// is no edit control answering in time fails the call, and so does a control that closes, or does not
// answer one message within answerLimitMs, before the check has seen all of its text; the end message
// is then not shown. A program slower than that is waited for. Silent holds back the end message of
// this check.
std::int32_t CheckEditHandleDirect(HWND handle, bool checkSelectedOnly, bool silent = false,
                                   UINT answerLimitMs = TForeignWindow::DefaultTimeoutMs);
