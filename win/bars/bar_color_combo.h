#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/color.h"
#include "win/bars/bar_item.h"
#include "win/gdi_object.h"

// A colour list of the bar manager, shown in menus (a button's drop-down, as a rule): with an
// AutoColorText, first an entry of that text for AutoColor; then one picture entry per colour of the
// palette, with the current colour checked, and a current colour outside the palette as one more
// checked entry, named by CustomColorText. Choosing an entry sets the colour (OnChange when it
// differs) and then closes the list up (OnCloseUp, also when the same colour was chosen again).
class TBarColorCombo : public TBarItem {
 public:
  // Black, maroon, green, olive, navy, purple, teal, grey, silver, red, lime, yellow, blue,
  // fuchsia, aqua and white.
  static const std::array<TColor, 16> Palette;

  explicit TBarColorCombo(TBarManager& manager);
  ~TBarColorCombo() override;

  // The entry for the automatic colour (none without a text), and the name of a colour the palette
  // lacks.
  std::string AutoColorText;
  TColor AutoColor = clNone;
  std::string CustomColorText;

  TColor Color() const { return Color_; }
  // A new colour fires OnChange; the same colour again fires nothing.
  void SetColor(TColor value);
  // Chooses the colour as the entry in a menu does.
  void Choose(TColor value);

  TNotifyEvent OnChange;
  TNotifyEvent OnCloseUp;

  void AddToMenu(TBarMenu& menu, HMENU parent) override;
  // The list stands in menus only.
  TControl* CreateControl(TWinControl*) override { return nullptr; }
  void ForgetControl() override {}

 private:
  void AddEntry(TBarMenu& menu, HMENU parent, TColor color, const std::string& text = {});

  TColor Color_ = 0;
  // The entries' pictures, alive while the menu that shows them is.
  std::vector<TGdiBitmap> Swatches_;
};
