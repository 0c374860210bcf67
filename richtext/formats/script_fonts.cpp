#include "richtext/formats/script_fonts.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/code_page.h"
#include "base/double_byte_code_page.h"
#include "richtext/model/no_break_chars.h"
#include "richtext/model/text_header.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr char kUnknown = '?';
constexpr char32_t kLastBmp = 0xFFFF;
constexpr char32_t kFirstCombiningMark = 0x0300;
constexpr char32_t kLastCombiningMark = 0x036F;
constexpr int kVietnamese = 1258;
constexpr int kJapanese = 932;
constexpr int kSimplifiedChinese = 936;
constexpr int kKorean = 949;
constexpr int kTraditionalChinese = 950;
// A run whose font has no name (a text without a font table) takes this one for other scripts: it
// has the letters of all of them but Thai, and for those Windows finds a font by itself.
constexpr std::string_view kUnnamedFontScripts = "Arial";

// The no-break space every single-byte page holds stands in for the no-break spaces they lack (the
// narrow and the figure space), so that what must not break a line still does not. The character
// itself for any other.
char32_t NoBreakStandIn(char32_t codePoint) {
  return codePoint == 0x202F || codePoint == 0x2007 ? 0x00A0 : codePoint;
}

// The plain character that stands in for a typographic space, hyphen or minus sign no page holds:
// each of them reads as what it is, a blank or a hyphen, rather than as "?", as the platform's
// best-fit mapping gives them. The character itself where it has none.
char32_t PlainStandIn(char32_t codePoint) {
  if ((codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x202F || codePoint == 0x205F) return ' ';
  // Hyphens, the minus sign and the superscript and subscript minus.
  if (codePoint == 0x2010 || codePoint == 0x2011 || codePoint == 0x2212 || codePoint == 0x207B ||
      codePoint == 0x208B)
    return '-';
  return codePoint;
}

bool ByteInPage(int codePage, char32_t codePoint, char& byte) {
  const TCodePage* page = TCodePage::Find(codePage);
  byte = kUnknown;
  return page != nullptr && codePoint <= kLastBmp &&
         page->FromUnicode(static_cast<char16_t>(codePoint), byte);
}

// The byte for the character in the page, its letter and tone mark in the Vietnamese page, or its
// one or two bytes in a double-byte page.
bool BytesInPage(int codePage, char32_t codePoint, std::string& bytes) {
  if (const TDoubleByteCodePage* wide = TDoubleByteCodePage::Find(codePage))
    return codePoint <= kLastBmp && wide->FromUnicode(static_cast<char16_t>(codePoint), bytes);
  char byte = kUnknown;
  if (ByteInPage(codePage, codePoint, byte)) {
    bytes.assign(1, byte);
    return true;
  }
  char16_t letter = 0;
  char16_t mark = 0;
  char markByte = kUnknown;
  if (codePage != kVietnamese || codePoint > kLastBmp ||
      !VietnameseLetterAndMark(static_cast<char16_t>(codePoint), letter, mark) ||
      !ByteInPage(codePage, letter, byte) || !ByteInPage(codePage, mark, markByte))
    return false;
  bytes = {byte, markByte};
  return true;
}

// The page a font's bytes are in; the active page for a font whose set is in none (a symbol font).
int PageOfFont(const TTextHeader& header, std::uint8_t font) {
  const int page = CodePageOfCharset(header.Font(font).Charset);
  return page != 0 ? page : ActiveCodePage().Id();
}

// Letters and signs of the East Asian scripts: hangul jamo, the ideographs with kana, bopomofo,
// their punctuation and compatibility blocks, hangul syllables, and the full- and half-width forms.
bool IsEastAsian(char32_t u) {
  return (u >= 0x1100 && u <= 0x11FF) || (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) ||
         (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFFEF);
}

// The page a letter's own script points to: kana Japanese, hangul Korean, anything else Chinese.
int PageOfScript(char32_t u) {
  if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) || (u >= 0xFF65 && u <= 0xFF9F))
    return kJapanese;
  if ((u >= 0x1100 && u <= 0x11FF) || (u >= 0x3130 && u <= 0x318F) || (u >= 0xAC00 && u <= 0xD7AF) ||
      (u >= 0xFFA0 && u <= 0xFFDC))
    return kKorean;
  return kSimplifiedChinese;
}

int CharsetOfPage(int page) {
  const int charset = CharsetOfCodePage(page);
  return charset >= 0 ? charset : CharsetOfDoubleBytePage(page);
}

}  // namespace

const TDoubleByteCodePage* DoubleBytePageOfFont(const TWPRTFText& doc, std::uint8_t font) {
  if ((doc.DBCSMode & wpdb_Enabled) == 0) return nullptr;
  return TDoubleByteCodePage::Find(DoubleByteCodePageOfCharset(doc.Header.Font(font).Charset));
}

int TScriptFonts::EastAsianPageOfLanguage(int languageId) {
  switch (languageId) {
    case 0x0411:  // Japanese
      return kJapanese;
    case 0x0412:  // Korean
      return kKorean;
    case 0x0804:  // Chinese in China
    case 0x1004:  // in Singapore
      return kSimplifiedChinese;
    case 0x0404:  // Chinese in Taiwan
    case 0x0C04:  // in Hong Kong
    case 0x1404:  // in Macao
      return kTraditionalChinese;
    default:
      return 0;
  }
}

