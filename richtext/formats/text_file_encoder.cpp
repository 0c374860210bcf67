#include "richtext/formats/text_file_encoder.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/double_byte_code_page.h"
#include "richtext/formats/charset_decoder.h"

namespace {

using TKind = TTextEncoding::TKind;

constexpr char32_t kFirstEncodedHighByte = 0x80;
constexpr char32_t kLastSingleUnit = 0xFFFF;
constexpr char32_t kFirstSurrogatePair = 0x10000;

void AppendUtf16Unit(std::string& out, char32_t unit, bool bigEndian) {
  const char high = static_cast<char>(unit >> 8);
  const char low = static_cast<char>(unit & 0xFF);
  out += bigEndian ? high : low;
  out += bigEndian ? low : high;
}

void AppendUtf16(std::string& out, char32_t codePoint, bool bigEndian) {
  if (codePoint < kFirstSurrogatePair) return AppendUtf16Unit(out, codePoint, bigEndian);
  const char32_t above = codePoint - kFirstSurrogatePair;
  AppendUtf16Unit(out, 0xD800 + (above >> 10), bigEndian);
  AppendUtf16Unit(out, 0xDC00 + (above & 0x3FF), bigEndian);
}

}  // namespace

std::string_view TTextFileEncoder::Mark() const {
  switch (Encoding_.Kind) {
    case TKind::Utf8Marked:
      return "\xEF\xBB\xBF";
    case TKind::Utf16LE:
      return "\xFF\xFE";
    case TKind::Utf16BE:
      return "\xFE\xFF";
    default:
      return {};
  }
}

std::string TTextFileEncoder::LineEnd() const {
  switch (Encoding_.LineEnd) {
    case TTextEncoding::TLineEnd::Lf:
      return Encode("\n");
    case TTextEncoding::TLineEnd::Cr:
      return Encode("\r");
    default:
      return Encode("\r\n");
  }
}

std::string TTextFileEncoder::Encode(std::string_view utf8) const {
  const bool utf16 = Encoding_.Kind == TKind::Utf16LE || Encoding_.Kind == TKind::Utf16BE;
  if (!utf16 && Encoding_.Kind != TKind::DeclaredPage) return std::string(utf8);
  TCharsetDecoder decoder;
  decoder.SetCharsetName("utf-8");
  std::string out;
  out.reserve(utf16 ? utf8.size() * 2 : utf8.size());
  for (const char c : utf8) {
    char32_t codePoint = 0;
    if (!decoder.Feed(static_cast<std::uint8_t>(c), codePoint)) continue;
    if (utf16)
      AppendUtf16(out, codePoint, Encoding_.Kind == TKind::Utf16BE);
    else
      AppendInDeclaredPage(out, codePoint);
  }
  return out;
}

void TTextFileEncoder::AppendInDeclaredPage(std::string& out, char32_t codePoint) const {
  if (codePoint < kFirstEncodedHighByte) {
    out += static_cast<char>(codePoint);
    return;
  }
  if (codePoint <= kLastSingleUnit) {
    const auto u = static_cast<char16_t>(codePoint);
    if (const TCodePage* page = TCodePage::Find(Encoding_.CodePage)) {
      if (char byte = 0; page->FromUnicode(u, byte)) {
        out += byte;
        return;
      }
    } else if (const TDoubleByteCodePage* wide = TDoubleByteCodePage::Find(Encoding_.CodePage)) {
      if (std::string bytes; wide->FromUnicode(u, bytes)) {
        out += bytes;
        return;
      }
    } else if (const THighHalf* set = Encoding_.DeclaredSet) {
      if (const auto* at = std::find(set->begin(), set->end(), u); at != set->end()) {
        out += static_cast<char>(kFirstEncodedHighByte + static_cast<char32_t>(at - set->begin()));
        return;
      }
    }
  }
  out += "&#" + std::to_string(static_cast<std::uint32_t>(codePoint)) + ";";
}
