#include "richtext/editor/print_job.h"

#include <exception>

namespace {

// The one print document of the program, shared by nested jobs.
struct TSharedDocument {
  int Depth = 0;
  bool PagePending = false;  // a page was output: the next one needs a new page first
  bool Failed = false;
};

TSharedDocument& Shared() {
  static TSharedDocument document;
  return document;
}

}  // namespace

TWPPrintJob::TWPPrintJob(TWPPrinterWrapper& printer, int copies, const TWPPaper* paper)
    : Printer_(printer), UncaughtAtOpen_(std::uncaught_exceptions()) {
  if (Shared().Depth > 0) {
    DriverCopies_ = ReadDriverCopies(nullptr);
  } else {
    Open(copies, paper);
    Outermost_ = true;
    Shared() = {};
  }
  ++Shared().Depth;
}

void TWPPrintJob::Open(int copies, const TWPPaper* paper) {
  DriverCopies_ = ReadDriverCopies(paper);
  if (Printer_.Printing()) return;
  if (copies >= 1) {
    SavedCopies_ = Printer_.GetCopies();
    Printer_.SetCopies(copies);
  }
  try {
    Printer_.BeginDoc();
  } catch (...) {
    if (SavedCopies_) Printer_.SetCopies(*SavedCopies_);
    throw;
  }
  BeganDoc_ = true;
}

bool TWPPrintJob::ReadDriverCopies(const TWPPaper* paper) {
  TWPPrinterSettings settings = Printer_.GetPrinter();
  if (!settings.Mode.Valid) return false;
  // The paper cannot change while a document is open on the printer.
  if (paper != nullptr && !Printer_.Printing() && ApplyPaper(settings.Mode, *paper) != 0) {
    Printer_.SetPrinter(settings);
  }
  return (settings.Mode.Fields & DeviceModeField::Copies) != 0;
}

TWPPrintJob::~TWPPrintJob() {
  if (Closed_) return;
  if (std::uncaught_exceptions() > UncaughtAtOpen_) Fail();
  try {
    Close();
  } catch (...) {
    // Already leaving by an exception or a failure the caller reports; the printer has ended
    // the document its own way.
  }
}

void TWPPrintJob::StartPage() {
  if (!Shared().PagePending) return;
  Shared().PagePending = false;
  Printer_.NewPage();
}

void TWPPrintJob::PageDone() {
  Shared().PagePending = true;
}

void TWPPrintJob::Fail() {
  Shared().Failed = true;
}

void TWPPrintJob::Close() {
  if (Closed_) return;
  Closed_ = true;
  if (--Shared().Depth > 0 || !Outermost_) return;
  const bool failed = Shared().Failed;
  Shared() = {};
  try {
    if (BeganDoc_ && Printer_.Printing()) {
      if (failed) {
        Printer_.Abort();
      } else {
        Printer_.EndDoc();
      }
    }
  } catch (...) {
    if (SavedCopies_) Printer_.SetCopies(*SavedCopies_);
    throw;
  }
  if (SavedCopies_) Printer_.SetCopies(*SavedCopies_);
}
