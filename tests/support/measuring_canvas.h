#pragma once

#include <span>
#include <string_view>

#include "tests/support/recording_canvas.h"

// The recording canvas's metrics without what it records: for long random runs that check the layout
// and go through painting, but never look at what was drawn. Keeping every drawing call of a run
// costs more than the painting itself.
class TMeasuringCanvas : public TRecordingCanvas {
 public:
  void FillRect(const TRect& /*rect*/) override {}
  void LineTo(int /*x*/, int /*y*/) override {}
  void TextOut(int /*x*/, int /*y*/, std::string_view /*text*/) override {}
  void ExtTextOut(int /*x*/, int /*y*/, unsigned /*options*/, const TRect* /*rect*/,
                  std::string_view /*text*/, std::span<const int> /*advances*/) override {}
  void Polyline(std::span<const TPoint> /*points*/) override {}
  void Polygon(std::span<const TPoint> /*points*/) override {}
  void SetClipRegion(const TRect& /*rect*/, std::span<const TRect> /*excluded*/) override {}
  int DrawText(std::string_view text, TRect& rect, unsigned format) override {
    return (format & TextFormat::CalcRect) ? TRecordingCanvas::DrawText(text, rect, format) : LineHeight;
  }
};
