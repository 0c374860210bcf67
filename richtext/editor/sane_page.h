#pragma once

#include "richtext/editor/page_geometry.h"
#include "richtext/editor/page_margin_check.h"

class TTextHeader;

// A page's size and margins as a document's header holds them, taken from a file the user opened,
// made safe to divide by and to fit: the print engine, the page preview and the page dialog read a
// page only through this, so a zero, negative, tiny or huge page from a file reaches none of their
// divisions. Sizes are twips, the paper as it lies in portrait, as the header keeps it.
struct TSanePage {
  int Width = 0;
  int Height = 0;
  bool Landscape = false;
  TPageMargins Margins;

  // The sides of the page as it lies, printed and shown.
  int Across() const { return Landscape ? Height : Width; }
  int Down() const { return Landscape ? Width : Height; }
};

// A page side the page dialog would accept: an inch at least, at most what its fields hold. A side
// outside this range is refused and the letter paper's side stands in for it.
inline constexpr int kMinPageTwips = 1440;
inline constexpr int kMaxPageTwips = 32767;
inline constexpr int kLetterWidthTwips = 12240;
inline constexpr int kLetterHeightTwips = 15840;

// The header's page with refused sides replaced, negative margins raised to 0 and margins that
// leave no text area cut back as the page dialog cuts them.
TSanePage SanePage(const TTextHeader& header);

// What a page is fitted as when painted under `mode` into a rectangle of `rectWidth` x `rectHeight`
// pixels at `pixelsPerInch`: the whole sheet with ppmUseBorders, the text area without.
TWPPageFit FitOfPage(const TSanePage& page, TPrintPageMode mode, int zoom, int rectWidth, int rectHeight,
                     int pixelsPerInch);
