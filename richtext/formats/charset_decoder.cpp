#include "richtext/formats/charset_decoder.h"

#include <array>
#include <charconv>
#include <string>

#include "base/ansi_string.h"
#include "base/code_page.h"
#include "base/double_byte_code_page.h"

namespace {

constexpr char32_t kUnknown = '?';
constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr char32_t kLastBmp = 0xFFFF;

// Latin-1 and ASCII pages are read as Windows-1252, as browsers do: it holds both.
constexpr std::array<std::string_view, 5> kWesternNames = {"iso-8859-1", "latin1", "us-ascii", "ascii",
                                                           "iso8859-1"};
constexpr std::array<std::string_view, 2> kUtf8Names = {"utf-8", "utf8"};
// Names of the double-byte sets besides their Windows numbers; each reads as the Windows page that
// holds all of its characters.
struct TDoubleByteName {
  std::string_view Name;
  int CodePage;
};
constexpr std::array<TDoubleByteName, 16> kDoubleByteNames = {{
    {"shift_jis", 932},
    {"shift-jis", 932},
    {"sjis", 932},
    {"x-sjis", 932},
    {"ms_kanji", 932},
    {"windows-31j", 932},
    {"gbk", 936},
    {"gb2312", 936},
    {"x-gbk", 936},
    {"euc-cn", 936},
    {"euc-kr", 949},
    {"ks_c_5601-1987", 949},
    {"korean", 949},
    {"big5", 950},
    {"cn-big5", 950},
    {"x-x-big5", 950},
}};
// Prefixes a Windows code page's number follows ("windows-1253", "cp1253", "x-cp1251").
constexpr std::array<std::string_view, 4> kWindowsPrefixes = {"windows-", "x-cp", "cp", "ansi_"};

bool IsOneOf(std::string_view name, const auto& names) {
  for (const std::string_view known : names)
    if (SameText(name, known)) return true;
  return false;
}

// The Windows code page a name stands for; 0 for another name.
int WindowsCodePageOf(std::string_view name) {
  if (IsOneOf(name, kWesternNames)) return TCodePage::cpWestern;
  for (const TDoubleByteName& entry : kDoubleByteNames)
    if (SameText(name, entry.Name)) return entry.CodePage;
  for (const std::string_view prefix : kWindowsPrefixes) {
    if (name.size() <= prefix.size() || !SameText(name.substr(0, prefix.size()), prefix)) continue;
    const std::string_view digits = name.substr(prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc() && end == digits.data() + digits.size() &&
        (TCodePage::Find(number) != nullptr || TDoubleByteCodePage::Find(number) != nullptr))
      return number;
  }
  return 0;
}

}  // namespace

bool TCharsetDecoder::ByteOf(char32_t codePoint, std::uint8_t& out) {
  char c = static_cast<char>(kUnknown);
  const bool found =
      codePoint <= kLastBmp && ActiveCodePage().FromUnicode(static_cast<char16_t>(codePoint), c);
  out = found ? static_cast<std::uint8_t>(c) : static_cast<std::uint8_t>(kUnknown);
  return found;
}

bool TCharsetDecoder::SetCharsetName(std::string_view name) {
  if (IsOneOf(name, kUtf8Names)) {
    Utf8_ = true;
    High_ = nullptr;
    Needed_ = 0;
    return true;
  }
  const int codePage = WindowsCodePageOf(name);
  if (const TDoubleByteCodePage* wide = TDoubleByteCodePage::Find(codePage)) {
    Utf8_ = false;
    CodePage_ = codePage;
    High_ = nullptr;
    Wide_ = wide;
    Needed_ = 0;
    return true;
  }
  if (codePage != 0) {
    SetCodePage(codePage);
    return true;
  }
  const THighHalf* high = NamedHighHalf(name);
  if (high == nullptr) return false;
  Utf8_ = false;
  CodePage_ = 0;
  High_ = high;
  Wide_ = nullptr;
  return true;
}

void TCharsetDecoder::SetCodePage(int codePage) {
  Utf8_ = false;
  CodePage_ = codePage;
  High_ = WindowsHighHalf(codePage);
  Wide_ = nullptr;
}

