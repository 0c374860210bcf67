#include "win/imaging_codecs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/picture_fixture.h"

namespace {

// Scan lines of `height` rows of `width` copies of one pixel (RGB or RGBA), each after filter 0.
std::vector<std::uint8_t> Lines(std::uint32_t width, std::uint32_t height, std::vector<std::uint8_t> pixel) {
  std::vector<std::uint8_t> lines;
  for (std::uint32_t y = 0; y < height; ++y) {
    lines.push_back(0);
    for (std::uint32_t x = 0; x < width; ++x) lines.insert(lines.end(), pixel.begin(), pixel.end());
  }
  return lines;
}

struct TDecodeCase {
  const char* Name;
  std::vector<std::uint8_t> File;
  bool Decoded;
  int Width;
  std::vector<std::uint8_t> FirstPixel;  // blue, green, red, 0
};

TEST(ImagingCodecs, DecodePngFilesOverWhiteAndRefuseDamagedOrHugeOnes) {
  const std::vector<std::uint8_t> red = PngBytes(3, 2, 2, Lines(3, 2, {255, 0, 0}));
  const TDecodeCase cases[] = {
      {"opaque red", red, true, 3, {0, 0, 255, 0}},
      {"transparent black", PngBytes(1, 1, 6, Lines(1, 1, {0, 0, 0, 0})), true, 1, {255, 255, 255, 0}},
      {"half transparent blue",
       PngBytes(1, 1, 6, Lines(1, 1, {0, 0, 255, 128})),
       true,
       1,
       {255, 127, 127, 0}},
      {"cut inside its pixels", std::vector<std::uint8_t>(red.begin(), red.begin() + 45), false, 0, {}},
      {"claiming 20000 pixels a side", PngBytes(20000, 20000, 2, Lines(1, 1, {255, 0, 0})), false, 0, {}},
      {"no picture", {'h', 'e', 'l', 'l', 'o'}, false, 0, {}},
      {"empty", {}, false, 0, {}},
  };
  for (const TDecodeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDecodedPicture picture;
    ASSERT_EQ(DecodeWithImagingCodecs(c.File, picture), c.Decoded);
    EXPECT_EQ(picture.Width, c.Width);
    if (!c.Decoded) {
      EXPECT_TRUE(picture.Pixels.empty());
      continue;
    }
    ASSERT_EQ(picture.Pixels.size(), static_cast<std::size_t>(picture.Width) * picture.Height * 4);
    EXPECT_EQ(std::vector<std::uint8_t>(picture.Pixels.begin(), picture.Pixels.begin() + 4), c.FirstPixel);
  }
}

}  // namespace
