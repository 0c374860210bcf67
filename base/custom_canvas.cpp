#include "base/custom_canvas.h"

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
