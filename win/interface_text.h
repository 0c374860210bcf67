#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/win/windows_api.h"

// The program's interface texts (captions, hints, list items, menu entries) are bytes of the code
// page of the interface language, which need not be the system's: Russian texts are in code page
// 1251 even on a Western system. Every text the class library hands to a window goes through here,
// converted to UTF-16 from that code page, so a user who picks Russian sees Cyrillic whatever the
// system's code page is. Until a language is chosen the code page is the system's own.
int InterfaceCodePage();
void SetInterfaceCodePage(int codePage);

std::wstring InterfaceTextToWide(std::string_view text);
// Text of a given code page to and from UTF-16; characters the code page lacks become "?".
std::wstring CodePageTextToWide(std::string_view text, int codePage);
std::string CodePageTextFromWide(std::wstring_view text, int codePage);
// The text in the code page when every character of it has its own byte there; nothing when a
// character would be lost or turned into a look-alike.
std::optional<std::string> CodePageTextFromWideExactly(std::wstring_view text, int codePage);
// Characters the interface code page has no byte for become "?".
std::string InterfaceTextFromWide(std::wstring_view text);

// A form may speak another language than the program: a component whose own language is set shows
// its forms in it whatever the suite's language is. Such a form keeps its language's code page on its
// window, and the texts of every window on it (and of boxes it owns) are converted with that code
// page instead of the interface code page; a control on it may keep one of its own the same way. 0
// gives the window the code page of what it stands on back.
void SetWindowCodePage(HWND window, int codePage);
int WindowCodePage(HWND window);
std::wstring WindowTextToWide(HWND window, std::string_view text);
std::string WindowTextFromWide(HWND window, std::wstring_view text);

// A window's text, in the code page of the form it stands on. The class library's windows are Unicode windows
// (those of system classes through the common controls' subclassing, our own through their procedure); a
// window still on an ANSI procedure (one being made) gets and gives its text through the default window
// procedure, which keeps it as it is instead of converting it with the system's code page.
void SetWindowInterfaceText(HWND window, std::string_view text);
std::string WindowInterfaceText(HWND window);
