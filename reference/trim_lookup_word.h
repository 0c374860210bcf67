#pragma once

#include <string>
#include <string_view>

// A word the user marked in a definition, made ready to look up: blanks and control characters are
// trimmed, then the punctuation that clings to words in running text (blank ! " ' ( ) , . : ;) is
// stripped from the end and then from the start, so "(word)," becomes "word".
std::string TrimLookupWord(std::string_view text);
