#include "richtext/editor/win/indent_marker.h"

#include <array>

#include "richtext/editor/win/ruler_line.h"
#include "richtext/editor/win/wp_ruler.h"

namespace {

void ColoredLine(TCustomCanvas& canvas, TColor color, int x1, int y1, int x2, int y2) {
  canvas.Pen.Color = color;
  RulerLine(canvas, x1, y1, x2, y2);
}

}  // namespace

TIndentMarker::TIndentMarker(TWPRuler& ruler, TRulerMarkerKind kind)
    : TGraphicControl(&ruler), Kind(kind), Ruler(ruler) {
  SetParentColor(false);
  SetColor(clWindow);
  SetBounds(0, 0, TWPRuler::kDefaultMarkerWidth, TWPRuler::kDefaultMarkerWidth);
  SetParent(&ruler);
}

void TIndentMarker::SetValue(int V) {
  Value = V;
  UpdatePosition();
}

void TIndentMarker::UpdatePosition() {
  const TMarkerPlace place = PlaceMarker(Ruler.Frame(), Kind, Ruler.Values(), Width(), Height());
  Clamped = place.Clamped;
  SetBounds(place.Left, place.Top, place.Width, place.Height);
}

void TIndentMarker::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  Ruler.BeginDrag(*this, shift, y, ClientToScreen({x, y}).X);
}

void TIndentMarker::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (Down) Ruler.DragTo(*this, ClientToScreen({x, y}).X);
}

void TIndentMarker::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  if (Down) Ruler.EndDrag(*this, true);
}

void TIndentMarker::Paint(TCustomCanvas& canvas) {
  const int w = Width() - 1;
  const int h = Height() - 1;
  const int tip = w / 2;
  std::array<TPoint, 5> points;
  if (Kind == rmFirstIndent) {
    const int inner = Height() - 2;
    points = {{{0, 1}, {0, 1 + inner - tip}, {tip, 1 + inner}, {w, 1 + inner - tip}, {w, 1}}};
  } else {
    points = {{{0, h}, {0, tip}, {tip, 0}, {w, tip}, {w, h}}};
  }
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = Color();
  canvas.Pen.Color = Color();
  canvas.Polygon(points);
  canvas.Pen.Color = clBtnShadow;
  canvas.Polyline(points);
  canvas.Pen.Color = Clamped ? clBtnShadow : clBlack;
  if (Kind == rmFirstIndent) {
    const std::array<TPoint, 6> round = {points[0], points[1], points[2], points[3], points[4], points[0]};
    canvas.Polyline(round);
    return;
  }
  // The left side keeps its shadow line.
  const std::array<TPoint, 5> outline = {points[1], points[2], points[3], points[4], points[0]};
  canvas.Polyline(outline);
  if (Kind == rmLeftIndent) {
    // The box below the line drags the first line along.
    const int divide = h - tip;
    ColoredLine(canvas, clBtnShadow, 1, divide - 1, w, divide - 1);
    if (!Clamped) ColoredLine(canvas, clWhite, 1, divide, w, divide);
  }
}

TBorderMarker::TBorderMarker(TWPRuler& ruler, TRulerMarkerKind kind) : TIndentMarker(ruler, kind) {
  SetBounds(0, 2, kWidth, kHeight);
  SetVisible(false);
}

void TBorderMarker::Paint(TCustomCanvas& canvas) {
  if (!Visible()) return;
  TRect box{1, 1, Width() - 1, Height() - 1};
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = Ruler.ColorTableMarker();
  canvas.FillRect(box);
  Frame3D(canvas, box, clBtnShadow, clBtnShadow, 1);
  Frame3D(canvas, box, clWhite, clBtnShadow, 1);
}
