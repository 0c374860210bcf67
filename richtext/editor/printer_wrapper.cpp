#include "richtext/editor/printer_wrapper.h"

namespace {

// What a program without a printer prints through: nothing to measure, no document to begin.
class TWPNoPrinter : public TWPPrinterWrapper {
 public:
  void SetTitle(const std::string& title) override { Title_ = title; }
  void GetTitle(std::string& title) override { title = Title_; }
  TCustomCanvas* Canvas() override { return nullptr; }
  std::uintptr_t Handle() override { return 0; }
  int GetCopies() override { return 1; }
  void SetCopies(int /*copies*/) override {}
  TWPPrinterSettings GetPrinter() override { return {}; }
  void SetPrinter(const TWPPrinterSettings& /*settings*/) override {}
  bool Printing() override { return false; }
  int PageWidth() override { return 0; }
  int PageHeight() override { return 0; }
  bool Aborted() override { return false; }
  void NewPage() override {}
  void BeginDoc() override { throw EWPPrinter("There is no printer to print on."); }
  void EndDoc() override {}
  void Abort() override {}

 private:
  std::string Title_;
};

}  // namespace

TWPPrinterWrapper* TWPPrinterWrapperSeam::BuiltIn() {
  static TWPNoPrinter none;
  return &none;
}

TWPPrinterWrapper& WPPrinter() {
  return *TPlatformSeam<TWPPrinterWrapperSeam>::Current();
}
