#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Checks the clipboard's text in the "Spelling" window and, when the check runs to its end, puts
// the checked text on the clipboard. With `replacement`, that text goes on the clipboard while the
// check runs and stays there when it is cancelled; without one, a cancelled check leaves the
// clipboard as it was, every format included.
std::int32_t CheckClipboardText(std::string_view options, std::optional<std::string_view> replacement);
