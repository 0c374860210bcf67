#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/memory_stream.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/model/io/notation_io.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"

namespace {

// Rows used below: two cells (128 + 127) and three cells of 85.
constexpr const char* kTwoByTwo =
    "<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>b/<cell,next,w=128,l=0>c/<cell,prev,w=127,l=128>d";

struct TCellCase {
  const char* Start;
  std::function<void(TWPRTFTextIo& doc)> Operation;
  const char* Expected;
};

void RunCellCases(std::initializer_list<TCellCase> cases) {
  for (const TCellCase& c : cases) {
    TWPRTFTextIo doc;
    // The operations on their own: the layout's repairs of rows are shown by a test of their own.
    doc.LayoutSuppressed = true;
    BuildDocument(doc, c.Start);
    ASSERT_EQ(CheckModelInvariants(doc), "") << "start " << c.Start;
    c.Operation(doc);
    EXPECT_EQ(DumpDocument(doc), c.Expected) << "from " << c.Start;
    EXPECT_EQ(CheckModelInvariants(doc), "") << "from " << c.Start;
  }
}

TParagraph* Par(TWPRTFTextIo& doc, int n) {
  return doc.ParagraphByIndex(n);
}

void MarkBlock(TWPRTFTextIo& doc, int from, int to) {
  ASSERT_TRUE(doc.MarkCellRange(Par(doc, from), Par(doc, to)));
}

TEST(TableCellsTest, SplittingHalvesTheShareAndMakesLoneParagraphsACell) {
  RunCellCases({
      {"<cell,w=255,l=0>a^b", [](TWPRTFTextIo& d) { d.SplitCells(); },
       "<cell,next,w=127,l=0>ab/<cell,prev,w=128,l=127>^"},
      {"<cell,w=1,l=254>^ab", [](TWPRTFTextIo& d) { d.SplitCells(); },
       "<cell,next,w=0,l=254>ab/<cell,prev,w=1,l=254>^"},
      // The new cell goes between the cell and the rest of its row.
      {"<cell,next,brd,w=128,l=0>^a/<cell,prev,w=127,l=128>b", [](TWPRTFTextIo& d) { d.SplitCells(); },
       "<cell,next,brd,w=64,l=0>a/<cell,prev,next,brd,w=64,l=64>^/<cell,prev,w=127,l=128>b"},
      {"x^y", [](TWPRTFTextIo& d) { d.SplitCells(); },
       "<cell,next,bf=65,w=127,l=0,key=1>xy/<cell,prev,bf=65,w=128,l=127,key=1>^"},
      {"<cell,w=255,l=0,span=2>a^b", [](TWPRTFTextIo& d) { SplitCell(d, d.FirstPar, true); },
       "<cell,next,w=127,l=0,span=1>/<cell,prev,w=128,l=127>a^b"},
      // A cell with rows merged into it from below (the span's high half) keeps them: a split takes a
      // cell only from those joined on its right.
      {"<cell,w=255,l=0,span=17>a^b", [](TWPRTFTextIo& d) { SplitCell(d, d.FirstPar, true); },
       "<cell,next,w=127,l=0,span=16>/<cell,prev,w=128,l=127>a^b"},
      {"<cell,w=255,l=0,span=16>a^b", [](TWPRTFTextIo& d) { SplitCell(d, d.FirstPar, true); },
       "<cell,next,w=127,l=0,span=16>/<cell,prev,w=128,l=127>a^b"},
      // Marked cells are split where they are and unmarked; the cursor stays.
      {kTwoByTwo,
       [](TWPRTFTextIo& d) {
         MarkBlock(d, 1, 3);
         d.SplitCells();
       },
       "<cell,next,w=128,l=0>^a/<cell,prev,next,w=63,l=128>b/<cell,prev,w=64,l=191>/"
       "<cell,next,w=128,l=0>c/<cell,prev,next,w=63,l=128>d/<cell,prev,w=64,l=191>"},
  });
}

TEST(TableCellsTest, CombiningJoinsTextsAndSharesOfMarkedNeighbours) {
  RunCellCases({
      {"<cell,next,w=85,l=0>^ab/<cell,prev,w=170,l=85>cd",
       [](TWPRTFTextIo& d) {
         MarkBlock(d, 0, 1);
         d.CombineCells();
       },
       "<cell,mark,w=255,l=0,span=1>^ab|cd"},
      // The rows merged into a cell from below stay; the count of joined cells stops at its most.
      {"<cell,next,w=85,l=0,span=16>^ab/<cell,prev,w=170,l=85>cd",
       [](TWPRTFTextIo& d) {
         MarkBlock(d, 0, 1);
         d.CombineCells();
       },
       "<cell,mark,w=255,l=0,span=17>^ab|cd"},
      {"<cell,next,w=85,l=0,span=31>^ab/<cell,prev,w=170,l=85>cd",
       [](TWPRTFTextIo& d) {
         MarkBlock(d, 0, 1);
         d.CombineCells();
       },
       "<cell,mark,w=255,l=0,span=31>^ab|cd"},
      // The row's last cell alone goes into the cell on its left.
      {"<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>^b", [](TWPRTFTextIo& d) { d.CombineCells(); },
       "<cell,w=255,l=0,span=1>^a|b"},
      // Its right border comes along; a lone cell only loses its border.
      {"<cell,next,bf=17,w=128,l=0>^a/<cell,prev,bf=33,w=127,l=128>b",
       [](TWPRTFTextIo& d) { d.CombineCells(); }, "<cell,bf=49,w=255,l=0,span=1>^a|b"},
      {"<cell,brd,w=255,l=0>^a", [](TWPRTFTextIo& d) { d.CombineCells(); }, "<cell,w=255,l=0>^a"},
      // Marked cells of different rows stay apart.
      {kTwoByTwo,
       [](TWPRTFTextIo& d) {
         MarkBlock(d, 0, 3);
         d.CombineCells();
       },
       "<cell,mark,w=255,l=0,span=1>^a|b/<cell,mark,w=255,l=0,span=1>c|d"},
  });
}

TEST(TableCellsTest, ARowLeftWithOneCellIsAPlainParagraphWithoutMarks) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "<cell,next,w=85,l=0>^ab/<cell,prev,w=170,l=85>cd");
  MarkBlock(doc, 0, 1);
  doc.CombineCells();
  EXPECT_EQ(DumpDocument(doc), "<w=255,l=0,span=1>^ab|cd");
  EXPECT_EQ(doc.MarkedCellCount, 0);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST(TableCellsTest, ALoneCellTheLayoutMakesAPlainParagraphLosesItsMarkWithTheCount) {
  TWPRTFTextIo doc;
  doc.LayoutSuppressed = true;
  BuildDocument(doc, "<cell,w=255,l=0>a/b");
  MarkBlock(doc, 0, 0);
  doc.LayoutSuppressed = false;
  doc.LayoutText(nullptr);
  EXPECT_EQ(DumpDocument(doc), "<w=255,l=0>^a/b");
  EXPECT_EQ(doc.MarkedCellCount, 0);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

// The document's lone empty cell, marked or not, is the paragraph a copy or a build fills. It ends a
// plain paragraph or a cell as a whole: no mark the count does not know, no cell flags outside a
// table, no cell record left from the cell it was.
TEST(TableCellsTest, ALoneCellFilledByACopyOrABuildIsAPlainParagraphOrACellAsAWhole) {
  TWPRTFTextIo plain;
  BuildDocument(plain, "p");
  TWPRTFTextIo cell;
  BuildDocument(cell, "<cell,w=200,l=0>q");
  struct TCase {
    const char* What;
    std::function<void(TWPRTFTextIo& doc)> Fill;
    const char* Expected;
  };
  const TCase cases[] = {
      {"copy of a plain paragraph", [&](TWPRTFTextIo& d) { d.AppendParagraphs(plain.FirstPar, nullptr); },
       "^p"},
      {"copy of a cell",
       [&](TWPRTFTextIo& d) {
         d.CopySource = &cell;
         d.AppendParagraphs(cell.FirstPar, nullptr);
       },
       "<cell,w=200,l=0>^q"},
      {"described paragraph",
       [](TWPRTFTextIo& d) {
         TParagraph* par = nullptr;
         TParProps described;
         described.Text = "p";
         d.AppendParagraph(par, described);
       },
       "^p"},
      {"described row",
       [](TWPRTFTextIo& d) {
         TParagraph* par = d.FirstPar;
         std::vector<TParProps> cells(1);
         cells[0].Text = "r";
         AppendTableRow(d, par, cells);
       },
       "<cell,w=255,l=0>^r"},
  };
  for (const TCase& c : cases) {
    for (const bool marked : {false, true}) {
      TWPRTFTextIo doc;
      doc.LayoutSuppressed = true;
      BuildDocument(doc, "<cell,w=255,l=0,span=3>");
      if (marked) MarkBlock(doc, 0, 0);
      c.Fill(doc);
      EXPECT_EQ(DumpDocument(doc), c.Expected) << c.What << (marked ? ", marked" : "");
      EXPECT_EQ(doc.MarkedCellCount, 0) << c.What;
      EXPECT_EQ(CheckModelInvariants(doc), "") << c.What << (marked ? ", marked" : "");
    }
  }
}

TEST(TableCellsTest, DeletingCellsEmptiesEveryMarkedCellBeforeMerging) {
  RunCellCases({
      // Two neighbours: neither keeps its text, the share goes to what remains.
      {"<cell,next,w=85,l=0>^a/<cell,prev,next,w=85,l=85>b/<cell,prev,w=85,l=170>c",
       [](TWPRTFTextIo& d) {
         MarkBlock(d, 0, 1);
         d.DeleteCells();
       },
       "<cell,next,w=170,l=0,span=1>^|/<cell,prev,w=85,l=170>c"},
      // The cursor's cell, the last of its row, goes into the cell before it.
      {"<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>^b", [](TWPRTFTextIo& d) { d.DeleteCells(); },
       "<cell,w=255,l=0,span=1>^a|"},
      // Cells that overlap, as a damaged file's row can: the merged cell still ends within the row.
      {"<cell,next,w=200,l=50>^a/<cell,prev,w=200,l=50>b", [](TWPRTFTextIo& d) { d.DeleteCells(); },
       "<cell,w=205,l=50,span=1>^|b"},
  });
}

TEST(TableCellsTest, ClearingMarkedCellsEmptiesThemAndClearsMarksWithTheCount) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "<cell,next,w=128,l=0>{PH:ab}/<cell,prev,w=127,l=128>^cd");
  doc.FirstPar->EndAttr.Style = afsHyperLink | afsBold;
  doc.MarkCellRange(Par(doc, 0), Par(doc, 0));
  EXPECT_EQ(doc.MarkedCellCount, 1);
  doc.ClearMarkedCells();
  EXPECT_EQ(DumpDocument(doc), "<cell,next,w=128,l=0>/<cell,prev,w=127,l=128>^cd");
  EXPECT_EQ(doc.FirstPar->EndAttr.Style, afsBold);
  EXPECT_EQ(doc.FirstPar->FirstLine->Attrs[0].Style & (afsProtected | afsHidden), 0u);
  EXPECT_EQ(CheckModelInvariants(doc), "");
  // No marks are left for a later operation to act on.
  doc.SplitCells();
  EXPECT_EQ(DumpDocument(doc), "<cell,next,w=128,l=0>/<cell,prev,next,w=63,l=128>cd/<cell,prev,w=64,l=191>^");
}

