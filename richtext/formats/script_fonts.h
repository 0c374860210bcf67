#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TDoubleByteCodePage;
class TTextHeader;
class TWPRTFText;

// The double-byte page a run in font slot `font` holds its text in: that of the font's East Asian
// character set where the document is in double-byte mode; null otherwise, where the run's bytes
// are single bytes as they always were.
const TDoubleByteCodePage* DoubleBytePageOfFont(const TWPRTFText& doc, std::uint8_t font);

// Places characters of any script in a document whose text is single-byte, each run in the code
// page of its font's character set. A character the page of the run's font lacks goes into a font
// of the same name in the character set of a page that holds it, a new font-table entry where the
// document has none yet: Greek text in an "Arial" run becomes an "Arial" run in the Greek set.
// Among the pages that hold a character, the one chosen last comes first, so that the letters of
// one word stay in one font. A precomposed Vietnamese letter is held as its letter and tone mark.
// The no-break hyphen and the narrow no-break space are the document's own characters in the run's
// font; a figure no-break space is the pages' no-break space. A typographic space or hyphen (em
// space, thin space, U+2010) goes where a page holds it, like a letter; where none does, it is its
// plain blank or hyphen in the run's font.
//
// In a document in double-byte mode the East Asian double-byte pages hold text too. A Chinese,
// Japanese or Korean letter goes first into the page the text's language names, then into the one
// chosen last, then into that of its script (kana Japanese, hangul Korean, other ideographs
// Simplified Chinese first); any other character tries them after every single-byte page.
class TScriptFonts {
 public:
  explicit TScriptFonts(bool doubleByte = false) : DoubleByte_(doubleByte) {}

  // The double-byte page the language of the text now read names for its East Asian letters, 0
  // for a language that names none.
  void SetEastAsianPage(int codePage) { EastAsianPage_ = codePage; }
  int EastAsianPage() const { return EastAsianPage_; }
  // Letters of other scripts a double-byte page holds too (Greek, Cyrillic, accented Latin) leave a
  // run of a double-byte font for a font of their own script's page, as the letters a user types do,
  // rather than becoming the East Asian page's full-width forms of them.
  void SetOwnScriptFirst(bool value) { OwnScriptFirst_ = value; }
  // The page of a Windows language number (RTF's \langfe, 1041 Japanese); 0 for another language.
  static int EastAsianPageOfLanguage(int languageId);
  // The page of a language tag ("ja", "zh-TW", "ko-KR", in any case); 0 for another language.
  static int EastAsianPageOfTag(std::string_view tag);

  // The bytes for `codePoint` in the page of font slot `font`, or in that of a font `font` is changed
  // to. False, with "?" and `font` unchanged, where no page holds it or the font table is full. A
  // symbol font keeps the active page's bytes, as its glyphs are not letters of a page.
  bool Place(TTextHeader& header, char32_t codePoint, std::uint8_t& font, std::string& bytes);
  // The byte for `codePoint` in the page of font slot `font` alone, for text outside the document's
  // lines (a title, a field's instruction): the no-break hyphen and the narrow no-break space are the
  // page's hyphen and no-break space there. False, with "?", where it lacks it.
  static bool ByteIn(const TTextHeader& header, char32_t codePoint, std::uint8_t font, std::uint8_t& byte);
  // The precomposed letter that `byte`, a letter in the single-byte page of font slot `font`, is with
  // the combining mark `mark` ("a" with U+0308 is U+00E4); 0 where there is none that a page holds.
  static char16_t LetterWithMark(const TTextHeader& header, std::uint8_t font, std::uint8_t byte,
                                 char32_t mark);

 private:
  int PageOfRun(const TTextHeader& header, std::uint8_t font) const;
  // Places the character in a font of the same name in another page that holds it; false, with "?",
  // where none does or the run's font is no font of a page.
  bool PlaceInAnotherPage(TTextHeader& header, char32_t codePoint, std::uint8_t& font, std::string& bytes);
  // Whether a page the document may hold text in has the character.
  bool AnyPageHolds(char32_t codePoint) const;
  bool TryPage(TTextHeader& header, int page, char32_t codePoint, std::uint8_t& font, std::string& bytes);

  bool DoubleByte_ = false;
  bool OwnScriptFirst_ = false;
  int EastAsianPage_ = 0;
  int LastPage_ = 0;
};
