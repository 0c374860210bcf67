#include "win/bars/bar_row.h"

TBarRow::TBarRow(TComponent* owner) : TPanel(owner) {
  SetBevelOuter(bvNone);
}

void TBarRow::AddBarFrame(const TRect& frame) {
  BarFrames_.push_back(frame);
  Invalidate();
}

void TBarRow::Paint(TCustomCanvas& canvas) {
  TPanel::Paint(canvas);
  for (TRect frame : BarFrames_) Frame3D(canvas, frame, clBtnHighlight, clBtnShadow, 1);
}
