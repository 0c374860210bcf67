#include <gtest/gtest.h>

#include <memory>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/model/wprtf_text.h"
#include "tests/richtext/editor/win/objects_fixture.h"

namespace {

constexpr int kTwipsPerPixel = 15;  // at the test display's 96 pixels per inch

// A floating object anchored to the first of three paragraphs.
class ObjectMoveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form.Load("First paragraph/Second paragraph/Third paragraph^");
    auto owned = std::make_unique<TControlledObject>();
    Object = owned.get();
    Record = Form.Insert(std::move(owned));
    ASSERT_NE(Record, nullptr);
    Record->AnchorKind = kAnchorParagraph;
    Record->AnchorPar = 0;
    Record->XOffsetTW = 0;
    Record->YOffsetTW = 0;
    Form.Edit().Reformat();
    Form.Edit().OnTextObjectMove = [this](TObject* sender, PTTextObj pobj, TWPObject* obj) {
      EXPECT_EQ(sender, &Form.Edit());
      EXPECT_EQ(pobj, Record);
      EXPECT_EQ(obj, Object);
      ++Moves;
    };
    Form.Edit().OnChange = [this](TObject*) { ++Changes; };
  }

  wintest::TWatchdog Watchdog;
  TObjectForm Form;
  TControlledObject* Object = nullptr;
  TTextObj* Record = nullptr;
  int Moves = 0;
  int Changes = 0;
};

TEST_F(ObjectMoveTest, AnObjectDroppedBelowTheNextParagraphsTopBelongsToItWithItsYMeasuredFromIt) {
  TWPRTFTextInput& doc = Form.Doc();
  TParagraph* third = doc.FirstPar->Next->Next;
  const int thirdTop = doc.LayoutToScreen(third->FirstLine->Y);
  ASSERT_GT(thirdTop, 0);

  Form.Edit().TextObjectMoved(Record, 20, thirdTop + 4);

  EXPECT_EQ(Record->AnchorKind, kAnchorParagraph);
  EXPECT_EQ(Record->AnchorPar, 2);
  EXPECT_EQ(Record->XOffsetTW, 20 * kTwipsPerPixel);
  EXPECT_EQ(Record->YOffsetTW, 4 * kTwipsPerPixel);
  EXPECT_EQ(Moves, 1);
  EXPECT_EQ(Changes, 1);
  EXPECT_TRUE(Form.Edit().Modified);
}

TEST_F(ObjectMoveTest, AnObjectDroppedAboveTheTextStaysWithTheFirstParagraphAtItsTop) {
  Record->AnchorPar = 1;
  Form.Edit().TextObjectMoved(Record, -30, -10);
  EXPECT_EQ(Record->AnchorPar, 0);
  EXPECT_EQ(Record->XOffsetTW, 0);
  EXPECT_EQ(Record->YOffsetTW, -Form.Doc().YToTwips(Form.Doc().FirstPar->FirstLine->Y));
}

TEST(ObjectMoveGuardTest, AMoveThatChangingRefusesChangesNothing) {
  wintest::TWatchdog watchdog;
  // Read-only, and an edit box that may not grow while its text already overflows it.
  for (bool readOnly : {true, false}) {
    TObjectForm form;
    form.Load("First paragraph/Second paragraph^");
    TTextObj* record = form.Insert(std::make_unique<TControlledObject>());
    record->AnchorKind = kAnchorParagraph;
    TWPCustomRtfEdit& edit = form.Edit();
    int moves = 0;
    edit.OnTextObjectMove = [&](TObject*, PTTextObj, TWPObject*) { ++moves; };
    if (readOnly) {
      edit.SetReadOnly(true);
    } else {
      edit.SetBounds(0, 0, 400, 6);
      edit.SetEditBoxModes(wpemLimitTextHeight);
    }
    edit.Modified = false;
    edit.TextObjectMoved(record, 20, 60);
    EXPECT_EQ(record->AnchorPar, 0);
    EXPECT_EQ(record->YOffsetTW, 0);
    EXPECT_EQ(record->XOffsetTW, 0);
    EXPECT_EQ(moves, 0);
    EXPECT_FALSE(edit.Modified);
  }
}

TEST(ObjectReplaceTest, AnObjectMovedInTheTextLeavesItsOldPlaceAndStandsAtTheNewOne) {
  wintest::TWatchdog watchdog;
  for (bool readOnly : {false, true}) {
    TObjectForm form;
    form.Load("ab^cd/efgh");
    TTextObj* record = form.Insert(std::make_unique<TControlledObject>());
    TWPCustomRtfEdit& edit = form.Edit();
    int moves = 0;
    edit.OnTextObjectMove = [&](TObject*, PTTextObj pobj, TWPObject*) {
      EXPECT_EQ(pobj, record);
      ++moves;
    };
    edit.SetReadOnly(readOnly);
    const std::string before = form.Dump();
    ASSERT_EQ(before, "ab{O1}^cd/efgh");

    edit.TextObjectReplaced(record, form.Doc().FirstPar->Next, 3);

    EXPECT_EQ(form.Dump(), readOnly ? before : "abcd/efg{O1}^h");
    EXPECT_EQ(moves, readOnly ? 0 : 1);
    EXPECT_EQ(edit.Modified, !readOnly);
    // Nothing happens for a missing record or paragraph.
    edit.TextObjectReplaced(nullptr, form.Doc().FirstPar, 0);
    edit.TextObjectReplaced(record, nullptr, 0);
    EXPECT_EQ(moves, readOnly ? 0 : 1);
  }
}

TEST(ObjectReplaceTest, UndoingAMoveWithTheFrameBringsTheObjectBackWhereItStood) {
  wintest::TWatchdog watchdog;
  for (const unsigned mode : {0u, static_cast<unsigned>(wpStreamUndoOperation)}) {
    TObjectForm form;
    form.Load("ab^cd/efgh");
    TWPCustomRtfEdit& edit = form.Edit();
    edit.SetEditOptions((edit.EditOptions() & ~wpStreamUndoOperation) | wpActivateUndo | mode);
    TTextObj* record = form.Insert(std::make_unique<TWPObject>());
    form.Doc().ClearUndo(nullptr);
    ASSERT_EQ(form.Dump(), "ab{O1}^cd/efgh");

    edit.TextObjectReplaced(record, form.Doc().FirstPar->Next, 3);
    ASSERT_EQ(form.Dump(), "abcd/efg{O1}^h");
    edit.Undo();

    // A snapshot read back numbers its objects anew.
    std::string undone = form.Dump();
    std::erase(undone, '^');
    ASSERT_EQ(undone.find("{O"), 2u) << undone << " mode " << mode;
    EXPECT_EQ(undone.substr(undone.find('}') + 1), "cd/efgh") << "mode " << mode;
    EXPECT_EQ(form.Doc().UndoHead(), nullptr) << "the move is one undo step";
  }
}

}  // namespace
