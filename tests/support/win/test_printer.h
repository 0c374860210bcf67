#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win/metafile.h"
#include "win/print_device.h"

// A printer for tests: one installed printer ("Test Printer", or none) of 600 dots per inch on
// letter paper with physical margins, whose pages are drawn into enhanced metafiles the test
// reads back. Its DEVMODE carries driver bytes and decides the orientation; a page can be made
// to fail.
namespace wintest {

class TTestPrinter : public TPrintDevice {
 public:
  static constexpr int Dpi = 600;
  static constexpr int PaperWidth = 5100;   // 8.5 inches
  static constexpr int PaperHeight = 6600;  // 11 inches
  static constexpr int OffsetX = 75;
  static constexpr int OffsetY = 100;
  static constexpr char DriverBytes[] = "driver!";

  explicit TTestPrinter(bool installed = true) : Installed_(installed) {}

  std::vector<TPrinterSelection> Printers() override;
  int DefaultPrinter() override { return Installed_ ? 0 : -1; }
  std::string DefaultDeviceMode(const TPrinterSelection& printer) override;
  HDC CreateInformationContext(const TPrinterSelection& printer) override;
  int DeviceCaps(const TPrinterSelection& printer, int index) override;
  void BeginDoc(const TPrinterSelection& printer, const std::string& title) override;
  void BeginPage() override;
  void EndPage() override;
  void EndDoc() override;
  void AbortDoc() noexcept override;
  HDC PageDC() override { return Page_; }

  // The job as the device saw it.
  std::string Title;
  std::vector<std::unique_ptr<TMetafile>> Pages;
  bool Ended = false;
  bool Aborted = false;
  // BeginPage of this page (counting from 1) raises; 0: none does.
  int FailingPage = 0;

 private:
  bool Installed_;
  HDC Page_ = nullptr;
  int Started_ = 0;
  bool Landscape_ = false;
};

// Makes the test printer, in its default DEVMODE, the class library's current printer (with the
// printer device overridden by it).
void SelectTestPrinter(TTestPrinter& printer);

// The text of every text record of a metafile page, and its line ends, in order.
struct TPageRecords {
  std::vector<std::string> Texts;
  std::vector<POINT> LineEnds;
};
TPageRecords ReadPageRecords(const TMetafile& page);

}  // namespace wintest
