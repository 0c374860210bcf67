#pragma once

#include <functional>
#include <optional>
#include <string>

#include "win/windows_api.h"

// The shell services the programs use. Opening documents and web addresses goes through one
// function that tests can replace, so no test starts a browser.

using TShellOpenHandler =
    std::function<bool(const std::string& verb, const std::string& file, const std::string& parameters,
                       const std::string& directory, int show)>;

// Runs the shell's verb ("open") on a file or address; true when the shell accepted it.
bool ShellOpen(const std::string& verb, const std::string& file, const std::string& parameters = "",
               const std::string& directory = "", int show = SW_SHOWNORMAL);

class TShellOpenOverride {
 public:
  explicit TShellOpenOverride(TShellOpenHandler handler);
  ~TShellOpenOverride();
  TShellOpenOverride(const TShellOpenOverride&) = delete;
  TShellOpenOverride& operator=(const TShellOpenOverride&) = delete;

 private:
  TShellOpenHandler Saved_;
};

// The shell's folder picker; nothing when the user cancels.
std::optional<std::string> BrowseForFolder(HWND parent, const std::string& title, unsigned flags);

// A special folder of the user or the system (a CSIDL number), or empty when there is none.
std::string SpecialFolderPath(int csidl);
