#include "richtext/model/object_bitmap_size.h"

#include <algorithm>

#include "richtext/model/twips.h"

namespace {

int PixelsOf(std::int64_t twips) {
  const std::int64_t pixels = twips / kTwipsPerInch * kObjectBitmapPixelsPerInch +
                              twips % kTwipsPerInch * kObjectBitmapPixelsPerInch / kTwipsPerInch;
  return static_cast<int>(std::clamp<std::int64_t>(pixels, 1, kMaxObjectBitmapSide));
}

}  // namespace

TObjectBitmapSize ObjectBitmapSize(std::int64_t widthTW, std::int64_t heightTW) {
  return {PixelsOf(widthTW), PixelsOf(heightTW)};
}
