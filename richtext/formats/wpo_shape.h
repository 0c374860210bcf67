#pragma once

#include <cstdint>
#include <vector>

#include "base/custom_canvas.h"
#include "richtext/layout/canvas_painted_object.h"
#include "richtext/model/wp_object.h"

enum TShapeType : std::uint8_t { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// Where a shape stands inside the object's rectangle: the figure's bounds (right and bottom
// excluded) and, for rounded rectangles, the size of the corner ellipses.
struct TShapeGeometry {
  enum TFigure : std::uint8_t { sfRectangle, sfRoundRect, sfEllipse };
  TFigure Figure = sfRectangle;
  TRect Bounds;
  int Corner = 0;
  friend bool operator==(const TShapeGeometry&, const TShapeGeometry&) = default;
};

// The figure for a shape in `rect` drawn with a pen `penWidth` wide: the pen stays inside the
// rectangle, and square kinds take the smaller side, centred.
TShapeGeometry ShapeGeometry(TShapeType shape, const TRect& rect, int penWidth);

// The figure's interior as horizontal spans, rows of equal span merged: what a brush fills.
std::vector<TRect> ShapeSpans(const TShapeGeometry& geometry);
// The figure's outline as a closed line through its edge pixels: what a pen draws.
std::vector<TPoint> ShapeOutline(const TShapeGeometry& geometry);

// A drawn shape standing in the text: filled with its colour unless transparent, its figure filled
// with the brush and outlined with the pen. Changing pen, brush or figure asks the document to
// update the object.
class TWPOShape : public TWPObject, public TCanvasPaintedObject {
 public:
  using TWPObject::TWPObject;

  void DefineProperties(TPropertyTable& table) override;
  void PaintOn(TCustomCanvas& canvas, const TRect& rect) const;
  // How the editor's paint layer draws the shape where the text places it.
  void PaintTo(TCustomCanvas& canvas, const TRect& rect) override { PaintOn(canvas, rect); }
  void SetShape(TShapeType shape);
  void SetPen(const TPen& pen);
  void SetBrush(const TBrush& brush);
  TShapeType Shape() const { return Shape_; }
  const TPen& Pen() const { return Pen_; }
  const TBrush& Brush() const { return Brush_; }

 private:
  TShapeType Shape_ = stRectangle;
  TPen Pen_;
  TBrush Brush_;
};
