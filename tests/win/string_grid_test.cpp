#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/win/mouse.h"
#include "tests/support/win/win_test_support.h"
#include "win/form.h"
#include "win/string_grid.h"

namespace {

// A character table: every cell one character, no headings.
class StringGridTest : public ::testing::Test {
 protected:
  StringGridTest() {
    Grid->SetParent(&Form);
    Grid->SetBounds(8, 8, 32 * 17, 7 * 18);
    Grid->SetColCount(32);
    Grid->SetRowCount(7);
    Grid->SetFixedCols(0);
    Grid->SetFixedRows(0);
    Grid->SetDefaultColWidth(16);
    Grid->SetDefaultRowHeight(17);
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 32; ++col)
        Grid->SetCells(col, row, std::string(1, static_cast<char>(32 + 32 * row + col)));
    Grid->OnClick = [this](TObject*) { Log.push_back(Grid->Cells(Grid->Col(), Grid->Row())); };
    Grid->OnDblClick = [this](TObject*) { Log.push_back("double"); };
  }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TStringGrid* Grid = new TStringGrid(&Form);
  std::vector<std::string> Log;
};

TEST_F(StringGridTest, MouseAndKeysMoveTheCurrentCellWithinTheGrid) {
  Form.Show();
  EXPECT_EQ(Grid->Col(), 0) << "without headings the first cell is current";
  const TRect cell = Grid->CellRect(1, 2);  // code 32 + 64 + 1 = 'a'
  EXPECT_EQ(cell.Left, 17);
  EXPECT_EQ(cell.Top, 36);
  mouse::ClickAt(*Grid, cell.Left + 3, cell.Top + 3);
  EXPECT_TRUE(Grid->Focused());
  for (WORD key : {VK_RIGHT, VK_DOWN, VK_END, VK_RIGHT}) wintest::PressKey({key});
  wintest::PressKey({VK_HOME});
  mouse::DoubleClickAt(*Grid, 5, 5);
  EXPECT_EQ(Log, (std::vector<std::string>{"a", "b", "\x82", "\x9f", "\x80", " ", "double"}));
  int col = -1;
  int row = -1;
  EXPECT_TRUE(Grid->MouseToCell(32 * 17 - 1, 7 * 18 - 1, col, row));
  EXPECT_EQ(col, 31);
  EXPECT_EQ(row, 6);
  EXPECT_EQ(Grid->Cells(col, row), "\xff");
}

TEST_F(StringGridTest, CellsOutsideTheGridAndHeadingsAreRefused) {
  Grid->SetFixedRows(1);
  Grid->SetFixedCols(1);
  EXPECT_EQ(Grid->Col(), 1) << "the current cell leaves the headings";
  EXPECT_EQ(Grid->Row(), 1);
  Grid->SetCol(0);
  Grid->SetRow(99);
  EXPECT_EQ(Grid->Col(), 1);
  EXPECT_EQ(Grid->Row(), 1);
  EXPECT_EQ(Grid->Cells(40, 0), "");
  EXPECT_THROW(Grid->SetCells(0, 7, "x"), EListError);
  Grid->SetRowCount(2);
  EXPECT_EQ(Grid->Cells(31, 1), "\x5f") << "cells that remain keep their text";
  EXPECT_EQ(Grid->Cells(0, 6), "");
  EXPECT_THROW(Grid->SetColCount(1 << 20), EListError);
  EXPECT_TRUE(Log.empty());
}

}  // namespace
