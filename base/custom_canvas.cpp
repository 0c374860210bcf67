#include "base/custom_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/custom_bitmap.h"

void Frame3D(TCustomCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width) {
  for (int i = 0; i < width; ++i) {
    canvas.Pen.Color = topLeft;
    canvas.MoveTo(rect.Left, rect.Bottom - 1);
    canvas.LineTo(rect.Left, rect.Top);
    canvas.LineTo(rect.Right - 1, rect.Top);
    canvas.Pen.Color = bottomRight;
    canvas.LineTo(rect.Right - 1, rect.Bottom - 1);
    canvas.LineTo(rect.Left - 1, rect.Bottom - 1);
    rect.Inflate(-1, -1);
  }
}

void TCustomCanvas::ExtTextOut(int x, int y, unsigned options, const TRect* rect, std::string_view text,
                               std::span<const int> advances) {
  if (rect != nullptr && (options & TextOutOption::Opaque)) FillRect(*rect);
  for (std::size_t i = 0; i < text.size(); ++i) {
    TextOut(x, y, text.substr(i, 1));
    x += i < advances.size() ? advances[i] : TextWidth(text.substr(i, 1));
  }
}

void TCustomCanvas::ExtTextOutRightToLeft(int x, int y, unsigned options, const TRect* rect,
                                          std::string_view text, std::span<const int> advances) {
  const std::string reversed(text.rbegin(), text.rend());
  std::vector<int> placed(text.size(), 0);
  for (std::size_t i = 0; i < text.size() && i < advances.size(); ++i)
    placed[text.size() - 1 - i] = advances[i];
  ExtTextOut(x, y, options, rect, reversed, placed);
}

bool TCustomCanvas::ShapedAdvances(std::string_view /*text*/, std::span<int> /*advances*/) {
  return false;
}

unsigned TCustomCanvas::SetTextAlign(unsigned /*align*/) {
  return TextAlign::Top;
}

void TCustomCanvas::Polyline(std::span<const TPoint> points) {
  if (points.empty()) return;
  MoveTo(points[0].X, points[0].Y);
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].X, points[i].Y);
}

void TCustomCanvas::Polygon(std::span<const TPoint> points) {
  if (points.empty()) return;
  if (Brush.Style != bsClear && points.size() >= 3) {
    auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                           [](const TPoint& a, const TPoint& b) { return a.Y < b.Y; });
    // Row by row, the span between the edges that cross the row's middle.
    for (int y = low->Y; y < high->Y; ++y) {
      const double middle = y + 0.5;
      double left = 1e18;
      double right = -1e18;
      for (std::size_t i = 0; i < points.size(); ++i) {
        const TPoint& a = points[i];
        const TPoint& b = points[(i + 1) % points.size()];
        if ((a.Y <= middle) == (b.Y <= middle)) continue;
        const double x = a.X + (middle - a.Y) * (b.X - a.X) / (b.Y - a.Y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
      if (left < right)
        FillRect({static_cast<int>(std::lround(left)), y, static_cast<int>(std::lround(right)), y + 1});
    }
  }
  Polyline(points);
  LineTo(points[0].X, points[0].Y);
}

void TCustomCanvas::SetClipRegion(const TRect& /*rect*/, std::span<const TRect> /*excluded*/) {}

void TCustomCanvas::SetLogicalUnits(int /*unitsPerInch*/) {}

int TCustomCanvas::UnitsPerInch() {
  return 0;
}

bool TCustomCanvas::CharWidths(std::array<int, 256>& /*widths*/) {
  return false;
}

bool TCustomCanvas::TextMetrics(TTextMetrics& /*metrics*/) {
  return false;
}

bool TCustomCanvas::TryTextExtent(std::string_view text, TSize& size) {
  size = TextExtent(text);
  return true;
}

int TCustomCanvas::DeviceCaps(TDeviceCap cap) {
  return cap == dcTechnology ? kTechnologyRasterDisplay : 96;
}

bool TCustomCanvas::ShowsAsNamed(std::string_view /*text*/) {
  return true;
}

void TCustomCanvas::CopyRect(const TRect& /*dest*/, TCustomCanvas& /*source*/, const TRect& /*from*/) {}

std::unique_ptr<TCustomBitmap> TCustomCanvas::CreateCompatibleBitmap() {
  return nullptr;
}

TRect TCustomCanvas::ScrollDC(int /*dx*/, int /*dy*/, const TRect& /*scroll*/, const TRect& clip) {
  return clip;
}
