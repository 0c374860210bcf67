#include <memory>

#include "win/os_error.h"
#include "win/print_device.h"
#include "win/printer.h"

namespace {

// The system's printers through the spooler.
class TSystemPrintDevice : public TPrintDevice {
 public:
  std::vector<TPrinterSelection> Printers() override {
    DWORD needed = 0;
    DWORD count = 0;
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    EnumPrintersA(flags, nullptr, 2, nullptr, 0, &needed, &count);
    if (needed == 0) return {};
    std::vector<BYTE> buffer(needed);
    if (!EnumPrintersA(flags, nullptr, 2, buffer.data(), needed, &needed, &count)) return {};
    // The spooler fills the buffer with `count` records; never more than fit into it.
    count = std::min<DWORD>(count, static_cast<DWORD>(buffer.size() / sizeof(PRINTER_INFO_2A)));
    const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
    std::vector<TPrinterSelection> printers;
    for (DWORD i = 0; i < count; ++i) {
      printers.push_back({info[i].pPrinterName ? info[i].pPrinterName : "",
                          info[i].pDriverName ? info[i].pDriverName : "",
                          info[i].pPortName ? info[i].pPortName : "", ""});
    }
    return printers;
  }

  int DefaultPrinter() override {
    char name[512] = {};
    DWORD size = sizeof(name);
    if (!GetDefaultPrinterA(name, &size)) return -1;
    const auto printers = Printers();
    for (std::size_t i = 0; i < printers.size(); ++i)
      if (printers[i].Device == name) return static_cast<int>(i);
    return printers.empty() ? -1 : 0;
  }

  std::string DefaultDeviceMode(const TPrinterSelection& printer) override {
    HANDLE handle = nullptr;
    if (!OpenPrinterA(const_cast<char*>(printer.Device.c_str()), &handle, nullptr)) return {};
    const LONG size =
        DocumentPropertiesA(nullptr, handle, const_cast<char*>(printer.Device.c_str()), nullptr, nullptr, 0);
    std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size > 0 &&
        DocumentPropertiesA(nullptr, handle, const_cast<char*>(printer.Device.c_str()),
                            reinterpret_cast<DEVMODEA*>(bytes.data()), nullptr, DM_OUT_BUFFER) != IDOK)
      bytes.clear();
    ClosePrinter(handle);
    return DeviceModeBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  }

  HDC CreateInformationContext(const TPrinterSelection& printer) override {
    return CreateICA(printer.Driver.c_str(), printer.Device.c_str(), nullptr, DeviceModeOf(printer));
  }

  int DeviceCaps(const TPrinterSelection& printer, int index) override {
    HDC context = CreateInformationContext(printer);
    if (!context) return 0;
    const int value = GetDeviceCaps(context, index);
    DeleteDC(context);
    return value;
  }

  void BeginDoc(const TPrinterSelection& printer, const std::string& title) override {
    DC_ = CreateDCA(printer.Driver.c_str(), printer.Device.c_str(), nullptr, DeviceModeOf(printer));
    if (!DC_) throw EPrinter("The printer cannot be opened");
    DOCINFOA info{};
    info.cbSize = sizeof(info);
    info.lpszDocName = title.c_str();
    if (StartDocA(DC_, &info) <= 0) {
      DeleteDC(std::exchange(DC_, nullptr));
      throw EPrinter("The print job cannot be started");
    }
  }
  void BeginPage() override {
    if (StartPage(DC_) <= 0) throw EPrinter("The page cannot be started");
  }
  void EndPage() override {
    if (::EndPage(DC_) <= 0) throw EPrinter("The page cannot be printed");
  }
  void EndDoc() override {
    const int result = ::EndDoc(DC_);
    DeleteDC(std::exchange(DC_, nullptr));
    if (result <= 0) throw EPrinter("The print job cannot be finished");
  }
  void AbortDoc() noexcept override {
    if (!DC_) return;
    ::AbortDoc(DC_);
    DeleteDC(std::exchange(DC_, nullptr));
  }
  HDC PageDC() override { return DC_; }

 private:
  static const DEVMODEA* DeviceModeOf(const TPrinterSelection& printer) {
    return printer.DeviceMode.empty() ? nullptr
                                      : reinterpret_cast<const DEVMODEA*>(printer.DeviceMode.data());
  }

  HDC DC_ = nullptr;
};

}  // namespace

TPrintDeviceSeam::TValue TPrintDeviceSeam::BuiltIn() {
  static TSystemPrintDevice device;
  return &device;
}
