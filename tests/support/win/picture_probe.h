#pragma once

#include <memory>

#include "win/bitmap.h"
#include "win/metafile.h"

// Pictures the picture, clipboard and printer tests draw and read back pixel by pixel.
namespace wintest {

// A metafile of `width` x `height` units: white, its left half red.
void RecordHalfRed(TMetafile& metafile, int width, int height);
// The graphic drawn stretched over a white bitmap of the given size.
std::unique_ptr<TBitmap> Rendered(TGraphic& graphic, int width, int height);
COLORREF PixelOf(TBitmap& bitmap, int x, int y);

}  // namespace wintest
