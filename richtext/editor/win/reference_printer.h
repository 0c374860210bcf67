#pragma once

#include <string>

#include "win/canvas.h"

// The printer a WYSIWYG editor lays its text out for: an information context of the printer the
// class library has selected, held until another printer (or other settings) is selected. Without
// a usable printer it holds none, and the text is laid out for the screen.
class TReferencePrinter {
 public:
  TReferencePrinter() = default;
  ~TReferencePrinter();
  TReferencePrinter(const TReferencePrinter&) = delete;
  TReferencePrinter& operator=(const TReferencePrinter&) = delete;

  // Takes the selected printer when it is not the one held; answers whether the printer changed.
  // A printer that gives no context leaves none held; failures of the printer raise EPrinter.
  bool Update();
  void Release();
  // What the text is measured on; null without a printer.
  TCanvas* Canvas() { return Context_ != nullptr ? &Canvas_ : nullptr; }

 private:
  std::string Device_;
  std::string DeviceMode_;
  HDC Context_ = nullptr;
  TCanvas Canvas_;
};
