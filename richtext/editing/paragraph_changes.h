#pragma once

#include <array>
#include <cstdint>

#include "richtext/model/paragraph.h"

// The value changes paragraph commands make to one paragraph. Values come from the editor's dialogs,
// rulers and programs, so each is kept within the field it goes into rather than cut to its bits.

// A value given as this keeps the current one.
constexpr int kKeepValue = -1000;
// Indents of this or more keep the current one too (a ruler's "no value").
constexpr int kKeepIndentFrom = 65000;

// Stores each indent (twips) that is neither kKeepValue nor kKeepIndentFrom or more.
void ChangeIndents(TParagraph& par, int first, int left, int right);

// Absolute: stores each value that is not kKeepValue; storing the line spacing also sets or clears
// the multiple flag. Relative: adds each value that is not kKeepValue; spacing before and after stay
// at 0 or more, and the line spacing stops at 0 (single spacing) rather than crossing it, which
// would turn "at least" into "exactly" or back.
void ChangeSpacing(TParagraph& par, bool relative, int before, int lineSpacing, int after, bool multiple);

// The border flag word, the width (twips) and the spacing (twips, kept in 20-twip units), each kept
// within 0 to 255 units, and the four side colours (colour-table indexes): in 256-colour mode
// colour 1 to byte 1, 3 to byte 2, 2 to byte 3 and 4 to byte 4; otherwise colours 1 and 2 in the low
// and high nibble of byte 1 and colours 3 and 4 in those of byte 2. Width and spacing go to the
// sides of `sides` (BorderSideBit); the other sides keep their own.
void ChangeBorders(TParagraph& par, std::uint16_t flags, int width, const std::array<int, 4>& colors,
                   int spacing, bool extendedColorMode, std::uint8_t sides = kEveryBorderSide);

// Border flag 0x1 (has borders) follows the side flags.
void UpdateHasBorders(TParagraph& par);

// Bits of the change mask of a paragraph-attribute change: which values of the given record apply.
enum TParAttrChange : std::uint32_t {
  pacLeftIndent = 0x1,
  pacRightIndent = 0x2,
  pacFirstIndent = 0x4,
  pacSpaceBefore = 0x8,
  pacSpacingMultiple = 0x10,
  pacLineSpacing = 0x20,
  pacSpaceAfter = 0x40,
  pacBorderColors = 0x80,
  pacBorderSides = 0x100,
  pacBorderWidth = 0x200,
  pacBorderFlags = 0x400,
  pacAlignment = 0x800,
  pacShadingColor = 0x1000,
  pacShading = 0x2000,
  pacNumberStyle = 0x8000,
  pacNumberLevel = 0x10000,
  pacOutlineDeeper = 0x20000,
  pacOutlineHigher = 0x40000,
  pacOutlineOn = 0x80000,
  pacOutlineOff = 0x100000,
  pacParId = 0x200000,
  pacHiddenOn = 0x400000,
  pacHiddenOff = 0x800000,
  pacNoWordWrap = 0x1000000,
  pacKeep = 0x2000000,
  pacProtected = 0x4000000,
};

// One side of the border record of a paragraph-attribute change: a colour-table index (low 8 bits)
// and whether the side is on, each applied only when its bit in Given is set.
struct TBorderEntry {
  static constexpr std::uint8_t kColorGiven = 0x1;
  static constexpr std::uint8_t kSideGiven = 0x2;
  int Color = 0;
  bool Side = false;
  std::uint8_t Given = 0;
};
using TBorderRecord = std::array<TBorderEntry, 4>;
