#include "richtext/editor/selection_move.h"

#include <string>

#include "base/platform_services.h"
#include "base/scoped_value.h"
#include "richtext/editor/text_access.h"
#include "richtext/formats/format_classes.h"
#include "richtext/model/default_reader_writer.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

// A selection dragged within its editor, as the control moves it: the text goes where it was
// dropped, and one undo brings back the text as it was.
class SelectionMoveTest : public EditingTest {
 protected:
  SelectionMoveTest() {
    RegisterFormatClasses();  // the move writes and reads RTF, and undo keeps RTF snapshots
    doc.EditOptions |= wpActivateUndo;
    // As the control does: marked cells are emptied whole.
    doc.DeleteMarkedCellsHook = [this] {
      doc.ClearMarkedCells();
      doc.ClearSelection();
    };
  }
  TTextAccess access{doc};
};

// Marks the cells from the selection's anchor to its end, as a mouse selection from one cell into
// the next does.
void MarkCells(TWPRTFTextInput& text) {
  const TTextPosition anchor = text.SelAnchor;
  const TTextPosition end = text.SelEnd;
  text.SetSelectionPoint(anchor.Par, anchor.Line, false, false, anchor.Pos);
  text.SetSelectionPoint(end.Par, end.Line, false, true, end.Pos);
}

// Code page 932, whose lead byte 0x82 starts a pair, for the document's double-byte text.
TLocaleValues Japanese() {
  TLocaleValues values;
  values.AnsiCodePage = 932;
  return values;
}

// Two cells side by side in one row.
#define CELL1 "<cell,next,w=128,l=0>"
#define CELL2 "<cell,prev,w=127,l=128>"
// Text that takes three lines of the first cell.
#define A45 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"

TEST_F(SelectionMoveTest, TheSelectionArrivesWhereItWasDroppedAndOneUndoTakesTheMoveBack) {
  struct TCase {
    const char* Start;
    int DropAt;  // an absolute position of the start
    bool Copy;
    bool MarkCells;  // the selection is extended from its anchor as the mouse does, marking cells
    const char* Expected;
  };
  for (const TCase& c : {
           // Plain text dropped after the selection: the drop point shifts left by what left.
           TCase{"a[b/c]d/efgh", 7, false, false, "ad/eb/c^fgh"},
           TCase{"efgh/a[b/c]d", 2, false, false, "efb/c^gh/ad"},
           TCase{"a[b/c]d/efgh", 7, true, false, "ab/cd/eb/c^fgh"},
           // The text of two cells leaves the cells in their row and arrives as plain paragraphs.
           TCase{CELL1 "a[bc/" CELL2 "xy]z/plain text", 16, false, false,
                 CELL1 "a/" CELL2 "z/plain tebc/xy^xt"},
           TCase{"plain text/" CELL1 "a[bc/" CELL2 "xy]z/end", 2, false, false,
                 "plbc/xy^ain text/" CELL1 "a/" CELL2 "z/end"},
           // A cell shorter than its row is padded by the layout; its text leaves the padding behind.
           TCase{CELL1 A45 "[bc/" CELL2 "xy]z/plain text", 60, false, false,
                 CELL1 "aaaaaaaaaaaaaaaaaaa|aaaaaaaaaaaaaaaaaaa|aaaaaaa/<cell,prev,sa=390,w=127,l=128>z/"
                       "plain tebc/xy^xt"},
           // Part of one cell's text joins the paragraph it is dropped in.
           TCase{CELL1 "a[bc]/" CELL2 "xyz/plain text", 16, false, false,
                 CELL1 "a/" CELL2 "xyz/plain tebc^xt"},
           // Marked cells move whole and are left empty.
           TCase{CELL1 "a[bc/" CELL2 "xy]z/plain text", 16, false, true,
                 CELL1 "/" CELL2 "/plain teabc/xyz^xt"},
           // Cells hold no table: dropped into a cell, the text of two cells joins it as lines.
           TCase{CELL1 "a[bc/" CELL2 "xy]z/" CELL1 "12/" CELL2 "q/end", 9, false, false,
                 CELL1 "a/" CELL2 "z/" CELL1 "1bc\n|xy^2/<cell,prev,sa=195,w=127,l=128>q/end"},
       }) {
    Format(c.Start);
    const std::string before = DumpChain(doc.FirstPar);
    if (c.MarkCells) {
      MarkCells(doc);
      ASSERT_EQ(doc.MarkedCellCount, 2);
    }
    EXPECT_TRUE(MoveSelection(access, access.Positions().PlaceAt(c.DropAt), c.Copy, nullptr)) << c.Start;
    EXPECT_EQ(Dump(), c.Expected) << "from " << c.Start;
    EXPECT_EQ(CheckModelInvariants(doc), "") << "from " << c.Start;
    doc.Undo();
    doc.FormatAll();
    EXPECT_EQ(WithoutTableKeys(DumpChain(doc.FirstPar)), before) << "undo from " << c.Start;
  }
}

