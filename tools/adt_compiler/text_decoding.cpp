#include "tools/adt_compiler/text_decoding.h"

#include <array>

#include "base/ansi_string.h"
#include "base/code_page.h"
#include "common/unicode_text.h"

namespace {

constexpr std::array<std::string_view, 5> WesternNames{"ISO8859-1", "ISO-8859-1", "windows-1252", "cp1252",
                                                       "latin1"};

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
  const std::optional<std::u16string> wide = DecodeUtf8(text);
  if (!wide) return std::nullopt;
  return UnicodeToAnsi(*wide, TCodePage::Get(TCodePage::cpWestern));
}

std::string DecodeMixedLine(std::string_view line) {
  const std::optional<std::u16string> wide = DecodeUtf8(line);
  if (!wide) return std::string(line);
  return TCodePage::Get(TCodePage::cpWestern).FromUtf16(*wide);
}
