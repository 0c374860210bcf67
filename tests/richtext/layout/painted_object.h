#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "richtext/layout/canvas_painted_object.h"
#include "richtext/model/wp_object.h"

// An object that notes where it was asked to paint (filling the place in Color) and the canvas's
// font height then, or fails to paint.
class TPaintedObject : public TWPObject, public TCanvasPaintedObject {
 public:
  explicit TPaintedObject(bool fails = false) : Fails(fails) {}
  void PaintTo(TCustomCanvas& canvas, const TRect& rect) override {
    if (Fails) throw std::runtime_error("no picture");
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color;
    canvas.FillRect(rect);
    Painted.push_back(rect);
    FontHeights.push_back(canvas.Font.Height());
    if (WhilePainting) WhilePainting();
  }
  bool Fails;
  TColor Color = clRed;
  std::vector<TRect> Painted;
  std::vector<int> FontHeights;
  std::function<void()> WhilePainting;
};
