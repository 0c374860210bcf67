#include "richtext/formats/script_fonts.h"

#include <string_view>

#include "base/code_page.h"
#include "richtext/model/text_header.h"

namespace {

constexpr char kUnknown = '?';
constexpr char32_t kLastBmp = 0xFFFF;
constexpr int kVietnamese = 1258;
// A run whose font has no name (a text without a font table) takes this one for other scripts: it
// has the letters of all of them but Thai, and for those Windows finds a font by itself.
constexpr std::string_view kUnnamedFontScripts = "Arial";

bool ByteInPage(int codePage, char32_t codePoint, char& byte) {
  const TCodePage* page = TCodePage::Find(codePage);
  byte = kUnknown;
  return page != nullptr && codePoint <= kLastBmp &&
         page->FromUnicode(static_cast<char16_t>(codePoint), byte);
}

// The byte for the character in the page, or its letter and tone mark in the Vietnamese page.
bool BytesInPage(int codePage, char32_t codePoint, std::string& bytes) {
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

}  // namespace

bool TScriptFonts::ByteIn(const TTextHeader& header, char32_t codePoint, std::uint8_t font,
                          std::uint8_t& byte) {
  char c = kUnknown;
  const bool found = ByteInPage(PageOfFont(header, font), codePoint, c);
  byte = static_cast<std::uint8_t>(c);
  return found;
}

bool TScriptFonts::Place(TTextHeader& header, char32_t codePoint, std::uint8_t& font, std::string& bytes) {
  if (BytesInPage(PageOfFont(header, font), codePoint, bytes)) return true;
  bytes.assign(1, kUnknown);
  if (CodePageOfCharset(header.Font(font).Charset) == 0) return false;
  // The run's own font takes the name too, so that the new font is one beside it.
  if (header.Font(font).Name.empty()) header.Font(font).Name = kUnnamedFontScripts;
  const std::string name = header.Font(font).Name;
  auto tryPage = [&](int page) {
    std::string inPage;
    if (page == 0 || !BytesInPage(page, codePoint, inPage)) return false;
    const int slot = header.AddFont(name, page == ActiveCodePage().Id() ? -1 : CharsetOfCodePage(page));
    if (slot < 0) return false;
    font = static_cast<std::uint8_t>(slot);
    bytes = inPage;
    LastPage_ = page;
    return true;
  };
  if (tryPage(LastPage_)) return true;
  for (const int page : TCodePage::kSingleBytePages)
    if (tryPage(page)) return true;
  return false;
}
