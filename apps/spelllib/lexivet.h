#pragma once

// What other programs call in Lexivet.dll. Every function uses the standard Windows calling
// convention and is exported under its plain name and its fixed ordinal (Lexivet.def); texts are
// zero-terminated ANSI strings that the caller owns.
//
// Result buffers: a buffer of MaxLen receives at most MaxLen characters and a terminating zero, so
// it must hold MaxLen + 1 bytes; a longer result is cut after MaxLen characters. A MaxLen of 0
// receives the zero alone. A null buffer or a negative MaxLen is refused with the function's
// failure result, and nothing is written.
//
// Results of the checking functions: 2 the check ran to its end, 3 the user cancelled it or there
// was nothing to check, 1 it failed. The clipboard functions answer 0 when done, 1 when they
// failed. The library does one thing at a time: a call made while another one waits (for example
// from inside a check's dialog) is refused with the failure result instead of nesting.

#include <cstdint>

#include "base/win/windows_api.h"

#ifdef LEXIVET_BUILDING
#define LEXIVET_API extern "C" __declspec(dllexport)
#else
#define LEXIVET_API extern "C" __declspec(dllimport)
#endif

// Copies the clipboard's text into sDest (see result buffers above).
LEXIVET_API std::int32_t __stdcall BackupClipboard(char* sDest, std::int32_t MaxLen);
// Puts sText on the clipboard as its only text; a null text counts as failure.
LEXIVET_API std::int32_t __stdcall RestoreClipboard(const char* sText);
// The bytes a buffer needs for the clipboard's whole text, its zero included (the text's length
// plus 1, so BackupClipboard with one less as MaxLen takes it all): 1 when the clipboard holds no
// text or cannot be read.
LEXIVET_API std::int32_t __stdcall GetClipboardSize();

// Checks sText in the "Spelling" window and copies the checked text, as plain text with CR LF line
// breaks, into sOutput (see result buffers above), also after a cancelled check. A text that
// looks like RTF or HTML is read as such and its text comes back. sOptions: see the option string
// of the library ("x=100;y=80;w=400;h=300;sil=1;inifile=...").
LEXIVET_API std::int32_t __stdcall LexivetString(const char* sOptions, const char* sText, char* sOutput,
                                                 std::int32_t MaxLen);
// LexivetString without options.
LEXIVET_API std::int32_t __stdcall LexivetStr(const char* sText, char* sOutput, std::int32_t MaxLen);
// LexivetString with the option "sil=" and bSilent: non-zero shows no message at the end.
LEXIVET_API std::int32_t __stdcall LexivetStrSilent(const char* sText, char* sOutput, std::int32_t MaxLen,
                                                    std::uint8_t bSilent);

// Checks the text of another program's edit or rich-edit control in the "Spelling" window and
// writes it back when the check ran to its end and changed it; a cancelled check leaves the
// control as it was. A handle that is no edit control that answers fails the call. With
// CheckSelectedOnly non-zero, only the selection is checked, and an empty one answers 3 at once.
LEXIVET_API std::int32_t __stdcall LexivetHandle(const char* sOptions, HWND wHandle,
                                                 std::int32_t CheckSelectedOnly);
// Checks another program's edit or rich-edit control in place, without the "Spelling" window: the
// spelling dialog's corrections go straight into the control. CheckSelectedOnly as LexivetHandle.
// sOptions is not read: the ini file is the one the last option string of any other call named.
LEXIVET_API std::int32_t __stdcall LexivetHandleDirect(const char* sOptions, HWND wHandle,
                                                       std::int32_t CheckSelectedOnly);
// LexivetHandle of the whole text, without options.
LEXIVET_API std::int32_t __stdcall LexivetCtrl(HWND wHandle);
// LexivetCtrl with the option "sil=" and bSilent.
LEXIVET_API std::int32_t __stdcall LexivetCtrlSilent(HWND wHandle, std::uint8_t bSilent);

// Checks the selection of the focused edit control of the application in front: copied out by
// the clipboard, checked in the "Spelling" window, pasted back when the check changed it. 1 the
// check ran to its end, 0 the user cancelled it, -1 nothing was checked (nothing selected, no
// edit control in focus) or it failed. The clipboard keeps every format it held, the control its
// selection and the application its place in front.
LEXIVET_API std::int32_t __stdcall SpellApp(const char* sOptions);
// As SpellApp, for the whole text of the control.
LEXIVET_API std::int32_t __stdcall SpellAppAll(const char* sOptions);

// Checks a text file (RTF, HTML or plain text, as its content says) in the "Spelling" window; when
// the check runs to its end and changes the text, the file is replaced by the checked text as plain
// text. A cancelled check, or one that changed nothing, leaves the file untouched; a failed write
// leaves it as it was and answers 1.
LEXIVET_API std::int32_t __stdcall LexivetFile(const char* sOptions, const char* sFilename);

// Checks the clipboard's text in the "Spelling" window and puts the checked text on the clipboard
// when the check runs to its end. sText goes on the clipboard meanwhile and stays there when the
// check is cancelled.
LEXIVET_API std::int32_t __stdcall LexivetClipboard(const char* sOptions, const char* sText);
// Checks the clipboard's text; a cancelled check leaves the clipboard as it was.
LEXIVET_API std::int32_t __stdcall SpellClipboard(const char* sOptions);

// The spelling engine's options dialog; the configuration is saved afterwards. 0 when shown, 1
// when it failed.
LEXIVET_API std::int32_t __stdcall LexivetSetup();
// The engine's custom dictionaries dialog; 0 when shown, 1 when it failed.
LEXIVET_API std::int32_t __stdcall LexivetSetupCustomDictionaries();

// Opens the library's own editor window, "Divudur Ezeri", and returns when the user has closed
// it: 2. A quit message ends the window too and is posted again for the caller's own loop. While
// the window is open the library takes no other call (see above): 1 when it was refused.
LEXIVET_API std::int32_t __stdcall InstantSpellExecute();

// The host binding table: a self-describing list of eight functions for a host that calls them
// from its own scripting language. Each entry names a function, gives the address of an adapter
// that takes its integers by reference ("L" in the type string, a pointer to a 32-bit integer;
// "A" a zero-terminated ANSI text; the last letter is the result, returned by value) and says how
// many arguments it declares; the "LexivetString" entry declares five and its adapter reads the
// four its type string names (a fifth a host passes is not read). Result buffers: see above. An
// adapter given a null pointer answers the failure result 1.
// The fields are 32 bits wide: the library's image is placed below 2 GB so that its addresses fit
// them without a sign; should the system load it elsewhere, MAGIC_BIND answers null instead of a
// table of cut addresses. The table is static and stays valid while the library is loaded.
#pragma pack(push, 1)
struct TMagicBindEntry {
  std::uint32_t Name;
  std::uint32_t Adapter;
  std::uint16_t ArgumentCount;
  std::uint32_t Types;
};
struct TMagicBind {
  std::uint32_t Reserved1;
  std::uint32_t Reserved2;
  std::uint16_t Reserved3;
  std::uint16_t EntryCount;
  std::uint32_t Entries;
  std::uint32_t LibraryName;
};
#pragma pack(pop)
static_assert(sizeof(TMagicBindEntry) == 14 && sizeof(TMagicBind) == 20);

LEXIVET_API const TMagicBind* __stdcall MAGIC_BIND();
