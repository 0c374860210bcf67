#include "richtext/editor/tool_bar_layout.h"

#include <gtest/gtest.h>

namespace {

using K = TToolItemKind;

TToolLayoutItem List(int width) {
  return {K::List, width, 21, 0, false};
}
// A 20-pixel button of the tool bar's own in `group` (a group code), like the tool bar makes them.
TToolLayoutItem Button(int group, int position) {
  return {K::Button, 20, 20, group + position, true};
}
TToolLayoutItem Other(int width, int groupIndex, bool speedButton) {
  return {K::Other, width, 20, groupIndex, speedButton};
}

// Three character buttons and two alignment buttons, as a narrow tool bar shows them. The bevel
// (1, outer) leaves a margin of 4; buttons of one group stand 2 apart, groups 4 (WidthBetweenGroups).
TEST(ToolBarLayoutTest, RowsWrapAndGroupsStayTogether) {
  const std::vector<TToolLayoutItem> buttons = {Button(256, 1), Button(256, 2), Button(256, 3),
                                                Button(512, 0), Button(512, 0)};
  std::vector<TToolLayoutItem> withList = {List(50)};
  withList.insert(withList.end(), buttons.begin(), buttons.end());
  struct TCase {
    const char* Name;
    std::vector<TToolLayoutItem> Items;
    TToolLayoutFrame Frame;
    std::vector<TPoint> Positions;
    int Height;
  };
  for (const TCase& c : {
           TCase{
               "one row", buttons, {300, 1, true, 4, true}, {{6, 3}, {28, 3}, {50, 3}, {74, 3}, {96, 3}}, 28},
           TCase{"the second group moves whole to the next row",
                 buttons,
                 {121, 1, true, 4, true},
                 {{6, 3}, {28, 3}, {50, 3}, {6, 27}, {28, 27}},
                 52},
           TCase{"without keeping groups together only the last button wraps",
                 buttons,
                 {121, 1, true, 4, false},
                 {{6, 3}, {28, 3}, {50, 3}, {74, 3}, {6, 27}},
                 52},
           TCase{"no outer bevel: a margin of 3",
                 buttons,
                 {300, 1, false, 4, true},
                 {{5, 2}, {27, 2}, {49, 2}, {73, 2}, {95, 2}},
                 26},
           TCase{"wider group gaps",
                 buttons,
                 {300, 1, true, 10, true},
                 {{6, 3}, {28, 3}, {50, 3}, {80, 3}, {102, 3}},
                 28},
           TCase{"lists come first, buttons after a group gap",
                 withList,
                 {300, 1, true, 4, true},
                 {{6, 4}, {60, 3}, {82, 3}, {104, 3}, {128, 3}, {150, 3}},
                 29},
           TCase{"a group too long for a row wraps inside itself once moved",
                 {Button(256, 1), Button(512, 0), Button(512, 0), Button(512, 0)},
                 {75, 1, true, 4, true},
                 {{6, 3}, {6, 27}, {28, 27}, {6, 51}},
                 76},
           TCase{"other children: speed buttons by group, other controls as new groups",
                 {Button(256, 1), Other(20, 257, true), Other(30, 0, false)},
                 {300, 1, true, 4, true},
                 {{6, 3}, {28, 4}, {52, 4}},
                 28},
       }) {
    const TToolLayout layout = LayOutToolControls(c.Items, c.Frame);
    EXPECT_EQ(layout.Positions, c.Positions) << c.Name;
    EXPECT_EQ(layout.Height, c.Height) << c.Name;
  }
}

TEST(ToolBarLayoutTest, ARowHoldsAtLeastOneControlHoweverNarrow) {
  const std::vector<TToolLayoutItem> items = {List(80), Button(256, 1)};
  const TToolLayout layout = LayOutToolControls(items, {10, 1, true, 4, true});
  EXPECT_EQ(layout.Positions, (std::vector<TPoint>{{6, 4}, {6, 28}}));
  EXPECT_EQ(layout.Height, 53);
}

}  // namespace
