#pragma once

#include <functional>
#include <string>

#include "base/platform_seam.h"
#include "base/win/windows_api.h"

// Every message box of the programs goes through here, so tests can answer boxes without showing
// them. The answer is the platform's button id (IDOK, IDYES, ...).
using TMessageBoxHandler =
    std::function<int(HWND owner, const std::string& text, const std::string& caption, unsigned flags)>;

// The texts are in the code page of the owner's form. A component that speaks a language of its own
// shows a box over the program's windows (after its dialog has closed) with the code page of its texts
// given; 0 keeps the owner's.
int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, unsigned flags,
                   int codePage = 0);

// An information box with the application's title and an OK button.
void ShowMessage(const std::string& text);

struct TMessageBoxSeam {
  using TValue = TMessageBoxHandler;
  static TValue BuiltIn();
};
// Answers message boxes through the handler for the scope of the guard.
using TMessageBoxOverride = TPlatformSeam<TMessageBoxSeam>::TOverride;
