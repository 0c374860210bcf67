#include "common/dialog_placement.h"

#include <gtest/gtest.h>

namespace {

constexpr TScreenRect kMonitor{0, 0, 1000, 800};
constexpr TScreenRect kLeftMonitor{-1280, -200, 0, 824};
constexpr TFormSize kDialog{200, 100};

TEST(DialogPlacement, ClampKeepsTheFormOnItsMonitor) {
  struct TCase {
    const char* Name;
    TScreenRect Monitor;
    TFormSize Size;
    TScreenPoint At, Expected;
  };
  for (const TCase& c : {
           TCase{"Inside", kMonitor, kDialog, {300, 200}, {300, 200}},
           TCase{"LeftAndAbove", kMonitor, kDialog, {-50, -20}, {0, 0}},
           TCase{"RightAndBelow", kMonitor, kDialog, {900, 750}, {800, 700}},
           TCase{"WiderThanMonitor", kMonitor, {1200, 100}, {10, 10}, {-200, 10}},
           TCase{"TallerThanMonitor", kMonitor, {100, 900}, {10, 10}, {10, -100}},
           TCase{"SecondMonitorOnTheLeft", kLeftMonitor, kDialog, {-1300, -300}, {-1280, -200}},
           TCase{"SecondMonitorRightEdge", kLeftMonitor, kDialog, {-100, 0}, {-200, 0}},
       }) {
    EXPECT_EQ(ClampToMonitor(c.Monitor, c.Size, c.At.X, c.At.Y), c.Expected) << c.Name;
  }
}

TEST(DialogPlacement, PlaceBesideTheWord) {
  struct TCase {
    const char* Name;
    TScreenRect Word;
    bool AlignLeft, Below;
    TScreenPoint Expected;
  };
  const TScreenPoint from{40, 50};
  for (const TCase& c : {
           TCase{"BelowAndLeftAligned", {300, 200, 360, 220}, true, true, {300, 220}},
           TCase{"NoRoomBelowGoesAbove", {100, 750, 150, 770}, true, true, {100, 650}},
           TCase{"NoRoomRightMovesLeft", {900, 100, 950, 120}, true, true, {800, 120}},
           TCase{"OnlyBelowKeepsLeft", {300, 200, 360, 220}, false, true, {40, 220}},
           TCase{"OnlyAlignLeftKeepsTop", {300, 200, 360, 220}, true, false, {300, 50}},
           TCase{"NeitherKeepsThePlace", {300, 200, 360, 220}, false, false, {40, 50}},
           TCase{"NoRoomAboveEither", {100, 30, 150, 760}, true, true, {100, 0}},
       }) {
    EXPECT_EQ(PlaceNearRect(kMonitor, kDialog, from, c.Word, c.AlignLeft, c.Below), c.Expected) << c.Name;
  }
}

}  // namespace