bool TCharsetDecoder::Transparent() const {
  return !Utf8_ && Wide_ == nullptr && (High_ == nullptr || CodePage_ == ActiveCodePage().Id());
}

bool TCharsetDecoder::Feed(std::uint8_t byte, char32_t& out) {
  if (Utf8_) return FeedUtf8(byte, out);
  if (Wide_ != nullptr) return FeedDoubleByte(byte, out);
  const THighHalf* high = High_ != nullptr ? High_ : WindowsHighHalf(ActiveCodePage().Id());
  const char16_t mapped = byte < 0x80 ? 0 : (*high)[byte - 0x80];
  // Bytes the set leaves undefined stand for the control character of the same number, as Windows
  // has them, so that they come back as they were.
  out = mapped != 0 ? mapped : byte;
  return true;
}

bool TCharsetDecoder::FeedUtf8(std::uint8_t byte, char32_t& out) {
  if (Needed_ > 0) {
    if ((byte & 0xC0) == 0x80) {
      Pending_ = Pending_ << 6 | (byte & 0x3F);
      if (--Needed_ > 0) return false;
      // Overlong forms and surrogates name no character.
      if (Pending_ < Least_ || (Pending_ >= 0xD800 && Pending_ <= 0xDFFF)) {
        Lossy_ = true;
        out = kUnknown;
        return true;
      }
      out = Pending_;
      return Pending_ != kByteOrderMark;
    }
    // A sequence cut short is lost; the byte that cut it starts afresh.
    Needed_ = 0;
    Lossy_ = true;
  }
  if (byte < 0x80) {
    out = byte;
    return true;
  }
  if (byte >= 0xC2 && byte <= 0xDF) {
    Needed_ = 1;
    Pending_ = byte & 0x1F;
    Least_ = 0x80;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    Needed_ = 2;
    Pending_ = byte & 0x0F;
    Least_ = 0x800;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    Needed_ = 3;
    Pending_ = byte & 0x07;
    Least_ = 0x10000;
  } else {
    Lossy_ = true;
    out = kUnknown;
    return true;
  }
  return false;
}

bool TCharsetDecoder::FeedDoubleByte(std::uint8_t byte, char32_t& out) {
  if (Needed_ > 0) {
    Needed_ = 0;
    const char16_t u = Wide_->PairToUnicode(static_cast<std::uint8_t>(Pending_), byte);
    if (u != 0) {
      out = u;
      return true;
    }
    // A first byte without a valid second is lost; an ASCII byte after it is still itself.
    Lossy_ = true;
    out = byte < 0x80 ? byte : kUnknown;
    return true;
  }
  if (Wide_->IsLeadByte(byte)) {
    Needed_ = 1;
    Pending_ = byte;
    return false;
  }
  const char16_t u = Wide_->SingleToUnicode(byte);
  if (u == 0) Lossy_ = true;
  out = u != 0 ? u : kUnknown;
  return true;
}

std::string_view DeclaredValue(std::string_view text, std::string_view name) {
  const std::string lower = AnsiLowerCase(text);
  const std::size_t at = lower.find(name);
  if (at == std::string::npos) return {};
  std::string_view value = text.substr(at + name.size());
  while (!value.empty() &&
         (value.front() == ' ' || value.front() == '=' || value.front() == '"' || value.front() == '\''))
    value.remove_prefix(1);
  return value.substr(0, value.find_first_of("\"'; \t\r\n?>/"));
}

std::string_view PageCharsetDeclaration(std::string_view head) {
  const std::size_t start = head.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || head[start] != '<') return {};
  const std::string lower = AnsiLowerCase(head);
  if (lower.compare(start, 5, "<?xml") == 0)
    return DeclaredValue(head.substr(start, lower.find('>', start) - start), "encoding");
  for (std::size_t at = lower.find("<meta"); at != std::string::npos; at = lower.find("<meta", at + 1)) {
    const std::size_t end = lower.find('>', at);
    if (end == std::string::npos) break;
    if (const std::string_view value = DeclaredValue(head.substr(at, end - at), "charset"); !value.empty())
      return value;
  }
  return {};
}
