#pragma once

#include <cstdint>
#include <string_view>

#include "win/windows_api.h"

// Checks the text of another program's edit or rich-edit control, given by its window handle.
// The handle is checked before use (still a window, an edit control that answers in time); a
// handle that is not is refused with the failure result. With checkSelectedOnly an empty
// selection answers "nothing to check" (3) at once; otherwise only the selection is checked.
// The check runs through the "Spelling" window: the control's text is taken as plain text (never read as RTF
// or HTML it may look like) and written back only when the check ran to its end and changed it; a cancelled
// check leaves the control as it was.
std::int32_t CheckEditHandle(std::string_view options, HWND handle, bool checkSelectedOnly);
