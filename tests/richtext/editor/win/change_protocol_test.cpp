#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "tests/richtext/editor/win/clipboard_content.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/document_notation.h"

namespace {

// An operation of the control that may change the text, with a start the operation changes (or,
// where `Changes` is false, one it finds nothing to change in). One that only `Deletes` is allowed
// in a box whose text overflows its height limit: deleting is the way back under the limit.
struct TEntryPoint {
  const char* Name;
  const char* Start;
  std::function<void(TEditorForm&)> Prepare;
  std::function<void(TEditorForm&)> Act;
  bool Changes;
  bool Deletes = false;
};

// Presses a key in the focused control, as the user does.
std::function<void(TEditorForm&)> Press(wintest::TKey key) {
  return [key](TEditorForm& f) {
    f.Edit().SetFocus();
    wintest::PressKey(key);
  };
}

void Nothing(TEditorForm&) {}

void TypeDirectly(TEditorForm& form) {
  form.Doc().InputText("x");
}

void TypeAndUndoDirectly(TEditorForm& form) {
  form.Edit().SetEditOptions(form.Edit().EditOptions() | wpActivateRedo);
  form.Doc().InputText("x");
  form.Doc().Undo();
}

void FindTheFirstWord(TEditorForm& form) {
  form.Edit().GetNextWord();
}

void PutTextOnClipboard(TEditorForm&) {
  cliptest::PutOnClipboard({{CF_TEXT, cliptest::Text("pasted")}});
}

// Drops the selection on the end of the first line, moving it there.
void DropSelectionAtLineEnd(TEditorForm& f) {
  TWPRTFTextInput& doc = f.Doc();
  TLine* line = doc.FirstPar->FirstLine;
  const int x = doc.LayoutToScreen(doc.GetCharX(doc.FirstPar, line, line->Length) - doc.XOffset) + 1;
  const int y = doc.LayoutToScreen(line->Y + line->Height / 2 - doc.YOffset);
  f.Edit().DragDrop(&f.Edit(), x, y);
}

void DropTextFile(TEditorForm& f) {
  cliptest::TDropFolder folder;
  cliptest::DropFile(f.Edit().Handle(), folder.Write("dropped.txt", "dropped"), {1, 4});
}

// A window point (pixels) inside character `pos` of the first line, where the engine lays it out.
LPARAM CharPoint(TEditorForm& form, int pos) {
  TWPRTFTextInput& doc = form.Doc();
  TLine* line = doc.FirstPar->FirstLine;
  const int x = doc.GetCharX(doc.FirstPar, line, pos) - doc.XOffset + doc.PrintOffsetX;
  return MAKELPARAM(doc.LayoutToScreen(x) + 1, doc.LayoutToScreen(line->Y - doc.YOffset) + 1);
}

void AnswerTheRightClickWith(TEditorForm& form, const std::string& word) {
  form.Edit().OnMouseDownRight = [word](TObject*, TMouseButton, TShiftState, int, int, int, int,
                                        std::string& text, TAttr&) { text = word; };
}

void RightClickTheSecondWord(TEditorForm& form) {
  form.Edit().Perform(WM_RBUTTONDOWN, MK_RBUTTON, CharPoint(form, 4));
}

// Drags the first cell's right border 40 pixels to the right. Where the resize is refused the drag
// selects instead; the cursor goes back to the start so that only the text is compared.
void DragTheCellBorder(TEditorForm& form) {
  TWPRTFTextInput& doc = form.Doc();
  int left = 0;
  int width = 0;
  doc.GetCellRange(doc.FirstPar, left, width);
  const int x = doc.LayoutToScreen(left + width - doc.XOffset + doc.PrintOffsetX);
  const int y = doc.LayoutToScreen(doc.FirstPar->FirstLine->Y - doc.YOffset) + 1;
  form.Edit().Perform(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  form.Edit().Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  form.Edit().Perform(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 40, y));
  form.Edit().Perform(WM_LBUTTONUP, 0, MAKELPARAM(x + 40, y));
  doc.MoveCursor(TWPRTFTextInput::mcDocumentStart, false);
}

void SelectFirstObject(TEditorForm& form) {
  form.Doc().SelectObject(form.Doc().FindObject(1));
}

const TEntryPoint kEntryPoints[] = {
    {"InsertText", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().InsertText("xy"); }, true},
    {"InsertTextEmpty", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().InsertText(""); }, false},
    {"SetSelText", "[ab]c", Nothing, [](TEditorForm& f) { f.Edit().SetSelText("xyz"); }, true},
    {"SetSelTextWithoutSelection", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().SetSelText("xyz"); },
     false},
    {"InsertPChar", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().InsertPChar("xy"); }, true},
    {"InsertPCharNull", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().InsertPChar(nullptr); }, false},
    {"InsertLine", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().InsertLine("xy"); }, true},
    {"InsertLineEmpty", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().InsertLine(""); }, false},
    {"ReplaceCurrentWord", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().ReplaceCurrentWord("xy"); }, true},
    {"ReplaceCurrentWordBySameWord", "ab^c", Nothing,
     [](TEditorForm& f) { f.Edit().ReplaceCurrentWord("abc"); }, false},
    {"SetSelectionFont", "[ab]c", Nothing,
     [](TEditorForm& f) {
       TFont font;
       font.SetStyle(fsBold);
       f.Edit().SetSelectionFont(font);
     },
     true},
    {"RulerTabAdded", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().RulerTabChanged(1440, 0, false); },
     true},
    {"RulerTabsAllRemoved", "ab^c", [](TEditorForm& f) { f.Edit().RulerTabChanged(1440, 0, false); },
     [](TEditorForm& f) { f.Edit().RulerTabChanged(0, 4, false); }, true},
    {"RulerTabPastTheText", "ab^c", Nothing,
     [](TEditorForm& f) { f.Edit().RulerTabChanged(99999, 0, false); }, false},
    {"SetSelTextEmptyWithoutSelection", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().SetSelText(""); },
     false},
    {"ClearSelection", "[ab]c", Nothing, [](TEditorForm& f) { f.Edit().ClearSelection(); }, true, true},
    {"ClearSelectionWithoutSelection", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().ClearSelection(); },
     false},
    {"ClearMessage", "[ab]c", Nothing, [](TEditorForm& f) { f.Edit().Perform(WM_CLEAR, 0, 0); }, true, true},
    {"BackspaceKey", "ab^c", Nothing, Press({VK_BACK}), true, true},
    {"DeleteKey", "ab^c", Nothing, Press({VK_DELETE}), true, true},
    {"TypedCharacter", "ab^c", Nothing, Press({'X'}), true},
    {"Undo", "ab^c", TypeDirectly, [](TEditorForm& f) { f.Edit().Undo(); }, true},
    {"UndoWithNothingToUndo", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().Undo(); }, false},
    {"Redo", "ab^c", TypeAndUndoDirectly, [](TEditorForm& f) { f.Edit().Redo(); }, true},
    {"RedoWithNothingToRedo", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().Redo(); }, false},
    {"SetCurrentAttr", "[ab]c", Nothing,
     [](TEditorForm& f) {
       TAttr bold;
       bold.Style = afsBold;
       f.Edit().SetCurrentAttr(bold, TWPRTFTextInput::acAddStyles);
     },
     true},
    {"SetRtfText", "ab^c", Nothing,
     [](TEditorForm& f) {
       TWPRTFTextIo other;
       BuildDocument(other, "other");
       f.Edit().SetRtfText(other);
     },
     true},
    {"AppendParagraphFrom", "ab^c", Nothing,
     [](TEditorForm& f) {
       auto* source = new TWPCustomRtfEdit(&f.Form());
       BuildDocument(source->Document(), "other");
       f.Edit().AppendParagraphFrom(*source);
     },
     true},
    {"AppendParagraphs", "ab^c", Nothing,
     [](TEditorForm& f) {
       std::vector<TParProps> props(1);
       props[0].Text = "new";
       f.Edit().AppendParagraphs(props);
     },
     true},
    {"PasteFromClipboard", "[ab]c", PutTextOnClipboard, [](TEditorForm& f) { f.Edit().PasteFromClipboard(); },
     true},
    {"CutToClipboard", "[ab]c", Nothing, [](TEditorForm& f) { f.Edit().CutToClipboard(); }, true, true},
    {"CutWithoutSelection", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().CutToClipboard(); }, false},
    {"DragDropOwnSelection", "[ab]cdef", Nothing, DropSelectionAtLineEnd, true},
    {"ShellDrop", "ab^c", Nothing, DropTextFile, true},
    {"RightClickReplacement", "see teh cat", [](TEditorForm& f) { AnswerTheRightClickWith(f, "the"); },
     RightClickTheSecondWord, true},
    {"RightClickSameWord", "see teh cat", [](TEditorForm& f) { AnswerTheRightClickWith(f, "teh"); },
     RightClickTheSecondWord, false},
    {"ColumnResizeByMouse", "<cell,next,w=100,l=0>ab/<cell,prev,w=155,l=100>cd/below", Nothing,
     DragTheCellBorder, true},
    {"DeleteSelectedObject", "ab{O1}^c", SelectFirstObject,
     [](TEditorForm& f) { f.Edit().DeleteSelectedObject(); }, true, true},
    {"DeleteSelectedObjectWithoutSelection", "ab{O1}^c", Nothing,
     [](TEditorForm& f) { f.Edit().DeleteSelectedObject(); }, false},
    {"TextObjectReplaced", "ab{O1}^c", Nothing,
     [](TEditorForm& f) { f.Edit().TextObjectReplaced(f.Doc().FindObject(1), f.Doc().FirstPar, 0); }, true},
    {"ReplaceFoundWord", "ab^c", FindTheFirstWord, [](TEditorForm& f) { f.Edit().ReplaceFoundWord("xy"); },
     true},
    {"ReplaceFoundWordBySameWord", "ab^c", FindTheFirstWord,
     [](TEditorForm& f) { f.Edit().ReplaceFoundWord("abc"); }, false},
    {"ReplaceFoundWordWithoutWord", "ab^c", Nothing, [](TEditorForm& f) { f.Edit().ReplaceFoundWord("xy"); },
     false},
};

