#pragma once

#include <string>
#include <vector>

#include "base/platform_seam.h"
#include "base/win/windows_api.h"
#include "win/print_dialog.h"

// Where the printer object prints: the system's printers, or a test device that keeps the pages.
// A job is BeginDoc, then BeginPage/EndPage for each page, then EndDoc or AbortDoc; PageDC is
// what the current page is drawn on. Failures raise EPrinter.
class TPrintDevice {
 public:
  virtual ~TPrintDevice() = default;

  virtual std::vector<TPrinterSelection> Printers() = 0;
  // The index of the default printer in Printers, -1 when there is none.
  virtual int DefaultPrinter() = 0;
  // The driver's settings for the printer (a DEVMODE's bytes).
  virtual std::string DefaultDeviceMode(const TPrinterSelection& printer) = 0;
  // A context to measure with; the caller deletes it. Null when the printer gives none.
  virtual HDC CreateInformationContext(const TPrinterSelection& printer) = 0;
  // A device capability (GetDeviceCaps index) of the printer with its settings.
  virtual int DeviceCaps(const TPrinterSelection& printer, int index) = 0;

  virtual void BeginDoc(const TPrinterSelection& printer, const std::string& title) = 0;
  virtual void BeginPage() = 0;
  virtual void EndPage() = 0;
  virtual void EndDoc() = 0;
  // Ends a job that failed or was cancelled; never raises.
  virtual void AbortDoc() noexcept = 0;
  virtual HDC PageDC() = 0;
};

struct TPrintDeviceSeam {
  using TValue = TPrintDevice*;
  static TValue BuiltIn();
};
// Prints on another device for the scope of the guard.
using TPrintDeviceOverride = TPlatformSeam<TPrintDeviceSeam>::TOverride;
