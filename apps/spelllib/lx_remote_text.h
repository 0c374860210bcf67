#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/win/windows_api.h"

// Reading and replacing the text of another program's edit or rich-edit control by standard edit
// messages alone. The handle is outside input: every routine checks that it still names an edit
// control, waits a bounded time for an answer, and reads only what the control actually copied.
// Positions are the control's character indices (0-based).

// Start of the selection; 0 when the window is not a usable edit control.
std::int32_t GetEditSelStart(HWND h);
// Characters selected; 0 when none or when the window is not usable.
std::int32_t GetEditSelLength(HWND h);
// The length the control reports for its text.
std::int32_t GetEditTextLength(HWND h);
// Copies at most buffer.size() - 1 characters and a zero; the number of characters copied.
std::int32_t GetEditTextBuf(HWND h, std::span<char> buffer);

// The texts below are in a single-byte code page the caller names (the system's by default): a
// Unicode control's characters are read and written as the characters they are, and an ANSI
// control's are taken from the system's code page.

// The selected characters. An empty selection gives an empty text without reading the window's
// text. Nothing when the window is unusable, its text could not be read completely, or a character
// of it has no byte in the code page, so a caller never writes back a text that lost part of what
// the control held.
std::optional<std::string> GetEditSelText(HWND h, int codePage = CP_ACP);
// With selectAll the whole text is selected first.
std::optional<std::string> GetEditText(HWND h, bool selectAll, int codePage = CP_ACP);

// Replaces the selection; the control keeps no undo of it. False when the window is unusable, or
// when an ANSI control's code page lacks a character of the text (the control is then untouched).
bool ReplaceEditSel(HWND h, std::string_view text, int codePage = CP_ACP);
bool ReplaceEditText(HWND h, std::string_view text, bool selectAll, int codePage = CP_ACP);

// Where the character at a selection index stands in the text WM_GETTEXT gives. Rich edits from
// the second generation on count a paragraph break as one character but hand out its CR LF.
template <class TChar>
std::size_t TextOffsetOfIndex(std::basic_string_view<TChar> text, std::int64_t index, bool breakCountsOne);
inline std::size_t TextOffsetOfIndex(std::string_view text, std::int64_t index, bool breakCountsOne) {
  return TextOffsetOfIndex<char>(text, index, breakCountsOne);
}
