#pragma once

#include <optional>

#include "richtext/editor/paper_setup.h"
#include "richtext/editor/printer_wrapper.h"

// One print document on the current printer. Jobs nest, of any engine: a job opened while
// another is open adds its pages to that one's document, and only the outermost job begins and
// ends it. A job undoes only what it did itself: it ends the document only when it began it, and
// gives the printer back its copies only when it changed them. A job that fails (Fail, or an
// exception that leaves it) aborts the shared document instead of ending it, so a half-printed
// document never reaches the printer as complete.
class TWPPrintJob {
 public:
  // The outermost job puts `paper` (when given) into the printer's settings, sets the printer's
  // copies to `copies` when that is 1 or more, and begins the document unless the printer is
  // printing already.
  TWPPrintJob(TWPPrinterWrapper& printer, int copies, const TWPPaper* paper);
  ~TWPPrintJob();
  TWPPrintJob(const TWPPrintJob&) = delete;
  TWPPrintJob& operator=(const TWPPrintJob&) = delete;

  // The printer's driver makes the copies itself: each page is output once.
  bool DriverMakesCopies() const { return DriverCopies_; }

  // Before a page is drawn: the previous page of the shared document is ended first.
  void StartPage();
  // After a page was drawn.
  void PageDone();
  // The document cannot be completed.
  void Fail();
  // Ends this job; the outermost one ends (or, after a failure, aborts) the document and gives
  // back the copies. Raises what the printer raises on ending; the copies are back even then.
  void Close();

 private:
  void Open(int copies, const TWPPaper* paper);
  bool ReadDriverCopies(const TWPPaper* paper);

  TWPPrinterWrapper& Printer_;
  bool Closed_ = false;
  bool Outermost_ = false;
  bool BeganDoc_ = false;
  bool DriverCopies_ = false;
  std::optional<int> SavedCopies_;
  int UncaughtAtOpen_ = 0;
};
