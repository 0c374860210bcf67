// glyph_painter: draws the editor tool bar's glyphs and writes them as a compiled resource file.
//
//   glyph_painter OUTPUT.res
#include <cstdio>
#include <vector>

#include "base/exception.h"
#include "base/safe_save.h"
#include "tools/glyph_painter/bitmap_resources.h"
#include "tools/glyph_painter/toolbar_glyphs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: glyph_painter OUTPUT.res\n");
    return 2;
  }
  std::vector<TBitmapResource> resources;
  for (const TNamedGlyph& glyph : ToolbarGlyphs()) {
    TBitmapResource resource{std::string(glyph.Name), {}};
    glyph.Draw(resource.Picture);
    resources.push_back(std::move(resource));
  }
  try {
    SafeSaveFile(argv[1], BitmapResourceFile(resources).View());
  } catch (const Exception& error) {
    std::fprintf(stderr, "glyph_painter: %s\n", error.what());
    return 1;
  }
  return 0;
}
