#include "richtext/formats/wpo_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/property_block.h"

namespace {

constexpr int kCornerDivisor = 4;
constexpr int kMinOutlinePoints = 16;
constexpr int kMaxOutlinePoints = 720;
constexpr int kPixelsPerOutlinePoint = 4;
constexpr int kArcPoints = 8;
constexpr double kHalf = 0.5;
// Pens wider than this are taken as this wide: the figure must keep a size.
constexpr int kMaxPenWidth = 1000;

// How far the figure's edge lies inside its bounds on one side, for the row whose centre is `y`.
double EdgeInset(const TShapeGeometry& geometry, double y) {
  const TRect& b = geometry.Bounds;
  const double height = b.Height();
  const double width = b.Width();
  if (geometry.Figure == TShapeGeometry::sfEllipse) {
    const double ry = height / 2;
    const double dy = (y - b.Top - ry) / ry;
    const double rx = width / 2;
    return rx - rx * std::sqrt(std::max(0.0, 1 - dy * dy));
  }
  if (geometry.Figure == TShapeGeometry::sfRoundRect) {
    const double rx = std::min(geometry.Corner / 2.0, width / 2);
    const double ry = std::min(geometry.Corner / 2.0, height / 2);
    if (rx <= 0 || ry <= 0) return 0;
    const double fromEdge = std::min(y - b.Top, b.Bottom - y);
    if (fromEdge >= ry) return 0;
    const double dy = (ry - fromEdge) / ry;
    return rx - rx * std::sqrt(std::max(0.0, 1 - dy * dy));
  }
  return 0;
}

}  // namespace

TShapeGeometry ShapeGeometry(TShapeType shape, const TRect& rect, int penWidth) {
  const int w = std::clamp(penWidth, 0, kMaxPenWidth);
  const int grow = w != 0 ? 1 : 0;
  int x = rect.Left + w / 2;
  int y = rect.Top + w / 2;
  int width = std::max(0, rect.Width() - w + grow);
  int height = std::max(0, rect.Height() - w + grow);
  const int smaller = std::min(width, height);
  const bool square = shape == stSquare || shape == stRoundSquare || shape == stCircle;
  if (square) {
    x += (width - smaller) / 2;
    y += (height - smaller) / 2;
    width = height = smaller;
  }
  TShapeGeometry geometry;
  geometry.Bounds = {x, y, x + width, y + height};
  if (shape == stRoundRect || shape == stRoundSquare) {
    geometry.Figure = TShapeGeometry::sfRoundRect;
    geometry.Corner = smaller / kCornerDivisor;
  } else if (shape == stEllipse || shape == stCircle) {
    geometry.Figure = TShapeGeometry::sfEllipse;
  }
  return geometry;
}

std::vector<TRect> ShapeSpans(const TShapeGeometry& geometry) {
  std::vector<TRect> spans;
  const TRect& b = geometry.Bounds;
  for (int y = b.Top; y < b.Bottom; ++y) {
    const int inset = static_cast<int>(std::lround(EdgeInset(geometry, y + kHalf)));
    const int left = b.Left + inset;
    const int right = b.Right - inset;
    if (right <= left) continue;
    if (!spans.empty() && spans.back().Bottom == y && spans.back().Left == left &&
        spans.back().Right == right)
      spans.back().Bottom = y + 1;
    else
      spans.push_back({left, y, right, y + 1});
  }
  return spans;
}

