#pragma once

#include <cstdint>
#include <string_view>

// Checks a text file in the "Spelling" window: the file is read as RTF, HTML or plain text as its
// content says, and when the check runs to its end and changes the text, the file is replaced by
// the checked text as plain text, through a temporary file, so a failed write leaves it as it was.
// A cancelled check, or one that changed nothing, leaves the file untouched. A file that cannot
// be read, or one larger than the library takes, fails the call.
std::int32_t CheckTextFile(std::string_view options, const char* fileName);
