#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/geometry.h"
#include "base/persistent.h"
#include "richtext/editor/page_content.h"
#include "richtext/editor/page_selection.h"
#include "richtext/editor/paper_setup.h"
#include "richtext/editor/printer_wrapper.h"
#include "richtext/model/wp_types.h"

class TCustomCanvas;
class TWPRTFTextInput;

// How a job ended. A job the document refused a page of has failed: its document was aborted,
// never handed to the printer as complete.
enum class TWPPrintOutcome { Completed, Aborted, Failed };

// What one of the print paths does inside a job, once the print document is open.
struct TWPPagePrinter {
  // The pages of the document as laid out for the printer.
  std::function<int()> CountPages;
  // Draws the page (0-based) on the printer's current page; false when the document is busy and
  // cannot paint.
  std::function<bool(int pageIndex)> PrintPage;
  // The print document is open (the printer's canvas is the page's); called before the pages are
  // counted.
  std::function<void()> JobOpened = nullptr;
};

// The print parameters every editor owns: which pages a job prints and how often, mirrored
// margins and the header and footer rules. The rules for header, footer and print options are
// the attached document's own; without a document they read as "never" and empty.
class TWPPrinterEngine : public TPersistent {
 public:
  // The editor's last page of "all pages".
  static constexpr int kLastPage = 16777215;

  int NumberOfCopies = 1;
  std::string PrintTitle;
  bool PageMirror = false;
  TWPPageRange PageRange = wprAllPages;
  std::string PageList;
  TWPPageSides PageSides = wpsAll;
  TWPPrintHeaderFooterOnLastPage PrintHeaderFooterOnLastPage = wprHeader | wprFooter;
  bool RespectPhysicalMargins = true;

  // The document printed; attached by the editor that owns the engine.
  TWPRTFTextInput* Document = nullptr;
  // The editor, the Sender of the header and footer events.
  TObject* Owner = nullptr;
  // The editor's header and footer events, copied in before every job and page painting.
  TWPPagePrintEvent PrintHeader;
  TWPPagePrintEvent PrintFooter;
  // The editor puts its window size and origin back into the document after the document was laid
  // out for another device.
  std::function<void()> AdjustToWindowSize;
  // The editor learns that a print rule changed the document's layout, which a page preview of it
  // must show.
  std::function<void()> LayoutChanged;

  // Where the printer's printable area starts, in twips; 0 outside a job and without
  // RespectPhysicalMargins.
  int PhysicalOffsetX = 0;
  int PhysicalOffsetY = 0;

  // The last page painting: its zoom (per cent), the painted page's size in pixels and the page at
  // the device's resolution.
  int PaintedZoom = 100;
  int PaintedWidth = 0;
  int PaintedHeight = 0;
  TRect DevicePageRect;

  TWPPrintHeaderFooter PrintHeaderFooter() const;
  // Lays the document out again, as headers and footers take room on the page.
  void SetPrintHeaderFooter(TWPPrintHeaderFooter rule);
  TWPPrintOptions PrintOptions() const;
  void SetPrintOptions(TWPPrintOptions options);

  // From another engine: copies, page range and list, sides, mirror and title; nothing else.
  void Assign(const TPersistent& source) override;

  // One print job of pages first..last (1-based; a first page of 0 is page 1) on the current
  // printer, the document's paper (when one is attached) set up first. Each page suiting
  // PageSides is printed NumberOfCopies times in a row, once when the printer's driver makes the
  // copies. Pages past the text are skipped, later entries of the page list still print; the job
  // ends early only when the printer reports the user's abort or the document refuses a page.
  TWPPrintOutcome PrintPages(int first, int last, const TWPPagePrinter& pages);

  // A job of pages first..last of the attached document, chosen by its screen resolution mode:
  // rm1440 documents paint their pages as laid out, rmNormal ones are laid out at the printer's
  // resolution and printed line by line. Either way the document is laid out for the screen again
  // afterwards, as it was, also when the job fails or raises.
  TWPPrintOutcome Print(int first, int last);
  TWPPrintOutcome PrintByPagePainting(int first, int last);
  TWPPrintOutcome PrintByFormatting(int first, int last);

  // Paints page `pageIndex` (from 0) of an rm1440 document into `rect` of `canvas` (device pixels)
  // at `zoom` per cent (0: as the stretch modes say, else 100): the whole page with its margins
  // (ppmUseBorders) or its text area, with the header and footer events (ppmUseEvents) and a dotted
  // frame round the text area (ppmPrintFrame). Without a canvas only the zoom and sizes are worked
  // out. Answers whether text follows on a later page; false, painting nothing, while the document
  // is busy. Raises for a document in another mode.
  bool PaintPageOnCanvas(TCustomCanvas* canvas, const TRect& rect, int zoom, TPrintPageMode mode,
                         int pageIndex);

  // The page table of the last job.
  const TWPPageSelection& Selection() const { return Selection_; }

 private:
  TWPPaper DocumentPaper() const;
  TWPPageRules PageRules(bool events, bool mirror, bool frame) const;
  void ReadPhysicalOffsets(TWPPrinterWrapper& printer);
  // A job on the document laid out on the printer's canvas; `paintPage` paints one page there.
  TWPPrintOutcome PrintLaidOutForPrinter(
      int first, int last, const std::function<void(TWPPrinterWrapper& printer, int pageIndex)>& paintPage);

  TWPPageSelection Selection_;
};
