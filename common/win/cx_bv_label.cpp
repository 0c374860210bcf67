#include "common/win/cx_bv_label.h"

TcxBvLabel::TcxBvLabel(TComponent* owner) : TCustomLabel(owner) {
  SetAutoSize(false);
  SetWidth(120);
}

void TcxBvLabel::SetStyle(TBevelStyle value) {
  if (value == Style_) return;
  Style_ = value;
  Invalidate();
}

void TcxBvLabel::SetOffset(int value) {
  if (value == Offset_) return;
  Offset_ = value;
  Invalidate();
}

void TcxBvLabel::MouseEnter() {
  if (!HotTrack_.Enabled) return;
  SavedFontColor_ = Font().Color();
  Font().SetColor(HotTrack_.FontActive);
}

void TcxBvLabel::MouseLeave() {
  if (!HotTrack_.Enabled) return;
  Font().SetColor(SavedFontColor_);
}

// Two pixel rows: the upper one in the shadow colour for a lowered line, the lower one in the
// highlight colour (the other way round for a raised one).
void TcxBvLabel::DrawLine(TCustomCanvas& canvas, int from, int to, int y) {
  if (to <= from) return;
  const TColor upper = Style_ == bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor lower = Style_ == bsLowered ? clBtnHighlight : clBtnShadow;
  canvas.Pen.Color = upper;
  canvas.MoveTo(from, y);
  canvas.LineTo(to, y);
  canvas.Pen.Color = lower;
  canvas.MoveTo(from, y + 1);
  canvas.LineTo(to, y + 1);
}

void TcxBvLabel::Paint(TCustomCanvas& canvas) {
  TCustomLabel::Paint(canvas);
  canvas.Font = Font();
  const std::string shown = ShowAccelChar() ? StripHotkey(Caption()) : Caption();
  const TSize text = canvas.TextExtent(shown);
  if (Height() < text.cy + 2) SetHeight(text.cy + 2);
  const int width = Width();
  const int y = Height() / 2 - 1;
  switch (Alignment()) {
    case taLeftJustify:
      DrawLine(canvas, text.cx + Offset_, width, y);
      break;
    case taRightJustify:
      DrawLine(canvas, 0, width - (text.cx + Offset_), y);
      break;
    case taCenter: {
      const int a = text.cx + 2 * Offset_;
      DrawLine(canvas, 0, (width - a) / 2, y);
      DrawLine(canvas, a + (width - a) / 2, width, y);
      break;
    }
  }
}
