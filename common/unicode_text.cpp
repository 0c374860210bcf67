#include "common/unicode_text.h"

#include <cstdio>
#include <cstdlib>

#include "base/code_page.h"

std::optional<std::u16string> DecodeUtf8(std::string_view Text) {
  std::u16string out;
  out.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size();) {
    const auto lead = static_cast<unsigned char>(Text[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else {
      return std::nullopt;
    }
    if (Text.size() - i <= extra) return std::nullopt;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(Text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    const bool overlong = (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out.push_back(static_cast<char16_t>(cp));
    i += 1 + extra;
  }
  return out;
}

std::optional<std::string> UnicodeToAnsi(std::u16string_view Text, const TCodePage& CodePage) {
  std::string out;
  out.reserve(Text.size());
  for (char16_t c : Text) {
    char byte = 0;
    if (!CodePage.FromUnicode(c, byte)) return std::nullopt;
    out.push_back(byte);
  }
  return out;
}

std::string InterfaceTextToAnsi(std::string_view Utf8, bool Russian, const char* TableName, int Id) {
  const TCodePage& codePage = TCodePage::Get(Russian ? TCodePage::cpCyrillic : TCodePage::cpWestern);
  std::optional<std::string> ansi;
  if (const std::optional<std::u16string> unicode = DecodeUtf8(Utf8))
    ansi = UnicodeToAnsi(*unicode, codePage);
  if (!ansi) {
    std::fprintf(stderr, "%s text %d has no form in the code page of its language\n", TableName, Id);
    std::abort();
  }
  return std::move(*ansi);
}
