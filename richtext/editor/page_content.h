#pragma once

#include <cstdint>
#include <functional>

#include "base/custom_canvas.h"
#include "richtext/model/wp_types.h"

class TObject;
class TWPRTFTextInput;

enum TWPPrintHeaderFooterOnLastPageOpt : std::uint8_t { wprHeader = 1u << 0, wprFooter = 1u << 1 };
using TWPPrintHeaderFooterOnLastPage = std::uint8_t;

// The header and footer events as painting calls them: the editor draws into the header's (footer's)
// room of a page. The rectangle is in device pixels of `prCanvas`, which draws in device pixels
// meanwhile. The editor's own events (TWPPrintEvent) are handed over in this form.
using TWPPagePrintEvent = std::function<void(TObject* Sender, TCustomCanvas& prCanvas, int x, int y, int w,
                                             int h, int PageNumber, int LineNumber)>;

// What one page is painted with, besides the document.
struct TWPPageRules {
  TWPPrintHeaderFooter HeaderFooter = wprNever;
  TWPPrintHeaderFooterOnLastPage OnLastPage = 0;
  bool Mirror = false;  // even page numbers take their text's left edge from the right margin
  bool Frame = false;   // a dotted frame one pixel outside the text area
  TObject* Sender = nullptr;
  TWPPagePrintEvent PrintHeader;  // called only when set
  TWPPagePrintEvent PrintFooter;
};

// Where a page lands on the document's canvas, in the document's device units (the units its
// layout is in), and how device units relate to the canvas's pixels for the events.
struct TWPPagePlace {
  int X = 0;  // the page's left edge, or (TextAtOrigin) its text area's
  int Y = 0;  // the page's top edge, or its text area's
  bool TextAtOrigin = false;
  // Canvas logical units per inch of the device and the device's pixels per inch; a canvas in
  // device pixels has 0 units.
  int UnitsPerInch = 0;
  int PixelsPerInch = 96;
};

// Whether text follows page `pageIndex` (from 0) on a later page; false past the text.
bool TextFollowsPage(const TWPRTFTextInput& doc, int pageIndex);

// Paints page `pageIndex` (from 0) of a laid-out document on its canvas: the header event and the
// header, the body's lines of the page and its floating objects, the footer and the footer event.
// The document's offsets, page-number fields and printed pages are set for the painting and put
// back afterwards, also when painting raises. The events and the frame draw in device pixels. Answers whether
// text follows on a later page; a page past the text paints nothing.
bool PaintPageContent(TWPRTFTextInput& doc, const TWPPageRules& rules, const TWPPagePlace& place,
                      int pageIndex);
