#include "richtext/editor/win/new_tab_kind.h"

#include "richtext/editor/win/ruler_line.h"
#include "richtext/editor/win/wp_ruler.h"

namespace {}  // namespace

TNewTabkind::TNewTabkind(TWPRuler& ruler) : TGraphicControl(&ruler), Ruler_(ruler) {
  SetParentColor(false);
  SetBounds(0, 1, kSide, kSide);
  SetVisible(false);
  SetParent(&ruler);
}

void TNewTabkind::Click() {
  Ruler_.TabKind = static_cast<std::uint8_t>((Ruler_.TabKind + 1) % kKinds);
  Invalidate();
  TGraphicControl::Click();
}

void TNewTabkind::Paint(TCustomCanvas& canvas) {
  TRect box{1, 1, Width() - 1, Height() - 1};
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = clBtnFace;
  canvas.FillRect(box);
  Frame3D(canvas, box, clBtnShadow, clBtnShadow, 1);
  Frame3D(canvas, box, clWhite, clBtnShadow, 1);
  box.Inflate(-3, -3);
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 2;
  const int right = box.Right - 1;
  const int bottom = box.Bottom - 1;
  const int middle = (box.Left + right) / 2;
  switch (Ruler_.TabKind) {
    case 1:  // right
      RulerLine(canvas, right, box.Top, right, bottom);
      RulerLine(canvas, box.Left, bottom, right, bottom);
      break;
    case 2:  // centred
    case 3:  // decimal
      RulerLine(canvas, middle, box.Top + 2, middle, bottom);
      RulerLine(canvas, box.Left, bottom, right + 1, bottom);
      if (Ruler_.TabKind == 3) RulerLine(canvas, right, box.Top + 2, right, box.Top + 3);
      break;
    default:  // left
      RulerLine(canvas, box.Left, box.Top, box.Left, bottom);
      RulerLine(canvas, box.Left, bottom, right, bottom);
      break;
  }
  canvas.Pen.Width = 1;
}
