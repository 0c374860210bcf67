#pragma once

#include <optional>
#include <string>
#include <string_view>

class TCodePage;

// Text that arrives in Unicode (the engine's own translated texts, word lists written by other
// programs) and must become single-byte text of a Windows code page.

// The UTF-16 form of UTF-8 text; nothing for malformed input (overlong forms, surrogates, cut
// sequences) and for characters beyond the Basic Multilingual Plane, which no code page holds.
std::optional<std::u16string> DecodeUtf8(std::string_view Text);

// The bytes of the code page for Text; nothing when a character has no byte there.
std::optional<std::string> UnicodeToAnsi(std::u16string_view Text, const TCodePage& CodePage);

// One text of a built-in interface table (kept in UTF-8 in the source) in the code page of its
// language: Windows-1251 for Russian, Windows-1252 for the others. The tables are constant, so a text
// the code page cannot hold is a mistake in the program; it stops with a message naming the text.
std::string InterfaceTextToAnsi(std::string_view Utf8, bool Russian, const char* TableName, int Id);
