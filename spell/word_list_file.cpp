#include "spell/word_list_file.h"

#include <optional>
#include <string_view>
#include <vector>

#include "base/code_page.h"
#include "base/exception.h"
#include "base/file_stream.h"
#include "base/strings.h"
#include "common/unicode_text.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

bool IsLineBreak(char32_t c) {
  return c == U'\r' || c == U'\n';
}

// Calls take(line) for each line between CR and LF characters, empty lines left out.
template <class TText, class TTake>
void SplitLines(const TText& text, TTake&& take) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsLineBreak(static_cast<char32_t>(text[i]))) continue;
    if (i > start) take(text.substr(start, i - start));
    start = i + 1;
  }
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<std::uint8_t>(bytes[i]);
    const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
    text.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  return text;
}

void AddUnicodeLine(std::u16string_view line, const TCodePage& codePage, TStrings& lines) {
  if (std::optional<std::string> ansi = UnicodeToAnsi(line, codePage)) lines.Add(std::move(*ansi));
}

std::optional<std::string> ReadWhole(const std::string& fileName) {
  try {
    TFileStream file(fileName, TFileMode::fmOpenRead);
    const std::int64_t size = file.Size();
    if (size < 0 || size > MaxWordListFileBytes) return std::nullopt;
    return file.ReadString(static_cast<std::size_t>(size));
  } catch (const Exception&) {
    return std::nullopt;
  }
}

}  // namespace

void ReadWordList(std::string_view Bytes, const TCodePage& CodePage, TStrings& Lines) {
  TStringsUpdate update(Lines);
  if (Bytes.starts_with(kUtf16LeBom) || Bytes.starts_with(kUtf16BeBom)) {
    const std::u16string text = DecodeUtf16(Bytes.substr(2), Bytes.starts_with(kUtf16BeBom));
    SplitLines(std::u16string_view(text),
               [&](std::u16string_view line) { AddUnicodeLine(line, CodePage, Lines); });
  } else if (Bytes.starts_with(kUtf8Bom)) {
    SplitLines(Bytes.substr(kUtf8Bom.size()), [&](std::string_view line) {
      if (std::optional<std::u16string> text = DecodeUtf8(line)) AddUnicodeLine(*text, CodePage, Lines);
    });
  } else {
    SplitLines(Bytes, [&](std::string_view line) { Lines.Add(std::string(line)); });
  }
}

bool ReadWordListFile(const std::string& FileName, const TCodePage& CodePage, TStrings& Lines) {
  const std::optional<std::string> content = ReadWhole(FileName);
  if (!content) return false;
  ReadWordList(*content, CodePage, Lines);
  return true;
}
