#include "tests/support/win/test_printer.h"

#include <cstring>
#include <span>

#include "win/printer.h"

namespace wintest {

std::vector<TPrinterSelection> TTestPrinter::Printers() {
  if (!Installed_) return {};
  return {{"Test Printer", "Test Driver", "TEST:", ""}};
}

std::string TTestPrinter::DefaultDeviceMode(const TPrinterSelection& printer) {
  DEVMODEA mode{};
  lstrcpynA(reinterpret_cast<char*>(mode.dmDeviceName), printer.Device.c_str(), CCHDEVICENAME);
  mode.dmSize = sizeof(mode);
  mode.dmDriverExtra = sizeof(DriverBytes);
  mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
  mode.dmOrientation = DMORIENT_PORTRAIT;
  mode.dmPaperSize = DMPAPER_LETTER;
  mode.dmCopies = 1;
  std::string bytes(reinterpret_cast<const char*>(&mode), sizeof(mode));
  bytes.append(DriverBytes, sizeof(DriverBytes));
  return bytes;
}

HDC TTestPrinter::CreateInformationContext(const TPrinterSelection&) {
  return CreateCompatibleDC(nullptr);
}

int TTestPrinter::DeviceCaps(const TPrinterSelection& printer, int index) {
  DEVMODEA mode{};
  std::memcpy(&mode, printer.DeviceMode.data(), std::min(printer.DeviceMode.size(), sizeof(mode)));
  const bool landscape = (mode.dmFields & DM_ORIENTATION) && mode.dmOrientation == DMORIENT_LANDSCAPE;
  const int width = landscape ? PaperHeight : PaperWidth;
  const int height = landscape ? PaperWidth : PaperHeight;
  switch (index) {
    case TECHNOLOGY:
      return DT_RASPRINTER;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return Dpi;
    case PHYSICALWIDTH:
      return width;
    case PHYSICALHEIGHT:
      return height;
    case PHYSICALOFFSETX:
      return OffsetX;
    case PHYSICALOFFSETY:
      return OffsetY;
    case HORZRES:
      return width - 2 * OffsetX;
    case VERTRES:
      return height - 2 * OffsetY;
    default:
      return 0;
  }
}

void TTestPrinter::BeginDoc(const TPrinterSelection& printer, const std::string& title) {
  Title = title;
  Pages.clear();
  Ended = Aborted = false;
  Started_ = 0;
  Landscape_ = DeviceCaps(printer, PHYSICALWIDTH) > DeviceCaps(printer, PHYSICALHEIGHT);
}

void TTestPrinter::BeginPage() {
  if (++Started_ == FailingPage) throw EPrinter("The test printer fails this page");
  const int width = Landscape_ ? PaperHeight : PaperWidth;
  const int height = Landscape_ ? PaperWidth : PaperHeight;
  // The frame in hundredths of a millimetre: the paper at 600 dots per inch.
  const RECT frame{0, 0, MulDiv(width, 2540, Dpi), MulDiv(height, 2540, Dpi)};
  HDC screen = GetDC(nullptr);
  Page_ = CreateEnhMetaFileA(screen, nullptr, &frame, nullptr);
  ReleaseDC(nullptr, screen);
  if (!Page_) throw EPrinter("The test printer cannot make a page");
}

void TTestPrinter::EndPage() {
  auto page = std::make_unique<TMetafile>();
  page->SetHandle(CloseEnhMetaFile(Page_));
  Page_ = nullptr;
  Pages.push_back(std::move(page));
}

void TTestPrinter::EndDoc() {
  Ended = true;
}

void TTestPrinter::AbortDoc() noexcept {
  if (Page_) DeleteEnhMetaFile(CloseEnhMetaFile(Page_));
  Page_ = nullptr;
  Pages.clear();
  Aborted = true;
}

namespace {

std::string WideText(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && offset + 2 * i + 1 < bytes.size(); ++i)
    text += static_cast<char>(bytes[offset + 2 * i]);
  return text;
}

}  // namespace

TPageRecords ReadPageRecords(const TMetafile& page) {
  const UINT size = GetEnhMetaFileBits(page.Handle(), 0, nullptr);
  std::vector<std::uint8_t> bytes(size);
  GetEnhMetaFileBits(page.Handle(), size, bytes.data());
  TPageRecords records;
  std::size_t offset = 0;
  while (offset + 8 <= bytes.size()) {
    EMR record{};
    std::memcpy(&record, bytes.data() + offset, sizeof(record));
    if (record.nSize < 8 || record.nSize > bytes.size() - offset) break;
    if ((record.iType == EMR_EXTTEXTOUTW || record.iType == EMR_EXTTEXTOUTA) &&
        record.nSize >= sizeof(EMREXTTEXTOUTW)) {
      EMREXTTEXTOUTW text{};
      std::memcpy(&text, bytes.data() + offset, sizeof(text));
      const auto span = std::span(bytes).subspan(offset, record.nSize);
      records.Texts.push_back(
          record.iType == EMR_EXTTEXTOUTW
              ? WideText(span, text.emrtext.offString, text.emrtext.nChars)
              : std::string(
                    reinterpret_cast<const char*>(span.data()) + text.emrtext.offString,
                    std::min<std::size_t>(text.emrtext.nChars, span.size() - text.emrtext.offString)));
    }
    if (record.iType == EMR_LINETO && record.nSize >= sizeof(EMRLINETO)) {
      EMRLINETO line{};
      std::memcpy(&line, bytes.data() + offset, sizeof(line));
      records.LineEnds.push_back({line.ptl.x, line.ptl.y});
    }
    offset += record.nSize;
  }
  return records;
}

void SelectTestPrinter(TTestPrinter& printer) {
  const TPrinterSelection selected = printer.Printers().front();
  Printer().SetPrinter(
      {selected.Device, selected.Driver, selected.Port, printer.DefaultDeviceMode(selected)});
}

}  // namespace wintest
