#pragma once

#include <optional>
#include <string>
#include <string_view>

// The encodings the compiler's text inputs come in; everything is turned into Windows-1252.
enum class TTextEncoding { teUtf8, teWestern };

// "UTF-8", or one of the names of the Western code page ("ISO8859-1", "windows-1252", ...); case
// does not matter. Nothing for any other name.
std::optional<TTextEncoding> EncodingFromName(std::string_view name);

// The text in Windows-1252; nothing when it is not valid in its encoding or holds a character that
// has no Windows-1252 form.
std::optional<std::string> DecodeText(std::string_view text, TTextEncoding encoding);

// For texts of mixed origin: a line that is valid UTF-8 is decoded, any other is taken as Windows-1252
// already. Characters with no Windows-1252 form become '?'.
std::string DecodeMixedLine(std::string_view line);
