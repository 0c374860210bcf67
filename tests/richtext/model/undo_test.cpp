#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "richtext/model/par_object_table.h"
#include "richtext/model/special_text_property.h"
#include "richtext/model/wp_object_base.h"
#include "tests/richtext/model/model_fixture.h"
#include "tests/support/richtext/notation_document.h"
#include "tests/support/richtext/recorded_edits.h"

namespace {

using namespace recorded;

class UndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.EditOptions |= wpActivateUndo;
    doc.TickClock = [this] { return Now; };
  }
  void Build(std::string_view notation) {
    BuildDocument(doc, notation);
    ASSERT_EQ(CheckModelInvariants(doc), "");
  }
  std::string Dump() const { return DumpDocument(doc); }
  void Type(std::string_view text) {
    for (char c : text) TypeChar(doc, c);
  }
  int Steps() const { return static_cast<int>(doc.UndoSteps().size()); }

  TNotationDocument doc;
  std::uint32_t Now = 1000;
};

TEST_F(UndoTest, TypingIntoOneParagraphIsOneStepUntilANewGroup) {
  Build("ab^");
  Type("xyz");
  EXPECT_EQ(Steps(), 1);
  doc.NewUndoGroup();
  Type("12");
  EXPECT_EQ(Steps(), 2);
  doc.Undo();
  EXPECT_EQ(Dump(), "abxyz^");
  doc.Undo();
  EXPECT_EQ(Dump(), "ab^");
  EXPECT_EQ(CheckModelInvariants(doc), "");
  doc.Undo();  // nothing left
  EXPECT_EQ(Dump(), "ab^");
}

TEST_F(UndoTest, EachKindPutsBackWhatItRecorded) {
  struct TCase {
    const char* Start;
    void (*Edit)(TWPRTFText& doc);
    const char* Edited;
  } cases[] = {
      {"a^b|cd/e", [](TWPRTFText& d) { DeleteChar(d); }, "a^|cd/e"},
      {"ab^/cd", [](TWPRTFText& d) { DeleteChar(d); }, "ab^|cd"},
      {"ab/^/cd", [](TWPRTFText& d) { DeleteChar(d); }, "ab/^cd"},
      {"<li=5>a^b", [](TWPRTFText& d) { SplitParagraph(d); }, "<li=5>a/<li=5>^b"},
      {"^ab/cd", [](TWPRTFText& d) { SplitParagraph(d); }, "/^ab/cd"},
      {"a[b/cd/e]f", [](TWPRTFText& d) { DeleteSelection(d); }, "^a|f"},
      {"<brd>a^b", [](TWPRTFText& d) { PasteChain(d, BuildChain("<li=9>X/Y/Z", false)); }, "<brd>a|X/Y/Z|^b"},
      {"^ab", [](TWPRTFText& d) { PasteChain(d, BuildChain("<li=9>X/Y", false)); }, "<li=9>|X/Y|^ab"},
      {"<fi=1,align=1>^a", [](TWPRTFText& d) { SetProperty(d, ukIndents, 70); }, "<fi=1,li=70,align=1>^a"},
      {"<sa=4,tabs=1>^a", [](TWPRTFText& d) { SetProperty(d, ukSpacing, 9); }, "<sa=9,tabs=1>^a"},
      {"<li=2>^a", [](TWPRTFText& d) { SetProperty(d, ukAlignment, 2); }, "<li=2,align=2>^a"},
      {"^a", [](TWPRTFText& d) { SetProperty(d, ukBorders, 1); }, "<brd>^a"},
      {"<tabs=1>^a", [](TWPRTFText& d) { SetProperty(d, ukTabs, 6); }, "<tabs=6>^a"},
      {"<li=3,tabs=1>^a", [](TWPRTFText& d) { SetProperty(d, ukProperties, 3); },
       "<fi=3,li=3,tabs=1,align=3>^a"},
  };
  for (const TCase& c : cases) {
    TNotationDocument d;
    d.EditOptions |= wpActivateUndo;
    BuildDocument(d, c.Start);
    c.Edit(d);
    EXPECT_EQ(DumpDocument(d), c.Edited) << c.Start;
    d.Undo();
    // Undo brings the text back, not the selection.
    TNotationDocument start;
    BuildDocument(start, c.Start);
    start.ClearSelection();
    EXPECT_EQ(DumpDocument(d), DumpDocument(start)) << c.Start;
    EXPECT_EQ(CheckModelInvariants(d), "") << c.Start;
  }
}

