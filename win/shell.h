#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/platform_services.h"
#include "base/win/windows_api.h"

// The shell services the programs use. Opening documents and web addresses goes through the shell
// seam, which tests replace with a TShellOpenOverride, so no test starts a browser.

// Runs the shell's verb ("open") on a file or address; true when the shell accepted it.
bool ShellOpen(const std::string& verb, const std::string& file, const std::string& parameters = "",
               const std::string& directory = "", int show = SW_SHOWNORMAL);

// The system's shell, which the class library installs as the shell service. For a web address it
// watches the program the shell started: a browser launcher that finds no browser ends with a
// failure code after the shell has accepted the address, and ShellBrowserFailed is called then.
bool SystemShellOpen(const std::string& verb, const std::string& file, const std::string& parameters,
                     const std::string& directory, int show);

// Called on a thread of its own when the program started for a web address ends in failure; a
// handler posts to its window rather than touching it. Set once by the program before it opens
// addresses.
extern std::function<void()> ShellBrowserFailed;

// The shell's folder picker; nothing when the user cancels.
std::optional<std::string> BrowseForFolder(HWND parent, const std::string& title, unsigned flags);

// A special folder of the user or the system (a CSIDL number), or empty when there is none.
std::string SpecialFolderPath(int csidl);
