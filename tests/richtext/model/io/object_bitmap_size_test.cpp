#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "richtext/model/object_bitmap_size.h"

namespace {

TEST(ObjectBitmapSizeTest, TwipsBecomeScreenPixelsWithinTheCap) {
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
  struct TCase {
    std::int64_t WidthTW;
    std::int64_t HeightTW;
    int Width;
    int Height;
  } const cases[] = {
      {1440, 720, 96, 48},
      {15, 14, 1, 1},  // below a pixel: still one pixel
      {0, -720, 1, 1},
      {1440LL * 16384 / 96, 1440LL * 16385 / 96, 16384, 16384},
      {kHuge, std::numeric_limits<std::int64_t>::min(), 16384, 1},
      {std::numeric_limits<int>::max(), 1440, 16384, 96},
  };
  for (const TCase& c : cases) {
    const TObjectBitmapSize size = ObjectBitmapSize(c.WidthTW, c.HeightTW);
    EXPECT_EQ(size.Width, c.Width) << c.WidthTW;
    EXPECT_EQ(size.Height, c.Height) << c.HeightTW;
  }
}

}  // namespace
