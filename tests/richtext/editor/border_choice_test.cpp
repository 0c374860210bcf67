#include <gtest/gtest.h>

#include <cstdint>

#include "richtext/editing/paragraph_changes.h"
#include "richtext/editor/border_choice.h"

namespace {

// The record as the editing layer writes it for a choice.
TParBorder Written(const TBorderChoice& choice, bool extended) {
  TParagraph par;
  ChangeBorders(par, static_cast<std::uint16_t>(BorderFlagsOf(choice) | kBorderSet), choice.Width,
                choice.Colors, choice.Distance, extended);
  return par.Border;
}

TEST(BorderChoiceTest, ARecordWithoutBordersReadsAsNoneAtAll) {
  EXPECT_EQ(ReadBorderChoice(TParBorder{}, false), TBorderChoice{});
  TParBorder stale{kBorderTop | kBorderLeft, {40, 0x3C, 0x75, 0, 0, 3}};
  EXPECT_EQ(ReadBorderChoice(stale, false), TBorderChoice{});
}

TEST(BorderChoiceTest, WhatTheDialogWritesItReadsBackInBothColourLayouts) {
  struct TCase {
    const char* Name;
    TBorderChoice Choice;
    bool Extended;
  };
  for (const TCase& c : {
           TCase{"top and left, three-quarter point",
                 {.Top = true, .Left = true, .Width = 15, .Colors = {1, 0, 2, 0}},
                 false},
           TCase{"box, double, spaced",
                 {.Box = true, .Double = true, .Width = 60, .Distance = 80, .Colors = {12, 3, 5, 7}},
                 false},
           TCase{"dotted bottom and right",
                 {.Right = true, .Bottom = true, .Dotted = true, .Width = 20},
                 false},
           TCase{"all sides, large indexes",
                 {.Top = true,
                 .Left = true,
                 .Right = true,
                 .Bottom = true,
                 .Width = 255,
                 .Distance = 5100,
                 .Colors = {200, 17, 31, 4}},
                 true},
       }) {
    EXPECT_EQ(ReadBorderChoice(Written(c.Choice, c.Extended), c.Extended), c.Choice) << c.Name;
  }
}

TEST(BorderChoiceTest, SmallIndexesShareAByteLeftAndRightThenTopAndBottom) {
  const TParBorder border =
      Written({.Left = true, .Right = true, .Width = 20, .Colors = {12, 3, 5, 7}}, false);
  EXPECT_EQ(border.Data[kBorderColorByte], 0x3C);
  EXPECT_EQ(border.Data[kBorderColorByte + 1], 0x75);
}

TEST(BorderChoiceTest, FlagsFollowTheControls) {
  struct TCase {
    TBorderChoice Choice;
    std::uint16_t Flags;
  };
  for (const TCase& c : {
           TCase{{}, 0},
           TCase{{.Width = 40, .Distance = 60}, 0},  // a width alone draws nothing
           TCase{{.Top = true, .Left = true}, kBorderTop | kBorderLeft},
           TCase{{.Right = true, .Bottom = true}, kBorderRight | kBorderBottom},
           TCase{{.Box = true, .Double = true, .Dotted = true},
                 kBorderAllSides | kBorderDouble | kBorderDotted},
       })
    EXPECT_EQ(BorderFlagsOf(c.Choice), c.Flags);
}

TEST(BorderChoiceTest, ValuesAreKeptWithinWhatTheRecordHolds) {
  struct TCase {
    const char* Name;
    TBorderChoice Choice;
    bool Extended;
    TBorderChoice Expected;
  };
  for (const TCase& c : {
           TCase{"a dotted line is at most one point",
                 {.Dotted = true, .Width = 60},
                 false,
                 {.Dotted = true, .Width = 20}},
           TCase{"width within a byte", {.Width = 300}, true, {.Width = 255}},
           TCase{"negative width", {.Width = -5}, true, {}},
           TCase{"distance in whole points", {.Distance = 30}, true, {.Distance = 20}},
           TCase{"distance within a byte of points", {.Distance = 6000}, true, {.Distance = 5100}},
           TCase{"small colour table", {.Colors = {16, -1, 15, 200}}, false, {.Colors = {15, 0, 15, 15}}},
           TCase{"large colour table", {.Colors = {16, -1, 255, 300}}, true, {.Colors = {16, 0, 255, 255}}},
       })
    EXPECT_EQ(Storable(c.Choice, c.Extended), c.Expected) << c.Name;
}

}  // namespace
