// The two print paths of the engine and its page painting, over the attached document's layout.
#include <algorithm>
#include <cstdint>

#include "base/custom_canvas.h"
#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/page_geometry.h"
#include "richtext/editor/print_view_state.h"
#include "richtext/editor/printer_engine.h"
#include "richtext/editor/sane_page.h"
#include "richtext/layout/paint_mode.h"

namespace {

constexpr char kWrongScreenResMode[] = "Wrong setting for property ScreenResMode";
constexpr int kPrintFullSize = 100;
constexpr int kUnmeasuredPixelsPerInch = 96;

int DevicePixelsPerInch(TCustomCanvas* canvas, TDeviceCap cap) {
  const int ppi = canvas != nullptr ? canvas->DeviceCaps(cap) : 0;
  return ppi > 0 ? ppi : kUnmeasuredPixelsPerInch;
}

// `value` of one scale at another, in 64 bits.
int Rescale(int value, int to, int from) {
  return static_cast<int>(std::int64_t{value} * to / std::max(from, 1));
}

// The paint mode of a print: the look of paper, and the layout at the printer's own size whatever
// the screen's zoom.
std::uint32_t PrintPaintMode(const TWPRTFTextInput& doc) {
  return doc.PaintMode | PaintModeBit::Printing | PaintModeBit::NoSelection | PaintModeBit::IgnoreZoom;
}

}  // namespace

TWPPageRules TWPPrinterEngine::PageRules(bool events, bool mirror, bool frame) const {
  TWPPageRules rules;
  rules.HeaderFooter = PrintHeaderFooter();
  rules.OnLastPage = PrintHeaderFooterOnLastPage;
  rules.Mirror = mirror && PageMirror;
  rules.Frame = frame;
  rules.Sender = Owner;
  if (events) {
    rules.PrintHeader = PrintHeader;
    rules.PrintFooter = PrintFooter;
  }
  return rules;
}

TWPPrintOutcome TWPPrinterEngine::Print(int first, int last) {
  if (Document != nullptr && Document->ScreenResMode == rm1440) return PrintByPagePainting(first, last);
  return PrintByFormatting(first, last);
}

TWPPrintOutcome TWPPrinterEngine::PrintByPagePainting(int first, int last) {
  return PrintLaidOutForPrinter(first, last, [this](TWPPrinterWrapper& printer, int pageIndex) {
    PaintPageOnCanvas(printer.Canvas(), {0, 0, printer.PageWidth(), printer.PageHeight()}, 0,
                      ppmUseBorders | ppmUseEvents, pageIndex);
  });
}

TWPPrintOutcome TWPPrinterEngine::PrintByFormatting(int first, int last) {
  return PrintLaidOutForPrinter(first, last, [this](TWPPrinterWrapper&, int pageIndex) {
    TWPRTFTextInput& doc = *Document;
    TWPPagePlace place;
    place.X = -doc.TwipsToX(PhysicalOffsetX);
    place.Y = -doc.TwipsToY(PhysicalOffsetY);
    PaintPageContent(doc, PageRules(true, true, false), place, pageIndex);
  });
}

TWPPrintOutcome TWPPrinterEngine::PrintLaidOutForPrinter(
    int first, int last, const std::function<void(TWPPrinterWrapper& printer, int pageIndex)>& paintPage) {
  if (Document == nullptr) return TWPPrintOutcome::Completed;
  TWPRTFTextInput& doc = *Document;
  TWPPrinterWrapper& printer = WPPrinter();
  TWPPrintViewState view(doc, AdjustToWindowSize);
  TWPPagePrinter pages;
  pages.JobOpened = [&] {
    TCustomCanvas* canvas = printer.Canvas();
    if (canvas == nullptr) throw EWPPrinter("The printer has no canvas");
    doc.Printing = true;
    doc.WordWrap = false;
    // Measured on the printer, the text breaks as it prints; an rmNormal document's device units
    // become the printer's pixels.
    view.UseCanvas(*canvas, PrintPaintMode(doc));
  };
  pages.CountPages = [&] { return doc.CountPages(); };
  pages.PrintPage = [&](int pageIndex) {
    if (doc.Busy) return false;
    paintPage(printer, pageIndex);
    return true;
  };
  const TWPPrintOutcome outcome = PrintPages(first, last, pages);
  view.Restore();
  return outcome;
}

bool TWPPrinterEngine::PaintPageOnCanvas(TCustomCanvas* canvas, const TRect& rect, int zoom,
                                         TPrintPageMode mode, int pageIndex) {
  if (Document == nullptr || Document->Busy) return false;
  TWPRTFTextInput& doc = *Document;
  if (canvas != nullptr && doc.ScreenResMode != rm1440) throw Exception(kWrongScreenResMode);
  const bool borders = (mode & ppmUseBorders) != 0;
  const int ppiX = DevicePixelsPerInch(canvas, dcLogPixelsX);
  const int ppiY = DevicePixelsPerInch(canvas, dcLogPixelsY);
  const TSanePage page = SanePage(doc.Header);
  const TWPPageFit fit = FitOfPage(page, mode, zoom, rect.Width(), rect.Height(), ppiX);
  PaintedZoom = PageZoom(fit);
  PaintedWidth = ZoomedPixels(fit.PageWidth, ppiX, PaintedZoom);
  PaintedHeight = ZoomedPixels(fit.PageHeight, ppiY, PaintedZoom);
  DevicePageRect = {0, 0, ZoomedPixels(page.Across(), ppiX, kPrintFullSize),
                    ZoomedPixels(page.Down(), ppiY, kPrintFullSize)};
  if (canvas == nullptr) return TextFollowsPage(doc, pageIndex);

  TWPPrintViewState view(doc, AdjustToWindowSize);
  view.UseCanvas(*canvas, doc.PaintMode | PaintModeBit::Printing | PaintModeBit::NoSelection);
  // The layout's units fill an inch of paper at 100 per cent, whatever device shows them.
  TWPPagePlace place;
  place.UnitsPerInch = Rescale(doc.Header.YPixelsPerInch, kPrintFullSize, PaintedZoom);
  place.PixelsPerInch = ppiY;
  canvas->SetLogicalUnits(place.UnitsPerInch);
  place.X = Rescale(rect.Left, place.UnitsPerInch, ppiX);
  place.Y = Rescale(rect.Top, place.UnitsPerInch, ppiY);
  place.TextAtOrigin = !borders;
  if (borders) {
    place.X -= doc.TwipsToX(PhysicalOffsetX);
    place.Y -= doc.TwipsToY(PhysicalOffsetY);
  }
  // Text lower than 4 of the canvas's pixels is shown as blocks when asked.
  const TScopedValue smallText(doc.SmallTextHeight,
                               (mode & ppmDrawSmallAsBlock) != 0 ? Rescale(4, place.UnitsPerInch, ppiY) : 0);
  const bool continues = PaintPageContent(
      doc, PageRules((mode & ppmUseEvents) != 0, borders, (mode & ppmPrintFrame) != 0), place, pageIndex);
  view.Restore();
  // A canvas handed in measures in its device pixels, as the rectangle did; the document's own
  // canvas has its mapping back from the restore.
  if (canvas != doc.Canvas()) canvas->SetLogicalUnits(0);
  canvas->SetTextAlign(TextAlign::Top);
  return continues;
}
