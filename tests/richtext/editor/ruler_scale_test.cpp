#include <gtest/gtest.h>

#include <vector>

#include "richtext/editor/ruler_scale.h"

namespace {

TEST(RulerScaleTest, UnitAndSnapStepsPerResolution) {
  struct TCase {
    int Resolution;
    TWPRulerUnit Unit;
    int UnitPixels;
    int Snap;
  };
  for (const TCase& c : {
           TCase{96, wrCentimeter, 38, 9},
           TCase{96, wrInch, 96, 24},
           TCase{120, wrCentimeter, 47, 12},
           TCase{10, wrInch, 10, 2},  // 2.5 rounds to the even 2
           TCase{3, wrCentimeter, 1, 0},
           TCase{0, wrInch, 0, 0},
           TCase{-96, wrCentimeter, 0, 0},
       }) {
    EXPECT_EQ(ScaleUnitPixels(c.Resolution, c.Unit), c.UnitPixels) << c.Resolution;
    EXPECT_EQ(SnapInterval(c.Resolution, c.Unit), c.Snap) << c.Resolution;
  }
}

std::vector<int> Positions(const std::vector<TScaleMark>& marks) {
  std::vector<int> at;
  for (const TScaleMark& mark : marks) at.push_back(mark.At);
  return at;
}

TEST(RulerScaleTest, MarksBetweenTheEndsOnBothSidesOfTheOrigin) {
  const std::vector<TScaleMark> marks = ScaleMarks(10, 8, 1, 30, false);
  EXPECT_EQ(Positions(marks), (std::vector<int>{4, 6, 8, 12, 14, 16, 20, 22, 24, 28}));
  EXPECT_EQ(marks[1].HalfLength, 2);
  EXPECT_EQ(marks[2].HalfLength, 1);
  EXPECT_EQ(Positions(ScaleMarks(10, 8, 1, 30, true)),
            (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}));
}

TEST(RulerScaleTest, AStepBelowTwoPixelsDrawsNothing) {
  for (int unit : {1, 0, -38}) {
    EXPECT_TRUE(ScaleMarks(4, unit, 0, 30000, true).empty()) << unit;
    EXPECT_TRUE(ScaleNumbers(4, unit, 0, 30000).empty()) << unit;
  }
  // The smallest step drawn, on a ruler scrolled far away, visits only the marks in view.
  EXPECT_EQ(ScaleMarks(-30000, 2, 0, 700, true).size(), 699u);
}

TEST(RulerScaleTest, NumbersCountAwayFromTheOrigin) {
  std::vector<std::pair<int, int>> numbers;
  for (const TScaleNumber& n : ScaleNumbers(50, 38, 0, 200)) numbers.emplace_back(n.At, n.Number);
  EXPECT_EQ(numbers,
            (std::vector<std::pair<int, int>>{{-26, 2}, {12, 1}, {50, 0}, {88, 1}, {126, 2}, {164, 3}}));
}

}  // namespace
