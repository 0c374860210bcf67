#include "richtext/editor/page_geometry.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kFullSize = 100;
// A zoom in per cent and twips per inch in one divisor.
constexpr std::int64_t kTwipsPerInchPercent = std::int64_t{kTwipsPerInch} * kFullSize;

int ToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The zoom that makes `twips` fill `pixels`; none (0) for a page side without a size.
int FitZoom(int pixels, int twips, int pixelsPerInch) {
  const std::int64_t pagePixels = std::int64_t{twips} * pixelsPerInch / kTwipsPerInch;
  if (pagePixels <= 0) return 0;
  return ToInt(std::int64_t{pixels} * kFullSize / pagePixels);
}

}  // namespace

int ZoomedPixels(std::int64_t twips, int pixelsPerInch, int zoom) {
  return ToInt(twips * pixelsPerInch * zoom / kTwipsPerInchPercent);
}

int OffsetTwips(int pixels, int pixelsPerInch) {
  if (pixelsPerInch <= 0) return 0;
  return ToInt(std::int64_t{pixels} * kTwipsPerInch / pixelsPerInch);
}

int PageZoom(const TWPPageFit& fit) {
  const bool stretchWidth = (fit.Mode & ppmStretchWidth) != 0;
  const bool stretchHeight = (fit.Mode & ppmStretchHeight) != 0;
  int zoom = fit.Zoom;
  if (stretchWidth || stretchHeight) {
    const int toWidth = FitZoom(fit.RectWidth, fit.PageWidth, fit.PixelsPerInch);
    const int toHeight = FitZoom(fit.RectHeight, fit.PageHeight, fit.PixelsPerInch);
    if (stretchWidth && stretchHeight) {
      zoom = std::min(toWidth, toHeight);
    } else {
      zoom = stretchWidth ? toWidth : toHeight;
    }
  }
  return zoom < 1 ? kFullSize : zoom;
}

bool PageShowsHeaderOrFooter(TWPPrintHeaderFooter rule, int pageIndex, bool lastPage, bool onLastPage) {
  if (lastPage && !onLastPage) return false;
  switch (rule) {
    case wprOnAllPages:
      return true;
    case wprNotOnFirstPage:
      return pageIndex > 0;
    case wprOnlyOnFirstPage:
      return pageIndex == 0;
    case wprNever:
      break;
  }
  return false;
}
