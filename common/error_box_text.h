#pragma once

#include <exception>
#include <string>
#include <string_view>

// Display names the programs show as the error box caption and inside its texts.
inline constexpr std::string_view EditorDisplayName = "KestoEditor";
inline constexpr std::string_view TrayDisplayName = "Kestoria";

// The text of the error box for a failed command: a fixed head and tail around lines chosen by the
// exception's class. `appDir` is the program folder with its trailing backslash.
std::string ErrorBoxText(const std::exception& error, std::string_view displayName, std::string_view appDir);
