#include "win/group_box.h"

TGroupBox::TGroupBox(TComponent* owner) : TCustomControl(owner) {
  FallbackClassName_ = "TGroupBox";
  SetBounds(0, 0, 185, 105);
}

void TGroupBox::Paint(TCustomCanvas& canvas) {
  canvas.Font = Font();
  const int textHeight = canvas.TextHeight("0");
  TRect frame{0, textHeight / 2, Width(), Height()};
  TRect inner{frame.Left + 1, frame.Top + 1, frame.Right, frame.Bottom};
  // An etched line: shadow, with a highlight one pixel down and right.
  Frame3D(canvas, inner, clBtnHighlight, clBtnHighlight, 1);
  TRect outer{frame.Left, frame.Top, frame.Right - 1, frame.Bottom - 1};
  Frame3D(canvas, outer, clBtnShadow, clBtnShadow, 1);
  const std::string text = Caption();
  if (text.empty()) return;
  TRect textRect{8, 0, Width() - 8, textHeight};
  canvas.DrawText(text, textRect, TextFormat::SingleLine | TextFormat::CalcRect);
  canvas.Brush.Color = Color();
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(textRect);
  canvas.Brush.Style = bsClear;
  canvas.Font.SetColor(Enabled() ? Font().Color() : clGrayText);
  canvas.DrawText(text, textRect, TextFormat::SingleLine);
}

bool TGroupBox::DialogChar(char key) {
  if (!IsAccel(key, Caption()) || !CanFocus()) return false;
  SelectNext(nullptr, true, true);
  return true;
}
