#include "tests/support/raster_canvas.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A colour for a glyph that differs by character and by font colour.
TColor GlyphColor(unsigned char c, TColor fontColor) {
  return static_cast<TColor>((static_cast<unsigned>(fontColor) * 31u + c * 2654435761u) & 0xFFFFFFu);
}

TRect Intersection(const TRect& a, const TRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

}  // namespace

void TRasterCanvas::SetSize(int width, int height) {
  Width_ = std::max(0, width);
  Height_ = std::max(0, height);
  Pixels_.assign(static_cast<std::size_t>(Width_) * static_cast<std::size_t>(Height_), clNone);
}

TColor TRasterCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width_ || y >= Height_) return clNone;
  return Pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width_) +
                 static_cast<std::size_t>(x)];
}

void TRasterCanvas::Clear(TColor color) {
  std::fill(Pixels_.begin(), Pixels_.end(), color);
}

void TRasterCanvas::Plot(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= Width_ || y >= Height_) return;
  if (Clipped_) {
    const TPoint p{x, y};
    if (!ClipRect_.Contains(p)) return;
    for (const TRect& hole : ClipHoles_)
      if (hole.Contains(p)) return;
  }
  Pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width_) + static_cast<std::size_t>(x)] =
      color;
}

void TRasterCanvas::Paint(const TRect& rect, TColor color, const TRect* limit) {
  TRect area = Intersection(rect, {0, 0, Width_, Height_});
  if (limit != nullptr) area = Intersection(area, *limit);
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) Plot(x, y, color);
}

void TRasterCanvas::FillRect(const TRect& rect) {
  TRecordingCanvas::FillRect(rect);
  if (Brush.Style != bsClear) Paint(rect, Brush.Color);
}

void TRasterCanvas::Stroke(TPoint from, TPoint to) {
  if (Pen.Style == psClear) return;
  const int steps = std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
  for (int i = 0; i < steps; ++i)
    Plot(from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps, Pen.Color);
}

void TRasterCanvas::MoveTo(int x, int y) {
  TRecordingCanvas::MoveTo(x, y);
  At_ = {x, y};
}

void TRasterCanvas::LineTo(int x, int y) {
  TRecordingCanvas::LineTo(x, y);
  Stroke(At_, {x, y});
  At_ = {x, y};
}

void TRasterCanvas::Polyline(std::span<const TPoint> points) {
  TRecordingCanvas::Polyline(points);
  for (std::size_t i = 1; i < points.size(); ++i) Stroke(points[i - 1], points[i]);
  if (!points.empty()) Plot(points.back().X, points.back().Y, Pen.Color);
}

void TRasterCanvas::ExtTextOut(int x, int y, unsigned options, const TRect* rect, std::string_view text,
                               std::span<const int> advances) {
  TRecordingCanvas::ExtTextOut(x, y, options, rect, text, advances);
  const TRect* limit = rect != nullptr && (options & TextOutOption::Clipped) ? rect : nullptr;
  if (rect != nullptr && (options & TextOutOption::Opaque)) Paint(*rect, Brush.Color, limit);
  const int top = Align & TextAlign::Baseline ? y - Ascent : y;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int advance = i < advances.size() ? advances[i] : CharWidth;
    Paint({x + 1, top + 1, x + advance - 1, top + LineHeight - 1},
          GlyphColor(static_cast<unsigned char>(text[i]), Font.Color()), limit);
    x += advance;
  }
}

void TRasterCanvas::SetClipRegion(const TRect& rect, std::span<const TRect> excluded) {
  TRecordingCanvas::SetClipRegion(rect, excluded);
  Clipped_ = true;
  ClipRect_ = rect;
  ClipHoles_.assign(excluded.begin(), excluded.end());
}

void TRasterCanvas::ResetClip() {
  TRecordingCanvas::ResetClip();
  Clipped_ = false;
  ClipHoles_.clear();
}

void TRasterCanvas::CopyRect(const TRect& dest, TCustomCanvas& source, const TRect& from) {
  const auto* raster = dynamic_cast<const TRasterCanvas*>(&source);
  if (raster == nullptr) return;
  for (int y = 0; y < std::min(dest.Height(), from.Height()); ++y)
    for (int x = 0; x < std::min(dest.Width(), from.Width()); ++x)
      Plot(dest.Left + x, dest.Top + y, raster->Pixel(from.Left + x, from.Top + y));
}

std::unique_ptr<TCustomBitmap> TRasterCanvas::CreateCompatibleBitmap() {
  ++CompatibleBitmaps;
  return std::make_unique<TRasterBitmap>();
}
