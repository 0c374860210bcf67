#pragma once

#include <string>
#include <string_view>

#include "base/win/windows_api.h"

// The class library may run inside another program: the spell library is a DLL and an in-process
// COM server. Window classes, resources and registrations therefore belong to the module that holds
// this code, never to whichever program started the process.

// The module (program or DLL) this code was linked into.
HINSTANCE CodeModule();

// True when that module is a DLL loaded by another program.
bool CodeIsHosted();

// The full path of the module that holds this code.
std::string CodeModuleFileName();

// The window class name the library registers for `name`. In a program it is the name itself (a
// program finds its own main window by its form's class name). In a DLL the name carries the
// module's address, because the host may have registered the same Delphi-style names ("TForm",
// "TApplication") first and would otherwise lend us its window procedure.
std::string OwnWindowClassName(std::string_view name);

// Registers a window class of ours under OwnWindowClassName(className) with CodeModule() once and
// answers the registered name. A failure raises EOSError. The class is unregistered when the DLL
// goes (UnregisterOwnWindowClasses).
std::string RegisterOwnWindowClass(std::string_view className, WNDPROC procedure, UINT style = 0);

// Every class RegisterOwnWindowClass made; their windows must be gone already.
void UnregisterOwnWindowClasses();
