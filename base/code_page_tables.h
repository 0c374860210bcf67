#pragma once

#include <array>
#include <string_view>

// The upper halves (bytes 0x80 to 0xFF) of the single-byte character sets the suite reads: the
// Windows code pages its documents are stored in, and the ISO and KOI8 sets pages on the web are
// written in. A 0 marks a byte the set leaves undefined.
using THighHalf = std::array<char16_t, 128>;

// Windows code pages 874 and 1250 to 1258; null for any other number.
const THighHalf* WindowsHighHalf(int codePage);
// A set by its declared name ("iso-8859-7", "koi8-r", in any case); null for a name it does not know.
// Latin-1 is not among them: it is read as Windows-1252, which holds it.
const THighHalf* NamedHighHalf(std::string_view name);

// A precomposed letter of Vietnamese as the letter and combining tone mark Windows-1258 holds it as;
// false for any other character.
bool VietnameseLetterAndMark(char16_t u, char16_t& letter, char16_t& mark);
