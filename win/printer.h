#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "win/canvas.h"
#include "win/print_device.h"

// A printer that cannot do what was asked: none installed, a job that cannot start or end.
class EPrinter : public Exception {
 public:
  using Exception::Exception;
};

// The printer the program prints on: the list of printers, the chosen one (PrinterIndex, -1 for
// the default) with its settings (a DEVMODE that round-trips through GetPrinter and SetPrinter),
// an information context to measure with, and the job: BeginDoc, NewPage, EndDoc or Abort.
//
// Without a printer the lists are empty, Handle is null, the sizes are 0 and BeginDoc raises. A
// job that fails on the way is always ended, so the spooler never keeps a half-open document.
class TPrinter {
 public:
  TPrinter() = default;
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  const std::vector<std::string>& Printers();
  int PrinterIndex();
  void SetPrinterIndex(int index);  // -1: the default printer; raises EPrinter outside the list
  // The faces the printer offers, read through its information context.
  const std::vector<std::string>& Fonts();

  // The chosen printer and its settings; SetPrinter selects by device name and takes the DEVMODE
  // (empty: the driver's defaults). A DEVMODE longer than its own size fields say is refused.
  TPrinterSelection GetPrinter();
  void SetPrinter(const TPrinterSelection& printer);

  // While printing, the job's page; otherwise the information context (null without a printer).
  HDC Handle();
  TCanvas& Canvas();
  int DeviceCaps(int index);
  int PageWidth() { return DeviceCaps(HORZRES); }
  int PageHeight() { return DeviceCaps(VERTRES); }
  int Copies();
  void SetCopies(int copies);

  std::string Title;
  bool Printing() const { return Printing_; }
  bool Aborted() const { return Aborted_; }
  int PageNumber() const { return PageNumber_; }

  void BeginDoc();
  void NewPage();
  void EndDoc();
  // Ends the job without finishing it.
  void Abort();

 private:
  TPrintDevice& Device();
  void Refresh();
  bool HasPrinter();
  TPrinterSelection& Current();
  void ReleaseContext();
  void FailJob();

  TPrintDevice* Device_ = nullptr;
  std::vector<TPrinterSelection> Selections_;
  std::vector<std::string> Names_;
  std::vector<std::string> Fonts_;
  bool FontsRead_ = false;
  int Index_ = -1;
  HDC Context_ = nullptr;
  TCanvas Canvas_;
  bool Printing_ = false;
  bool Aborted_ = false;
  int PageNumber_ = 0;
};

TPrinter& Printer();
