#pragma once

#include <cstdint>

#include "base/color.h"

struct TColorEntry;
struct TParagraph;

// A paragraph's (or cell's) shading as every side shows it: its background colour, a colour-table
// index, laid over white at the shading percentage. Index 0, the automatic colour, is no background
// at all, so a percentage without a colour shades nothing, as other programs read it too.

// The background's colour-table index: the whole byte in the extended colour mode, else its high
// four bits (the low four hold a pattern colour kept apart).
int ShadingBackground(const TParagraph& par, bool extendedColors);

// The colour shown for a background colour at a percentage: clNone for index 0 or no percentage.
TColor ShadingFill(int index, const TColorEntry& color, int percent);
