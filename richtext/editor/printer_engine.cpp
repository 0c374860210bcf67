#include "richtext/editor/printer_engine.h"

#include <algorithm>

#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/page_geometry.h"
#include "richtext/editor/print_job.h"
#include "richtext/editor/printer_wrapper.h"

TWPPrintHeaderFooter TWPPrinterEngine::PrintHeaderFooter() const {
  return Document != nullptr ? Document->PrintHeaderFooter : wprNever;
}

void TWPPrinterEngine::SetPrintHeaderFooter(TWPPrintHeaderFooter rule) {
  if (Document == nullptr) return;
  Document->PrintHeaderFooter = rule;
  Document->LayoutText(nullptr);
  if (LayoutChanged) LayoutChanged();
}

TWPPrintOptions TWPPrinterEngine::PrintOptions() const {
  return Document != nullptr ? Document->PrintOptions : 0;
}

void TWPPrinterEngine::SetPrintOptions(TWPPrintOptions options) {
  if (Document != nullptr) Document->PrintOptions = options;
}

void TWPPrinterEngine::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TWPPrinterEngine*>(&source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  NumberOfCopies = other->NumberOfCopies;
  PageRange = other->PageRange;
  PageList = other->PageList;
  PageSides = other->PageSides;
  PageMirror = other->PageMirror;
  PrintTitle = other->PrintTitle;
}

TWPPaper TWPPrinterEngine::DocumentPaper() const {
  const TTextHeader& header = Document->Header;
  return {header.GetPageWidth(), header.GetPageHeight(), header.GetLandscape()};
}

void TWPPrinterEngine::ReadPhysicalOffsets(TWPPrinterWrapper& printer) {
  const TWPPhysicalOffsets offsets = printer.PhysicalOffsets();
  PhysicalOffsetX = OffsetTwips(offsets.X, offsets.PixelsPerInchX);
  PhysicalOffsetY = OffsetTwips(offsets.Y, offsets.PixelsPerInchY);
}

TWPPrintOutcome TWPPrinterEngine::PrintPages(int first, int last, const TWPPagePrinter& pages) {
  Selection_.Prepare(PageRange, PageList, std::max(first, 1), last);
  TWPPrinterWrapper& printer = WPPrinter();
  printer.SetTitle(PrintTitle);
  const TWPPaper paper = Document != nullptr ? DocumentPaper() : TWPPaper{};
  TWPPrintJob job(printer, NumberOfCopies, Document != nullptr ? &paper : nullptr);
  TScopedValue<int> offsetX(PhysicalOffsetX, 0);
  TScopedValue<int> offsetY(PhysicalOffsetY, 0);
  if (RespectPhysicalMargins) ReadPhysicalOffsets(printer);
  if (pages.JobOpened) pages.JobOpened();
  const int copies = job.DriverMakesCopies() ? 1 : std::max(NumberOfCopies, 1);
  TWPPrintOutcome outcome = TWPPrintOutcome::Completed;
  for (int page : Selection_.Pages(PageSides, pages.CountPages())) {
    if (printer.Aborted()) {
      outcome = TWPPrintOutcome::Aborted;
      break;
    }
    for (int copy = 0; copy < copies && outcome == TWPPrintOutcome::Completed; ++copy) {
      job.StartPage();
      if (!pages.PrintPage(page - 1)) {
        job.Fail();
        outcome = TWPPrintOutcome::Failed;
      }
      job.PageDone();
    }
    if (outcome != TWPPrintOutcome::Completed) break;
  }
  job.Close();
  return outcome;
}
