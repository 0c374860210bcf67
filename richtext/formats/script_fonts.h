#pragma once

#include <cstdint>
#include <string>

class TTextHeader;

// Places characters of any script in a document whose text is single-byte, each run in the code
// page of its font's character set. A character the page of the run's font lacks goes into a font
// of the same name in the character set of a page that holds it, a new font-table entry where the
// document has none yet: Greek text in an "Arial" run becomes an "Arial" run in the Greek set.
// Among the pages that hold a character, the one chosen last comes first, so that the letters of
// one word stay in one font. A precomposed Vietnamese letter is held as its letter and tone mark.
class TScriptFonts {
 public:
  // The bytes for `codePoint` in the page of font slot `font`, or in that of a font `font` is changed
  // to. False, with "?" and `font` unchanged, where no single-byte page holds it or the font table
  // is full. A symbol font keeps the active page's bytes, as its glyphs are not letters of a page.
  bool Place(TTextHeader& header, char32_t codePoint, std::uint8_t& font, std::string& bytes);
  // The byte for `codePoint` in the page of font slot `font` alone; false, with "?", where it lacks it.
  static bool ByteIn(const TTextHeader& header, char32_t codePoint, std::uint8_t font, std::uint8_t& byte);

 private:
  int LastPage_ = 0;
};
