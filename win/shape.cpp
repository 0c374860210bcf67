#include "win/shape.h"

#include <algorithm>

#include "win/canvas.h"

TShape::TShape(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 65, 65);
}

void TShape::SetShape(TShapeType value) {
  if (value == Shape_) return;
  Shape_ = value;
  Invalidate();
}

void TShape::Paint(TCustomCanvas& surface) {
  // Parents paint their graphic children on a device canvas, the only kind that draws figures.
  auto* canvas = dynamic_cast<TCanvas*>(&surface);
  if (canvas == nullptr) return;
  canvas->Pen = Pen_;
  canvas->Brush = Brush_;
  // The pen's width lies inside the bounds.
  const int inset = Pen_.Width / 2;
  TRect r{inset, inset, Width() - inset, Height() - inset};
  if (Shape_ == stSquare || Shape_ == stRoundSquare || Shape_ == stCircle) {
    const int side = std::min(r.Width(), r.Height());
    r.Left += (r.Width() - side) / 2;
    r.Top += (r.Height() - side) / 2;
    r.Right = r.Left + side;
    r.Bottom = r.Top + side;
  }
  const int corner = std::min(r.Width(), r.Height()) / 4;
  switch (Shape_) {
    case stRectangle:
    case stSquare:
      canvas->Rectangle(r);
      break;
    case stRoundRect:
    case stRoundSquare:
      canvas->RoundRect(r, corner, corner);
      break;
    case stEllipse:
    case stCircle:
      canvas->Ellipse(r);
      break;
  }
}
