#include <stdexcept>
#include <string>

#include "base/memory_stream.h"
#include "richtext/layout/edit_box_peer.h"
#include "tests/richtext/layout/layout_fixture.h"
#include "tests/richtext/model/io/notation_io.h"

namespace {

// An edit box two lines high on its form.
struct TBox : TEditorHost {
  int ClientWidth() const override { return Width; }
  int ClientHeight() const override { return Height; }
  bool PostChangeMessage() override { return true; }
  void SetClientSize(int width, int height) override {
    Width = width;
    Height = height;
  }
  int Width = 120;
  int Height = 2 * TRecordingCanvas::LineHeight;
};

// The editor after the box: it hands over its text and notes what it was asked.
class TNextEditor : public TObject, public TEditBoxPeer {
 public:
  void HandOverText(int, int, TStream& stream, bool emptyYourself) override {
    stream.WriteString(Text);
    if (emptyYourself) Text.clear();
  }
  void EmptyText() override { Text.clear(); }
  void FocusAtPosition(bool, int offset, char) override { FocusOffset = offset; }
  void Invalidate() override {}
  std::string Text;
  int FocusOffset = -1;
};

class EditBoxTest : public LayoutTest {
 protected:
  EditBoxTest() {
    RegisterNotationIo();
    doc.Host = &box;
    SetTextWidth(20);
  }
  ~EditBoxTest() override { TNotationIoScript::Reset(); }
  // Formats the text, remembers it as the state before a change, then makes the change.
  void Change(const char* before, const char* after) {
    Format(before);
    doc.SaveEditBoxState();
    BuildDocument(doc, after);
    doc.Reformat(1);
  }