TEST_F(UndoTest, CopiesKeepEveryLineOfALongParagraph) {
  const std::string longText(70000, 'x');
  doc.SetParagraphText(0, longText, nullptr);
  doc.Cursor = {doc.FirstPar, doc.FirstPar->FirstLine, 3};
  const std::string start = Dump();
  TypeChar(doc, 'y');
  doc.Undo();
  EXPECT_EQ(Dump(), start);
  EXPECT_EQ(ParagraphLength(doc.FirstPar), 70000);
}

TEST_F(UndoTest, TheDeletedFirstParagraphComesBackAsTheFirst) {
  Build("<li=4>first/ab^/cd");
  doc.SaveUndo(doc.FirstPar, ukDeleted, kStructure);
  doc.DeleteParagraphByIndex(0);
  EXPECT_EQ(Dump(), "ab^/cd");
  doc.Undo();
  EXPECT_EQ(Dump(), "<li=4>first/ab^/cd");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(UndoTest, AStepWhoseParagraphIsGoneIsSkipped) {
  Build("ab/c^d");
  Type("x");
  doc.UndoLock = 1;  // an unrecorded edit removes the paragraph the step is for
  doc.DeleteParagraphByIndex(1);
  doc.UndoLock = 0;
  doc.Undo();
  EXPECT_EQ(Dump(), "^ab");
  EXPECT_EQ(Steps(), 0);
}

TEST_F(UndoTest, NothingIsRecordedOrUndoneInAHeaderOrFooter) {
  // The header is edited as a layer or by locking it; either way the body's steps stay with the body,
  // and its object placeholders never land in the header.
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked header" : "header layer");
    doc.Clear();
    Build("a{O1}^b");
    Type("x");
    TWPSpecialTextProperty* header = doc.GetSpecialText(srAllPages, kHeaderText);
    if (locked)
      header->SetLocked(true);
    else
      doc.SelectTextLayer(kHeaderLayer);
    Type("h");
    EXPECT_EQ(Steps(), 1);
    doc.Undo();
    doc.Redo();
    EXPECT_EQ(Dump(), "h^");
    EXPECT_EQ(CheckModelInvariants(doc), "");
    if (locked)
      header->SetLocked(false);
    else
      doc.SelectTextLayer(kBodyLayer);
    doc.Undo();
    EXPECT_EQ(Dump(), "a{O1}^b");
    EXPECT_EQ(CheckModelInvariants(doc), "");
  }
}

