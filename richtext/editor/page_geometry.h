#pragma once

#include <cstdint>

#include "richtext/model/text_header.h"
#include "richtext/model/wp_types.h"

// The decisions of painting a page that need no device: the zoom, the printer's physical offsets
// and whether a page shows its header or footer. Lengths come in twips; every product is taken in
// 64 bits and no size that is not positive divides.

// Twips as pixels at `pixelsPerInch` and `zoom` per cent, rounded down.
int ZoomedPixels(std::int64_t twips, int pixelsPerInch, int zoom);

// A printer's physical offset (pixels at `pixelsPerInch`) in twips; 0 for a device without a
// resolution.
int OffsetTwips(int pixels, int pixelsPerInch);

// What a page is fitted into and how.
struct TWPPageFit {
  TPrintPageMode Mode = 0;
  int Zoom = 0;       // per cent; 0 lets the stretch modes decide
  int RectWidth = 0;  // pixels
  int RectHeight = 0;
  int PageWidth = 0;  // twips, the page's margins included or not as the mode says
  int PageHeight = 0;
  int PixelsPerInch = 96;  // the screen's
};

// The zoom a page is painted at: the given one, or with a stretch mode the fit to the rectangle's
// width, height or (both stretches) the smaller of the two. A side without a size does not fit,
// and a zoom below 1 paints at 100 per cent.
int PageZoom(const TWPPageFit& fit);

// Whether page `pageIndex` (0-based) carries the header or the footer that `rule` prints, when it
// is the last page and `onLastPage` says whether the last page keeps it.
bool PageShowsHeaderOrFooter(TWPPrintHeaderFooter rule, int pageIndex, bool lastPage, bool onLastPage);
