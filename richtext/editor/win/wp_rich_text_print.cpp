// The rich-text component's print and printer set-up dialogs.
#include <algorithm>

#include "richtext/editor/printer_engine.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "win/print_dialog.h"
#include "win/printer.h"

bool TWPCustomRichText::PrintDialog() {
  const int pages = std::max(1, GetPageCount());
  TPrintDialog dialog(nullptr);
  dialog.Options = poPageNums;
  dialog.PrintRange = prAllPages;
  dialog.MinPage = 1;
  dialog.MaxPage = pages;
  dialog.FromPage = 1;
  dialog.ToPage = pages;
  dialog.Copies = 1;
  dialog.Collate = true;
  if (!dialog.Execute()) return false;
  if (WYSIWYG()) RecalcMetrics();
  TWPPrinterEngine& engine = PrintParameter();
  engine.PageRange = wprAllPages;
  const bool range = dialog.PrintRange == prPageNums;
  const int first = range ? std::clamp(dialog.FromPage, 1, pages) : 1;
  const int last = range ? std::clamp(dialog.ToPage, first, pages) : pages;
  const int copies = std::max(1, dialog.Copies);
  if (dialog.Collate) {
    engine.NumberOfCopies = 1;
    for (int copy = 0; copy < copies; ++copy)
      if (PrintPages(first, last) != TWPPrintOutcome::Completed) break;
  } else {
    engine.NumberOfCopies = copies;
    PrintPages(first, last);
  }
  return true;
}

bool TWPCustomRichText::PrinterSetup() {
  const int printer = Printer().PrinterIndex();
  TPrinterSetupDialog dialog(nullptr);
  if (!dialog.Execute()) return false;
  if (WYSIWYG() && Printer().PrinterIndex() != printer) RecalcMetrics();
  return true;
}
