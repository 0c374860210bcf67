#pragma once

#include <string>

#include "richtext/editor/printer_wrapper.h"

// A printer wrapper that writes every call that changes the printer into a log ("copies 3",
// "begin", "new", "end", "abort", "printer fields=..."), with a settings record and a copies count
// of its own. Aborting by the user is simulated with AbortBeforePage. Pages are drawn on Paper (none
// unless a test gives one) of PaperWidth x PaperHeight pixels, the printable area starting at Offsets.
class TRecordingPrinter : public TWPPrinterWrapper {
 public:
  std::string Log;
  TWPDeviceMode Mode{.Valid = true, .Fields = 0, .Orientation = 1, .PaperSize = 1};
  int Copies = 1;
  bool IsPrinting = false;
  bool BeginFails = false;
  // Aborted answers true once this many pages were begun; 0: never.
  int AbortAfterPages = 0;
  int PagesBegun = 0;
  TCustomCanvas* Paper = nullptr;
  int PaperWidth = 0;
  int PaperHeight = 0;
  TWPPhysicalOffsets Offsets;

  void Write(const std::string& entry) { Log += (Log.empty() ? "" : "|") + entry; }

  void SetTitle(const std::string& title) override { Title_ = title; }
  void GetTitle(std::string& title) override { title = Title_; }
  TCustomCanvas* Canvas() override { return Paper; }
  std::uintptr_t Handle() override { return 0; }
  int GetCopies() override { return Copies; }
  void SetCopies(int copies) override {
    Copies = copies;
    Write("copies " + std::to_string(copies));
  }
  TWPPrinterSettings GetPrinter() override { return {"Recorder", "", "", Mode}; }
  void SetPrinter(const TWPPrinterSettings& settings) override;
  bool Printing() override { return IsPrinting; }
  int PageWidth() override { return PaperWidth; }
  int PageHeight() override { return PaperHeight; }
  bool Aborted() override;
  void NewPage() override { Write("new"); }
  void BeginDoc() override;
  void EndDoc() override;
  void Abort() override;
  TWPPhysicalOffsets PhysicalOffsets() override { return Offsets; }

 private:
  std::string Title_;
};
