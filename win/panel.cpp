#include "win/panel.h"

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
  FallbackClassName_ = "TPanel";
  SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut value) {
  BevelOuter_ = value;
  Realign();
  Invalidate();
}

void TPanel::SetBevelInner(TBevelCut value) {
  BevelInner_ = value;
  Realign();
  Invalidate();
}

void TPanel::SetBevelWidth(int value) {
  BevelWidth_ = value < 1 ? 1 : value;
  Realign();
  Invalidate();
}

int TPanel::BevelSpace() const {
  return (BevelOuter_ != bvNone ? BevelWidth_ : 0) + (BevelInner_ != bvNone ? BevelWidth_ : 0);
}

TRect TPanel::AlignArea() const {
  TRect rect = ClientRect();
  const int space = BevelSpace();
  rect.Inflate(-space, -space);
  return rect;
}

void TPanel::Paint(TCustomCanvas& canvas) {
  TRect rect = ClientRect();
  for (TBevelCut cut : {BevelOuter_, BevelInner_}) {
    if (cut == bvNone) continue;
    const bool raised = cut == bvRaised;
    Frame3D(canvas, rect, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight,
            BevelWidth_);
  }
  const std::string text = Caption();
  if (text.empty()) return;
  canvas.Font = Font();
  canvas.Brush.Style = bsClear;
  unsigned format = TextFormat::SingleLine | TextFormat::VCenter;
  if (Alignment == taCenter) format |= TextFormat::Center;
  if (Alignment == taRightJustify) format |= TextFormat::Right;
  canvas.DrawText(text, rect, format);
}
