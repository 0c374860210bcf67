#pragma once

#include <stdexcept>
#include <vector>

#include "richtext/layout/canvas_painted_object.h"
#include "richtext/model/wp_object.h"

// An object that notes where it was asked to paint (filling the place in Color), or fails to paint.
class TPaintedObject : public TWPObject, public TCanvasPaintedObject {
 public:
  explicit TPaintedObject(bool fails = false) : Fails(fails) {}
  void PaintTo(TCustomCanvas& canvas, const TRect& rect) override {
    if (Fails) throw std::runtime_error("no picture");
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color;
    canvas.FillRect(rect);
    Painted.push_back(rect);
  }
  bool Fails;
  TColor Color = clRed;
  std::vector<TRect> Painted;
};
