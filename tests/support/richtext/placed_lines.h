#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "richtext/model/wprtf_text.h"

// Everything a layout gives a line, for comparing one layout of a document with another (a layout
// from a change on against a complete one, an edited document against a copy laid out afresh).
struct TPlacedLine {
  int Paragraph, Length, Width, Height, Base, Y, Page, Above, Below;
  bool PageStart;
  friend bool operator==(const TPlacedLine&, const TPlacedLine&) = default;
  friend void PrintTo(const TPlacedLine& l, std::ostream* out);
};

// The lines of the document's body in text order.
std::vector<TPlacedLine> PlacedLines(const TWPRTFText& doc);

// Empty when both are the same; otherwise the first line that differs, both ways.
std::string PlacedLinesDifference(const std::vector<TPlacedLine>& got,
                                  const std::vector<TPlacedLine>& expected);
