#include "richtext/editor/win/wp_speed_button.h"

#include "win/canvas.h"
#include "win/code_module.h"

TWPSpeedButton::TWPSpeedButton(TComponent* owner) : TSpeedButton(owner) {
  Glyph_.SetTransparent(true);
}

bool TWPSpeedButton::LoadGlyph(const std::string& resourceName) {
  // The glyphs are linked into the module with this code, the spell library's DLL among them.
  const bool loaded = Glyph_.LoadFromResourceName(CodeModule(), resourceName);
  if (!loaded) ClearGlyph();
  Glyph_.SetTransparent(true);
  Invalidate();
  return loaded;
}

void TWPSpeedButton::ClearGlyph() {
  Glyph_.SetSize(0, 0);
  Invalidate();
}

void TWPSpeedButton::Paint(TCustomCanvas& canvas) {
  TSpeedButton::Paint(canvas);
  auto* screen = dynamic_cast<TCanvas*>(&canvas);
  if (Glyph_.Empty() || screen == nullptr) return;
  const int glyphWidth = Glyph_.Width() > Glyph_.Height() ? Glyph_.Width() / 2 : Glyph_.Width();
  const int shift = Down() ? 1 : 0;
  PaintGlyph(*screen, (Width() - glyphWidth) / 2 + shift, (Height() - Glyph_.Height()) / 2 + shift);
}

void TWPSpeedButton::PaintGlyph(TCanvas& canvas, int x, int y) {
  const bool twoLooks = Glyph_.Width() > Glyph_.Height();
  const int width = twoLooks ? Glyph_.Width() / 2 : Glyph_.Width();
  const int height = Glyph_.Height();
  const COLORREF key = ColorToRGB(Glyph_.TransparentColor());
  if (Enabled() || twoLooks) {
    const int from = Enabled() ? 0 : width;
    TransparentBlt(canvas.Handle(), x, y, width, height, Glyph_.Canvas().Handle(), from, 0, width, height,
                   key);
    return;
  }
  // The usual disabled look: the shape embossed, a highlight under a shadow.
  PaintGlyphShape(canvas, x + 1, y + 1, clBtnHighlight);
  PaintGlyphShape(canvas, x, y, clBtnShadow);
}

void TWPSpeedButton::PaintGlyphShape(TCanvas& canvas, int x, int y, TColor color) {
  HDC source = Glyph_.Canvas().Handle();
  const COLORREF key = ColorToRGB(Glyph_.TransparentColor());
  const COLORREF ink = ColorToRGB(color);
  for (int row = 0; row < Glyph_.Height(); ++row)
    for (int column = 0; column < Glyph_.Width(); ++column)
      if (GetPixel(source, column, row) != key) SetPixel(canvas.Handle(), x + column, y + row, ink);
}