TEST(TableCellsTest, MarkingTakesEveryCellWithinTheHorizontalRange) {
  struct TCase {
    const char* Doc;
    int From, To;
    bool Marked;
    const char* Expected;  // the marked paragraphs
  } cases[] = {
      // Three cells over two: the range of cell 0 of each row (0..128) covers a and d.
      {"<cell,next,w=85,l=0>a/<cell,prev,next,w=85,l=85>b/<cell,prev,w=85,l=170>c/"
       "<cell,next,w=128,l=0>d/<cell,prev,w=127,l=128>e",
       3, 0, true, "ad"},
      {"<cell,next,w=85,l=0>a/<cell,prev,next,w=85,l=85>b/<cell,prev,w=85,l=170>c/"
       "<cell,next,w=85,l=0>d/<cell,prev,next,w=85,l=85>e/<cell,prev,w=85,l=170>f",
       1, 5, true, "bcef"},
      {"<cell,w=255,l=0>a/x/<cell,w=255,l=0>b", 0, 2, false, ""},  // two tables
      {"<cell,w=255,l=0>a/x", 0, 1, false, ""},                    // not a cell
  };
  for (const TCase& c : cases) {
    TWPRTFTextIo doc;
    BuildDocument(doc, c.Doc);
    EXPECT_EQ(doc.MarkCellRange(Par(doc, c.From), Par(doc, c.To)), c.Marked) << c.Doc;
    std::string marked;
    for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
      if (par->Flags & parCellMarked) marked += par->FirstLine->Text[0];
    EXPECT_EQ(marked, c.Expected) << c.Doc;
    EXPECT_EQ(CheckModelInvariants(doc), "") << c.Doc;
  }
}