// Who may change the text: nobody (read-only), nobody but a deletion because the edit box may not
// grow and its text already overflows it, or the user.
enum class TGuard { ReadOnly, BoxLimit, Editable };

const char* GuardName(TGuard guard) {
  switch (guard) {
    case TGuard::ReadOnly:
      return "ReadOnly";
    case TGuard::BoxLimit:
      return "BoxLimit";
    case TGuard::Editable:
      return "Editable";
  }
  return "";
}

// A box too low for even one line of the start texts, and one that holds one line and no more.
constexpr int kOverflowingBoxHeight = 6;
constexpr int kOneLineBoxHeight = 24;

class ChangeProtocolTest : public ::testing::TestWithParam<std::tuple<TEntryPoint, TGuard>> {
 protected:
  wintest::TWatchdog Watchdog;
};

TEST_P(ChangeProtocolTest, ARefusedEditChangesNothingAndAnAllowedOneIsAnnouncedOnlyWhenItChanged) {
  const auto& [entry, guard] = GetParam();
  TEditorForm form(300, guard == TGuard::BoxLimit ? kOverflowingBoxHeight : 120);
  form.Load(entry.Start);
  entry.Prepare(form);
  TWPCustomRtfEdit& edit = form.Edit();
  edit.Modified = false;
  edit.ChangePending = false;
  int changes = 0;
  edit.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &edit);
    ++changes;
  };
  edit.SetReadOnly(guard == TGuard::ReadOnly);
  if (guard == TGuard::BoxLimit) edit.SetEditBoxModes(wpemLimitTextHeight);
  const std::string before = form.Dump();

  entry.Act(form);

  const bool changed =
      entry.Changes && (guard == TGuard::Editable || (guard == TGuard::BoxLimit && entry.Deletes));
  EXPECT_EQ(edit.Modified, changed);
  EXPECT_EQ(edit.ChangePending, changed);
  EXPECT_EQ(changes, changed ? 1 : 0);
  if (changed) {
    EXPECT_NE(form.Dump(), before);
  } else {
    EXPECT_EQ(form.Dump(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, ChangeProtocolTest,
                         ::testing::Combine(::testing::ValuesIn(kEntryPoints),
                                            ::testing::Values(TGuard::ReadOnly, TGuard::BoxLimit,
                                                              TGuard::Editable)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) +
                                  GuardName(std::get<1>(info.param));
                         });

TEST(ChangeProtocolTypingTest, RealKeyPressesTypeOnlyIntoAnEditableControl) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 120);
  form.Load("ab^");
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetFocus();
  wintest::TypeText("cd");
  EXPECT_EQ(form.Dump(), "abcd^");
  EXPECT_TRUE(edit.Modified);

  edit.Modified = false;
  edit.SetReadOnly(true);
  wintest::TypeText("e");
  EXPECT_EQ(form.Dump(), "abcd^");
  EXPECT_FALSE(edit.Modified);
}

