#pragma once

#include <cstdint>

// Results of the setup functions: the dialogs report nothing to the library, so only a failure is
// told apart.
inline constexpr std::int32_t SetupDone = 0;
inline constexpr std::int32_t SetupFailed = 1;

// The spelling engine's options dialog, in the stored interface language; the configuration is
// saved afterwards. Shown on the spelling component's own settings with the library's ini file
// applied (the one the last option string named, else Lexivet.ini beside the host), so the dialog
// edits the configuration the host's checks use: its dictionary folder, its configuration file.
void ShowSetupDialog();
// The engine's custom dictionaries dialog, prepared the same way.
void ShowCustomDictionariesDialog();
