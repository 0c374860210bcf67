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
