#pragma once

#include <cstdint>
#include <string>

#include "base/exception.h"
#include "base/object.h"
#include "base/platform_seam.h"

class TCustomCanvas;

// A printer that cannot do what a job asked of it.
class EWPPrinter : public Exception {
 public:
  using Exception::Exception;
};

// The part of a printer's settings (its DEVMODE) that printing a document reads and changes. The
// field bits are the platform's own, so a wrapper passes them through unchanged.
struct TWPDeviceMode {
  // False when the printer's settings could not be read; nothing is changed then.
  bool Valid = false;
  std::uint32_t Fields = 0;
  std::int16_t Orientation = 0;  // 1 portrait, 2 landscape
  std::int16_t PaperSize = 0;    // a paper code; 0 with PaperLength and PaperWidth: custom paper
  std::int16_t PaperLength = 0;  // tenths of a millimetre
  std::int16_t PaperWidth = 0;
};

// Bits of TWPDeviceMode::Fields.
namespace DeviceModeField {
constexpr std::uint32_t Orientation = 0x1;
constexpr std::uint32_t PaperSize = 0x2;
constexpr std::uint32_t PaperLength = 0x4;
constexpr std::uint32_t PaperWidth = 0x8;
constexpr std::uint32_t Copies = 0x100;
constexpr std::uint32_t Duplex = 0x1000;
constexpr std::uint32_t Collate = 0x8000;
}  // namespace DeviceModeField

// The chosen printer and its settings.
struct TWPPrinterSettings {
  std::string Device;
  std::string Driver;
  std::string Port;
  TWPDeviceMode Mode;
};

// Where the printer's printable area starts on the paper, in its device pixels, and its resolution.
struct TWPPhysicalOffsets {
  int X = 0;
  int Y = 0;
  int PixelsPerInchX = 0;
  int PixelsPerInchY = 0;
};

// Every way printing reaches the printer: the print engine asks nothing of a printer but these
// operations of the current wrapper (WPPrinter()). A program without a printer, or a test, puts a
// descendant of its own in its place.
class TWPPrinterWrapper : public TObject {
 public:
  virtual void SetTitle(const std::string& title) = 0;
  virtual void GetTitle(std::string& title) = 0;
  // What a page is drawn on; null without a printer.
  virtual TCustomCanvas* Canvas() = 0;
  // The printer's device context while printing, else its information context; 0 without one.
  virtual std::uintptr_t Handle() = 0;
  virtual int GetCopies() = 0;
  virtual void SetCopies(int copies) = 0;
  virtual TWPPrinterSettings GetPrinter() = 0;
  // Selects the printer with these settings (those of `settings.Mode` it carries).
  virtual void SetPrinter(const TWPPrinterSettings& settings) = 0;
  virtual bool Printing() = 0;
  // Printable area in device pixels.
  virtual int PageWidth() = 0;
  virtual int PageHeight() = 0;
  virtual bool Aborted() = 0;
  virtual void NewPage() = 0;
  virtual void BeginDoc() = 0;
  virtual void EndDoc() = 0;
  // Ends the document without finishing it: a job that failed half-way prints nothing more.
  virtual void Abort() = 0;
  // A printer that cannot tell prints from the paper's corner.
  virtual TWPPhysicalOffsets PhysicalOffsets() { return {}; }
};

// The wrapper in use. Without a platform printer it is one that has no printer: it measures
// nothing and refuses to begin a document.
struct TWPPrinterWrapperSeam {
  using TValue = TWPPrinterWrapper*;
  static TValue BuiltIn();
};
TWPPrinterWrapper& WPPrinter();
// Prints through another wrapper for the scope of the guard.
using TWPPrinterWrapperOverride = TPlatformSeam<TWPPrinterWrapperSeam>::TOverride;
