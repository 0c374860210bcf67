#pragma once

#include <array>
#include <cstdint>

#include "richtext/model/wp_types.h"

// The paper sizes a document knows by name, and the conversions between centimetres, inches and
// twips (1440 per inch).
struct TWPPageDef {
  std::int32_t PaperCode;  // Windows paper code, -1 for custom
  bool Metric;             // width and height in centimetres, else inches
  float Width;
  float Height;
  const char* Name;
};

constexpr int kPageDefCount = 8;
extern const std::array<TWPPageDef, kPageDefCount> WPPageDefs;

// A page-size index as stored: indexes past the table mean custom paper.
TWPPageSettings PageSizeIndex(int index);

// Rounded to the nearest twip, halves to even.
int CmToTwips(double cm);
int InchToTwips(double inch);
double TwipsToCm(int twips);
double TwipsToInch(int twips);

// The twips of a paper-table entry: width and height as the paper lies in portrait.
int PageDefWidthTwips(const TWPPageDef& def);
int PageDefHeightTwips(const TWPPageDef& def);

// The Windows paper code of the table entry that matches a size (within 29 twips each way; a side
// just short of 29.7 cm counts as 29.7 cm), its index in `index`; -1 and index 0 when none matches.
int PageSizeFromDimensions(int width, int height, int& index);
