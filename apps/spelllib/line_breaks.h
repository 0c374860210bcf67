#pragma once

#include <string>
#include <string_view>

// Text handed back to another program: every line break becomes CR LF (a CR alone gains its LF,
// an LF alone gains its CR, a CR LF pair stays one pair), and NUL characters are removed, so the
// other program's string ends where its text does.
std::string FixLineBreaks(std::string_view text);
