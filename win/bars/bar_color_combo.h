#pragma once

#include <array>
#include <vector>

#include "base/color.h"
#include "win/bars/bar_item.h"
#include "win/gdi_object.h"

// A colour list of the bar manager, shown in menus (a button's drop-down, as a rule): one picture
// entry per colour of the palette with the current colour checked, and a current colour outside the
// palette as one more checked entry. Choosing an entry sets the colour (OnChange when it differs)
// and then closes the list up (OnCloseUp, also when the same colour was chosen again).
class TBarColorCombo : public TBarItem {
 public:
  // Black, maroon, green, olive, navy, purple, teal, grey, silver, red, lime, yellow, blue,
  // fuchsia, aqua and white.
  static const std::array<TColor, 16> Palette;

  explicit TBarColorCombo(TBarManager& manager);
  ~TBarColorCombo() override;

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
  void AddEntry(TBarMenu& menu, HMENU parent, TColor color);

  TColor Color_ = 0;
  // The entries' pictures, alive while the menu that shows them is.
  std::vector<TGdiBitmap> Swatches_;
};
