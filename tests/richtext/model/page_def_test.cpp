#include <gtest/gtest.h>

#include "richtext/model/page_def.h"
#include "richtext/model/wp_defs.h"

namespace {

TEST(PageDefTest, PaperLookupMatchesWithinTolerance) {
  struct Case {
    int width, height;
    int code, index;
  } cases[] = {
      {11906, 16781, 9, 5},   // 29.6 cm is taken as A4's 29.7 cm
      {11906, 16838, 9, 5},   // A4
      {12240, 15840, 1, 1},   // Letter
      {12269, 15811, 1, 1},   // 29 twips off each way still matches
      {12270, 15840, -1, 0},  // 30 twips off does not
      {16838, 23811, 8, 4},   // A3
      {5953, 8391, 70, 7},    // A6
      {15840, 12240, -1, 0},  // sizes compare in the order given
      {1000, 1000, -1, 0},
  };
  for (const Case& c : cases) {
    int index = -5;
    EXPECT_EQ(PageSizeFromDimensions(c.width, c.height, index), c.code) << c.width << "x" << c.height;
    EXPECT_EQ(index, c.index) << c.width << "x" << c.height;
  }
  int index = 0;
  EXPECT_EQ(PageSizeLookup(11906, 16838, index), 9);
}

TEST(PageDefTest, UnitConversionsRound) {
  EXPECT_EQ(CmToTwips(21.0), 11906);
  EXPECT_EQ(CmToTwips(29.7), 16838);
  EXPECT_EQ(CmToTwips(-1.0), -567);
  EXPECT_EQ(InchToTwips(8.5), 12240);
  EXPECT_EQ(InchToTwips(7.25), 10440);
  EXPECT_DOUBLE_EQ(TwipsToInch(2160), 1.5);
  EXPECT_NEAR(TwipsToCm(11906), 21.0, 0.001);
  EXPECT_EQ(PageDefWidthTwips(WPPageDefs[wp_Legal]), 12240);
  EXPECT_EQ(PageDefHeightTwips(WPPageDefs[wp_Legal]), 20160);
}

TEST(PageDefTest, IndexesPastTheTableMeanCustom) {
  EXPECT_EQ(PageSizeIndex(5), wp_DinA4);
  EXPECT_EQ(PageSizeIndex(8), wp_Custom);
  EXPECT_EQ(PageSizeIndex(-1), wp_Custom);
  EXPECT_EQ(PageSizeIndex(127), wp_Custom);
}

}  // namespace
