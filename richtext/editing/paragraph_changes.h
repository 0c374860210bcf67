#pragma once

#include <array>
#include <cstdint>

struct TParagraph;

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
// and high nibble of byte 1 and colours 3 and 4 in those of byte 2.
void ChangeBorders(TParagraph& par, std::uint16_t flags, int width, const std::array<int, 4>& colors,
                   int spacing, bool extendedColorMode);

// Border flag 0x1 (has borders) follows the side flags.
void UpdateHasBorders(TParagraph& par);
