#include <stdexcept>
#include <string>

#include "richtext/model/wp_object_base.h"

#include "tests/richtext/editing/editing_fixture.h"
#include "tests/richtext/editing/full_relayout_check.h"

namespace {

using DeleteSelectionTest = EditingTest;

auto DeleteIt(bool expected) {
  return [expected](TWPRTFTextInput& d) { EXPECT_EQ(d.DeleteSelection(), expected) << DumpDocument(d); };
}

TEST_F(DeleteSelectionTest, RemovesTheSelectedRange) {
  RunCases({
      {"a[bc]^d", DeleteIt(true), "a^d"},
      {"a]^bc[d", DeleteIt(true), "a^d"},  // reversed: the same text, the cursor at the earlier end
      {"a[b/c]^d", DeleteIt(true), "a^d"},
      {"a[b/xy/c]^d", DeleteIt(true), "a^d"},
      {"<li=100>[ab/<li=200>]^cd", DeleteIt(true), "<li=200>^cd"},  // the later paragraph's format stays
      {"ab^cd", DeleteIt(false), "ab^cd"},                          // nothing selected
      {"<cell,next,w=128,l=0>a[b/<cell,prev,w=127,l=128>c]^d", DeleteIt(true),
       "<cell,next,w=128,l=0>a^/<cell,prev,w=127,l=128>d"},  // both cells stay
      {"[<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>cd/x]^y", DeleteIt(true),
       "^y"},  // a whole table goes
  });
}

TEST_F(DeleteSelectionTest, WholeRowsGoWithTheirStructure) {
  RunUndoCases({
      // from text before a table to the end of its first row: the row goes, the table goes on
      {"p[q/<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>b]^/<cell,next,w=128,l=0>c/"
       "<cell,prev,w=127,l=128>d",
       DeleteIt(true), "p^/<cell,next,w=128,l=0>c/<cell,prev,w=127,l=128>d"},
      // from a row's start to the next row's start: the row goes, the next takes its place
      {"[<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>b/]^<cell,next,w=128,l=0>c/<cell,prev,w=127,l=128>d",
       DeleteIt(true), "<cell,next,w=128,l=0>^c/<cell,prev,w=127,l=128>d"},
      // from a table's start to the end of its last cell: the paragraph left keeps no cell record
      {"[<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>b]^/x", DeleteIt(true), "^/x"},
      // from a row's start to the end of a later row while the table goes on: the same
      {"x/<cell,next,w=128,l=0>[ab/<cell,prev,w=127,l=128>/<cell,next,w=128,l=0>/<cell,prev,w=127,l=128>]^/"
       "<cell,next,w=128,l=0>c/<cell,prev,w=127,l=128>d",
       DeleteIt(true), "x/^/<cell,next,w=128,l=0>c/<cell,prev,w=127,l=128>d"},
      // the same over two tables and the paragraph between them
      {"[<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>b/p/<cell,next,w=128,l=0>c/<cell,prev,w=127,l=128>d]^/"
       "x",
       DeleteIt(true), "^/x"},
  });
}

// The paragraph whole rows leave behind is laid out as a plain paragraph, as tall as an empty line,
// not as the cell it was (an empty cell beside a fuller one stands taller).
TEST_F(DeleteSelectionTest, TheParagraphRowsLeaveIsLaidOutAsAPlainOne) {
  const char* starts[] = {
      "x/<cell,next,w=128,l=0>[ab/<cell,prev,w=127,l=128>/<cell,next,w=128,l=0>/<cell,prev,w=127,l=128>]^/"
      "<cell,next,w=128,l=0>c/<cell,prev,w=127,l=128>d",
      "x/<cell,next,w=128,l=0>[ab/<cell,prev,w=127,l=128>]^/y",
  };
  for (const char* start : starts) {
    doc.Clear();
    Format(start);
    ASSERT_TRUE(doc.DeleteSelection()) << start;
    EXPECT_EQ(FullRelayoutDifference(doc), "") << start;
  }
}

TEST_F(DeleteSelectionTest, ProtectedTextAtTheEdgesRefusesTheRange) {
  RunCases(
      {
          {"a[b{P:c}]^{P:d}e", DeleteIt(false), "a[b^{P:c]d}e"},  // ends inside text that goes on
          {"a[b{P:c}d]^e", DeleteIt(true), "a^e"},                // protected only inside: the range goes
      },
      [&] { doc.ProtectedProp = ppProtected; });
  RunCases({{"a[b{P:c}d]^e", DeleteIt(false), "a[b^{P:c}d]e"}},
           [&] { doc.ProtectedProp = ppProtected | ppProtectSelectedTextToo; });
}

TEST_F(DeleteSelectionTest, PositionsBeyondTheLineDeleteNothingOutsideTheSelection) {
  Format("abc/def");
  doc.SelAnchor = {Par(0), Line(0, 0), -5};
  doc.SelEnd = {Par(0), Line(0, 0), 99};
  EXPECT_TRUE(doc.DeleteSelection());
  EXPECT_EQ(Dump(), "^/def");
}

TEST_F(DeleteSelectionTest, ARangeEndingInARowsFirstCellKeepsTheRow) {
  RunUndoCases({
      {"x[y/<cell,next,w=128,l=0>a]^b/<cell,prev,w=127,l=128>cd", DeleteIt(true),
       "x^/<cell,next,w=128,l=0>b/<cell,prev,w=127,l=128>cd"},
      {"x[y/<cell,next,w=128,l=0>]^ab/<cell,prev,w=127,l=128>cd", DeleteIt(true),
       "x^/<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>cd"},
  });
}

TEST_F(DeleteSelectionTest, KeepingTheTableEmptiesTheRestOfTheAnchorCell) {
  BuildDocument(doc, "<cell,next,w=128,l=0>a[b|cd/<cell,prev,w=127,l=128>e]^f");
  EXPECT_TRUE(doc.DeleteSelection());
  EXPECT_EQ(Dump(), "<cell,next,w=128,l=0>a^/<cell,prev,w=127,l=128>f");
}

// An object whose window cannot be hidden.
struct TStubbornObject : TWPObjectBase {
  void HideControl() override { throw std::runtime_error("no window"); }
};

TEST_F(DeleteSelectionTest, AnObjectThatFailsToHideKeepsItsRecord) {
  Format("a[bc]^d");
  auto* object = new TStubbornObject;  // the document owns it
  const int id = doc.AddObject(object)->Id;
  EXPECT_TRUE(doc.DeleteSelection());
  EXPECT_EQ(Dump(), "a^d");
  ASSERT_NE(doc.FindObject(id), nullptr);
  EXPECT_EQ(doc.FindObject(id)->Object, object);
}

TEST_F(DeleteSelectionTest, MarkedCellsAreEmptiedByTheControlAndComeBackWithUndo) {
  Format("<cell,next,w=85,l=0>ab/<cell,prev,next,w=85,l=85>cd/<cell,prev,w=85,l=170>ef");
  doc.EditOptions |= wpActivateUndo;
  int calls = 0;
  doc.DeleteMarkedCellsHook = [&] { ++calls; };
  ASSERT_TRUE(doc.MarkCellRange(Par(0), Par(1)));
  EXPECT_TRUE(doc.DeleteSelection());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(DumpChain(doc.FirstPar),
            "<cell,next,mark,w=85,l=0>ab/<cell,prev,next,mark,w=85,l=85>cd/<cell,prev,w=85,l=170>ef");
  // Emptied as the editor control empties them, the cells get their text back with one undo.
  doc.DeleteMarkedCellsHook = [&] { doc.ClearMarkedCells(); };
  EXPECT_TRUE(doc.DeleteSelection());
  ASSERT_EQ(PlainText(doc), "//ef");
  doc.Undo();
  EXPECT_EQ(PlainText(doc), "ab/cd/ef");
}

TEST_F(DeleteSelectionTest, AbsoluteRangesTreatNegativeValuesAsNothing) {
  Format("abc/def");
  struct TCase {
    int Start;
    int Length;
    const char* Expected;
  };
  for (const TCase& c : {TCase{1, 2, "a[bc]^/def"}, TCase{2, 3, "ab[c/d]^ef"}, TCase{-4, 2, "[ab]^c/def"},
                         TCase{1, -3, "abc/def^"}, TCase{0, 0, "abc/def^"}, TCase{5, 99, "abc/d[ef]^"}}) {
    doc.Cursor = {Par(1), Line(1, 0), 3};
    doc.SelectRange(c.Start, c.Length);
    EXPECT_EQ(Dump(), c.Expected) << c.Start << "," << c.Length;
    int start = 0;
    int length = 0;
    EXPECT_EQ(doc.GetSelection(start, length), c.Length > 0);
  }
  doc.SelectRange(0, 0);
  doc.SetSelStart(1);
  EXPECT_FALSE(doc.HasSelection());  // no length known yet
  doc.SetSelLength(2);
  EXPECT_EQ(Dump(), "a[bc]^/def");
}

// A selection from between the two bytes of a pair leaves the first byte behind; the text joined
// to it pairs it with its next byte, as a complete layout of the text does.
TEST_F(DeleteSelectionTest, AFirstByteLeftBeforeJoinedTextPairsWithItsNextByte) {
  const TLocaleOverride japanese(JapaneseLocale);
  doc.DBCSMode = wpdb_Enabled;
  for (const char* start :
       {"a{D:\x82}[{E:\xa0}b]^ d", "a{D:\x82}[{E:\xa0}b/]^ d", "a{D:\x82}[{E:\xa0}b/c]^ d"}) {
    Format(start);
    ASSERT_TRUE(doc.DeleteSelection()) << start;
    EXPECT_EQ(DumpChain(doc.FirstPar), "a{D:\x82}{E: }d") << start;
    EXPECT_EQ(FullRelayoutDifference(doc), "") << start;
  }
}

}  // namespace
