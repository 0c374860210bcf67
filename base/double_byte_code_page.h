#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/double_byte_tables.h"

// An East Asian double-byte Windows code page: a byte below 0x80 is ASCII, a lead byte and the byte
// after it are one character, and any other byte stands alone (the Japanese page's half-width
// katakana). A document keeps text of these scripts in these bytes, a run in the page of its font's
// character set, where the document is in double-byte mode.
class TDoubleByteCodePage {
 public:
  static constexpr std::array<int, 4> kPages = {932, 936, 949, 950};

  // The page with this number; null for any other number.
  static const TDoubleByteCodePage* Find(int codePage);

  int Id() const { return Table_.CodePage; }
  // Whether the byte opens a two-byte character, as Windows' IsDBCSLeadByteEx says.
  bool IsLeadByte(unsigned char c) const;
  // The character of a lead byte and the byte after it; 0 where the pair stands for none.
  char16_t PairToUnicode(unsigned char lead, unsigned char trail) const;
  // The character of a byte standing alone; 0 where it stands for none.
  char16_t SingleToUnicode(unsigned char c) const;
  // Whether the text's last byte opens a pair whose second byte is not in the text.
  bool EndsInLeadByte(std::string_view s) const;
  // The one or two bytes of a character; false where the page lacks it.
  bool FromUnicode(char16_t u, std::string& bytes) const;

  // A lead byte at the end, and bytes that stand for nothing, give the replacement character.
  std::u16string ToUtf16(std::string_view s, char16_t replacement = u'?') const;
  std::string ToUtf8(std::string_view s) const;
  // Characters the page lacks (and each surrogate pair) become the replacement byte.
  std::string FromUtf16(std::u16string_view s, char replacement = '?') const;

 private:
  explicit TDoubleByteCodePage(const TDoubleByteTable& table);

  const TDoubleByteTable& Table_;
  // Bytes for every character of the plane, lead byte high; 0 where the page lacks it.
  std::array<std::uint16_t, 0x10000> Bytes_{};
};

// The double-byte page of a font character set (128 Japanese, 134 Simplified Chinese, 129 Korean,
// 136 Traditional Chinese); 0 for any other set.
int DoubleByteCodePageOfCharset(int charset);
// The character set of a double-byte page's fonts; -1 for any other number.
int CharsetOfDoubleBytePage(int codePage);
