#pragma once

#include <cstddef>
#include <cstdint>

// The maps of the East Asian double-byte Windows code pages (932 Japanese, 936 Simplified Chinese,
// 949 Korean, 950 Traditional Chinese). The build writes their source from its Python's codecs
// (tools/double_byte_tables/make_tables.py); a 0 marks bytes that stand for no character.
constexpr int kDoubleByteLeadFirst = 0x81;
constexpr int kDoubleByteTrailFirst = 0x40;
constexpr int kDoubleByteTrailCount = 0xFE - kDoubleByteTrailFirst + 1;
constexpr std::size_t kDoubleBytePairCount =
    std::size_t{0xFE - kDoubleByteLeadFirst + 1} * kDoubleByteTrailCount;

// A character that several byte pairs stand for, and the pair (lead byte high) Windows writes it as
// where that is not the lowest of them.
struct TPreferredPair {
  char16_t Unicode;
  std::uint16_t Bytes;
};

struct TDoubleByteTable {
  int CodePage;
  const char16_t* Singles;  // bytes 0x80 to 0xFF standing alone
  // Lead bytes 0x81 to 0xFE, each with trail bytes 0x40 to 0xFE: kDoubleBytePairCount entries.
  const char16_t* Pairs;
  const TPreferredPair* Preferred;
  std::size_t PreferredCount;
};

// The table of a double-byte page; null for any other number.
const TDoubleByteTable* DoubleByteTable(int codePage);
