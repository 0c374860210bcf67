#pragma once

#include <string>
#include <string_view>

class TStrings;

// The tool bar's hints: a list of "WPI_<key>=<text>" lines a form may replace. A control shows the
// value of its key; a key without a line leaves the control without a hint.

// Fills `hints` with the default lines when it is empty; a list with lines is left as it is.
void EnsureDefaultToolHints(TStrings& hints);

// The hint key of a button: "WPI_" and its bitmap name without the name's own four-letter prefix.
std::string ToolButtonHintKey(std::string_view bitmapName);
// The hint key of a list: "WPI_" and the list's key.
std::string ToolListHintKey(std::string_view listKey);

// The value of `key` in `hints`, the name compared without regard to case; empty when none.
std::string ToolHintFor(const TStrings& hints, std::string_view key);
