#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The layout of a compiled main dictionary (.adm), shared by the engine that reads it and the tool
// that writes it. All integers are little-endian.
//
//   0       1024   header: the banner, then zeros
//   1024    1      L, the title length in UTF-16 characters
//   1025    2L+2   the title and a 0 character
//   +0      4      language identifier (its low byte selects the phonetic rules)
//   +4      4      word count
//   +8      4      node count, which selects the child-entry encoding
//   +12     36     nine class counts; class k holds nodes of 4+k bytes
//   ...            the nine node arrays, back to back; their end is E
//   E       4      S, the size of the linkage area
//   E+4     S      linkage area: child lists, with a count byte in front of lists longer than 7
//   E+4+S   2048   first-character table: 256 entries of 8 bytes
//   +2048   1024   character table, reserved (written as zeros)
namespace adm {

inline constexpr std::size_t kHeaderSize = 1024;
inline constexpr char kBannerText[] =
    "Kesto Suite main dictionary, format 1.0: a compiled word trie for the spelling engine. Binary data "
    "follows; do not edit.\r\n\x1a";
inline constexpr std::string_view kBanner{kBannerText, sizeof(kBannerText) - 1};
static_assert(kBanner.size() == 123);

inline constexpr std::size_t kTitleLengthOffset = kHeaderSize;
// Language, word count, node count and the nine class counts follow the title.
inline constexpr std::size_t kFixedFieldsSize = 4 + 4 + 4 + 9 * 4;
inline constexpr int kClassCount = 9;
inline constexpr std::size_t kFirstCharTableSize = 2048;
inline constexpr std::size_t kCharTableSize = 1024;
inline constexpr std::size_t kTrailerSize = kFirstCharTableSize + kCharTableSize;

// Longest word the phonetic walk can spell out in its buffer; the compiler refuses longer ones.
inline constexpr std::size_t kMaxWordLength = 512;

inline constexpr std::size_t NodeSize(int nodeClass) {
  return 4 + static_cast<std::size_t>(nodeClass);
}
inline constexpr std::size_t TitleSize(std::size_t length) {
  return 2 * length + 2;
}
// Offset of the first node array for a title of `length` characters.
inline constexpr std::size_t NodeArraysOffset(std::size_t length) {
  return kTitleLengthOffset + 1 + TitleSize(length) + kFixedFieldsSize;
}

// The 32-bit word that opens every node.
inline constexpr std::uint32_t kNoChildren = 0xFFFFF;  // child reference of a node without children
inline constexpr std::uint32_t kMaxReference = kNoChildren - 1;
inline constexpr unsigned kMaxInlineChildCount = 7;  // longer lists keep their count in the linkage area
inline constexpr unsigned kMaxListedChildCount = 255;
// Up to this node count a child entry is two bytes little-endian; above it, two or three bytes
// big-endian, the short form marked by bit 7 of its first byte.
inline constexpr std::uint32_t kMaxNodeCountForShortEntries = 65534;
inline constexpr std::uint32_t kMaxTwoByteEntry = 0x7FFF;
inline constexpr std::uint32_t kMaxThreeByteEntry = 0x7FFFFF;

struct TNodeWord {
  std::uint8_t Char = 0;
  std::uint32_t Reference = kNoChildren;  // a node number (one child) or a linkage offset
  std::uint8_t ChildCount = 0;            // 0 when there are none or more than 7
  bool EndOfWord = false;
};

inline constexpr TNodeWord UnpackNodeWord(std::uint32_t w) {
  return {static_cast<std::uint8_t>(w & 0xFF), (w >> 8) & 0xFFFFF, static_cast<std::uint8_t>((w >> 28) & 7),
          (w >> 31) != 0};
}

inline constexpr std::uint32_t PackNodeWord(const TNodeWord& n) {
  return n.Char | ((n.Reference & 0xFFFFF) << 8) | (static_cast<std::uint32_t>(n.ChildCount & 7) << 28) |
         (static_cast<std::uint32_t>(n.EndOfWord) << 31);
}

// A first-character table entry: whether the one-letter word exists, how many nodes may follow the
// character, and where they are (a node number for one, else the linkage offset of the entries).
inline constexpr std::size_t kFirstCharEntrySize = 8;
inline constexpr std::size_t kFirstCharCountOffset = 1;
inline constexpr std::size_t kFirstCharReferenceOffset = 4;

}  // namespace adm
