#pragma once

#include "base/custom_canvas.h"
#include "base/geometry.h"

// An in-text object that can paint itself into a rectangle of any canvas (the screen, an
// off-screen bitmap, a printer or a test's recording canvas). The paint layer asks objects for
// this; an object without it is shown as its placeholder frame. The canvas's font is then the
// object's own, sized for the canvas (TWPObject::ScaledFont), for any text the object draws.
class TCanvasPaintedObject {
 public:
  virtual ~TCanvasPaintedObject() = default;
  virtual void PaintTo(TCustomCanvas& canvas, const TRect& rect) = 0;
};
