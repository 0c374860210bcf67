#pragma once

#include "win/control.h"

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// A figure drawn by its parent: outlined with Pen and filled with Brush. The square and circle
// kinds take the shorter side and stand in the middle of the control.
class TShape : public TGraphicControl {
 public:
  explicit TShape(TComponent* owner);

  TShapeType Shape() const { return Shape_; }
  void SetShape(TShapeType value);
  TBrush& Brush() { return Brush_; }
  TPen& Pen() { return Pen_; }
  // The program changed Brush or Pen: draw again.
  void StyleChanged() { Invalidate(); }

 protected:
  void Paint(TCustomCanvas& canvas) override;

 private:
  TShapeType Shape_ = stRectangle;
  TBrush Brush_;
  TPen Pen_;
};
