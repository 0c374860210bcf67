#pragma once

#include <limits>

// The values a formatting dialog's field may hand to the document: what the record behind the field
// can hold. A dialog refuses a value outside its field's range before anything is applied, so a
// typed value is never cut to fit without the user seeing it.
struct TFieldRange {
  int Min = 0;
  int Max = 0;

  constexpr bool Holds(int value) const { return value >= Min && value <= Max; }
};

// Paragraph indents and spacings are signed 16-bit twips; only the first-line indent may be negative.
inline constexpr int kMaxParagraphTwips = std::numeric_limits<short>::max();
inline constexpr TFieldRange kIndentRange{0, kMaxParagraphTwips};
inline constexpr TFieldRange kFirstIndentRange{-kMaxParagraphTwips, kMaxParagraphTwips};
inline constexpr TFieldRange kSpacingRange{0, kMaxParagraphTwips};
// A multiple of the line height in 240ths of a line, from a tenth of a line.
inline constexpr TFieldRange kMultipleRange{24, kMaxParagraphTwips};