TEST(TableCellsTest, BordersOfMarkedBlocksAndOfParagraphs) {
  auto marked = [](int l, int t, int r, int b, int i) {
    return [=](TWPRTFTextIo& d) {
      MarkBlock(d, 0, 3);
      d.SetCellBorders(l, t, r, b, i);
      d.UnmarkCells();
    };
  };
  RunCellCases({
      // Inner lines only: the lower row's top lines and the right column's left lines.
      {kTwoByTwo, marked(0, 0, 0, 0, 1),
       "<cell,next,w=128,l=0>^a/<cell,prev,bf=17,w=127,l=128>b/<cell,next,bf=5,w=128,l=0>c/"
       "<cell,prev,bf=21,w=127,l=128>d"},
      // A box around the block.
      {kTwoByTwo, marked(1, 1, 1, 1, 0),
       "<cell,next,bf=21,w=128,l=0>^a/<cell,prev,bf=37,w=127,l=128>b/<cell,next,bf=25,w=128,l=0>c/"
       "<cell,prev,bf=41,w=127,l=128>d"},
      // Everything off: only the last marked cell of each row keeps its border flag.
      {"<cell,next,bf=61,w=128,l=0>a/<cell,prev,bf=125,w=127,l=128>b/<cell,next,bf=61,w=128,l=0>c/"
       "<cell,prev,bf=61,w=127,l=128>d",
       marked(2, 2, 2, 2, 2),
       "<cell,next,w=128,l=0>^a/<cell,prev,brd,w=127,l=128>b/<cell,next,w=128,l=0>c/"
       "<cell,prev,brd,w=127,l=128>d"},
      // The block's right line is drawn as the left line of the unmarked cell after it.
      {"<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>b",
       [](TWPRTFTextIo& d) {
         MarkBlock(d, 0, 0);
         d.SetCellBorders(0, 0, 1, 0, 0);
         d.UnmarkCells();
       },
       "<cell,next,brd,w=128,l=0>^a/<cell,prev,bf=17,w=127,l=128>b"},
      // Without marks: the selected paragraphs, the last one closing the group.
      {"[a/b]/c", [](TWPRTFTextIo& d) { d.SetCellBorders(1, 1, 0, 0, 1); }, "<bf=21>[^a/<bf=23>b]/c"},
      {"<bf=61>^a", [](TWPRTFTextIo& d) { d.SetCellBorders(2, 2, 2, 2, 0); }, "<brdx>^a"},
  });
}

