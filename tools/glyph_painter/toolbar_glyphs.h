#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "tools/glyph_painter/glyph_canvas.h"

// The editor tool bar's glyphs, one per bitmap name of its button table, and the pictures of the
// table-size pop-up's three buttons; all our own drawings.
struct TNamedGlyph {
  std::string_view Name;
  std::function<void(TGlyphCanvas&)> Draw;
};

std::span<const TNamedGlyph> ToolbarGlyphs();
