#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/geometry.h"

class TCanvas;

// A picture decoded by the system's imaging codecs (WIC), which read PNG, JPEG, GIF and TIFF files
// among others: its first frame as rows of blue, green, red and a zero byte from the top, with
// transparent parts laid over white.
struct TDecodedPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  // Draws the picture stretched into the rectangle.
  void Draw(TCanvas& canvas, const TRect& rect) const;
};

// The largest picture decoded, whatever the file's header claims: a side of 16384 pixels and 64
// million pixels in all (256 MB decoded).
constexpr int kMaxDecodedSide = 16384;
constexpr std::uint64_t kMaxDecodedPixels = 64ull * 1024 * 1024;

// False when the codecs refuse the data, the picture is larger than the limits above or the system
// has no codecs; the picture is then left empty.
bool DecodeWithImagingCodecs(std::span<const std::uint8_t> bytes, TDecodedPicture& picture);
