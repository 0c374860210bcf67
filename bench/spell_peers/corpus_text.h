#pragma once

#include <string>
#include <string_view>
#include <vector>

// The benchmark's text: the corpus files of a folder, read in name order and joined.
std::string ReadCorpus(const std::string& folder);

// The text in the Windows code page the engine works in: valid UTF-8 sequences become their
// Windows-1252 byte ('?' when there is none), other bytes are taken to be Windows-1252 already.
std::string ToWindows1252(std::string_view text);

// Runs of ASCII letters, with apostrophes (either kind, written "'") between letters. A run that
// touches any other letter of the code page is no token, so every checker reads the same bytes.
std::vector<std::string> Tokens(std::string_view windows1252);
