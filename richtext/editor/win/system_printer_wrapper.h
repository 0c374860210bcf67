#pragma once

#include "richtext/editor/printer_wrapper.h"

// The printer wrapper of a Windows program: every operation goes to the class library's printer
// object, Printer(). Its settings are read from and written into the printer's DEVMODE; a DEVMODE
// too short to hold the fields printing uses counts as one that cannot be read.
class TWPSystemPrinterWrapper : public TWPPrinterWrapper {
 public:
  void SetTitle(const std::string& title) override;
  void GetTitle(std::string& title) override;
  TCustomCanvas* Canvas() override;
  std::uintptr_t Handle() override;
  int GetCopies() override;
  void SetCopies(int copies) override;
  TWPPrinterSettings GetPrinter() override;
  void SetPrinter(const TWPPrinterSettings& settings) override;
  bool Printing() override;
  int PageWidth() override;
  int PageHeight() override;
  bool Aborted() override;
  void NewPage() override;
  void BeginDoc() override;
  void EndDoc() override;
  void Abort() override;
  TWPPhysicalOffsets PhysicalOffsets() override;
};