TEST_F(SelectionMoveTest, AMoveThatWouldLoseOrDoubleTextChangesNothing) {
  struct TCase {
    const char* Start;
    int DropAt;
    const char* Why;
  } const cases[] = {
      {"ab[cd]^ef", 3, "dropped inside the selection"},
      {"ab[cd]^ef", 4, "dropped at the selection's end"},
      {"a{P:b[c}d]^ef", 6, "protected text that continues before the selection"},
      // Marking from the second cell of the first row to the last of the second leaves the second
      // row's first cell unmarked between them.
      {"<cell,next,w=85,l=0>a/<cell,prev,next,w=85,l=85>[b/<cell,prev,w=85,l=170>c/"
       "<cell,next,w=85,l=0>d/<cell,prev,next,w=85,l=85>e/<cell,prev,w=85,l=170>f]^/end",
       14, "marked cells with other cells between them"},
  };
  doc.ProtectedProp = ppProtected;
  for (const TCase& c : cases) {
    Format(c.Start);
    const TTextPosition anchor = doc.SelAnchor;
    const TTextPosition end = doc.SelEnd;
    doc.SetSelectionPoint(anchor.Par, anchor.Line, false, false, anchor.Pos);
    doc.SetSelectionPoint(end.Par, end.Line, false, true, end.Pos);
    const std::string before = DumpChain(doc.FirstPar);
    const std::size_t steps = doc.UndoSteps().size();
    EXPECT_FALSE(MoveSelection(access, access.Positions().PlaceAt(c.DropAt), false, nullptr)) << c.Why;
    EXPECT_EQ(DumpChain(doc.FirstPar), before) << c.Why;
    EXPECT_EQ(doc.UndoSteps().size(), steps) << c.Why;
  }
}

TEST_F(SelectionMoveTest, ATextNoClassCanWriteOrReadBackIsNotMoved) {
  TDefaultReaderWriter& classes = DefaultReaderWriter();
  for (std::string* name : {&classes.RTFWriterName, &classes.RTFReaderName}) {
    const TScopedValue<std::string> missing(*name, "TNoSuchClass");
    Format("ab[cd]^ef/gh");
    const std::size_t steps = doc.UndoSteps().size();
    EXPECT_FALSE(MoveSelection(access, access.Positions().PlaceAt(7), false, nullptr)) << *name;
    EXPECT_EQ(Dump(), "ab[cd]^ef/gh") << *name;
    EXPECT_EQ(doc.UndoSteps().size(), steps) << *name;
  }
}

TEST_F(SelectionMoveTest, ADoubleByteCharacterMovesWholeAndNothingLandsBetweenItsBytes) {
  const TLocaleOverride japanese(Japanese);
  doc.DBCSMode = wpdb_Enabled;
  // Lines of four characters: the pair 0x82 0xA0 ends the first.
  SetTextWidth(4);
  struct TCase {
    const char* Start;
    int DropAt;  // an absolute position, or -1 for the mouse right of the first line's end
    const char* Expected;
  };
  for (const TCase& c : {
           // The mouse right of a line that ends in a pair finds the place before its second byte.
           TCase{"[x]y{D:\x82}{E:\xa0}|cd", -1, "y{D:\x82}{E:\xa0}x|^cd"},
           TCase{"[x]y{D:\x82}{E:\xa0}|cd", 3, "y{D:\x82}{E:\xa0}x|^cd"},
           // A selection that starts or ends between the bytes takes the pair whole.
           TCase{"xy{D:\x82}[{E:\xa0}|c]d", 0, "{D:\x82}{E:\xa0}c^x|yd"},
           TCase{"x[y{D:\x82}]{E:\xa0}|cd", 6, "xcdy|{D:\x82}{E:\xa0}^"},
       }) {
    Format(c.Start);
    const std::string before = DumpChain(doc.FirstPar);
    const TTextPosition place = c.DropAt >= 0 ? access.Positions().PlaceAt(c.DropAt)
                                              : doc.TextPlaceAt(39 * kCharWidth, kLineHeight / 2);
    EXPECT_TRUE(MoveSelection(access, place, false, nullptr)) << c.Start;
    doc.FormatAll();
    EXPECT_EQ(Dump(), c.Expected) << "from " << c.Start;
    doc.Undo();
    doc.FormatAll();
    EXPECT_EQ(DumpChain(doc.FirstPar), before) << "undo from " << c.Start;
  }
}

