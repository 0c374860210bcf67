#include "tools/adt_compiler/text_decoding.h"

#include <array>
#include <cstdint>

#include "base/ansi_string.h"
#include "base/code_page.h"

namespace {

constexpr std::array<std::string_view, 5> WesternNames{"ISO8859-1", "ISO-8859-1", "windows-1252", "cp1252",
                                                       "latin1"};

// The UTF-16 form of UTF-8 text; nothing for malformed input (overlong forms and surrogates too).
// Characters beyond the first plane cannot have a Windows-1252 form and are refused as well.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text) {
  std::u16string result;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else {
      return std::nullopt;
    }
    if (text.size() - i < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3F);
    }
    constexpr std::array<std::uint32_t, 4> shortest{0, 0, 0x80, 0x800};
    if (code < shortest[length] || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    result.push_back(static_cast<char16_t>(code));
    i += length;
  }
  return result;
}

}  // namespace

std::optional<TTextEncoding> EncodingFromName(std::string_view name) {
  const std::string_view trimmed = Trim(name);
  if (SameText(trimmed, "UTF-8") || SameText(trimmed, "UTF8")) return TTextEncoding::teUtf8;
  for (std::string_view western : WesternNames)
    if (SameText(trimmed, western)) return TTextEncoding::teWestern;
  return std::nullopt;
}

std::optional<std::string> DecodeText(std::string_view text, TTextEncoding encoding) {
  if (encoding == TTextEncoding::teWestern) return std::string(text);
  const std::optional<std::u16string> wide = Utf8ToUtf16(text);
  if (!wide) return std::nullopt;
  const TCodePage& western = TCodePage::Get(TCodePage::cpWestern);
  std::string result;
  for (char16_t c : *wide) {
    char byte = 0;
    if (!western.FromUnicode(c, byte)) return std::nullopt;
    result.push_back(byte);
  }
  return result;
}

std::string DecodeMixedLine(std::string_view line) {
  const std::optional<std::u16string> wide = Utf8ToUtf16(line);
  if (!wide) return std::string(line);
  return TCodePage::Get(TCodePage::cpWestern).FromUtf16(*wide);
}
