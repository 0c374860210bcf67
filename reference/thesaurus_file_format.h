#pragma once

#include <cstddef>
#include <cstdint>

// Layout of the compiled thesaurus file, shared by its reader and by the tool that compiles it.
//
//   header            HeaderSize bytes, not interpreted
//   name              one length byte L, then L bytes
//   kind names        KindCount texts in the same form, kind numbers 0 to 4
//   node count N      signed 32-bit, then N nodes of NodeSize bytes
//   link area size S  signed 32-bit, then S bytes of node entries
//   master count M    unsigned 16-bit, then M records of MasterRecordSize bytes
//   index area size X signed 32-bit, then X bytes of word node lists
//
// All integers are little-endian. A node is one 32-bit value (see the bits below); its entry in the
// link area holds its children (one 16-bit index when it has a single child, else a count byte and
// that many indices), its parent (16-bit, when it has a parent link) and, for a node that ends a word
// or carries a tail, a count byte and that many 16-bit meaning references. A meaning reference R
// names master record R / KindCount read with kind number R % KindCount. A master record holds the
// head word's node, four 16-bit list counts and a 32-bit offset of the lists in the index area.
namespace ThesaurusFormat {

constexpr std::size_t HeaderSize = 165;
constexpr int KindCount = 5;
constexpr int WordListCount = 4;
constexpr std::size_t NodeSize = 4;
constexpr std::size_t MasterRecordSize = 14;

// Node, parent and word references are 16-bit, so no more nodes can be addressed.
constexpr std::size_t MaxNodeCount = 65536;
constexpr std::uint32_t MaxMeaningReference = 0xFFFF;
// Counts of children and meanings are single bytes.
constexpr std::size_t MaxCountByte = 255;
// The longest word either side accepts: a longer one can only come from a damaged file, and the
// bound keeps the results of one look-up small whatever the file says.
constexpr std::size_t MaxWordLength = 255;
// The most words one look-up returns (head words and list words together); a file that asks for
// more is damaged.
constexpr std::size_t MaxResultWords = 65536;

constexpr std::uint32_t LinkOffsetMask = 0x000FFFFF;
constexpr std::uint32_t HasSingleChildBit = 1u << 20;
constexpr std::uint32_t HasParentLinkBit = 1u << 21;
constexpr std::uint32_t HasTailBit = 1u << 22;
constexpr std::uint32_t EndsWordBit = 1u << 23;
constexpr int LetterShift = 24;

}  // namespace ThesaurusFormat