// A box two lines high that may not grow refuses a move that leaves its text three lines long. It
// judges the move once it is whole, not after the deletion it starts with, and gives back exactly the
// text, cursor, selection and marked cells there were.
TEST_F(SelectionMoveTest, AMoveABoxThatMayNotGrowRefusesLeavesEverythingAsItWas) {
  host.Height = 2 * kLineHeight;
  doc.SetHeight(host.Height);
  // As the control does: marked cells are emptied whole and the text laid out again at once.
  doc.DeleteMarkedCellsHook = [this] {
    doc.ClearMarkedCells();
    doc.ClearSelection();
    doc.Reformat(1);
  };
  for (const bool markCells : {false, true}) {
    doc.EditBoxModes = 0;
    doc.UpdateEditBoxMode();
    Format(CELL1 "a[bc/" CELL2 "xy]z/plain text");
    if (markCells) MarkCells(doc);
    doc.EditBoxModes = wpemLimitTextHeight;
    doc.UpdateEditBoxMode();
    const std::string before = Dump();
    const int markedBefore = doc.MarkedCellCount;
    const int takeBacks = doc.EditBoxTakeBacks();
    // As the control asks before a change: the state before it is kept.
    doc.SaveEditBoxState();
    MoveSelection(access, access.Positions().PlaceAt(16), false, nullptr);
    EXPECT_EQ(doc.EditBoxTakeBacks(), takeBacks + 1) << "marked cells " << markCells;
    EXPECT_EQ(Dump(), before) << "marked cells " << markCells;
    EXPECT_EQ(doc.MarkedCellCount, markedBefore) << "marked cells " << markCells;
    EXPECT_EQ(CheckModelInvariants(doc), "") << "marked cells " << markCells;
  }
}

// Another editor's selection dropped into this one: copied to the cursor, the cells of a table
// arriving outside one as plain paragraphs, the source's text left as it was.
TEST_F(SelectionMoveTest, AnotherEditorsSelectionIsCopiedAsAMoveWithinItWouldTakeIt) {
  TWPRTFTextInput source;
  Prepare(source);
  struct TCase {
    const char* Source;
    bool MarkCells;
    const char* Target;
    const char* Expected;
  };
  for (const TCase& c : {
           TCase{"{B:[hello]} world", false, "1^2", "1{B:hello}^2"},
           // The text of two cells arrives as two paragraphs; part of one cell's text joins the
           // paragraph it is dropped in.
           TCase{CELL1 "a[bc/" CELL2 "xy]z", false, "plain te^xt", "plain tebc/xy^xt"},
           TCase{CELL1 "a[bc]/" CELL2 "xyz", false, "plain te^xt", "plain tebc^xt"},
           TCase{CELL1 "a[bc/" CELL2 "xy]z", false, CELL1 "1^2/" CELL2 "q",
                 CELL1 "1bc\n|xy^2/<cell,prev,sa=195,w=127,l=128>q"},
           // Marked cells give their whole text.
           TCase{CELL1 "a[bc/" CELL2 "xy]z", true, "plain te^xt", "plain teabc/xyz^xt"},
       }) {
    BuildDocument(source, c.Source);
    source.FormatAll();
    const std::string sourceText = DumpChain(source.FirstPar);
    if (c.MarkCells) MarkCells(source);
    Format(c.Target);

    EXPECT_TRUE(CopySelectionFrom(source, doc, nullptr)) << c.Source;

    EXPECT_EQ(WithoutTableKeys(Dump()), c.Expected) << "from " << c.Source;
    EXPECT_EQ(CheckModelInvariants(doc), "") << "from " << c.Source;
    EXPECT_EQ(DumpChain(source.FirstPar), sourceText);
    EXPECT_FALSE(source.HasSelection()) << c.Source;
    EXPECT_EQ(source.MarkedCellCount, 0) << c.Source;
  }
  // Without a selection there, nothing comes.
  Format("ab^");
  EXPECT_FALSE(CopySelectionFrom(source, doc, nullptr));
  EXPECT_EQ(Dump(), "ab^");
}

}  // namespace
