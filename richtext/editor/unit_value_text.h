#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "richtext/model/wp_types.h"

// A length held in twips as the formatting dialogs show it and read it back in one of the edit
// units. The decimal separator is the caller's (the user's locale), so the same rules serve every
// locale and tests pick theirs.
//
// Shown: twips and per cent as integers, inches and centimetres with two decimals, points with up
// to two decimals (a three-quarter point border is 0.75 pt, not 0 or 1), multiples of a line with
// one decimal; one blank and the unit's text follow the number (multiples have none).
// Read: the number at the start of the text; whatever follows it (the unit's text) is ignored.

inline constexpr double kTwipsPerCm = 566.929;
inline constexpr int kTwipsPerPoint = 20;
// A multiple of the line height is stored in 240ths of a line.
inline constexpr int kTwipsPerLine = 240;

// What one step of the spin button or an arrow key adds, in twips.
int EditUnitStep(TWPEditUnit unit);
// The unit's short text: "tw", "in", "cm", "pt", "%", and nothing for a multiple.
std::string_view EditUnitText(TWPEditUnit unit);

std::string FormatUnitValue(int twips, TWPEditUnit unit, char separator);

// The twips of the number the text starts with, rounded to the nearest (ties to even). Nothing when
// the text does not start with a number: no digit, a second separator ("1.2.3"), a minus sign that
// is not allowed or not first, or a number too large for any length.
std::optional<int> ParseUnitValue(std::string_view text, TWPEditUnit unit, char separator,
                                  bool allowNegative);
