#include "richtext/editing/object_fit.h"

#include <algorithm>
#include <limits>

#include "richtext/model/mul_div.h"
#include "richtext/model/twips.h"

namespace {

// a × b ÷ c rounded, for a result known to lie between 0 and a.
int Scaled(int a, int b, int c) {
  return std::max(0, WPMulDiv(a, b, c));
}

}  // namespace

TTwipsSize FitToPrintableArea(TTwipsSize size, int usableWidth, int usableHeight) {
  if (usableWidth <= 0 || usableHeight <= 0) return size;
  if (size.Width > usableWidth) {
    size.Height = Scaled(size.Height, usableWidth, size.Width);
    size.Width = usableWidth;
  }
  if (size.Height > usableHeight) {
    size.Width = Scaled(size.Width, usableHeight, size.Height);
    size.Height = usableHeight;
  }
  return size;
}

std::int16_t CachedDeviceSize(int twips, int resolution) {
  const std::int64_t device =
      (static_cast<std::int64_t>(twips) * resolution + kTwipsPerInch / 2) / kTwipsPerInch;
  return static_cast<std::int16_t>(
      std::clamp<std::int64_t>(device, 0, std::numeric_limits<std::int16_t>::max()));
}

int MarginPixels(int marginTW, int pixelsPerInch, int zoomPercent) {
  constexpr std::int64_t kTwipsTimesPercent = std::int64_t{kTwipsPerInch} * 100;
  const std::int64_t product = static_cast<std::int64_t>(marginTW) * pixelsPerInch;
  // The margin is the document's, resolution and zoom the engine's own bounded values; split at
  // the divisor so that the zoom multiplies a quotient: (q·d + r)·z ÷ d = q·z + r·z ÷ d.
  const std::int64_t pixels = product / kTwipsTimesPercent * zoomPercent +
                              product % kTwipsTimesPercent * zoomPercent / kTwipsTimesPercent;
  return static_cast<int>(
      std::clamp<std::int64_t>(pixels, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