TEST(TableCellsTest, InsertedRowsCopyEveryCellOfTheRow) {
  RunCellCases({
      {"<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>b/"
       "<cell,next,w=85,l=0>^c/<cell,prev,next,w=85,l=85>d/<cell,prev,w=85,l=170>e/<cell,w=255,l=0>f",
       [](TWPRTFTextIo& d) { d.InsertRow(Par(d, 2)); },
       "<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>b/"
       "<cell,next,w=85,l=0>c/<cell,prev,next,w=85,l=85>d/<cell,prev,w=85,l=170>e/"
       // The new row's cells are empty, as the user's own empty cells are.
       "<cell,next,w=85,l=0>^/<cell,prev,next,w=85,l=85>/<cell,prev,w=85,l=170>/<cell,w=255,l=0>f"},
      {"x^", [](TWPRTFTextIo& d) { d.InsertRow(d.FirstPar); }, "x^"},
  });
  // More cells than a fixed description array would hold.
  TWPRTFTextIo doc;
  std::vector<TParProps> wide(60);
  TParagraph* par = doc.FirstPar;
  AppendTableRow(doc, par, wide);
  doc.InsertRow(doc.FirstPar);
  int cells = 0;
  for (TParagraph* p = doc.FirstPar; p != nullptr; p = p->Next) cells += (p->Flags & parInTable) ? 1 : 0;
  EXPECT_EQ(cells, 120);
  EXPECT_EQ(doc.CellIndex(doc.ParagraphByIndex(119)), 59);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST(TableCellsTest, TheCursorMovesToTheCellAboveOrBelowInItsColumn) {
  constexpr const char* kTable =
      "x/<cell,next,w=128,l=0>aaa/<cell,prev,w=127,l=128>bb|bbbb/"
      "<cell,next,w=85,l=0>c/<cell,prev,next,w=85,l=85>dddd/<cell,prev,w=85,l=170>eeee/y";
  auto move = [](int par, int pos, bool up, bool moved) {
    return [=](TWPRTFTextIo& d) {
      d.Cursor = {Par(d, par), Par(d, par)->FirstLine, pos};
      EXPECT_EQ(d.MoveToCellAboveBelow(up), moved);
    };
  };
  RunCellCases({
      {kTable, move(5, 3, true, true),
       "x/<cell,next,w=128,l=0>aaa/<cell,prev,w=127,l=128>bb|bbb^b/"
       "<cell,next,w=85,l=0>c/<cell,prev,next,w=85,l=85>dddd/<cell,prev,w=85,l=170>eeee/y"},
      {kTable, move(2, 1, false, true),
       "x/<cell,next,w=128,l=0>aaa/<cell,prev,w=127,l=128>bb|bbbb/"
       "<cell,next,w=85,l=0>c/<cell,prev,next,w=85,l=85>d^ddd/<cell,prev,w=85,l=170>eeee/y"},
      {kTable, move(1, 2, true, true),
       "x^/<cell,next,w=128,l=0>aaa/<cell,prev,w=127,l=128>bb|bbbb/"
       "<cell,next,w=85,l=0>c/<cell,prev,next,w=85,l=85>dddd/<cell,prev,w=85,l=170>eeee/y"},
      {kTable, move(6, 0, true, true),
       "x/<cell,next,w=128,l=0>aaa/<cell,prev,w=127,l=128>bb|bbbb/"
       "<cell,next,w=85,l=0>^c/<cell,prev,next,w=85,l=85>dddd/<cell,prev,w=85,l=170>eeee/y"},
      {kTable, move(6, 0, false, false),
       "x/<cell,next,w=128,l=0>aaa/<cell,prev,w=127,l=128>bb|bbbb/"
       "<cell,next,w=85,l=0>c/<cell,prev,next,w=85,l=85>dddd/<cell,prev,w=85,l=170>eeee/^y"},
      {kTable, move(3, 1, false, true),
       "x/<cell,next,w=128,l=0>aaa/<cell,prev,w=127,l=128>bb|bbbb/"
       "<cell,next,w=85,l=0>c/<cell,prev,next,w=85,l=85>dddd/<cell,prev,w=85,l=170>eeee/y^"},
  });
}

TEST(TableCellsTest, NavigationFindsCellsOfNeighbouringRows) {
  TWPRTFTextIo doc;
  BuildDocument(doc,
                "x/<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>b/<cell,w=255,l=0>c/"
                "<cell,next,w=85,l=0>d/<cell,prev,next,w=85,l=85>e/<cell,prev,w=85,l=170>f");
  EXPECT_EQ(doc.CellIndex(Par(doc, 0)), -1);
  EXPECT_EQ(doc.CellIndex(Par(doc, 6)), 2);
  EXPECT_EQ(doc.CellOfRow(Par(doc, 6), 1), Par(doc, 5));
  EXPECT_EQ(doc.CellOfRow(Par(doc, 1), 2), nullptr);
  EXPECT_EQ(doc.CellOfRow(Par(doc, 0), 0), nullptr);
  // Rows of a single cell are not reported.
  EXPECT_EQ(doc.FirstCellOfPriorRow(Par(doc, 5)), nullptr);
  EXPECT_EQ(doc.FirstCellOfPriorRow(Par(doc, 3)), Par(doc, 1));
  EXPECT_EQ(doc.FirstCellOfNextRow(Par(doc, 3)), Par(doc, 4));
  EXPECT_EQ(doc.FirstCellOfNextRow(Par(doc, 1)), nullptr);
  EXPECT_EQ(doc.FirstCellOfNextRow(Par(doc, 6)), nullptr);
}

TEST(TableCellsTest, DeletingMarkedRowsNeedsMarks) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "[<cell,w=255,l=0>a/b]");
  EXPECT_FALSE(doc.DeleteMarked());
  EXPECT_EQ(DumpDocument(doc), "<cell,w=255,l=0>[^a/b]");
  doc.MarkCellRange(doc.FirstPar, doc.FirstPar);
  EXPECT_TRUE(doc.DeleteMarked());
  EXPECT_EQ(doc.MarkedCellCount, 0);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST(TableCellsTest, TheMarkedCountFollowsUndoRedoClearAndReads) {
  RegisterNotationIo();
  TWPRTFTextIo doc;
  doc.LayoutSuppressed = true;
  doc.EditOptions |= wpActivateUndo | wpActivateRedo;
  BuildDocument(doc, "[<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>b]");
  doc.MarkCellRange(Par(doc, 0), Par(doc, 0));
  // A step recorded while the cell was marked brings its mark back.
  doc.SaveUndo(Par(doc, 0), ukParagraph, 2);
  doc.UnmarkCells();
  doc.Undo();
  EXPECT_EQ(doc.MarkedCellCount, 1);
  EXPECT_EQ(CheckModelInvariants(doc), "");
  doc.UnmarkCells();
  doc.Redo();
  EXPECT_EQ(CheckModelInvariants(doc), "");
  // A paragraph appended after a marked cell is not marked itself.
  doc.MarkCellRange(Par(doc, 0), Par(doc, 1));
  TParagraph* after = Par(doc, 1);
  TParProps plain;
  plain.Text = "p";
  doc.AppendParagraph(after, plain);
  EXPECT_EQ(after->Flags & parCellMarked, 0u);
  EXPECT_EQ(CheckModelInvariants(doc), "");
  // Without the count following, deleting marked rows would delete the selection with nothing marked.
  doc.MarkCellRange(Par(doc, 0), Par(doc, 1));
  doc.Clear();
  EXPECT_EQ(doc.MarkedCellCount, 0);
  TMemoryStream marked{std::string_view("<cell,next,mark,w=128,l=0>a/<cell,prev,mark,w=127,l=128>b")};
  doc.TextLoadFormat = "RTF";
  ASSERT_TRUE(doc.LoadFromStream(marked));
  EXPECT_EQ(doc.MarkedCellCount, 2);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

}  // namespace
