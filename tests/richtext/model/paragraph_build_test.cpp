#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/model/par_object_table.h"
#include "richtext/model/wp_object_base.h"
#include "tests/richtext/model/model_fixture.h"

namespace {

std::vector<TParProps> Cells(std::vector<int> widths) {
  std::vector<TParProps> cells(widths.size());
  for (std::size_t i = 0; i < widths.size(); ++i) {
    cells[i].CellWidth = widths[i];
    cells[i].Text = std::string(1, static_cast<char>('a' + i));
  }
  return cells;
}

// "width@left" of every cell from `first` on.
std::string Shares(TParagraph* first) {
  std::string out;
  for (TParagraph* par = first; par != nullptr; par = par->Next) {
    if ((par->Flags & parInTable) == 0) continue;
    const TParObjectTable* cell = GetTableObject(par);
    out += (out.empty() ? "" : " ") + std::to_string(cell->Width) + "@" + std::to_string(cell->CellLeft);
  }
  return out;
}

TEST_F(ModelTest, TableRowsShareTheRowInEightBits) {
  struct TCase {
    std::vector<int> Widths;
    bool KeepLast;
    const char* Expected;
  } cases[] = {
      {{0, 0, 0}, false, "85@0 85@85 85@170"},   {{0, 0}, false, "128@0 127@128"},
      {{100, 100}, false, "100@0 155@100"},      {{100, 100}, true, "100@0 100@100"},
      {{200, 200}, false, "127@0 128@127"},  // more than the row: scaled, never wrapped
      {{300, 0, 0}, false, "255@0 0@255 0@255"},
  };
  for (const TCase& c : cases) {
    Build("");
    doc.KeepLastCellWidth = c.KeepLast;
    std::vector<TParProps> cells = Cells(c.Widths);
    TParagraph* par = doc.FirstPar;
    AppendTableRow(doc, par, cells);
    EXPECT_EQ(Shares(doc.FirstPar), c.Expected);
    EXPECT_EQ(Check(), "");
  }
}

TEST_F(ModelTest, TableRowsGoAfterTheRowOfTheGivenCell) {
  Build("x");
  std::vector<TParProps> row = Cells({0, 0});
  TParagraph* par = doc.FirstPar;
  AppendTableRow(doc, par, row);
  TParagraph* firstCell = doc.FirstPar->Next;
  std::vector<TParProps> second = Cells({0});
  second[0].Text.clear();
  AppendTableRow(doc, firstCell, second);
  EXPECT_EQ(DumpChain(doc.FirstPar), "x/<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>b/<cell,w=255,l=0>");
  std::vector<TParProps> none;
  AppendTableRow(doc, par, none);
  EXPECT_EQ(DumpChain(doc.FirstPar), "x/<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>b/<cell,w=255,l=0>");
  EXPECT_EQ(Check(), "");
}

TEST_F(ModelTest, OnlyAReusedLoneParagraphGetsABlankForAnEmptyCell) {
  // Empty cells stay empty, as an empty cell read from RTF is, so saving and reading a built table
  // gives it back as it was; the lone paragraph a row starts in needs the blank, or the next cell
  // would find it lone and empty still and take its place.
  struct TCase {
    const char* Start;
    const char* Expected;
  } cases[] = {
      {"", "<cell,next,w=128,l=0> /<cell,prev,w=127,l=128>"},
      {"x", "x/<cell,next,w=128,l=0>/<cell,prev,w=127,l=128>"},
  };
  for (const TCase& c : cases) {
    Build(c.Start);
    std::vector<TParProps> row = Cells({0, 0});
    for (TParProps& cell : row) cell.Text.clear();
    TParagraph* par = doc.FirstPar;
    AppendTableRow(doc, par, row);
    EXPECT_EQ(DumpChain(doc.FirstPar), c.Expected) << c.Start;
    EXPECT_EQ(Check(), "") << c.Start;
  }
}

TEST_F(ModelTest, RowsBuiltWhileRecordingAreUndoneAsOneStep) {
  const char* starts[] = {"x^/y", "^"};  // cells after a paragraph, and a lone empty one reused
  for (const char* start : starts) {
    Build(start);
    const std::string before = DumpChain(doc.FirstPar);
    doc.EditOptions |= wpActivateUndo;
    doc.RecordTableRowUndo = true;
    doc.NewUndoGroup();
    std::vector<TParProps> row = Cells({0, 0});
    TParagraph* par = doc.FirstPar;
    AppendTableRow(doc, par, row);
    ASSERT_NE(DumpChain(doc.FirstPar), before) << start;
    doc.Undo();
    EXPECT_EQ(DumpChain(doc.FirstPar), before) << start;
    EXPECT_EQ(Check(), "") << start;
  }
}

TEST_F(ModelTest, AppendedParagraphsFillTheLoneEmptyOneAndKeepEveryCharacter) {
  TParProps d;
  d.Text = "one";
  d.PageBreak = true;
  d.LeftIndent = 40000;
  TParagraph* par = doc.FirstPar;
  doc.AppendParagraph(par, d);
  EXPECT_EQ(par, doc.FirstPar);
  d.Text = std::string(70000, 'z');
  d.LeftIndent = -40000;
  doc.AppendParagraph(par, d);
  EXPECT_EQ(Squeezed(DumpChain(doc.FirstPar)), "<li=32767>one/<pb,li=-32768>z*32000|z*32000|z*6000");
  EXPECT_EQ(Check(), "");
}

TEST_F(ModelTest, MaskedDescriptionsSetOnlyTheirValues) {
  Build("a/b");
  TParProps d;
  d.Mask = ppOnlyMasked | ppLeftIndent | ppPageBreak | ppAlign;
  d.LeftIndent = 5;
  d.FirstIndent = 9;
  d.Align = 2;
  ApplyParProps(doc, doc.FirstPar, d);
  ApplyParProps(doc, doc.FirstPar->Next, d);
  EXPECT_EQ(DumpChain(doc.FirstPar), "<li=5,align=2>a/<pb,li=5,align=2>b");
  d.Mask = ppOnlyMasked | ppExplicitTabs;
  d.TabPositions = {720, 0, 1440, 0, 0, 0};
  ApplyParProps(doc, doc.FirstPar, d);
  EXPECT_EQ(doc.Header.Tab(0).Position > 0, true);
  EXPECT_EQ(__builtin_popcountll(doc.FirstPar->Tabs), 2);
}

TEST_F(ModelTest, ADescribedObjectBecomesItsPlaceholder) {
  TParProps d;
  d.Object = new TWPObjectBase(nullptr);  // the document frees it with its record
  TParagraph* par = doc.FirstPar;
  doc.AppendParagraph(par, d);
  ASSERT_NE(d.ObjectRecord, nullptr);
  EXPECT_EQ(d.ObjectRecord->WidthTW, 1001);
  EXPECT_EQ(Dump(), "^{O1}");
}

// The placeholder's tag names its object, so marks whose tag names something else do not stay on it.
TEST_F(ModelTest, ADescribedObjectDropsMarksThatWouldShareItsTag) {
  for (const WrtStyle mark : {afsIsFootnote, afsIsInsertpoint, afsAutomatic, afsBookmark}) {
    Build("");
    TParProps d;
    d.Attr.Style = mark | afsBold;
    d.Attr.Tag = 7;
    d.Object = new TWPObjectBase(nullptr);  // the document frees it with its record
    TParagraph* par = doc.FirstPar;
    doc.AppendParagraph(par, d);
    ASSERT_NE(d.ObjectRecord, nullptr);
    const TAttr& placeholder = doc.FirstPar->FirstLine->Attrs[0];
    EXPECT_EQ(placeholder.Style, afsIsObject | afsBold) << mark;
    EXPECT_EQ(placeholder.Tag, d.ObjectRecord->Id) << mark;
    EXPECT_EQ(Check(), "") << mark;
  }
}

}  // namespace
