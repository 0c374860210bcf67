#pragma once

#include "base/custom_canvas.h"

// One straight line of a ruler's drawing in the canvas's pen, the end point left out.
inline void RulerLine(TCustomCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}
