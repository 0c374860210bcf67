#include "richtext/editor/table_row_cells.h"

#include <gtest/gtest.h>

namespace {

TEST(TableRowCellsTest, CellsShareTheRowAndCarryTheirBorders) {
  struct TCase {
    int Columns;
    bool LastRow;
    std::vector<int> Widths;
    std::vector<std::uint32_t> Flags;
  };
  std::vector<int> forty(30, 8);
  std::fill(forty.begin(), forty.begin() + 15, 9);  // 255 = 30 x 8 + 15
  std::vector<std::uint32_t> fortyFlags(30, 21);
  fortyFlags.back() = 53;
  for (const TCase& c : {
           TCase{1, false, {255}, {53}},
           TCase{3, false, {85, 85, 85}, {21, 21, 53}},
           TCase{3, true, {85, 85, 85}, {29, 29, 61}},
           TCase{4, false, {64, 64, 64, 63}, {21, 21, 21, 53}},
           TCase{40, false, forty, fortyFlags},
           TCase{0, true, {}, {}},
           TCase{-3, true, {}, {}},
       }) {
    const std::vector<TParProps> cells = NewTableRowCells(c.Columns, false, c.LastRow, true, {}, {});
    std::vector<int> widths;
    std::vector<std::uint32_t> flags;
    for (const TParProps& cell : cells) {
      widths.push_back(cell.CellWidth);
      flags.push_back(cell.BorderFlags);
    }
    EXPECT_EQ(widths, c.Widths) << c.Columns;
    EXPECT_EQ(flags, c.Flags) << c.Columns;
  }
}

TEST(TableRowCellsTest, TheFirstRowTakesTheTextsAndAPlainTableNoBorders) {
  TAttr attr;
  attr.Size = 14;
  const std::vector<std::string> texts = {"Name", "Size"};
  const std::vector<TParProps> first = NewTableRowCells(3, true, false, false, attr, texts);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].Text, "Name");
  EXPECT_EQ(first[1].Text, "Size");
  EXPECT_EQ(first[2].Text, "");
  for (const TParProps& cell : first) {
    EXPECT_EQ(cell.BorderFlags, 0u);
    EXPECT_EQ(cell.Attr.Size, 14);
  }
  EXPECT_EQ(NewTableRowCells(3, false, true, false, attr, texts)[0].Text, "") << "only the first row";
}

}  // namespace
