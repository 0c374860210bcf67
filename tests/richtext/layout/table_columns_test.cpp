#include <algorithm>
#include <string>
#include <vector>

#include "richtext/model/par_object_table.h"
#include "tests/richtext/layout/layout_fixture.h"

namespace {

// Three rows of two cells on a text 510 pixels wide, so one share of 255 is 2 pixels. The first
// two rows split 100 : 155, the third 90 : 165.
class TableColumnsTest : public LayoutTest {
 protected:
  TableColumnsTest() {
    doc.Header.SetPageWidth(510 * kTwipsPerPixel);
    BuildDocument(doc, "<flags=3072>a/<flags=2560>b/<flags=3072>c/<flags=2560>d/<flags=3072>e/<flags=2560>f");
    const int left[] = {100, 100, 90};
    for (int row = 0; row < 3; ++row) {
      Share(row, 0, left[row], 0);
      Share(row, 1, 255 - left[row], left[row]);
    }
    doc.FormatAll();
  }
  void Share(int row, int cell, int width, int start) {
    TParObjectTable* t = GetTableObject(Par(2 * row + cell));
    t->Width = static_cast<std::uint8_t>(width);
    t->CellLeft = static_cast<std::uint8_t>(start);
  }
  std::vector<int> Widths() const {
    std::vector<int> widths;
    for (int n = 0; n < 6; ++n) widths.push_back(GetTableObject(Par(n))->Width);
    return widths;
  }
};

TEST_F(TableColumnsTest, ACellTakesWholeSharesFromItsRightNeighbour) {
  struct TCase {
    int Cell, Width;
    bool Column;
    int Change;
    std::vector<int> Widths;
  } cases[] = {
      {0, 220, false, 20, {110, 145, 100, 155, 90, 165}},
      {0, 180, false, -20, {90, 165, 100, 155, 90, 165}},
      {0, 199, false, 0, {100, 155, 100, 155, 90, 165}},  // half a share narrower: nothing
      {0, 201, false, 0, {100, 155, 100, 155, 90, 165}},  // less than a share wider: nothing
      {0, 510, false, 0, {100, 155, 100, 155, 90, 165}},  // the neighbour would have no share
      {1, 100, false, 0, {100, 155, 100, 155, 90, 165}},  // the last cell has no neighbour
      // The column stops at the row whose cell differs.
      {2, 220, true, 20, {110, 145, 110, 145, 90, 165}},
  };
  for (const TCase& c : cases) {
    for (int row = 0; row < 2; ++row) {
      Share(row, 0, 100, 0);
      Share(row, 1, 155, 100);
    }
    EXPECT_EQ(doc.SetColumnWidth(Par(c.Cell), c.Width, c.Column), c.Change) << c.Cell << " " << c.Width;
    EXPECT_EQ(Widths(), c.Widths) << c.Cell << " " << c.Width;
    EXPECT_EQ(GetTableObject(Par(1))->CellLeft, GetTableObject(Par(0))->Width);
  }
}

TEST_F(TableColumnsTest, AColumnChangesOnlyWhenItsOwnCellCan) {
  // The second row's cell cannot give its neighbour's last share away; the first row's could.
  Share(1, 0, 100, 0);
  Share(1, 1, 155, 100);
  EXPECT_EQ(doc.SetColumnWidth(Par(2), 510, true), 0);
  EXPECT_EQ(Widths(), (std::vector<int>{100, 155, 100, 155, 90, 165}));
}

TEST_F(TableColumnsTest, MarkingAColumnStopsAtTheRowWhoseCellDiffers) {
  doc.MarkColumn(Par(2));
  std::vector<bool> marked;
  for (int n = 0; n < 6; ++n) marked.push_back((Par(n)->Flags & parCellMarked) != 0);
  EXPECT_EQ(marked, (std::vector<bool>{true, false, true, false, false, false}));
  EXPECT_EQ(doc.MarkedCellCount, 2);
  EXPECT_EQ(doc.SelAnchor.Par, Par(0));
  EXPECT_EQ(doc.SelEnd.Par, Par(2));
}

TEST_F(TableColumnsTest, MarkingRowsMarksEveryCellOfThem) {
  doc.MarkColumn(Par(4));
  doc.MarkRows(Par(1), 2);
  std::vector<bool> marked;
  for (int n = 0; n < 6; ++n) marked.push_back((Par(n)->Flags & parCellMarked) != 0);
  EXPECT_EQ(marked, (std::vector<bool>{true, true, true, true, false, false})) << "earlier marks are cleared";
  EXPECT_EQ(doc.MarkedCellCount, 4);
  EXPECT_EQ(doc.SelAnchor.Par, Par(0));
  EXPECT_EQ(doc.SelAnchor.Pos, 0);
  EXPECT_EQ(doc.SelEnd.Par, Par(3));
  EXPECT_EQ(doc.SelEnd.Pos, 1) << "to the end of the last cell";
}

}  // namespace

// A row of two cells on a text 510 pixels wide whose table definition starts it 105 pixels in and
// leaves 150 on the right: its 255 shares are one pixel each.
class IndentedTableTest : public LayoutTest {
 protected:
  static constexpr int kTableLeft = 105;
  static constexpr int kTableRight = kTableLeft + 255;

  IndentedTableTest() {
    doc.Header.SetPageWidth(510 * kTwipsPerPixel);
    const std::int32_t key = AddTableDef(doc, "", 150 * kTwipsPerPixel, kTableLeft * kTwipsPerPixel, 0);
    const std::string cell = "cell,key=" + std::to_string(key);
    Format("<" + cell + ",next,w=100,l=0>a/<" + cell + ",prev,w=155,l=100>b/after");
  }
};

TEST_F(IndentedTableTest, CellsAreShownHitAndMeasuredWithinTheTablesWidth) {
  int left = 0, width = 0;
  doc.GetCellRange(Par(1), left, width);
  EXPECT_EQ(left, kTableLeft + 100);
  EXPECT_EQ(width, 155);
  EXPECT_EQ(doc.GetTextRight(Par(1), true), kTableRight);
  // Text outside the table keeps the whole width.
  doc.GetCellRange(Par(2), left, width);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(width, 510);

  doc.Invalidate();
  struct TCase {
    const char* Text;
    int CellLeft;
  } cases[] = {{"a", kTableLeft}, {"b", kTableLeft + 100}};
  for (const TCase& c : cases) {
    const auto painted = std::find_if(canvas.Placed.begin(), canvas.Placed.end(),
                                      [&](const auto& placed) { return placed.Text == c.Text; });
    ASSERT_NE(painted, canvas.Placed.end()) << c.Text;
    EXPECT_GT(painted->X, c.CellLeft) << c.Text;
    EXPECT_LT(painted->X, c.CellLeft + 2 * kCharWidth) << c.Text;
  }
  // A click in the indent left of the table finds the first cell, one inside the second cell the
  // second; the second cell's column ends at the table's right edge.
  EXPECT_EQ(doc.TextPlaceAt(kTableLeft - 50, 2).Par, Par(0));
  EXPECT_EQ(doc.TextPlaceAt(kTableLeft + 110, 2).Par, Par(1));
  EXPECT_EQ(doc.TextPlaceAt(kTableLeft + 98, 2).Par, Par(0));
}
