#include <gtest/gtest.h>

#include "richtext/editing/object_fit.h"

namespace {

TEST(ObjectFitTest, ObjectsShrinkToThePrintableAreaKeepingTheirShape) {
  struct Case {
    TTwipsSize Size;
    int UsableWidth, UsableHeight;
    TTwipsSize Expected;
  };
  const Case cases[] = {
      // A 2000 x 1000 pixel bitmap at 96 pixels per inch on a page 9000 twips wide.
      {{30000, 15000}, 9000, 13000, {9000, 4500}},
      {{3000, 20000}, 9000, 13000, {1950, 13000}},
      {{18000, 36000}, 9000, 13000, {6500, 13000}},
      {{500, 400}, 9000, 13000, {500, 400}},
      // Products beyond 32 bits.
      {{2000000000, 1500000000}, 9000, 13000, {9000, 6750}},
      // No usable area: the object keeps its size instead of collapsing.
      {{30000, 15000}, 0, 13000, {30000, 15000}},
      {{30000, 15000}, 9000, -200, {30000, 15000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitToPrintableArea(c.Size, c.UsableWidth, c.UsableHeight), c.Expected)
        << c.Size.Width << "x" << c.Size.Height << " in " << c.UsableWidth << "x" << c.UsableHeight;
  }
}

TEST(ObjectFitTest, CachedDeviceSizeStaysWithinSixteenBits) {
  struct Case {
    int Twips, Resolution;
    int Expected;
  };
  const Case cases[] = {
      {1440, 96, 96},       {9000, 96, 600},           {20, 96, 1}, {30000, 1440, 30000},
      {40000, 1440, 32767}, {2000000000, 1440, 32767}, {-5, 96, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CachedDeviceSize(c.Twips, c.Resolution), c.Expected) << c.Twips << " at " << c.Resolution;
  }
}

TEST(ObjectFitTest, MarginPixelsAreComputedInSixtyFourBits) {
  struct Case {
    int Margin, Ppi, Zoom;
    int Expected;
  };
  const Case cases[] = {
      {1440, 96, 100, 96},   {1440, 96, 50, 48}, {1000, 96, 33, 22}, {2000000000, 96, 400, 533333333},
      {-1440, 96, 100, -96}, {1440, 96, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MarginPixels(c.Margin, c.Ppi, c.Zoom), c.Expected) << c.Margin << " " << c.Ppi << " " << c.Zoom;
  }
}

}  // namespace
