#include "win/printer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "base/ansi_string.h"

namespace {

int CALLBACK CollectFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM faces) {
  if (font->lfFaceName[0] != '@')
    reinterpret_cast<std::vector<std::string>*>(faces)->push_back(font->lfFaceName);
  return 1;
}

// The part of a DEVMODE up to and including the copies field.
constexpr std::size_t kCopiesEnd = offsetof(DEVMODEA, dmCopies) + sizeof(short);

}  // namespace

TPrinter& Printer() {
  static TPrinter printer;
  return printer;
}

TPrinter::~TPrinter() {
  Canvas_.SetHandle(nullptr);
  if (Context_) DeleteDC(Context_);
}

TPrintDevice& TPrinter::Device() {
  TPrintDevice* device = TPlatformSeam<TPrintDeviceSeam>::Current();
  if (device != Device_) {
    if (Printing_) FailJob();
    Device_ = device;
    Refresh();
  }
  return *Device_;
}

void TPrinter::Refresh() {
  ReleaseContext();
  Selections_ = Device_->Printers();
  Names_.clear();
  for (const TPrinterSelection& printer : Selections_) Names_.push_back(printer.Device);
  Index_ = Device_->DefaultPrinter();
  if (Index_ >= static_cast<int>(Selections_.size())) Index_ = Selections_.empty() ? -1 : 0;
}

void TPrinter::ReleaseContext() {
  Canvas_.SetHandle(nullptr);
  if (Context_) DeleteDC(Context_);
  Context_ = nullptr;
  Fonts_.clear();
  FontsRead_ = false;
}

bool TPrinter::HasPrinter() {
  Device();
  return Index_ >= 0;
}

TPrinterSelection& TPrinter::Current() {
  TPrinterSelection& printer = Selections_[static_cast<std::size_t>(Index_)];
  if (printer.DeviceMode.empty()) printer.DeviceMode = Device_->DefaultDeviceMode(printer);
  return printer;
}

const std::vector<std::string>& TPrinter::Printers() {
  Device();
  return Names_;
}

int TPrinter::PrinterIndex() {
  Device();
  return Index_;
}

void TPrinter::SetPrinterIndex(int index) {
  Device();
  if (index == -1) index = Device_->DefaultPrinter();
  if (index < -1 || index >= static_cast<int>(Selections_.size()))
    throw EPrinter("Printer selected is not valid");
  if (Printing_) throw EPrinter("Printing in progress");
  Index_ = index;
  ReleaseContext();
}

const std::vector<std::string>& TPrinter::Fonts() {
  if (!FontsRead_ && HasPrinter()) {
    HDC context = Handle();
    if (context) {
      LOGFONTA all{};
      all.lfCharSet = DEFAULT_CHARSET;
      EnumFontFamiliesExA(context, &all, CollectFace, reinterpret_cast<LPARAM>(&Fonts_), 0);
      std::sort(Fonts_.begin(), Fonts_.end(),
                [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
      Fonts_.erase(std::unique(Fonts_.begin(), Fonts_.end()), Fonts_.end());
    }
    FontsRead_ = true;
  }
  return Fonts_;
}

TPrinterSelection TPrinter::GetPrinter() {
  if (!HasPrinter()) return {};
  return Current();
}

void TPrinter::SetPrinter(const TPrinterSelection& printer) {
  Device();
  if (Printing_) throw EPrinter("Printing in progress");
  const auto found = std::find_if(Selections_.begin(), Selections_.end(), [&](const TPrinterSelection& p) {
    return SameText(p.Device, printer.Device);
  });
  if (found == Selections_.end()) throw EPrinter("Printer selected is not valid");
  const auto bytes =
      std::span(reinterpret_cast<const std::uint8_t*>(printer.DeviceMode.data()), printer.DeviceMode.size());
  if (!printer.DeviceMode.empty() && DeviceModeBytes(bytes).size() != printer.DeviceMode.size())
    throw EPrinter("The printer settings are damaged");
  Index_ = static_cast<int>(found - Selections_.begin());
  found->DeviceMode = printer.DeviceMode;
  ReleaseContext();
}

HDC TPrinter::Handle() {
  if (!HasPrinter()) return nullptr;
  if (Printing_) return Device_->PageDC();
  if (!Context_) Context_ = Device_->CreateInformationContext(Current());
  return Context_;
}

TCanvas& TPrinter::Canvas() {
  Canvas_.SetHandle(Handle());
  return Canvas_;
}

int TPrinter::DeviceCaps(int index) {
  if (!HasPrinter()) return 0;
  return Device_->DeviceCaps(Current(), index);
}

int TPrinter::Copies() {
  if (!HasPrinter()) return 1;
  const std::string& mode = Current().DeviceMode;
  if (mode.size() < kCopiesEnd) return 1;
  DEVMODEA head{};
  std::memcpy(&head, mode.data(), kCopiesEnd);
  return (head.dmFields & DM_COPIES) && head.dmCopies > 0 ? head.dmCopies : 1;
}

void TPrinter::SetCopies(int copies) {
  if (!HasPrinter()) return;
  std::string& mode = Current().DeviceMode;
  if (mode.size() < kCopiesEnd) return;
  DEVMODEA head{};
  std::memcpy(&head, mode.data(), kCopiesEnd);
  head.dmCopies = static_cast<short>(std::clamp(copies, 1, 9999));
  head.dmFields |= DM_COPIES;
  std::memcpy(mode.data(), &head, kCopiesEnd);
  ReleaseContext();
}

void TPrinter::BeginDoc() {
  if (Printing_) throw EPrinter("Printing in progress");
  if (!HasPrinter()) throw EPrinter("There is no default printer currently selected");
  Canvas_.SetHandle(nullptr);
  Device_->BeginDoc(Current(), Title);
  try {
    Device_->BeginPage();
  } catch (...) {
    Device_->AbortDoc();
    throw;
  }
  Printing_ = true;
  Aborted_ = false;
  PageNumber_ = 1;
  Canvas_.SetHandle(Device_->PageDC());
}

void TPrinter::NewPage() {
  if (!Printing_) throw EPrinter("Printer is not currently printing");
  Canvas_.SetHandle(nullptr);
  try {
    Device_->EndPage();
    Device_->BeginPage();
  } catch (...) {
    FailJob();
    throw;
  }
  ++PageNumber_;
  // A canvas the program holds goes on drawing on the new page.
  Canvas_.SetHandle(Device_->PageDC());
}

void TPrinter::EndDoc() {
  if (!Printing_) throw EPrinter("Printer is not currently printing");
  Canvas_.SetHandle(nullptr);
  try {
    Device_->EndPage();
    Device_->EndDoc();
  } catch (...) {
    FailJob();
    throw;
  }
  Printing_ = false;
  PageNumber_ = 0;
}

void TPrinter::Abort() {
  if (!Printing_) return;
  FailJob();
  Aborted_ = true;
}

void TPrinter::FailJob() {
  Canvas_.SetHandle(nullptr);
  Device_->AbortDoc();
  Printing_ = false;
  PageNumber_ = 0;
}
