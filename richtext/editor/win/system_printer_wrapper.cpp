#include "richtext/editor/win/system_printer_wrapper.h"

#include <cstddef>
#include <cstring>

#include "win/printer.h"

namespace {

// The DEVMODE's head up to the last field printing reads or writes.
constexpr std::size_t kModeFieldsEnd = offsetof(DEVMODEA, dmCopies);

bool ReadHead(const std::string& bytes, DEVMODEA& head) {
  if (bytes.size() < kModeFieldsEnd) return false;
  std::memcpy(&head, bytes.data(), kModeFieldsEnd);
  return true;
}

}  // namespace

void TWPSystemPrinterWrapper::SetTitle(const std::string& title) {
  Printer().Title = title;
}

void TWPSystemPrinterWrapper::GetTitle(std::string& title) {
  title = Printer().Title;
}

TCustomCanvas* TWPSystemPrinterWrapper::Canvas() {
  return &Printer().Canvas();
}

std::uintptr_t TWPSystemPrinterWrapper::Handle() {
  return reinterpret_cast<std::uintptr_t>(Printer().Handle());
}

int TWPSystemPrinterWrapper::GetCopies() {
  return Printer().Copies();
}

void TWPSystemPrinterWrapper::SetCopies(int copies) {
  Printer().SetCopies(copies);
}

TWPPrinterSettings TWPSystemPrinterWrapper::GetPrinter() {
  const TPrinterSelection printer = Printer().GetPrinter();
  TWPPrinterSettings settings{printer.Device, printer.Driver, printer.Port, {}};
  DEVMODEA head{};
  if (!ReadHead(printer.DeviceMode, head)) return settings;
  settings.Mode = {.Valid = true,
                   .Fields = head.dmFields,
                   .Orientation = head.dmOrientation,
                   .PaperSize = head.dmPaperSize,
                   .PaperLength = head.dmPaperLength,
                   .PaperWidth = head.dmPaperWidth};
  return settings;
}

void TWPSystemPrinterWrapper::SetPrinter(const TWPPrinterSettings& settings) {
  TPrinterSelection printer = Printer().GetPrinter();
  DEVMODEA head{};
  if (!settings.Mode.Valid || !ReadHead(printer.DeviceMode, head)) return;
  head.dmFields = settings.Mode.Fields;
  head.dmOrientation = settings.Mode.Orientation;
  head.dmPaperSize = settings.Mode.PaperSize;
  head.dmPaperLength = settings.Mode.PaperLength;
  head.dmPaperWidth = settings.Mode.PaperWidth;
  std::memcpy(printer.DeviceMode.data(), &head, kModeFieldsEnd);
  Printer().SetPrinter(printer);
}

bool TWPSystemPrinterWrapper::Printing() {
  return Printer().Printing();
}

int TWPSystemPrinterWrapper::PageWidth() {
  return Printer().PageWidth();
}

int TWPSystemPrinterWrapper::PageHeight() {
  return Printer().PageHeight();
}

bool TWPSystemPrinterWrapper::Aborted() {
  return Printer().Aborted();
}

void TWPSystemPrinterWrapper::NewPage() {
  Printer().NewPage();
}

void TWPSystemPrinterWrapper::BeginDoc() {
  Printer().BeginDoc();
}

void TWPSystemPrinterWrapper::EndDoc() {
  Printer().EndDoc();
}

void TWPSystemPrinterWrapper::Abort() {
  Printer().Abort();
}

TWPPhysicalOffsets TWPSystemPrinterWrapper::PhysicalOffsets() {
  TPrinter& printer = Printer();
  return {printer.DeviceCaps(PHYSICALOFFSETX), printer.DeviceCaps(PHYSICALOFFSETY),
          printer.DeviceCaps(LOGPIXELSX), printer.DeviceCaps(LOGPIXELSY)};
}
