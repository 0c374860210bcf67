#include "richtext/editor/table_size_grid.h"

#include <gtest/gtest.h>

namespace {

// Cells of 13 pixels, the text height of "A" in the pop-up's font.
TEST(TableSizeGridTest, TheMouseSetsColumnsAndRowsToTheNearestCellEdge) {
  struct TCase {
    int X;
    int Y;
    int Columns;
    int Rows;
    const char* Status;
    bool CanConfirm;
  };
  for (const TCase& c : {
           TCase{5, 5, 1, 1, "1 X1", false},             // the top-left cell: a table needs two columns
           TCase{0, 0, 1, 1, "1 X1", false},             // never fewer than one column or row
           TCase{-40, -40, 1, 1, "1 X1", false},         // the captured mouse left of and above the grid
           TCase{36, 20, 3, 2, "3 X2", true},            // 36 + 6 = 42 -> 3 cells; 20 + 6 = 26 -> 2
           TCase{32, 19, 2, 1, "2 X1", true},            // just short of the half cell
           TCase{5000, 5000, 30, 255, "30 X255", true},  // as many as a table can hold
       }) {
    TTableSizeGrid grid(13);
    grid.SetFromPoint(c.X, c.Y);
    EXPECT_EQ(grid.Columns(), c.Columns) << c.X << "," << c.Y;
    EXPECT_EQ(grid.Rows(), c.Rows) << c.X << "," << c.Y;
    EXPECT_EQ(grid.StatusText(), c.Status);
    EXPECT_EQ(grid.CanConfirm(), c.CanConfirm);
  }
  TTableSizeGrid grid(13);
  EXPECT_TRUE(grid.SetFromPoint(36, 20));
  EXPECT_FALSE(grid.SetFromPoint(40, 24)) << "the same cell is no change";
  EXPECT_EQ(grid.ChosenArea(), (TRect{0, 0, 39, 26}));
}

TEST(TableSizeGridTest, ThePopupGrowsByACellUntilTheScreensEdge) {
  const TRect screen{0, 0, 800, 600};
  struct TCase {
    TPoint Mouse;
    TRect Form;
    TSize Growth;
  };
  for (const TCase& c : {
           TCase{{50, 20}, {100, 100, 249, 219}, {0, 0}},      // inside the 118 x 98 grid
           TCase{{124, 20}, {100, 100, 249, 219}, {15, 0}},    // 10 columns reach the grid's width
           TCase{{124, 100}, {100, 100, 249, 219}, {15, 15}},  // and 8 rows its height
           TCase{{124, 100}, {640, 470, 789, 589}, {0, 0}},    // a step more would pass the edge
           TCase{{124, 100}, {640, 100, 785, 219}, {15, 15}},  // a step reaches it exactly
       }) {
    TTableSizeGrid grid(13);
    grid.SetFromPoint(c.Mouse.X, c.Mouse.Y);
    EXPECT_EQ(grid.Growth(118, 98, c.Form, screen), c.Growth) << c.Mouse.X << "," << c.Mouse.Y;
  }
}

TEST(TableSizeGridTest, APopupNearTheScreensCornerStaysOnScreen) {
  const TRect screen{0, 0, 800, 600};
  const TSize size{149, 119};
  EXPECT_EQ(PlacePopupOnScreen({100, 50}, size, screen), (TPoint{100, 50}));
  EXPECT_EQ(PlacePopupOnScreen({780, 590}, size, screen), (TPoint{651, 481}));
  EXPECT_EQ(PlacePopupOnScreen({-20, -5}, size, screen), (TPoint{0, 0}));
}

}  // namespace
