#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TCodePage;
class TStrings;

// Word lists that other programs write (Microsoft Word's custom dictionaries): one word a line, in
// the ANSI code page, or in UTF-16 (either byte order) or UTF-8 when the file opens with a byte
// order mark.

// Files above this size are not word lists a user keeps; they are refused.
constexpr std::int64_t MaxWordListFileBytes = std::int64_t{16} * 1024 * 1024;

// Appends the non-empty lines of Bytes (a whole file) to Lines, converted to CodePage; a line with a
// character that has no form there (or that is malformed) is dropped.
void ReadWordList(std::string_view Bytes, const TCodePage& CodePage, TStrings& Lines);

// Appends the non-empty lines of the file to Lines, converted to CodePage; a line with a character
// that has no form there (or that is malformed) is dropped. False, adding nothing, when the file
// cannot be read or is too large.
bool ReadWordListFile(const std::string& FileName, const TCodePage& CodePage, TStrings& Lines);
