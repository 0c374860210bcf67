#pragma once

#include <memory>

#include "base/win/windows_api.h"
#include "win/bitmap.h"
#include "win/metafile.h"

// Pictures the picture, clipboard and printer tests draw and read back pixel by pixel.
namespace wintest {

// The pure colours pictures are drawn in, as a screen or bitmap pixel reads back.
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kYellow = RGB(255, 255, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

// A metafile of `width` x `height` units: white, its left half red.
void RecordHalfRed(TMetafile& metafile, int width, int height);
// The graphic drawn stretched over a white bitmap of the given size.
std::unique_ptr<TBitmap> Rendered(TGraphic& graphic, int width, int height);
COLORREF PixelOf(TBitmap& bitmap, int x, int y);
// Whether any pixel of `rect` differs from white.
bool Inked(TBitmap& bitmap, const TRect& rect);

}  // namespace wintest
