#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <tuple>

#include "base/font.h"
#include "win/gdi_object.h"

// Solid brushes and fonts shared by everything that paints, so painting a control or filling a
// rectangle does not make and delete a GDI object each time. Kept for the whole run.
class TGdiCache {
 public:
  // A program paints with few colours; past this many the brushes are made again as needed.
  static constexpr std::size_t MaxBrushes = 64;

  // A solid brush of the colour (an RGB value, see ColorToRGB). Valid until the next call: it is
  // for filling now, not for keeping.
  HBRUSH SolidBrush(COLORREF color);
  // A font object for the description. Valid for the whole run, so a window may keep using it.
  HFONT Font(const TFont& font);

  static TGdiCache& Instance();

 private:
  using TFontKey = std::tuple<std::string, int, TFontStyles, int>;

  std::map<COLORREF, TGdiBrush> Brushes_;
  std::map<TFontKey, TGdiFont> Fonts_;
};