// Edits that would make the text of a box that may not grow overflow it: the box takes each back,
// and what was taken back is no change.
TEST(ChangeProtocolBoxTest, AnEditThatWouldOverflowALimitedBoxIsTakenBackUnannounced) {
  struct TCase {
    const char* Name;
    const char* Start;
    std::function<void(TWPCustomRtfEdit&)> Act;
  };
  const std::string longWord(120, 'w');
  for (const TCase& c : {
           TCase{"InsertText", "ab^c", [](TWPCustomRtfEdit& e) { e.InsertText("x\ry\rz"); }},
           TCase{"InsertPChar", "ab^c", [](TWPCustomRtfEdit& e) { e.InsertPChar("x\ry\rz"); }},
           TCase{"SetSelText", "[ab]c", [](TWPCustomRtfEdit& e) { e.SetSelText("x\ry\rz"); }},
           TCase{"InsertLine", "ab^c", [](TWPCustomRtfEdit& e) { e.InsertLine("x"); }},
           TCase{"ReplaceCurrentWord", "ab^c", [&](TWPCustomRtfEdit& e) { e.ReplaceCurrentWord(longWord); }},
           TCase{"ReplaceFoundWord", "ab^c",
                 [&](TWPCustomRtfEdit& e) {
                   e.GetNextWord();
                   e.ReplaceFoundWord(longWord);
                 }},
           TCase{"TypedEnter", "ab^c",
                 [](TWPCustomRtfEdit& e) {
                   e.SetFocus();
                   wintest::PressKey({VK_RETURN});
                 }},
       }) {
    wintest::TWatchdog watchdog;
    TEditorForm form(200, kOneLineBoxHeight);
    form.Load(c.Start);
    TWPCustomRtfEdit& edit = form.Edit();
    edit.SetEditBoxModes(wpemLimitTextHeight);
    int changes = 0;
    edit.OnChange = [&](TObject*) { ++changes; };
    // The box brings back the text, the cursor and the selection.
    const std::string before = form.Dump();

    c.Act(edit);
    wintest::Pump();

    EXPECT_EQ(form.Dump(), before) << c.Name;
    EXPECT_FALSE(edit.Modified) << c.Name;
    EXPECT_EQ(changes, 0) << c.Name;
  }
}