  TBox box;
  TNextEditor next;
};

TEST_F(EditBoxTest, TheModeNeedsMoreThanTheCursorCheck) {
  struct TCase {
    TWPEditBoxModes Modes;
    int MaxLength;
    bool Active;
  } cases[] = {
      {wpemCheckCursorMovement, 0, false},
      {wpemCheckCursorMovement, 10, false},
      {wpemLimitTextHeight, 0, true},
      {0, 10, true},
      {0, 0, false},
  };
  for (const TCase& c : cases) {
    doc.EditBoxModes = c.Modes;
    doc.MaxLength = c.MaxLength;
    doc.UpdateEditBoxMode();
    EXPECT_EQ(doc.EditBoxActive(), c.Active) << c.Modes << " " << c.MaxLength;
  }
}

TEST_F(EditBoxTest, MaxLengthCountsParagraphEndsTwice) {
  doc.MaxLength = 10;
  struct TCase {
    const char* Text;
    char Typed;
    bool Fits;
  } cases[] = {
      {"aaaaaaa", 'x', true},                                  // 7 + 2 is below 10
      {"aaaaaaaa", 'x', false}, {"aaaaa", '\r', true},         // 5 + 2 + 2
      {"aaaaaa", '\r', false},  {"aaaaaaaaaaaa", '\b', true},  // backspace always fits
      {"aa/aaa", 'x', true},                                   // 5 + 2 + 2
      {"aa/aaaa", 'x', false},
  };
  for (const TCase& c : cases) {
    Format(c.Text);
    EXPECT_EQ(doc.FitsEditBox(c.Typed, 0), c.Fits) << c.Text << " + " << int(c.Typed);
  }
  doc.PaintMode |= PaintModeBit::SingleLine;
  EXPECT_TRUE(doc.FitsEditBox('x', 100)) << "single-line boxes leave the length to their overflow check";
}

TEST_F(EditBoxTest, ABoxThatMayNotGrowUndoesTheChangeThatOverflowsIt) {
  doc.EditBoxModes = wpemLimitTextHeight;
  doc.UpdateEditBoxMode();
  Change("a/b^", "a/b/c^");
  EXPECT_EQ(Dump(), "a/b^");
  Change("a^", "a/b^");
  EXPECT_EQ(Dump(), "a/b^") << "a change that fits stays";
}

TEST_F(EditBoxTest, AnEditsOwnCheckAfterItsLayoutTakesBackAnOverflow) {
  doc.EditBoxModes = wpemLimitTextHeight;
  doc.UpdateEditBoxMode();
  Format("a^");
  doc.SaveEditBoxState();
  BuildDocument(doc, "a/b/c^");
  doc.LayoutText(nullptr);  // as typing lays out the paragraphs it changed
  doc.CheckEditBox();
  EXPECT_EQ(Dump(), "a^");
  EXPECT_EQ(doc.EditBoxTakeBacks(), 1);
}

TEST_F(EditBoxTest, AChangeMadeInStepsIsCheckedOnceAsAWhole) {
  doc.EditBoxModes = wpemLimitTextHeight;
  doc.UpdateEditBoxMode();
  struct TCase {
    const char* Step;   // overflows on its own or not
    const char* Whole;  // the change in the end
    bool TakenBack;
    const char* Expected;
  };
  for (const TCase& c : {TCase{"a/b/c^", "a/x^", false, "a/x^"}, TCase{"a/x^", "a/b/c^", true, "a^"}}) {
    Format("a^");
    doc.SaveEditBoxState();
    doc.BeginBoxChange();
    BuildDocument(doc, c.Step);
    doc.Reformat(1);
    EXPECT_EQ(Dump(), c.Step) << "a step is not checked on its own";
    BuildDocument(doc, c.Whole);
    EXPECT_EQ(doc.EndBoxChange(), c.TakenBack) << c.Whole;
    EXPECT_EQ(Dump(), c.Expected);
  }
}

TEST_F(EditBoxTest, TextThatWasNotChangedByAnEditStaysInABoxItOverflows) {
  Format("a/b/c^");
  doc.EditBoxModes = wpemLimitTextHeight;
  doc.UpdateEditBoxMode();
  EXPECT_EQ(Dump(), "a/b/c^") << "the limit coming to a full box";
  BuildDocument(doc, "d/e/f/g^");
  doc.Reformat(1);
  EXPECT_EQ(Dump(), "d/e/f/g^") << "a load after an earlier change was checked";
}

TEST_F(EditBoxTest, AStateKeptForAChangeThatNeverCameIsNotTakenBackWhenTheLimitReturns) {
  doc.EditBoxModes = wpemLimitTextHeight;
  doc.UpdateEditBoxMode();
  Format("a^");
  // A change was announced (the state before it kept) but nothing changed.
  doc.SaveEditBoxState();
  doc.EditBoxModes = 0;
  doc.UpdateEditBoxMode();
  Format("a/b/c^");
  doc.EditBoxModes = wpemLimitTextHeight;
  doc.UpdateEditBoxMode();
  EXPECT_EQ(Dump(), "a/b/c^");
}

TEST_F(EditBoxTest, OverflowingLinesMoveToTheNextEditorWithTheCaret) {
  doc.EditBoxModes = wpemCheckTextFlow | wpemCheckCursorMovement;
  doc.UpdateEditBoxMode();
  std::string handed;
  doc.OnEditBoxTextFlowsOut = [&](TObject*, TMemoryStream& stream) { handed = stream.ReadToEnd(); };
  doc.OnEditBoxCursorLeaves = [&](TObject*, bool, TObject*& nextBox, char) { nextBox = &next; };
  Change("a/b", "a/b/cd^e");
  EXPECT_EQ(Dump(), "a/b^");
  EXPECT_FALSE(handed.empty());
  EXPECT_EQ(TNotationIoScript::Current().WriterFromPos, 0)
      << "from the start of the first line that did not fit";
  EXPECT_EQ(next.FocusOffset, 2) << "the caret stands in the next editor where it stood here";
  EXPECT_TRUE(doc.FlowedOut());
}

TEST_F(EditBoxTest, OverflowStaysUntilTheNextEditorTookIt) {
  struct TCase {
    const char* Name;
    TWPEditBoxModes Modes;
    bool Taker;
    bool TakerThrows;
    const char* After;
  } cases[] = {
      {"no taker", wpemCheckTextFlow, false, false, "a/b/c^"},
      {"no taker, limited height", wpemCheckTextFlow | wpemLimitTextHeight, false, false, "a/b^"},
      {"the taker fails", wpemCheckTextFlow, true, true, "a/b/c^"},
  };
  for (const TCase& c : cases) {
    doc.EditBoxModes = c.Modes;
    doc.UpdateEditBoxMode();
    doc.OnEditBoxTextFlowsOut = nullptr;
    if (c.Taker)
      doc.OnEditBoxTextFlowsOut = [&](TObject*, TMemoryStream&) {
        if (c.TakerThrows) throw std::runtime_error("the next editor is gone");
      };
    if (c.TakerThrows)
      EXPECT_THROW(Change("a/b^", "a/b/c^"), std::runtime_error);
    else
      Change("a/b^", "a/b/c^");
    EXPECT_EQ(Dump(), c.After) << c.Name;
  }
}

TEST_F(EditBoxTest, TextFlowsBackAndTheNextEditorLetsGoOnlyOnceItIsHere) {
  doc.EditBoxModes = wpemCheckTextFlow;
  doc.UpdateEditBoxMode();
  doc.OnEditBoxTextFlowsOut = [](TObject*, TMemoryStream&) {};
  doc.OnEditBoxTextFlowsIn = [&](TObject*, TObject*& source) { source = &next; };
  Change("a", "a/b/c");
  ASSERT_TRUE(doc.FlowedOut());

  next.Text = "x";
  TNotationIoScript::Current().ReaderResult = 1;  // the read fails
  BuildDocument(doc, "a");
  doc.Reformat(1);
  EXPECT_EQ(next.Text, "x") << "a failed read leaves the next editor its text";

  TNotationIoScript::Current().ReaderResult = 0;
  doc.Reformat(1);
  EXPECT_EQ(next.Text, "") << "taken";
  EXPECT_NE(Dump().find('x'), std::string::npos);
  EXPECT_FALSE(doc.FlowedOut());
}

TEST_F(EditBoxTest, AutoSizedBoxesAskBeforeTheyChange) {
  bool allow = false;
  int asked = 0;
  doc.OnEditBoxChangeHeight = [&](TObject*, int&, int&, bool& change) {
    ++asked;
    change = allow;
  };
  Format("a/b/c");
  doc.EditBoxModes = wpemAutoSizeHeight;
  doc.UpdateEditBoxMode();
  doc.Reformat(1);
  EXPECT_GT(asked, 0);
  EXPECT_EQ(box.Height, 2 * kLineHeight) << "the handler kept the height";
  allow = true;
  doc.Reformat(1);
  EXPECT_EQ(box.Height, 3 * kLineHeight + 4);
}

}  // namespace
