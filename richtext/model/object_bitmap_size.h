#pragma once

#include <cstdint>

// The bitmap an object is drawn into for a caller that wants pixels (a metafile shown as a bitmap).
// Sizes come from the object's twips, which a document sets, so they are outside input: computed in
// 64 bits and kept within a side the system can always make.
constexpr int kMaxObjectBitmapSide = 16384;
constexpr int kObjectBitmapPixelsPerInch = 96;

struct TObjectBitmapSize {
  int Width = 1;
  int Height = 1;
};

// Twips at 96 pixels per inch, each side between 1 and kMaxObjectBitmapSide pixels.
TObjectBitmapSize ObjectBitmapSize(std::int64_t widthTW, std::int64_t heightTW);
