#pragma once

#include "base/custom_canvas.h"

// A straight line from (x1, y1) to (x2, y2) with the canvas's pen.
inline void StrokeLine(TCustomCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}
