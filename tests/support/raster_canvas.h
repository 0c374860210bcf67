#pragma once

#include <memory>
#include <vector>

#include "base/custom_bitmap.h"
#include "tests/support/recording_canvas.h"

// A recording canvas that also paints a small grid of pixels, so a test can compare what different
// ways of painting leave on a surface: fills in the brush colour, lines pixel by pixel, each glyph
// as its cell (inset by a pixel) in a colour made of its character and the font colour, copies from
// other raster canvases. Drawing is cut to the clip region and the grid; the metrics are the
// recording canvas's. Its compatible bitmaps are raster canvases too.
class TRasterCanvas : public TRecordingCanvas {
 public:
  TRasterCanvas(int width, int height) { SetSize(width, height); }

  int Width() const { return Width_; }
  int Height() const { return Height_; }
  // A new size clears every pixel to `clNone`.
  void SetSize(int width, int height);
  TColor Pixel(int x, int y) const;
  const std::vector<TColor>& Pixels() const { return Pixels_; }
  // Paints every pixel, the clip region disregarded: a background a paint must cover.
  void Clear(TColor color);

  void FillRect(const TRect& rect) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void ExtTextOut(int x, int y, unsigned options, const TRect* rect, std::string_view text,
                  std::span<const int> advances) override;
  void Polyline(std::span<const TPoint> points) override;
  void SetClipRegion(const TRect& rect, std::span<const TRect> excluded) override;
  void ResetClip() override;
  void CopyRect(const TRect& dest, TCustomCanvas& source, const TRect& from) override;
  std::unique_ptr<TCustomBitmap> CreateCompatibleBitmap() override;

  int CompatibleBitmaps = 0;  // how many were made

 private:
  void Plot(int x, int y, TColor color);
  // Paints `rect` cut to `limit` (when given).
  void Paint(const TRect& rect, TColor color, const TRect* limit = nullptr);
  void Stroke(TPoint from, TPoint to);

  int Width_ = 0;
  int Height_ = 0;
  std::vector<TColor> Pixels_;
  TPoint At_;
  bool Clipped_ = false;
  TRect ClipRect_;
  std::vector<TRect> ClipHoles_;
};

// An off-screen picture over a raster canvas.
class TRasterBitmap : public TCustomBitmap {
 public:
  TRasterBitmap(int width = 0, int height = 0) : Canvas_(width, height) {}
  int Width() const override { return Canvas_.Width(); }
  int Height() const override { return Canvas_.Height(); }
  void SetSize(int width, int height) override { Canvas_.SetSize(width, height); }
  TRasterCanvas& Canvas() override { return Canvas_; }

 private:
  TRasterCanvas Canvas_;
};
