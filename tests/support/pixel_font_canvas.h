#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "tests/support/recording_canvas.h"

// A recording canvas whose font metrics come out as a screen's do: the font is made in whole
// device pixels at the mapping in use, and its widths and heights are read back in logical units
// from those pixels. A text measured under another mapping (another zoom) rounds otherwise, as
// on a real screen. Technology lets it stand for another kind of device at the same resolution.
class TPixelFontCanvas : public TRecordingCanvas {
 public:
  bool CharWidths(std::array<int, 256>& widths) override {
    ++MetricsQueries;
    widths.fill(Logical(CharPixels()));
    return true;
  }
  bool TextMetrics(TTextMetrics& metrics) override {
    const int ascent = FontPixels() * 4 / 5 + 1;
    const int height = FontPixels() + (FontPixels() + 3) / 6;
    metrics = {Logical(height), Logical(ascent), Logical(height - ascent), 0, Font.Charset()};
    return true;
  }
  bool TryTextExtent(std::string_view text, TSize& size) override {
    TTextMetrics metrics;
    TextMetrics(metrics);
    size = {Logical(CharPixels() * static_cast<int>(text.size())), metrics.Height};
    return true;
  }
  int DeviceCaps(TDeviceCap cap) override {
    return cap == dcTechnology ? Technology : TRecordingCanvas::DeviceCaps(cap);
  }

  int Technology = kTechnologyRasterDisplay;

 private:
  int Units() const { return LogicalUnits > 0 ? LogicalUnits : PixelsPerInch; }
  // The font's height in device pixels, rounded as a font is made.
  int FontPixels() const {
    const long long height = std::abs(Font.Height());
    return std::max(1, static_cast<int>((height * PixelsPerInch * 2 + Units()) / (2LL * Units())));
  }
  int CharPixels() const { return std::max(1, (FontPixels() * 11 + 10) / 20); }
  int Logical(int pixels) const {
    return static_cast<int>((static_cast<long long>(pixels) * Units() * 2 + PixelsPerInch) /
                            (2LL * PixelsPerInch));
  }
};
