#include "richtext/editor/paper_setup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "richtext/model/page_def.h"

namespace {

constexpr std::int16_t kPortrait = 1;
constexpr std::int16_t kLandscape = 2;

// A printer keeps paper sizes in 16 bits; a document's size is outside input and may not fit.
std::int16_t TenthsOfMillimetre(int twips) {
  const double tenths = std::round(TwipsToCm(twips) * 100);
  return static_cast<std::int16_t>(std::clamp(tenths, 1.0, double{std::numeric_limits<std::int16_t>::max()}));
}

std::uint32_t ApplyPaperSize(TWPDeviceMode& mode, const TWPPaper& paper) {
  if (paper.WidthTwips <= 0 || paper.HeightTwips <= 0) return 0;
  int tableIndex = 0;
  const int code = PageSizeFromDimensions(paper.WidthTwips, paper.HeightTwips, tableIndex);
  if (code > 0) {
    if (mode.PaperSize == code) return 0;
    mode.PaperSize = static_cast<std::int16_t>(code);
    return DeviceModeField::PaperSize;
  }
  const std::int16_t width = TenthsOfMillimetre(paper.WidthTwips);
  const std::int16_t length = TenthsOfMillimetre(paper.HeightTwips);
  if (mode.PaperSize == 0 && mode.PaperWidth == width && mode.PaperLength == length) return 0;
  mode.PaperSize = 0;
  mode.PaperWidth = width;
  mode.PaperLength = length;
  return DeviceModeField::PaperSize | DeviceModeField::PaperLength | DeviceModeField::PaperWidth;
}

std::uint32_t ApplyOrientation(TWPDeviceMode& mode, bool landscape) {
  const std::int16_t orientation = landscape ? kLandscape : kPortrait;
  if (mode.Orientation == orientation) return 0;
  mode.Orientation = orientation;
  return DeviceModeField::Orientation;
}

}  // namespace

std::uint32_t ApplyPaper(TWPDeviceMode& mode, const TWPPaper& paper) {
  const std::uint32_t marked = ApplyPaperSize(mode, paper) | ApplyOrientation(mode, paper.Landscape);
  mode.Fields |= marked;
  return marked;
}
