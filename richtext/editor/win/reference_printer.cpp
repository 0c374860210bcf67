#include "richtext/editor/win/reference_printer.h"

#include "base/ansi_string.h"
#include "win/print_device.h"
#include "win/printer.h"

TReferencePrinter::~TReferencePrinter() {
  Release();
}

bool TReferencePrinter::Update() {
  TPrinter& printer = Printer();
  const TPrinterSelection selected = printer.Printers().empty() ? TPrinterSelection{} : printer.GetPrinter();
  if (selected.Device.empty()) {
    const bool held = Context_ != nullptr;
    Release();
    return held;
  }
  if (Context_ != nullptr && SameText(selected.Device, Device_) && selected.DeviceMode == DeviceMode_)
    return false;
  Release();
  // A context of our own: the printer object's is replaced whenever a job starts or the printer
  // changes, and the layout must not measure on a context that is gone.
  Context_ = TPlatformSeam<TPrintDeviceSeam>::Current()->CreateInformationContext(selected);
  if (Context_ == nullptr) return true;
  Device_ = selected.Device;
  DeviceMode_ = selected.DeviceMode;
  Canvas_.SetHandle(Context_);
  return true;
}

void TReferencePrinter::Release() {
  Canvas_.SetHandle(nullptr);
  if (Context_ != nullptr) DeleteDC(Context_);
  Context_ = nullptr;
  Device_.clear();
  DeviceMode_.clear();
}
