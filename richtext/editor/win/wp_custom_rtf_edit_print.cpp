#include "richtext/editor/win/wp_custom_rtf_edit_print.h"

#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/selection_attr_mode.h"
#include "win/canvas.h"

namespace {

// Pages are painted on the class library's canvases; an event meets its page's canvas as one.
TWPPagePrintEvent PagePrintEvent(const TWPPrintEvent& event) {
  if (!event) return nullptr;
  return [event](TObject* sender, TCustomCanvas& canvas, int x, int y, int w, int h, int page, int line) {
    event(sender, dynamic_cast<TCanvas*>(&canvas), x, y, w, h, page, line);
  };
}

}  // namespace

TWPCustomRtfEditPrint::TWPCustomRtfEditPrint(TComponent* owner)
    : TWPCustomRtfEditClass(owner),
      Document_(std::make_unique<TWPRTFTextInput>()),
      PrintParameter_(std::make_unique<TWPPrinterEngine>()) {
  TWPPrinterEngine& engine = *PrintParameter_;
  engine.PrintHeaderFooterOnLastPage = wprHeader | wprFooter;
  engine.Owner = this;
  engine.NumberOfCopies = 1;
  engine.RespectPhysicalMargins = true;
  engine.Document = Document_.get();
  // Printing lays the document out for the printer; the window's size and origin come back after.
  engine.AdjustToWindowSize = [this] { AdjustToWindowSize(); };
}

TWPCustomRtfEditPrint::~TWPCustomRtfEditPrint() = default;

void TWPCustomRtfEditPrint::ChangeSelectionAttr(const TAttr& attr, std::uint8_t options) {
  Document_->SetCurrentAttr(attr, SelectionAttrMode(options));
}

void TWPCustomRtfEditPrint::HandOverPrintEvents(const TWPPrintEvent& header, const TWPPrintEvent& footer) {
  PrintParameter_->PrintHeader = PagePrintEvent(header);
  PrintParameter_->PrintFooter = PagePrintEvent(footer);
}

void TWPCustomRtfEditPrint::PrepareEngine() {
  HandOverPrintEvents(PrintHeader, PrintFooter);
  PrintParameter_->Document = Document_.get();
}

TWPPrintOutcome TWPCustomRtfEditPrint::Print() {
  return PrintPages(0, TWPPrinterEngine::kLastPage);
}

TWPPrintOutcome TWPCustomRtfEditPrint::PrintPages(int First, int Last) {
  if (!HandleAllocated() && Parent() != nullptr) HandleNeeded();
  PrepareEngine();
  TWPPrintOutcome outcome;
  {
    // A job the caller gave no title goes out under the control's name; a given title stays.
    const std::string& title = PrintParameter_->PrintTitle;
    TScopedValue<std::string> jobTitle(PrintParameter_->PrintTitle, title.empty() ? Name() : title);
    // The printer's layout must never reach the screen: a job pumps messages while it prints.
    TScopedValue paintingHeld(Document_->PaintLock, true);
    outcome = PrintParameter_->Print(First, Last);
  }
  Invalidate();
  return outcome;
}

bool TWPCustomRtfEditPrint::PrintPageOnCanvas(TCanvas& Canvas, const TRect& Rect, int Zoom,
                                              TPrintPageMode Mode, int PageIndex) {
  PrepareEngine();
  // The caller's mapping comes back however the painting ends, a raising page event included.
  struct TMapModeKept {
    HDC Dc;
    int Mode;
    ~TMapModeKept() {
      if (Dc != nullptr && GetMapMode(Dc) != Mode) SetMapMode(Dc, Mode);
    }
  };
  const HDC dc = Canvas.Handle();
  const TMapModeKept kept{dc, dc != nullptr ? GetMapMode(dc) : 0};
  return PrintParameter_->PaintPageOnCanvas(&Canvas, Rect, Zoom, Mode, PageIndex);
}
