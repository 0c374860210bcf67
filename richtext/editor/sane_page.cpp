#include "richtext/editor/sane_page.h"

#include <algorithm>

#include "richtext/model/text_header.h"

namespace {

int SaneSide(int twips, int fallback) {
  return twips >= kMinPageTwips && twips <= kMaxPageTwips ? twips : fallback;
}

// Within the largest page before the margins are weighed against each other, so no difference of
// two margins can overflow.
int SaneMargin(int twips) {
  return std::clamp(twips, 0, kMaxPageTwips);
}

}  // namespace

TSanePage SanePage(const TTextHeader& header) {
  TSanePage page;
  page.Width = SaneSide(header.GetPageWidth(), kLetterWidthTwips);
  page.Height = SaneSide(header.GetPageHeight(), kLetterHeightTwips);
  page.Landscape = header.GetLandscape();
  const TPageMargins margins{SaneMargin(header.GetLeftMargin()), SaneMargin(header.GetTopMargin()),
                             SaneMargin(header.GetRightMargin()), SaneMargin(header.GetBottomMargin())};
  page.Margins = CheckMargins(margins, TPageMargins{}, page.Width, page.Height, page.Landscape);
  return page;
}

TWPPageFit FitOfPage(const TSanePage& page, TPrintPageMode mode, int zoom, int rectWidth, int rectHeight,
                     int pixelsPerInch) {
  const bool borders = (mode & ppmUseBorders) != 0;
  const TPageMargins& m = page.Margins;
  TWPPageFit fit;
  fit.Mode = mode;
  fit.Zoom = zoom;
  fit.RectWidth = rectWidth;
  fit.RectHeight = rectHeight;
  // A landscape page is shown and printed lying, its side margins across its long side.
  fit.PageWidth = std::max(1, page.Across() - (borders ? 0 : m.Left + m.Right));
  fit.PageHeight = std::max(1, page.Down() - (borders ? 0 : m.Top + m.Bottom));
  fit.PixelsPerInch = pixelsPerInch;
  return fit;
}