std::vector<TPoint> ShapeOutline(const TShapeGeometry& geometry) {
  const TRect& b = geometry.Bounds;
  if (b.IsEmpty()) return {};
  const int right = b.Right - 1;
  const int bottom = b.Bottom - 1;
  if (geometry.Figure == TShapeGeometry::sfRectangle ||
      (geometry.Figure == TShapeGeometry::sfRoundRect && geometry.Corner < 2))
    return {{b.Left, b.Top}, {right, b.Top}, {right, bottom}, {b.Left, bottom}, {b.Left, b.Top}};
  std::vector<TPoint> points;
  const auto arc = [&points](double cx, double cy, double rx, double ry, double from, int count) {
    for (int i = 0; i <= count; ++i) {
      const double angle = from + (std::numbers::pi / 2) * i / count;
      points.push_back({static_cast<int>(std::lround(cx + rx * std::cos(angle))),
                        static_cast<int>(std::lround(cy - ry * std::sin(angle)))});
    }
  };
  const double width = right - b.Left;
  const double height = bottom - b.Top;
  if (geometry.Figure == TShapeGeometry::sfEllipse) {
    const int quarter = std::clamp(static_cast<int>((width + height) / kPixelsPerOutlinePoint),
                                   kMinOutlinePoints, kMaxOutlinePoints) /
                        4;
    const double cx = b.Left + width / 2;
    const double cy = b.Top + height / 2;
    for (int q = 0; q < 4; ++q) arc(cx, cy, width / 2, height / 2, q * std::numbers::pi / 2, quarter);
  } else {
    const double rx = std::min(geometry.Corner / 2.0, width / 2);
    const double ry = std::min(geometry.Corner / 2.0, height / 2);
    arc(right - rx, b.Top + ry, rx, ry, 0, kArcPoints);
    arc(b.Left + rx, b.Top + ry, rx, ry, std::numbers::pi / 2, kArcPoints);
    arc(b.Left + rx, bottom - ry, rx, ry, std::numbers::pi, kArcPoints);
    arc(right - rx, bottom - ry, rx, ry, 3 * std::numbers::pi / 2, kArcPoints);
  }
  points.push_back(points.front());
  return points;
}

void TWPOShape::DefineProperties(TPropertyTable& table) {
  TWPObject::DefineProperties(table);
  table.Integer(
      "Color", [this] { return static_cast<std::int64_t>(Color); },
      [this](std::int64_t v) { Color = static_cast<TColor>(v); });
  table.Integer(
      "Shape", [this] { return Shape_; },
      [this](std::int64_t v) {
        if (v >= stRectangle && v <= stCircle) Shape_ = static_cast<TShapeType>(v);
      });
  table.Integer(
      "Pen.Color", [this] { return static_cast<std::int64_t>(Pen_.Color); },
      [this](std::int64_t v) { Pen_.Color = static_cast<TColor>(v); });
  table.Integer(
      "Pen.Width", [this] { return Pen_.Width; },
      [this](std::int64_t v) {
        Pen_.Width = static_cast<int>(std::clamp<std::int64_t>(v, 0, kMaxPenWidth));
      });
  table.Integer(
      "Pen.Style", [this] { return Pen_.Style; },
      [this](std::int64_t v) {
        if (v >= psSolid && v <= psClear) Pen_.Style = static_cast<TPenStyle>(v);
      });
  table.Integer(
      "Brush.Color", [this] { return static_cast<std::int64_t>(Brush_.Color); },
      [this](std::int64_t v) { Brush_.Color = static_cast<TColor>(v); });
  table.Integer(
      "Brush.Style", [this] { return Brush_.Style; },
      [this](std::int64_t v) { Brush_.Style = v == bsClear ? bsClear : bsSolid; });
}

void TWPOShape::PaintOn(TCustomCanvas& canvas, const TRect& rect) const {
  if (!Transparent) {
    canvas.Brush.Color = Color;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(rect);
  }
  const TShapeGeometry geometry = ShapeGeometry(Shape_, rect, Pen_.Width);
  canvas.Brush = Brush_;
  if (Brush_.Style != bsClear)
    for (const TRect& span : ShapeSpans(geometry)) canvas.FillRect(span);
  canvas.Pen = Pen_;
  if (Pen_.Style != psClear && Pen_.Width > 0) canvas.Polyline(ShapeOutline(geometry));
}

void TWPOShape::SetShape(TShapeType shape) {
  if (shape == Shape_) return;
  Shape_ = shape;
  Changed();
}

void TWPOShape::SetPen(const TPen& pen) {
  Pen_ = pen;
  Changed();
}

void TWPOShape::SetBrush(const TBrush& brush) {
  Brush_ = brush;
  Changed();
}
