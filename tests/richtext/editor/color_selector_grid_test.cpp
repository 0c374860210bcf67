#include "richtext/editor/color_selector_grid.h"

#include <gtest/gtest.h>

#include "richtext/editor/combo_box_style.h"

namespace {

namespace G = ColorSelectorGrid;

TEST(ColorSelectorGridTest, ThePointerSelectsTheCellUnderIt) {
  struct TCase {
    int X;
    int Y;
    std::optional<int> Selection;
  };
  for (const TCase& c : {
           TCase{2, 2, 0},  // the first colour's first pixel inside the edge
           TCase{16, 16, 0},
           TCase{17, 16, 1},           // one column on
           TCase{128, 32, 15},         // the last colour's last pixel
           TCase{17, 17, 9},           // the second row
           TCase{129, 5, G::kNoCell},  // the strip right of the grid is no colour of the next row
           TCase{130, 20, G::kNoCell},
           TCase{60, 33, G::kNoCell},  // the rows below the cells
           TCase{60, 34, G::kNoCell},
           TCase{1, 10, std::nullopt},  // outside: the selection stays
           TCase{10, 1, std::nullopt},
           TCase{131, 10, std::nullopt},
           TCase{10, 35, std::nullopt},
           TCase{-5, -5, std::nullopt},
       }) {
    EXPECT_EQ(G::SelectionAt(c.X, c.Y), c.Selection) << c.X << "," << c.Y;
  }
  EXPECT_EQ(G::CellRect(0), (TRect{1, 1, 17, 17}));
  EXPECT_EQ(G::CellRect(15), (TRect{113, 17, 129, 33}));
}

TEST(ColorSelectorGridTest, ReleasingOnACellChoosesItAnywhereElseCancels) {
  for (const int cell : {0, 7, 15}) EXPECT_EQ(G::ChoiceOnRelease(cell), cell);
  for (const int selection : {G::kNoCell, -1, 255}) {
    const int answer = G::ChoiceOnRelease(selection);
    EXPECT_EQ(answer, G::kNoChoice);
    EXPECT_GT(answer, 15) << "the callers' own test for no choice";
    EXPECT_GE(answer, 256) << "and no entry of a colour table either";
  }
}

TEST(ComboBoxStyleTest, StylesMakeTheirItemsAndSendTheirCodes) {
  struct TCase {
    TWPComboBoxStyle Style;
    std::size_t Items;
    const char* First;
    const char* Last;
    TWpSelNr Code;
  };
  for (const TCase& c : {
           TCase{cbsFontSize, 65, " 8", " 72", 2},
           TCase{cbsHtmlFontSize, 7, " 8", " 36", 2},
           TCase{cbsColor, 16, "0", "15", 3},
           TCase{cbsBKColor, 16, "0", "15", 4},
           TCase{cbsParColor, 16, "0", "15", 10},
           TCase{cbsParAlignment, 4, "Left", "Justified", 11},
           TCase{cbsStandard, 0, "", "", 0},
           TCase{cbsAnyFonts, 0, "", "", 1},
       }) {
    const std::vector<std::string> items = FixedComboItems(c.Style);
    ASSERT_EQ(items.size(), c.Items) << c.Style;
    if (!items.empty()) {
      EXPECT_EQ(items.front(), c.First);
      EXPECT_EQ(items.back(), c.Last);
    }
    EXPECT_EQ(ComboStyleTraits(c.Style).ChoiceCode, c.Code) << c.Style;
    EXPECT_EQ(ComboStyleTraits(c.Style).ShowCode, c.Code) << "a list follows what it sends";
  }
  EXPECT_EQ(ComboChoiceNumber(cbsParAlignment, "Right", 2), 2);
  EXPECT_EQ(ComboChoiceNumber(cbsColor, "12", 12), 12);
  EXPECT_EQ(ComboChoiceNumber(cbsBKColor, "none", 0), 0);
}

}  // namespace
