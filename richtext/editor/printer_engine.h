#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/persistent.h"
#include "richtext/editor/page_selection.h"
#include "richtext/editor/paper_setup.h"
#include "richtext/model/wp_types.h"

class TWPRTFTextInput;

enum TWPPrintHeaderFooterOnLastPageOpt : std::uint8_t { wprHeader = 1u << 0, wprFooter = 1u << 1 };
using TWPPrintHeaderFooterOnLastPage = std::uint8_t;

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

  // The page table of the last job.
  const TWPPageSelection& Selection() const { return Selection_; }

 private:
  TWPPaper DocumentPaper() const;

  TWPPageSelection Selection_;
};
