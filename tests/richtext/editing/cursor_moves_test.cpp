#include <algorithm>
#include <cstdint>
#include <string>

#include "tests/richtext/editing/editing_fixture.h"

namespace {

using CursorMovesTest = EditingTest;

// Each case formats the document (40 characters a line), runs the move and compares the dump.
void RunMoveCases(EditingTest& test, TWPRTFTextInput& doc, std::initializer_list<TEditCase> cases) {
  for (const TEditCase& c : cases) {
    BuildDocument(doc, c.Start);
    doc.FormatAll();
    doc.CursorX = doc.GetCharX(doc.Cursor.Par, doc.Cursor.Line, doc.Cursor.Pos);
    c.Operation(doc);
    EXPECT_EQ(DumpDocument(doc), c.Expected) << "from " << c.Start;
    EXPECT_EQ(CheckModelInvariants(doc), "") << "from " << c.Start;
  }
  (void)test;
}

TEST_F(CursorMovesTest, MoveCodesPlaceTheCursor) {
  using C = TWPRTFTextInput;
  RunMoveCases(*this, doc,
               {
                   {"ab^cde/fg", Move(C::mcLineStart), "^abcde/fg"},
                   {"a^bc/fg", Move(C::mcLineEnd), "abc^/fg"},
                   {"a^b\\\n", Move(C::mcLineEnd), "ab^\n"},  // stops before a line break
                   {"ab/c^d", Move(C::mcDocumentStart), "^ab/cd"},
                   {"a^b/cd", Move(C::mcDocumentEnd), "ab/cd^"},
                   {"ab^/cd", Move(C::mcRight), "ab/^cd"},  // the paragraph end, then the next one
                   {"ab/^cd", Move(C::mcLeft), "ab^/cd"},
                   {"a{H:xy}^b", Move(C::mcLeft), "^a{H:xy}b"},  // hidden characters take no step
                   {"^{H:x}ab", Move(C::mcLeft), "{H:x}^ab"},    // the very start stands after them
                   {"abc  de^f", Move(C::mcWordLeft), "abc  ^def"},
                   {"abc  ^def", Move(C::mcWordLeft), "^abc  def"},
                   // blanks at the line's start: the start of the line, then the line before
                   {"\tab^c def", Move(C::mcWordLeft), "\t^abc def"},
                   {"\t^abc def", Move(C::mcWordLeft), "^\tabc def"},
                   {"  ^abc", Move(C::mcWordLeft), "^  abc"},
                   {"x/ ^abc", [](TWPRTFTextInput& d) { d.WordLeft(2, false, false); }, "x^/ abc"},
                   {"^abc  def", Move(C::mcWordRight), "abc  ^def"},
                   {"abc^...", Move(C::mcWordRight), "abc...^"},  // punctuation runs to the line end
                   {"abc^/d", Move(C::mcWordRight), "abc/^d"},
                   // from the end of a line record, where the cursor may stand after a line break:
                   // the next word, not the next record's start at the same place
                   {"ab\\\ncd ef",
                    [](TWPRTFTextInput& d) {
                      d.Cursor = {d.FirstPar, d.FirstPar->FirstLine, d.FirstPar->FirstLine->Length};
                      d.MoveCursor(C::mcWordRight, false);
                    },
                    "ab\n|cd ^ef"},
                   // and Right from there goes one character on
                   {"ab\\\ncd",
                    [](TWPRTFTextInput& d) {
                      d.Cursor = {d.FirstPar, d.FirstPar->FirstLine, d.FirstPar->FirstLine->Length};
                      d.MoveCursor(C::mcRight, false);
                    },
                    "ab\n|c^d"},
                   {"ab^c/def", Move(C::mcDown), "abc/de^f"},  // the column is kept
                   {"abc/d^ef", Move(C::mcUp), "a^bc/def"},
                   {"^ab", Move(C::mcUp), "^ab"},
                   {"a^b/cd", Move(C::mcRight, true), "a[b]^/cd"},
                   {"a^b/cd", Move(C::mcDown, true), "a[b/c]^d"},
                   {"ab/c^d", Move(C::mcLeft, true), "ab/]^c[d"},  // a reversed selection
                   {"a[bc]^d", Move(C::mcRight), "abcd^"},         // a plain move drops the selection
                   {"a[bc]^d", Move(C::mcSelectionStart), "a^bcd"},
                   {"a]^bc[d", Move(C::mcSelectionEnd), "abc^d"},
               });
}

TEST_F(CursorMovesTest, MovesOutOfAnEditFieldLandInTheNextOneOrStay) {
  using C = TWPRTFTextInput;
  RunCases(
      {
          {"x\\[ab^\\]yz\\[cd\\]", Move(C::mcRight), "x\\[ab\\]yz\\[^cd\\]"},  // after the next opening
          {"x\\[ab\\]yz\\[^cd\\]", Move(C::mcLeft), "x\\[ab^\\]yz\\[cd\\]"},   // on the previous closing
          {"x\\[^ab\\]", Move(C::mcLeft), "x\\[^ab\\]"},                       // no field before: it stays
          {"x\\[ab^\\]y", Move(C::mcLineEnd), "x\\[ab\\]y^"},  // the line end is always reachable
      },
      [&] { doc.ProtectedProp = ppAllExceptForEditFields; });
}

TEST_F(CursorMovesTest, PageMovesTakeAtLeastOneLine) {
  doc.EditOptions |= wpMoveCPOnPageUpDown;
  Format("a/b/c");
  // The middle line is taller than the window.
  Line(1, 0)->Height = 400;
  doc.LayoutText(nullptr);
  doc.Cursor = {Par(0), Line(0, 0), 0};
  doc.MoveCursor(TWPRTFTextInput::mcPageDown, false);
  EXPECT_EQ(doc.Cursor.Par, Par(1));
  doc.Cursor = {Par(2), Line(2, 0), 0};
  doc.MoveCursor(TWPRTFTextInput::mcPageUp, false);
  EXPECT_EQ(doc.Cursor.Par, Par(1));
}

// Paging moves the cursor and the view over lines already laid out: the layout is done again only
// when it no longer holds (here, a new page gap), while the scroll bars learn the new view each time.
TEST_F(CursorMovesTest, PageMovesLayTheTextOutAgainOnlyWhenItsLayoutNoLongerHolds) {
  doc.EditOptions |= wpMoveCPOnPageUpDown;
  std::string text = "l0";
  for (int i = 1; i < 60; ++i) text += "/l" + std::to_string(i);
  Format(text);
  int barsTold = 0;
  doc.VertRangeHook = [&] {
    ++barsTold;
    return false;
  };
  const std::uint64_t laidOut = doc.LayoutStamp();
  doc.MoveCursor(TWPRTFTextInput::mcPageDown, false);
  doc.MoveCursor(TWPRTFTextInput::mcPageDown, false);
  EXPECT_EQ(doc.LayoutStamp(), laidOut);
  EXPECT_GE(barsTold, 2);
  EXPECT_GT(doc.YOffset, 0);
  EXPECT_NE(doc.Cursor.Par, Par(0));
  doc.Header.PageGap += 10;
  doc.MoveCursor(TWPRTFTextInput::mcPageUp, false);
  EXPECT_GT(doc.LayoutStamp(), laidOut);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(CursorMovesTest, WithoutTheOptionPagesMoveTheViewAndNotTheCursor) {
  std::string text = "l0";
  for (int i = 1; i < 30; ++i) text += "/l" + std::to_string(i);
  Format(text);
  doc.MoveCursor(TWPRTFTextInput::mcPageDown, false);
  EXPECT_EQ(doc.Cursor.Par, Par(0));
  EXPECT_EQ(doc.YOffset, 130);
}

// The control of the neighbouring box, which records how it was entered.
struct TNeighbourBox : TObject, TWPEditBoxNeighbour {
  void EnterFromNeighbour(bool up, int position, TObject* /*from*/, char ch) override {
    Entered +=
        std::string(up ? "up" : "down") + " " + std::to_string(position) + " " + std::to_string(ch) + ";";
  }
  std::string Entered;
};

TEST_F(CursorMovesTest, LeavingAChainedBoxHandsTheCursorToTheNextOne) {
  TNeighbourBox next;
  doc.EditBoxModes = wpemCheckCursorMovement;
  doc.OnEditBoxCursorLeaves = [&](TObject*, bool, TObject*& box, char) { box = &next; };
  Format("a^b/cd");
  doc.MoveCursor(TWPRTFTextInput::mcUp, false);
  EXPECT_EQ(next.Entered, "up 0 0;");
  EXPECT_EQ(Dump(), "a^b/cd");  // this box's cursor stays
  doc.Cursor = {Par(1), Line(1, 0), 2};
  doc.MoveCursor(TWPRTFTextInput::mcRight, false);
  EXPECT_EQ(next.Entered, "up 0 0;down 0 0;");
  doc.Cursor = {Par(0), Line(0, 0), 0};
  doc.InputText("\b");
  EXPECT_EQ(next.Entered, "up 0 0;down 0 0;up 0 8;");
  EXPECT_EQ(Dump(), "^ab/cd");
}

TEST_F(CursorMovesTest, AClickPlacesTheCursorAndAShiftClickSelects) {
  Format("abcdef/ghij");
  EXPECT_TRUE(doc.SetCursorToPoint(2 * kCharWidth + 1, 1, true, false));
  EXPECT_EQ(Dump(), "ab^cdef/ghij");
  EXPECT_TRUE(doc.SetCursorToPoint(kCharWidth + 1, kLineHeight + 1, true, true));
  EXPECT_EQ(Dump(), "ab[cdef/g]^hij");
  EXPECT_TRUE(doc.SetCursorToPoint(0, 1, true, false));
  EXPECT_EQ(Dump(), "^abcdef/ghij");
}

// The selection's end dragged over wrapped lines and paragraphs, across the anchor and back: after
// each move the selection is ordered as the text is.
TEST_F(CursorMovesTest, ADraggedEndIsOrderedAgainstTheAnchorWhereverItMoves) {
  SetTextWidth(4);
  Format("abc d^ef/ghi jkl");
  ASSERT_EQ(Dump(), "abc |d^ef/ghi |jkl");
  doc.SetSelectionPoint(Par(0), Line(0, 1), true, false, 1);
  struct TMove {
    int Par, Line, Pos;
    const char* Expected;
  };
  const TMove moves[] = {
      {1, 0, 2, "abc |d[ef/gh]i |jkl"},  // on over a paragraph end
      {0, 0, 1, "a]bc |d[ef/ghi |jkl"},  // back past the anchor
      {0, 1, 0, "abc |]d[ef/ghi |jkl"},  // nearer, still before it
      {0, 1, 3, "abc |d[ef]/ghi |jkl"},  // on past it in its line
      {0, 0, 4, "abc ]|d[ef/ghi |jkl"},  // a line's end, before the anchor at the next line's start
      {1, 1, 3, "abc |d[ef/ghi |jkl]"},  // on over lines and paragraphs at once
      {0, 1, 1, "abc |d[]ef/ghi |jkl"},  // back onto the anchor
      {0, 0, 0, "]abc |d[ef/ghi |jkl"},  // back to the start
  };
  for (const TMove& m : moves) {
    doc.SetSelectionPoint(Par(m.Par), Line(m.Par, m.Line), true, true, m.Pos);
    doc.Cursor = doc.SelEnd;
    std::string dump = Dump();
    dump.erase(std::remove(dump.begin(), dump.end(), '^'), dump.end());
    EXPECT_EQ(dump, m.Expected) << "to " << m.Par << "," << m.Line << "," << m.Pos;
  }
}

TEST_F(CursorMovesTest, TheEndOfAWrappedLineIsTheStartOfTheNext) {
  SetTextWidth(4);
  Format("ab^ cd");
  ASSERT_EQ(Dump(), "ab^ |cd");
  doc.MoveCursor(TWPRTFTextInput::mcRight, false);
  EXPECT_EQ(Dump(), "ab |^cd");  // one step from before the blank to the next line's start
  doc.MoveCursor(TWPRTFTextInput::mcLeft, false);
  EXPECT_EQ(Dump(), "ab^ |cd");
}

// Lines four characters wide: a wrapped line ending in a double-byte pair has the pair's second byte as
// its last character, and a vertical move from a line's end must not stop between the two bytes.
TEST_F(CursorMovesTest, AVerticalMoveFromALinesEndStopsBeforeAPairThatEndsAWrappedLine) {
  const TLocaleOverride japanese(JapaneseLocale);
  doc.DBCSMode = wpdb_Enabled;
  SetTextWidth(4);
  struct TCase {
    const char* Start;
    int Code;
    const char* Moved;
  } cases[] = {
      {"xy{D:\x82}{E:\xa0}c{D:\x82}{E:\xa0}^", TWPRTFTextInput::mcUp,
       "xy^{D:\x82}{E:\xa0}|c{D:\x82}{E:\xa0}"},
      {"a^b/xy{D:\x82}{E:\xa0}c", TWPRTFTextInput::mcDown, "ab/xy^{D:\x82}{E:\xa0}|c"},
      // A wrapped line ending in a single-byte character: the place before it.
      {"a^b/xyzwv", TWPRTFTextInput::mcDown, "ab/xyz^w|v"},
  };
  for (const TCase& c : cases) {
    Format(c.Start);
    doc.MoveCursor(TWPRTFTextInput::mcLineEnd, false);
    doc.MoveCursor(c.Code, false);
    EXPECT_EQ(Dump(), c.Moved) << "from " << c.Start;
  }
}

}  // namespace