// A load holds the format lock while it builds the text with the program's own insertions; the
// user's edits meanwhile still meet the control's read-only state.
TEST(ChangeProtocolLockTest, UnderTheFormatLockOnlyTheProgramsOwnInsertionsGoUnasked) {
  for (const TEntryPoint& entry : kEntryPoints) {
    const std::string name = entry.Name;
    const bool own = name == "InsertText" || name == "InsertPChar";
    if (!entry.Changes ||
        (!own && name != "ShellDrop" && name != "ClearSelection" && name != "PasteFromClipboard"))
      continue;
    wintest::TWatchdog watchdog;
    TEditorForm form(300, 120);
    form.Load(entry.Start);
    entry.Prepare(form);
    TWPCustomRtfEdit& edit = form.Edit();
    edit.SetReadOnly(true);
    const std::string before = DumpChain(form.Doc().FirstPar);
    edit.LockFormat();
    entry.Act(form);
    edit.UnlockFormat();
    wintest::Pump();
    EXPECT_EQ(DumpChain(form.Doc().FirstPar) != before, own) << name;
  }
}

TEST(ChangeProtocolBoxTest, KeysTypedOverAMouseSelectionThatOverflowTheBoxGiveTheSelectionBack) {
  wintest::TWatchdog watchdog;
  TEditorForm form(200, kOneLineBoxHeight);
  form.Load("abcd");
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetEditBoxModes(wpemLimitTextHeight);
  SelectWithMouse(edit, PointOfChar(edit, 1), PointOfChar(edit, 3));
  const std::string selected = form.Dump();
  ASSERT_EQ(selected, "a[bc]^d");
  edit.SetFocus();

  wintest::PressKey({VK_RETURN});
  EXPECT_EQ(form.Dump(), selected) << "a second line does not fit";

  wintest::TypeText("x");
  EXPECT_EQ(form.Dump(), "ax^d") << "the selection given back is the one typing replaces";
}

TEST(ChangeProtocolTypingTest, AFullEditBoxRefusesMoreText) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 40);
  form.Load(TEditorForm::Paragraphs(6) + "^");
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetEditBoxModes(wpemLimitTextHeight);
  const std::string before = form.Dump();
  edit.InsertText("x");
  EXPECT_EQ(form.Dump(), before);
  EXPECT_FALSE(edit.Modified);
}

}  // namespace