TEST_F(UndoTest, RedoBringsBackAWholeGroupAndANewEditEndsRedo) {
  doc.EditOptions |= wpActivateRedo;
  Build("ab^");
  Type("x");
  SplitParagraph(doc);
  Type("y");
  const std::string edited = Dump();
  doc.Undo();
  EXPECT_EQ(Dump(), "ab^");
  EXPECT_EQ(doc.RedoSteps().size(), 1u);
  doc.Redo();
  EXPECT_EQ(Dump(), edited);
  EXPECT_EQ(GetUndoKind(doc), kRedoReportedKind);
  // Undo takes the redo back rather than applying the older steps to the redone text.
  doc.Undo();
  EXPECT_EQ(Dump(), "ab^");
  Type("z");
  EXPECT_TRUE(doc.RedoSteps().empty());
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(UndoTest, StreamingRecordsSnapshotsThatMergeWithinHalfASecond) {
  doc.EditOptions |= wpStreamUndoOperation;
  Build("ab^");
  SplitParagraph(doc);
  Now += 100;
  SplitParagraph(doc);
  EXPECT_EQ(Steps(), 1);
  doc.BeginUndoSnapshot(kStructure);
  EXPECT_EQ(Steps(), 2);
  DeleteChar(doc);  // suspended: not recorded
  doc.EndUndoSnapshot();
  EXPECT_EQ(Steps(), 2);
  Now += 600;
  SplitParagraph(doc);
  EXPECT_EQ(Steps(), 3);
  doc.Undo();
  doc.Undo();
  doc.Undo();
  EXPECT_EQ(Dump(), "ab^");
}

// A snapshot of the streaming mode keeps what the edits in its half second touch, not the whole
// text, which here cannot even be written: Enter, joins and the edits that follow within the half
// second are all made and come back with one Undo.
TEST_F(UndoTest, StreamingSnapshotsOfEditsNeedNotWriteTheText) {
  using TEdit = void (*)(TWPRTFText&);
  const TEdit split = SplitParagraph;
  const TEdit join = DeleteChar;
  const TEdit type = [](TWPRTFText& d) { TypeChar(d, 'x'); };
  const TEdit borders = [](TWPRTFText& d) { SetProperty(d, ukBorders, 1); };
  const TEdit paste = [](TWPRTFText& d) { PasteChain(d, BuildChain("<li=9>X/Y", false)); };
  const TEdit up = [](TWPRTFText& d) {
    d.NewUndoGroup();
    d.Cursor = {d.FirstPar, d.FirstPar->FirstLine, 0};
  };
  const struct TCase {
    const char* Start;
    std::vector<TEdit> Edits;
  } cases[] = {
      {"a/<li=5>b^c/d", {split}},
      {"a/bc^/<brd>d", {join}},
      {"a/b^c/d", {split, type, split, borders, join}},
      {"a/b^c/d", {split, up, type, split}},
      {"<cell>a/b^c/d", {paste, join, split}},
      {"a{O1}/b^{O2}c/d", {split, join, join}},
  };
  doc.EditOptions |= wpStreamUndoOperation;
  for (const TCase& c : cases) {
    doc.Clear();
    Build(c.Start);
    doc.ClearUndo(nullptr);
    const std::string start = Dump();
    doc.FailSaving = true;
    for (const TEdit edit : c.Edits) {
      Now += 100;
      edit(doc);
    }
    doc.FailSaving = false;
    EXPECT_EQ(Steps(), 1) << c.Start;
    doc.Undo();
    EXPECT_EQ(Dump(), start) << c.Start;
    EXPECT_EQ(CheckModelInvariants(doc), "") << c.Start;
  }
}

TEST_F(UndoTest, AWrappedOperationTakesItsSnapshotWithParagraphStepsToo) {
  Build("<cell,next,w=128,l=0>a^b/<cell,prev,w=127,l=128>c");
  Type("x");
  doc.NewUndoGroup();
  doc.BeginUndoSnapshot(kStructure);
  // Unrecorded steps, as a table command makes them: the row loses its second cell.
  doc.FirstPar->Flags &= ~parCellHasNext;
  doc.DeleteParagraph(doc.FirstPar->Next);
  doc.EndUndoSnapshot();
  ASSERT_EQ(Steps(), 2);
  doc.Undo();
  EXPECT_EQ(Dump(), "<cell,next,w=128,l=0>ax^b/<cell,prev,w=127,l=128>c");
  doc.Undo();
  EXPECT_EQ(Dump(), "<cell,next,w=128,l=0>a^b/<cell,prev,w=127,l=128>c");
  EXPECT_EQ(CheckModelInvariants(doc), "");
  // A snapshot that cannot be written refuses the operation and keeps the steps before it.
  Type("y");
  const int steps = Steps();
  doc.FailSaving = true;
  EXPECT_THROW(doc.BeginUndoSnapshot(kStructure), EUndoRecordError);
  EXPECT_FALSE(doc.UndoSuspended);
  EXPECT_EQ(Steps(), steps);
}

TEST_F(UndoTest, SnapshotsStayWithinTheLimitAndTheNewestIsKept) {
  doc.EditOptions |= wpStreamUndoOperation;
  doc.SnapshotLimit = 40;
  Build(std::string(30, 'a') + "^");
  // As a table command does: a snapshot of the whole text, then its change.
  const auto splitAfterSnapshot = [this] {
    doc.BeginUndoSnapshot(kStructure);
    SplitParagraph(doc);
    doc.EndUndoSnapshot();
  };
  splitAfterSnapshot();
  splitAfterSnapshot();
  EXPECT_EQ(Steps(), 1);  // two snapshots of 31 and 32 bytes pass the limit
  doc.SnapshotLimit = 10;
  splitAfterSnapshot();
  ASSERT_EQ(Steps(), 1);  // larger than the limit by itself, and kept
  doc.Undo();
  EXPECT_EQ(Dump(), std::string(30, 'a') + "//^");
}

// Delete at the end of a paragraph above a row joins the first cell into it. Whichever of its two
// steps is recorded first, the join stays one step apart from the whole-text snapshot before it, so
// Undo puts the paragraph and the cell back even after the limit has freed that snapshot.
TEST_F(UndoTest, AJoinAfterASnapshotComesBackWholeOnceTheLimitFreesTheSnapshot) {
  using TEdit = void (*)(TWPRTFText&);
  const TEdit paragraphFirst = DeleteChar;
  const TEdit absorbedFirst = [](TWPRTFText& d) {
    d.SaveUndo(d.Cursor.Par->Next, ukDeleted, kStructure);
    d.SaveUndo(d.Cursor.Par, ukParagraph, kStructure);
    d.DeleteChar(d.Cursor.Par, d.Cursor.Line, d.Cursor.Pos);
  };
  const std::string start =
      "<li=40>h^/<cell,next,w=5,l=0>" + std::string(30, 'c') + "/<cell,prev,w=5,l=5>" + std::string(30, 'd');
  doc.EditOptions |= wpStreamUndoOperation;
  // The snapshot is taken with the cursor in either paragraph of the join.
  for (const TEdit edit : {paragraphFirst, absorbedFirst})
    for (const int snapshotAt : {0, 1}) {
      doc.Clear();
      Build(start);
      doc.ClearUndo(nullptr);
      const TTextPosition end = doc.Cursor;
      TParagraph* where = snapshotAt == 0 ? doc.FirstPar : doc.FirstPar->Next;
      doc.Cursor = {where, where->FirstLine, 0};
      doc.BeginUndoSnapshot(kStructure);
      doc.EndUndoSnapshot();
      doc.Cursor = end;
      // Room for one snapshot of this text: the second one frees the first.
      doc.SnapshotLimit = doc.UndoSteps().back()->Snapshot->Size() * 3 / 2;
      Now += 600;
      edit(doc);
      ASSERT_EQ(CheckModelInvariants(doc), "");
      Now += 600;
      doc.BeginUndoSnapshot(kStructure);
      doc.EndUndoSnapshot();
      doc.Undo();
      EXPECT_EQ(Dump(), start) << snapshotAt;
      EXPECT_EQ(CheckModelInvariants(doc), "") << snapshotAt;
    }
}

TEST_F(UndoTest, ASnapshotThatCannotBeTakenRefusesTheChangeAndKeepsTheSteps) {
  doc.EditOptions |= wpStreamUndoOperation | wpActivateRedo;
  Build("ab^");
  Type("x");
  doc.NewUndoGroup();
  Type("y");
  doc.Undo();
  ASSERT_EQ(Dump(), "abx^");
  const int steps = Steps();
  doc.FailSaving = true;
  EXPECT_THROW(doc.BeginUndoSnapshot(kStructure), EUndoRecordError);
  doc.EndUndoSnapshot();
  EXPECT_THROW(doc.Redo(), EUndoRecordError);  // the redo would not be undoable: it is not made
  EXPECT_EQ(Dump(), "abx^");
  EXPECT_EQ(Steps(), steps);
  doc.FailSaving = false;
  doc.Undo();
  EXPECT_EQ(Dump(), "ab^");
}

TEST_F(UndoTest, TheKindHookAndClearFollowTheStack) {
  std::vector<int> reported;
  doc.OnUNDOKindChanged = [&](TObject*, TWPUndoKind kind) { reported.push_back(kind); };
  Build("a^");
  Type("b");
  doc.NewUndoGroup();
  SetProperty(doc, ukIndents, 5);
  doc.Undo();
  EXPECT_EQ(reported, (std::vector<int>{kTyping, kFormat, kTyping}));
  EXPECT_EQ(GetUndoKind(doc), kTyping);
  doc.RestoringFromUndo = true;
  doc.Clear();
  EXPECT_EQ(Steps(), 1);
  doc.RestoringFromUndo = false;
  doc.Clear();
  EXPECT_EQ(Steps(), 0);
  EXPECT_EQ(GetUndoKind(doc), 0);
}

TEST_F(UndoTest, AnUndoneDeletionOfAnObjectFindsItsRecord) {
  Build("a{O1}^b");
  doc.Cursor.Pos = 1;
  DeleteChar(doc);
  doc.ResetObjectMarks();
  doc.CollectUnusedObjects();  // the layout saw no placeholder
  ASSERT_NE(doc.FindObject(1), nullptr);
  doc.Undo();
  EXPECT_EQ(Dump(), "a^{O1}b");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(UndoTest, AnObjectWhoseDeletionAnOlderStepTakesBackOutlivesRestoredSnapshots) {
  doc.EditOptions |= wpActivateRedo;
  Build("a{O1}^b");
  auto* object = new TWPObjectBase(nullptr);  // the record owns it
  doc.FindObject(1)->Object = object;
  doc.Cursor.Pos = 1;
  DeleteChar(doc);
  doc.NewUndoGroup();
  doc.BeginUndoSnapshot(kStructure);
  SplitParagraph(doc);
  doc.EndUndoSnapshot();
  // Redo and its undo restore snapshots too; each clears the document before loading.
  doc.Undo();
  doc.Redo();
  doc.Undo();
  EXPECT_EQ(Dump(), "a^b");
  doc.Undo();
  EXPECT_EQ(Dump(), "a^{O1}b");
  ASSERT_NE(doc.FindObject(1), nullptr);
  EXPECT_EQ(doc.FindObject(1)->Object, object);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(UndoTest, AnObjectDeletedAfterAnOlderStepTookItsPlaceholderComesBackWithThatStep) {
  Build("a{O1}^b");
  auto* object = new TWPObjectBase(nullptr);  // the record owns it
  doc.FindObject(1)->Object = object;
  doc.Cursor.Pos = 1;
  DeleteChar(doc);
  doc.NewUndoGroup();
  doc.BeginUndoSnapshot(kStructure);
  EXPECT_TRUE(doc.DeleteObject(1));
  doc.EndUndoSnapshot();
  doc.Undo();
  doc.Undo();
  EXPECT_EQ(Dump(), "a^{O1}b");
  ASSERT_NE(doc.FindObject(1), nullptr);
  EXPECT_EQ(doc.FindObject(1)->Object, object);
  EXPECT_EQ(CheckModelInvariants(doc), "");
  // With no step naming it, a deletion frees the record at once.
  doc.ClearUndo(nullptr);
  EXPECT_TRUE(doc.DeleteObject(1));
  EXPECT_EQ(doc.FindObject(1), nullptr);
}

// Copies taken before the memory format changed come back in the new one, whether a step holds
// them or a snapshot of the streaming mode kept them as paragraphs.
TEST_F(UndoTest, CopiesFollowTheMemoryFormat) {
  using TEdit = void (*)(TWPRTFText&);
  const struct TCase {
    const char* Start;
    TEdit Edit;
  } cases[] = {
      {"a^b", [](TWPRTFText& d) { TypeChar(d, 'x'); }},
      {"a^b", SplitParagraph},
      {"ab^/cd", DeleteChar},
      {"^", SplitParagraph},
  };
  for (const unsigned mode : {0u, static_cast<unsigned>(wpStreamUndoOperation)})
    for (const TWPMemoryFormat from : {fmRichText, fmPlainText})
      for (const TCase& c : cases) {
        const std::string trace = std::string(c.Start) + " mode " + std::to_string(mode) +
                                  (from == fmRichText ? " to plain" : " to rich");
        TNotationDocument d;
        d.EditOptions |= wpActivateUndo | mode;
        d.SetMemoryFormat(from);
        BuildDocument(d, c.Start);
        c.Edit(d);
        d.SetMemoryFormat(from == fmRichText ? fmPlainText : fmRichText);
        EXPECT_EQ(CheckModelInvariants(d), "") << trace;
        d.Undo();
        EXPECT_EQ(DumpDocument(d), c.Start) << trace;
        EXPECT_EQ(CheckModelInvariants(d), "") << trace;
      }
}

}  // namespace

namespace {

// Characters a step's copy holds.
int CopiedChars(const TUndoRec& step) {
  int chars = 0;
  for (const TParagraph* par = step.Copy.First(); par != nullptr; par = par->Next)
    chars += ParagraphLength(par);
  return chars;
}

TEST_F(UndoTest, KeystrokesInGroupsOfTheirOwnKeepOnlyWhatChanged) {
  const std::string text(2000, 'q');
  Build("a" + text + "^b|" + text + "/c");
  for (int i = 0; i < 20; ++i) {
    doc.NewUndoGroup();
    TypeChar(doc, static_cast<char>('A' + i));
  }
  // Every step but the newest holds what differs from the one after it: nothing of the long text.
  ASSERT_EQ(Steps(), 20);
  for (int i = 0; i + 1 < Steps(); ++i)
    EXPECT_LE(CopiedChars(*doc.UndoSteps()[static_cast<std::size_t>(i)]), 1);
  for (int i = 19; i >= 10; --i) doc.Undo();
  EXPECT_EQ(Dump(), "a" + text + "ABCDEFGHIJ^b|" + text + "/c");
  doc.NewUndoGroup();
  TypeChar(doc, 'z');
  while (Steps() > 0) doc.Undo();
  EXPECT_EQ(Dump(), "a" + text + "^b|" + text + "/c");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(UndoTest, ADifferenceMeetingAParagraphChangedBehindUndoLeavesItAlone) {
  Build("abc^");
  TypeChar(doc, 'x');
  doc.NewUndoGroup();
  TypeChar(doc, 'y');
  doc.Undo();
  // An edit nobody recorded: the older step's text no longer fits.
  doc.FirstPar->FirstLine->Length = 1;
  doc.FirstPar->FirstLine->Text[1] = 0;
  doc.Cursor.Pos = 1;
  doc.Undo();
  EXPECT_EQ(Dump(), "a^");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(UndoTest, ParagraphStepsOfACellBringItsCellDataBack) {
  Build("<cell,next,w=128,l=0,key=3>^a/<cell,prev,w=127,l=128,key=3>b");
  doc.SaveUndo(doc.FirstPar, ukParagraph, kFormat);
  TParObjectTable* cell = GetTableObject(doc.FirstPar);
  cell->Width = 200;
  cell->TableKey = 9;
  doc.Undo();
  EXPECT_EQ(Dump(), "<cell,next,w=128,l=0,key=3>^a/<cell,prev,w=127,l=128,key=3>b");
  doc.NewUndoGroup();
  TParagraph* second = doc.FirstPar->Next;
  doc.SaveUndo(second, ukDeleted, kStructure);
  doc.SaveUndo(doc.FirstPar, ukParagraph, kStructure);
  doc.DeleteParagraph(second);
  doc.FirstPar->Flags &= ~parCellHasNext;
  doc.Undo();
  EXPECT_EQ(Dump(), "<cell,next,w=128,l=0,key=3>^a/<cell,prev,w=127,l=128,key=3>b");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

// A database band's merge text is part of its paragraph: a deleted band comes back with it.
TEST_F(UndoTest, AnUndoneDeletionBringsABandsMergeTextBack) {
  Build("a/<flags=65536>^band/b");
  MakeBandObject(doc.FirstPar->Next)->Text = "SELECT x";
  doc.SaveUndo(doc.FirstPar->Next, ukDeleted, kStructure);
  doc.DeleteParagraphByIndex(1);
  doc.Undo();
  ASSERT_EQ(PlainText(doc), "a/band/b");
  const TParBandObject* band = GetBandObject(doc.FirstPar->Next);
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->Text, "SELECT x");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(UndoTest, AParagraphStepOfAParagraphWithoutCellDataTakesAwayWhatItTookOver) {
  Build("<li=100>^a/<cell,next,w=128,l=0>b/<cell,prev,w=127,l=128>c");
  doc.SaveUndo(doc.FirstPar, ukParagraph, kStructure);
  TParagraph* first = doc.FirstPar;
  first->Flags = first->Next->Flags;
  GetTableObject(first)->Width = 128;
  doc.Undo();
  EXPECT_EQ(Dump(), "<li=100>^a/<cell,next,w=128,l=0>b/<cell,prev,w=127,l=128>c");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

}  // namespace
