#pragma once

#include <span>
#include <string>

#include "base/byte_writer.h"

#include "tools/glyph_painter/glyph_canvas.h"

// A compiled resource file (.res) of bitmap resources, the form the resource compiler turns into an
// object the programs link.
struct TBitmapResource {
  std::string Name;  // stored in capitals, as the system looks names up without regard to case
  TGlyphCanvas Picture;
};

// The whole file: the empty entry every resource file begins with, then one 24-bit bitmap each.
TByteWriter BitmapResourceFile(std::span<const TBitmapResource> resources);
