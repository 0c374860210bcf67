#include "base/double_byte_code_page.h"

#include <memory>
#include <mutex>

#include "base/charset_page.h"
#include "base/code_page.h"

namespace {

constexpr std::array<TCharsetPage, 4> kDoubleByteCharsets = {{
    {128, 932},  // Shift-JIS
    {134, 936},  // GB2312
    {129, 949},  // Hangul
    {136, 950},  // Big5
}};

constexpr char16_t kLastAscii = 0x7F;

}  // namespace

TDoubleByteCodePage::TDoubleByteCodePage(const TDoubleByteTable& table) : Table_(table) {
  for (int b = 0; b <= kLastAscii; ++b) Bytes_[static_cast<std::size_t>(b)] = static_cast<std::uint16_t>(b);
  for (int b = 0x80; b <= 0xFF; ++b) {
    const char16_t u = Table_.Singles[b - 0x80];
    if (u > kLastAscii && Bytes_[u] == 0) Bytes_[u] = static_cast<std::uint16_t>(b);
  }
  for (std::size_t i = 0; i < kDoubleBytePairCount; ++i) {
    const char16_t u = Table_.Pairs[i];
    if (u <= kLastAscii || Bytes_[u] != 0) continue;
    const std::size_t lead = kDoubleByteLeadFirst + i / kDoubleByteTrailCount;
    const std::size_t trail = kDoubleByteTrailFirst + i % kDoubleByteTrailCount;
    Bytes_[u] = static_cast<std::uint16_t>(lead << 8 | trail);
  }
  for (std::size_t i = 0; i < Table_.PreferredCount; ++i)
    if (Table_.Preferred[i].Unicode != 0) Bytes_[Table_.Preferred[i].Unicode] = Table_.Preferred[i].Bytes;
}

const TDoubleByteCodePage* TDoubleByteCodePage::Find(int codePage) {
  // Each page's reverse map is made on its first use: a program that never meets these scripts
  // never spends the memory.
  static std::array<std::once_flag, kPages.size()> made;
  static std::array<std::unique_ptr<const TDoubleByteCodePage>, kPages.size()> pages;
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    if (kPages[i] != codePage) continue;
    std::call_once(made[i], [i] { pages[i].reset(new TDoubleByteCodePage(*DoubleByteTable(kPages[i]))); });
    return pages[i].get();
  }
  return nullptr;
}

bool TDoubleByteCodePage::IsLeadByte(unsigned char c) const {
  if (Id() == 932) return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
  return c >= 0x81 && c <= 0xFE;
}

char16_t TDoubleByteCodePage::PairToUnicode(unsigned char lead, unsigned char trail) const {
  if (!IsLeadByte(lead) || trail < kDoubleByteTrailFirst || trail > 0xFE) return 0;
  return Table_.Pairs[static_cast<std::size_t>(lead - kDoubleByteLeadFirst) * kDoubleByteTrailCount +
                      (trail - kDoubleByteTrailFirst)];
}

char16_t TDoubleByteCodePage::SingleToUnicode(unsigned char c) const {
  if (c <= kLastAscii) return c;
  return IsLeadByte(c) ? 0 : Table_.Singles[c - 0x80];
}

bool TDoubleByteCodePage::EndsInLeadByte(std::string_view s) const {
  std::size_t i = 0;
  while (i < s.size()) i += IsLeadByte(static_cast<unsigned char>(s[i])) ? 2 : 1;
  return i > s.size();
}

bool TDoubleByteCodePage::FromUnicode(char16_t u, std::string& bytes) const {
  const std::uint16_t b = Bytes_[u];
  if (b == 0 && u != 0) return false;
  if (b > 0xFF)
    bytes = {static_cast<char>(b >> 8), static_cast<char>(b & 0xFF)};
  else
    bytes.assign(1, static_cast<char>(b));
  return true;
}

std::u16string TDoubleByteCodePage::ToUtf16(std::string_view s, char16_t replacement) const {
  std::u16string result;
  result.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    char16_t u = 0;
    if (IsLeadByte(c)) {
      if (i + 1 < s.size()) u = PairToUnicode(c, static_cast<unsigned char>(s[++i]));
    } else {
      u = SingleToUnicode(c);
    }
    result.push_back(u != 0 || c == 0 ? u : replacement);
  }
  return result;
}

std::string TDoubleByteCodePage::ToUtf8(std::string_view s) const {
  std::string result;
  result.reserve(s.size() * 3 / 2);
  for (const char16_t u : ToUtf16(s)) AppendUtf8(result, u);
  return result;
}

std::string TDoubleByteCodePage::FromUtf16(std::u16string_view s, char replacement) const {
  std::string result;
  result.reserve(s.size() * 2);
  std::string bytes;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t u = s[i];
    const bool highSurrogate = u >= 0xD800 && u <= 0xDBFF;
    if (highSurrogate && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) ++i;
    if (FromUnicode(u, bytes))
      result += bytes;
    else
      result.push_back(replacement);
  }
  return result;
}

int DoubleByteCodePageOfCharset(int charset) {
  return PageOfCharsetIn(kDoubleByteCharsets, charset);
}

int CharsetOfDoubleBytePage(int codePage) {
  return CharsetOfPageIn(kDoubleByteCharsets, codePage);
}
