#include "richtext/model/page_def.h"

#include <cmath>
#include <cstdlib>

#include "richtext/model/twips.h"

namespace {

constexpr double kTwipsPerCm = 566.929;
constexpr int kMatchTolerance = 29;
constexpr int kShortA4Tolerance = 10;

// std::nearbyint rounds halves to even in the default rounding mode, as the engine's conversions do.
int RoundTwips(double value) {
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

const std::array<TWPPageDef, kPageDefCount> WPPageDefs = {{
    {-1, true, 21.0f, 29.0f, "Custom"},
    {1, false, 8.5f, 11.0f, "Letter 8 1/2 x 11 in"},
    {5, false, 8.5f, 14.0f, "Legal 8 1/2 x 14 in"},
    {7, false, 7.25f, 10.5f, "Executive 7.25 x 10.5 in"},
    {8, true, 29.7f, 42.0f, "DIN A3 297 x 420 mm"},
    {9, true, 21.0f, 29.7f, "DIN A4 210 x 297 mm"},
    {11, true, 14.8f, 21.0f, "DIN A5 148 x 210 mm"},
    {70, true, 10.5f, 14.8f, "DIN A6 105 x 148 mm"},
}};

TWPPageSettings PageSizeIndex(int index) {
  return index >= 0 && index < kPageDefCount ? static_cast<TWPPageSettings>(index) : wp_Custom;
}

int CmToTwips(double cm) {
  return RoundTwips(cm * kTwipsPerCm);
}
int InchToTwips(double inch) {
  return RoundTwips(inch * kTwipsPerInch);
}
double TwipsToCm(int twips) {
  return twips / kTwipsPerCm;
}
double TwipsToInch(int twips) {
  return static_cast<double>(twips) / kTwipsPerInch;
}

int PageDefWidthTwips(const TWPPageDef& def) {
  return def.Metric ? CmToTwips(def.Width) : InchToTwips(def.Width);
}

int PageDefHeightTwips(const TWPPageDef& def) {
  return def.Metric ? CmToTwips(def.Height) : InchToTwips(def.Height);
}

int PageSizeFromDimensions(int width, int height, int& index) {
  const int shortA4 = CmToTwips(29.6);
  const int a4Long = CmToTwips(29.7);
  if (std::abs(width - shortA4) < kShortA4Tolerance) width = a4Long;
  if (std::abs(height - shortA4) < kShortA4Tolerance) height = a4Long;
  for (index = kPageDefCount - 1; index >= 1; --index) {
    const TWPPageDef& def = WPPageDefs[index];
    if (std::abs(PageDefWidthTwips(def) - width) <= kMatchTolerance &&
        std::abs(PageDefHeightTwips(def) - height) <= kMatchTolerance)
      return def.PaperCode;
  }
  index = 0;
  return WPPageDefs[0].PaperCode;
}
