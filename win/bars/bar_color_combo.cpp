#include "win/bars/bar_color_combo.h"

#include <algorithm>

#include "win/bars/bar_menu.h"
#include "win/bitmap_dc.h"
#include "win/canvas.h"

namespace {

constexpr int SwatchWidth = 48;
constexpr int SwatchHeight = 13;

// The colour framed in black, so white shows against the menu too. The bitmap is free of any
// context when it is answered: a menu draws its pictures through a context of its own.
TGdiBitmap MakeSwatch(TColor color) {
  const HDC screen = GetDC(nullptr);
  TGdiBitmap swatch(CreateCompatibleBitmap(screen, SwatchWidth, SwatchHeight));
  ReleaseDC(nullptr, screen);
  const TBitmapDC drawing(swatch.Get());
  const TGdiBrush frame(CreateSolidBrush(ColorToRGB(clBlack)));
  const TGdiBrush fill(CreateSolidBrush(ColorToRGB(color)));
  const RECT outer{0, 0, SwatchWidth, SwatchHeight};
  const RECT inner{1, 1, SwatchWidth - 1, SwatchHeight - 1};
  FillRect(drawing.Get(), &outer, frame.Get());
  FillRect(drawing.Get(), &inner, fill.Get());
  return swatch;
}

}  // namespace

const std::array<TColor, 16> TBarColorCombo::Palette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

TBarColorCombo::TBarColorCombo(TBarManager& manager) : TBarItem(manager) {}

TBarColorCombo::~TBarColorCombo() = default;

void TBarColorCombo::SetColor(TColor value) {
  if (value == Color_) return;
  Color_ = value;
  if (OnChange) OnChange(this);
}

void TBarColorCombo::Choose(TColor value) {
  if (!Enabled) return;
  SetColor(value);
  if (OnCloseUp) OnCloseUp(this);
}

void TBarColorCombo::AddToMenu(TBarMenu& menu, HMENU parent) {
  // The menu these pictures were made for has gone by the time another one is built.
  Swatches_.clear();
  if (!AutoColorText.empty())
    menu.AddCommand(parent, AutoColorText, Enabled, Color_ == AutoColor, [this] { Choose(AutoColor); });
  for (TColor color : Palette) AddEntry(menu, parent, color);
  const bool automatic = !AutoColorText.empty() && Color_ == AutoColor;
  if (!automatic && std::find(Palette.begin(), Palette.end(), Color_) == Palette.end())
    AddEntry(menu, parent, Color_, CustomColorText);
}

void TBarColorCombo::AddEntry(TBarMenu& menu, HMENU parent, TColor color, const std::string& text) {
  TGdiBitmap swatch = MakeSwatch(color);
  menu.AddPictureCommand(
      parent, swatch.Get(), Enabled, color == Color_, [this, color] { Choose(color); }, text);
  Swatches_.push_back(std::move(swatch));
}
