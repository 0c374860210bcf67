#pragma once

#include <cstdint>
#include <string_view>

// Results of checking the application in front.
inline constexpr std::int32_t AppPastedBack = 1;
inline constexpr std::int32_t AppCancelled = 0;
inline constexpr std::int32_t AppNothingDone = -1;

// Checks the selection (or, with wholeText, the whole text) of the focused control of the
// application in front: the text is copied out through the clipboard, checked in the "Spelling"
// window and pasted back when the check ran to its end and changed it. Nothing selected means
// nothing copied and nothing checked (-1). The clipboard keeps every format it held, the control
// gets its selection back and the application its place in front, also when a step fails.
std::int32_t SpellApplication(std::string_view options, bool wholeText);