int TScriptFonts::EastAsianPageOfTag(std::string_view tag) {
  std::string lower(tag.substr(0, std::min<std::size_t>(tag.size(), 16)));
  for (char& c : lower) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto is = [&](std::string_view language) {
    return lower == language || lower.starts_with(std::string(language) + "-");
  };
  if (is("ja")) return kJapanese;
  if (is("ko")) return kKorean;
  if (is("zh-tw") || is("zh-hk") || is("zh-mo") || is("zh-hant")) return kTraditionalChinese;
  if (is("zh")) return kSimplifiedChinese;
  return 0;
}

bool TScriptFonts::AnyPageHolds(char32_t codePoint) const {
  std::string bytes;
  for (const int page : TCodePage::kSingleBytePages)
    if (BytesInPage(page, codePoint, bytes)) return true;
  if (DoubleByte_)
    for (const int page : TDoubleByteCodePage::kPages)
      if (BytesInPage(page, codePoint, bytes)) return true;
  return false;
}

int TScriptFonts::PageOfRun(const TTextHeader& header, std::uint8_t font) const {
  const int wide = DoubleByte_ ? DoubleByteCodePageOfCharset(header.Font(font).Charset) : 0;
  return wide != 0 ? wide : PageOfFont(header, font);
}

bool TScriptFonts::ByteIn(const TTextHeader& header, char32_t codePoint, std::uint8_t font,
                          std::uint8_t& byte) {
  char c = kUnknown;
  const int page = PageOfFont(header, font);
  const bool found = ByteInPage(page, codePoint, c) || ByteInPage(page, NoBreakStandIn(codePoint), c) ||
                     ByteInPage(page, PlainStandIn(codePoint), c);
  byte = static_cast<std::uint8_t>(c);
  return found;
}

char16_t TScriptFonts::LetterWithMark(const TTextHeader& header, std::uint8_t font, std::uint8_t byte,
                                      char32_t mark) {
  if (mark < kFirstCombiningMark || mark > kLastCombiningMark ||
      DoubleByteCodePageOfCharset(header.Font(font).Charset) != 0)
    return 0;
  const TCodePage* page = TCodePage::Find(PageOfFont(header, font));
  return page == nullptr
             ? 0
             : ComposedLetter(page->ToUnicode(static_cast<char>(byte)), static_cast<char16_t>(mark));
}

bool TScriptFonts::TryPage(TTextHeader& header, int page, char32_t codePoint, std::uint8_t& font,
                           std::string& bytes) {
  std::string inPage;
  if (page == 0 || !BytesInPage(page, codePoint, inPage)) return false;
  const std::string name = header.Font(font).Name;
  const int slot = header.AddFont(name, page == ActiveCodePage().Id() ? -1 : CharsetOfPage(page));
  if (slot < 0) return false;
  font = static_cast<std::uint8_t>(slot);
  bytes = inPage;
  LastPage_ = page;
  return true;
}

bool TScriptFonts::Place(TTextHeader& header, char32_t codePoint, std::uint8_t& font, std::string& bytes) {
  if (const char own = OwnNoBreakByte(codePoint); own != '\0') {
    bytes.assign(1, own);
    return true;
  }
  const int runPage = PageOfRun(header, font);
  const bool elsewhere =
      OwnScriptFirst_ && !IsEastAsian(codePoint) && TDoubleByteCodePage::Find(runPage) != nullptr;
  if (!elsewhere && BytesInPage(runPage, codePoint, bytes)) return true;
  if (const char32_t noBreak = NoBreakStandIn(codePoint); noBreak != codePoint)
    return Place(header, noBreak, font, bytes);
  // A blank or hyphen that a page of the document holds (a Japanese font's U+2010) is kept there like
  // a letter; one that no font can take it in stays in the run's font as its plain blank or hyphen.
  const char32_t standIn = PlainStandIn(codePoint);
  if (standIn != codePoint && AnyPageHolds(codePoint) && PlaceInAnotherPage(header, codePoint, font, bytes))
    return true;
  if (standIn != codePoint) {
    bytes.assign(1, static_cast<char>(standIn));
    return true;
  }
  return PlaceInAnotherPage(header, codePoint, font, bytes);
}

bool TScriptFonts::PlaceInAnotherPage(TTextHeader& header, char32_t codePoint, std::uint8_t& font,
                                      std::string& bytes) {
  bytes.assign(1, kUnknown);
  const int charset = header.Font(font).Charset;
  if (CodePageOfCharset(charset) == 0 && (!DoubleByte_ || DoubleByteCodePageOfCharset(charset) == 0))
    return false;
  // The run's own font takes the name too, so that the new font is one beside it.
  if (header.Font(font).Name.empty()) header.Font(font).Name = kUnnamedFontScripts;
  // Other scripts' letters the East Asian pages hold too (Greek, Cyrillic) keep to the pages of
  // their own scripts.
  const bool lastWide = TDoubleByteCodePage::Find(LastPage_) != nullptr;
  if (DoubleByte_ && IsEastAsian(codePoint))
    for (const int page : {EastAsianPage_, lastWide ? LastPage_ : 0, PageOfScript(codePoint)})
      if (TryPage(header, page, codePoint, font, bytes)) return true;
  if (!lastWide && TryPage(header, LastPage_, codePoint, font, bytes)) return true;
  for (const int page : TCodePage::kSingleBytePages)
    if (TryPage(header, page, codePoint, font, bytes)) return true;
  if (DoubleByte_)
    for (const int page : TDoubleByteCodePage::kPages)
      if (TryPage(header, page, codePoint, font, bytes)) return true;
  return false;
}
