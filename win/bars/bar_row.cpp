#include "win/bars/bar_row.h"

TBarRow::TBarRow(TComponent* owner) : TPanel(owner) {
  SetBevelOuter(bvNone);
}

void TBarRow::AddBarFrame(const TRect& frame) {
  BarFrames_.push_back(frame);
  Invalidate();
}

void TBarRow::AddSeparator(int left) {
  Separators_.push_back(left);
  Invalidate();
}

void TBarRow::Paint(TCustomCanvas& canvas) {
  TPanel::Paint(canvas);
  for (TRect frame : BarFrames_) Frame3D(canvas, frame, clBtnHighlight, clBtnShadow, 1);
  // Shorter than the buttons beside it, as a separator stands among them.
  constexpr int SeparatorInset = 4;
  for (const int left : Separators_) {
    TRect line = Bounds(left, SeparatorInset, SeparatorWidth, Height() - 2 * SeparatorInset);
    Frame3D(canvas, line, clBtnShadow, clBtnHighlight, 1);
  }
}
