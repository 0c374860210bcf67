#include <string>

#include "richtext/formats/format_classes.h"
#include "richtext/model/wp_list.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

// Typing into a box two lines high that may not grow: what the box refuses leaves the text and the
// undo and redo history as they were, as if the keys had never come.
class LimitedBoxTypingTest : public EditingTest {
 protected:
  LimitedBoxTypingTest() {
    RegisterFormatClasses();  // redo keeps RTF snapshots
    host.Height = 2 * kLineHeight;
    doc.SetHeight(host.Height);
    doc.EditOptions |= wpActivateUndo | wpActivateRedo;
    // As the control does: each change starts an undo group of its own.
    doc.SaveForUNDO = [this](TObject*) { doc.NewUndoGroup(); };
  }

  void Start(const char* notation) {
    doc.EditBoxModes = 0;
    doc.UpdateEditBoxMode();
    doc.ClearUndo(nullptr);
    Format(notation);
    // The numbering style `num=1` names.
    TNumberLevel numbering;
    numbering.Style = wp_1;
    FindOrAddNumberStyle(doc.NumberStyles, numbering);
    doc.EditBoxModes = wpemLimitTextHeight;
    doc.UpdateEditBoxMode();
  }

  // As the control types: the state before the keys kept, then the keys; answers whether the box
  // took them back.
  bool Type(const std::string& keys) {
    const int takeBacks = doc.EditBoxTakeBacks();
    doc.SaveEditBoxState();
    doc.InputText(keys);
    return doc.EditBoxTakeBacks() != takeBacks;
  }

  // Undoes every step there is; the plain text that leaves.
  std::string UndoAll() {
    doc.EditBoxModes = 0;
    doc.UpdateEditBoxMode();
    while (doc.UndoHead() != nullptr) doc.Undo();
    doc.FormatAll();
    return PlainText(doc);
  }
};

TEST_F(LimitedBoxTypingTest, KeysThatOverflowTheBoxAreTakenBackWhole) {
  struct TCase {
    const char* Start;
    const char* Keys;
    const char* Why;
  } cases[] = {
      // The blank a page break needs before it fits; the paragraph it opens does not.
      {"^a/b", "\f", "a page break at the document's start"},
      {"a/b^", "x\ry", "a fitting key before an overflowing one"},
      // The selection's deletion is checked as part of the keys, not as an edit of its own.
      {"[ab]/c^", "x\r\ry", "typing over a selection"},
      {"a]b/c^[", "x\r\ry", "typing over a selection made backwards"},
      {"<prot>a/b^", "\r", "the text brought back keeps its protected paragraph"},
  };
  for (const TCase& c : cases) {
    Start(c.Start);
    const std::string before = DumpChain(doc.FirstPar);
    const std::string cursorAndSelection = Dump();
    EXPECT_TRUE(Type(c.Keys)) << c.Why;
    EXPECT_EQ(DumpChain(doc.FirstPar), before) << c.Why;
    EXPECT_EQ(Dump(), cursorAndSelection) << c.Why;
    EXPECT_EQ(CheckModelInvariants(doc), "") << c.Why;
  }
}

TEST_F(LimitedBoxTypingTest, KeysTakenBackLeaveTheUndoHistoryAsItWas) {
  Start("a^");
  ASSERT_FALSE(Type("b"));
  ASSERT_FALSE(Type("\rc"));
  const std::size_t steps = doc.UndoSteps().size();
  ASSERT_TRUE(Type("\fd"));
  EXPECT_EQ(doc.UndoSteps().size(), steps);
  EXPECT_EQ(UndoAll(), "a") << "undo leads back through the text there was, not the keys refused";
}

TEST_F(LimitedBoxTypingTest, KeysTakenBackKeepTheNumberingStylesUndoBringsBack) {
  Start("a/<num=1>^");
  ASSERT_FALSE(Type("\b"));  // the empty paragraph loses its number
  ASSERT_TRUE(Type("\r\r"));
  doc.Undo();
  ASSERT_EQ(DumpChain(doc.FirstPar), "a/<num=1>");
  ASSERT_TRUE(Type("\r\r"));
  EXPECT_EQ(DumpChain(doc.FirstPar), "a/<num=1>");
}

TEST_F(LimitedBoxTypingTest, AnUndoTheBoxTakesBackKeepsTheStepsAndWhatCanBeRedone) {
  Start("a/b/c^");
  doc.SelectRange(0, 5);
  doc.InputText(std::string(1, TWPRTFTextInput::kDelete));  // a deletion is always allowed
  ASSERT_EQ(PlainText(doc), "");
  ASSERT_FALSE(Type("x"));
  doc.Undo();  // the typing goes; the deletion can be undone, the typing redone
  const std::size_t steps = doc.UndoSteps().size();
  ASSERT_EQ(doc.RedoSteps().size(), 1u);
  // Undoing the deletion brings three lines back, which the box refuses.
  doc.SaveEditBoxState();
  doc.BeginBoxChange();
  doc.Undo();
  EXPECT_TRUE(doc.EndBoxChange());
  EXPECT_EQ(PlainText(doc), "");
  EXPECT_EQ(doc.UndoSteps().size(), steps);
  EXPECT_EQ(doc.RedoSteps().size(), 1u);
  doc.Redo();
  EXPECT_EQ(PlainText(doc), "x");
  EXPECT_EQ(UndoAll(), "a/b/c");
}

}  // namespace
