#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"

namespace {

// An operation of the control on a start text, the text it leaves and what it answers.
struct TAccessCase {
  const char* Name;
  const char* Start;
  std::function<std::string(TWPCustomRtfEdit&)> Act;  // answers what the operation answered
  const char* Expected;
  const char* Answer;
};

class TextAccessControlTest : public ::testing::Test {
 protected:
  // Each case on a control of its own: a start or length given before stays pending.
  static void Run(const TAccessCase& c) {
    TEditorForm own(300, 200);
    own.Load(c.Start);
    const std::string answer = c.Act(own.Edit());
    EXPECT_EQ(own.Dump(), c.Expected) << c.Name;
    EXPECT_EQ(answer, c.Answer) << c.Name;
  }
  wintest::TWatchdog Watchdog;
  TEditorForm form{300, 200};
};

std::string Number(int n) {
  return std::to_string(n);
}

// The text's length as a walk from its start counts it.
int WalkedLength(const TWPRTFTextInput& doc) {
  const TParagraph* last = doc.FirstPar;
  while (last->Next != nullptr) last = last->Next;
  TLine* line = LastLine(last);
  return doc.AbsolutePosition({const_cast<TParagraph*>(last), line, line->Length});
}

TEST_F(TextAccessControlTest, SelectionOperationsWorkInAbsolutePositions) {
  for (const TAccessCase& c : {
           TAccessCase{"SetSelection", "^ab/cd",
                       [](TWPCustomRtfEdit& e) {
                         e.SetSelection(1, 3);
                         return Number(e.GetSelStart()) + "," + Number(e.GetSelLength());
                       },
                       "a[b/c]^d", "1,3"},
           TAccessCase{"SetSelectionPastTheEnd", "^ab/cd",
                       [](TWPCustomRtfEdit& e) {
                         e.SetSelection(4, 99);
                         return Number(e.GetSelLength());
                       },
                       "ab/c[d]^", "1"},
           TAccessCase{"SelectAllTakesTheRealLength", "a^b/cd",
                       [](TWPCustomRtfEdit& e) {
                         e.SelectAll();
                         return Number(e.GetSelLength());
                       },
                       "[ab/cd]^", "5"},
           TAccessCase{
               "NoSelectionAnswersZero", "a^b/cd",
               [](TWPCustomRtfEdit& e) { return Number(e.GetSelStart()) + "," + Number(e.GetSelLength()); },
               "a^b/cd", "0,0"},
           TAccessCase{"StartAndLengthOneByOne", "^ab/cd",
                       [](TWPCustomRtfEdit& e) {
                         e.SetSelStart(2);
                         e.SetSelLength(2);
                         return e.GetSelText();
                       },
                       "ab[/c]^d", "\rc"},
           TAccessCase{"AMovedCursorForgetsAStartGivenBefore", "^ab/cd",
                       [](TWPCustomRtfEdit& e) {
                         e.SetSelStart(2);
                         e.MoveCursor(TWPRTFTextInput::mcRight, false);
                         e.SetSelLength(2);
                         return Number(e.GetSelLength());
                       },
                       "a^b/cd", "0"},
           TAccessCase{"LengthZeroRemovesTheMarksAndKeepsTheText", "[ab]^/cd",
                       [](TWPCustomRtfEdit& e) {
                         e.SetSelLength(0);
                         return Number(e.GetSelLength());
                       },
                       "ab^/cd", "0"},
           TAccessCase{"HideSelection", "a[b/c]^d",
                       [](TWPCustomRtfEdit& e) {
                         e.HideSelection();
                         return e.GetSelText();
                       },
                       "ab/c^d", ""},
           TAccessCase{"SetSelTextReplacesAndSelectsWhatWentIn", "a[b/c]^d",
                       [](TWPCustomRtfEdit& e) {
                         e.SetSelText("xy\rz");
                         return e.GetSelText();
                       },
                       "a[xy/z]^d", "xy\rz"},
           TAccessCase{"SetSelTextWithoutSelectionInsertsNothing", "a^b",
                       [](TWPCustomRtfEdit& e) {
                         e.SetSelText("xyz");
                         return Number(e.GetSelLength());
                       },
                       "a^b", "0"},
           TAccessCase{"ClearSelection", "a[b/c]^d",
                       [](TWPCustomRtfEdit& e) {
                         e.ClearSelection();
                         return Number(e.GetCaretPosition());
                       },
                       "a^d", "1"},
       })
    Run(c);
}

TEST_F(TextAccessControlTest, SetSelTextInsertsAndSelectsTheWholeLongString) {
  form.Load("a[b]c");
  const std::string text(300, 'x');
  form.Edit().SetSelText(text);
  EXPECT_EQ(form.Edit().GetSelStart(), 1);
  EXPECT_EQ(form.Edit().GetSelLength(), 300);
  EXPECT_EQ(form.Edit().GetSelText(), text);
  EXPECT_TRUE(form.Edit().Modified);
}

TEST_F(TextAccessControlTest, ClearingMarkedCellsEmptiesThemAndUnmarksThem) {
  form.Load("<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>c^d/e");
  TWPRTFTextInput& doc = form.Doc();
  ASSERT_TRUE(doc.MarkCellRange(doc.FirstPar, doc.FirstPar->Next));
  form.Edit().ClearSelection();
  EXPECT_EQ(form.Dump(), "<cell,next,w=128,l=0>/<cell,prev,w=127,l=128>^/e");
  EXPECT_EQ(doc.MarkedCellCount, 0);
  EXPECT_TRUE(form.Edit().Modified);
}

TEST_F(TextAccessControlTest, CursorOperationsWorkInAbsolutePositions) {
  for (const TAccessCase& c : {
           TAccessCase{"SetCaretPositionNegativeIsTheStart", "ab/c^d",
                       [](TWPCustomRtfEdit& e) {
                         e.SetCaretPosition(-3);
                         return Number(e.GetCaretPosition());
                       },
                       "^ab/cd", "0"},
           TAccessCase{"SetCaretPositionInTheSecondParagraph", "^ab/cd",
                       [](TWPCustomRtfEdit& e) {
                         e.SetCaretPosition(4);
                         return Number(e.GetCaretLine()) + "," + Number(e.GetCaretPosInLine());
                       },
                       "ab/c^d", "1,1"},
           TAccessCase{
               "CursorCharacterAndLineText", "ab/c^d",
               [](TWPCustomRtfEdit& e) { return std::string(1, e.GetCursorChar()) + e.GetCursorLineText(); },
               "ab/c^d", "dcd"},
           TAccessCase{"TheLineEndReadsAsCR", "ab^/cd",
                       [](TWPCustomRtfEdit& e) { return std::string(1, e.GetCursorChar()); }, "ab^/cd", "\r"},
           TAccessCase{"NextCharCrossesTheParagraphEnd", "ab^/cd",
                       [](TWPCustomRtfEdit& e) { return Number(e.CursorNextChar()); }, "ab/^cd", "1"},
           TAccessCase{"NextCharAtTheEnd", "ab/cd^",
                       [](TWPCustomRtfEdit& e) { return Number(e.CursorNextChar()); }, "ab/cd^", "0"},
           TAccessCase{"PriorCharCrossesTheParagraphEnd", "ab/^cd",
                       // The step back goes to the last character, as the steppers of printing do.
                       [](TWPCustomRtfEdit& e) { return Number(e.CursorPriorChar()); }, "a^b/cd", "1"},
           TAccessCase{"PriorCharAtTheStart", "^ab/cd",
                       [](TWPCustomRtfEdit& e) { return Number(e.CursorPriorChar()); }, "^ab/cd", "0"},
           TAccessCase{"GoToTheSecondPage", "^ab/<pb>cd/ef",
                       [](TWPCustomRtfEdit& e) {
                         e.GoToPage(1);
                         return Number(e.GetCursorPage());
                       },
                       "ab/<pb>^cd/ef", "1"},
           TAccessCase{"GoToAPagePastTheEndChangesNothing", "a^b/<pb>cd/ef",
                       [](TWPCustomRtfEdit& e) {
                         e.GoToPage(5);
                         return Number(e.GetCursorPage());
                       },
                       "a^b/<pb>cd/ef", "0"},
       })
    Run(c);
}

TEST_F(TextAccessControlTest, TheCurrentWordAndItsReplacement) {
  for (const TAccessCase& c : {
           TAccessCase{"BeforeTheComma", "say hello^, world",
                       [](TWPCustomRtfEdit& e) { return e.GetCurrentWord(); }, "say hello^, world", "hello"},
           TAccessCase{"BeforeTheW", "say hello, ^world",
                       [](TWPCustomRtfEdit& e) { return e.GetCurrentWord(); }, "say hello, ^world", "world"},
           TAccessCase{"OnTheSpaceAfterTheComma", "say hello,^ world",
                       [](TWPCustomRtfEdit& e) { return e.GetCurrentWord(); }, "say hello,^ world", ""},
           TAccessCase{"ReplacedByNothingTakesTheSpaceBefore", "say hel^lo world",
                       [](TWPCustomRtfEdit& e) {
                         e.ReplaceCurrentWord("");
                         return Number(e.Modified);
                       },
                       "say^ world", "1"},
           TAccessCase{"Replaced", "say hel^lo world",
                       [](TWPCustomRtfEdit& e) {
                         e.ReplaceCurrentWord("hi");
                         return Number(e.GetCaretPosition());
                       },
                       "say hi^ world", "6"},
       })
    Run(c);
}

TEST_F(TextAccessControlTest, TheWordCompletedByTypingEndsAtTheCaret) {
  form.Load("^world");
  TWPCustomRtfEdit& edit = form.Edit();
  std::string word;
  edit.AfterCompleteWordEvent = [&](TObject*, char&) { word = edit.GetCurrentWord(); };
  edit.SetFocus();
  wintest::TypeText("hel ");
  EXPECT_EQ(word, "hel");
  EXPECT_EQ(form.Dump(), "hel ^world");
  EXPECT_FALSE(edit.WordEndsAtCaret);
}

TEST_F(TextAccessControlTest, TextInsertionUnderTheFormatLockIsNotAnnounced) {
  form.Load("ab^c");
  TWPCustomRtfEdit& edit = form.Edit();
  int changes = 0;
  edit.OnChange = [&](TObject*) { ++changes; };
  edit.LockFormat();
  edit.InsertText("xy");
  edit.InsertText("1\r2");
  edit.InsertPChar("z");
  edit.UnlockFormat();
  EXPECT_EQ(form.Dump(), "abxy1/2z^c");
  EXPECT_FALSE(edit.Modified);
  EXPECT_EQ(changes, 0);
}

// Typing continues in the surrounding style without the marks of the characters before the cursor.
TEST_F(TextAccessControlTest, TypingAfterSpecialTextLosesItsMarks) {
  struct TCase {
    const char* Name;
    WrtStyle Given;
    WrtStyle Kept;
  };
  for (const TCase& c : {
           TCase{"Hyperlink", afsHyperLink | afsBold, afsBold},
           TCase{"Misspelled", afsMisSpelled | afsItalic, afsItalic},
           TCase{"InsertPoint", afsIsInsertpoint, 0},
       }) {
    form.Load("ab cd^");
    TLine* line = form.Doc().FirstPar->FirstLine;
    for (int i = 0; i < 2; ++i) line->Attrs[i].Style |= c.Given;
    TWPCustomRtfEdit& edit = form.Edit();
    edit.SetCaretPosition(2);
    edit.SetFocus();
    wintest::TypeText("x");
    line = form.Doc().FirstPar->FirstLine;
    ASSERT_EQ(line->Text[2], 'x') << c.Name;
    EXPECT_EQ(line->Attrs[2].Style & (c.Given | c.Kept), c.Kept) << c.Name;
  }
}

TEST_F(TextAccessControlTest, ATypingAttributeSetByHandHoldsUntilTheCursorMoves) {
  form.Load("ab^c");
  TWPCustomRtfEdit& edit = form.Edit();
  TAttr bold = edit.GetCurrentAttr();
  bold.Style |= afsBold;
  edit.SetCurrentAttr(bold, TWPRTFTextInput::acAddStyles);
  edit.SetFocus();
  wintest::TypeText("x");
  EXPECT_EQ(form.Dump(), "ab{B:x}^c");
  EXPECT_EQ(edit.GetCursorFont().Style() & fsBold, fsBold);

  edit.SetCaretPosition(1);
  EXPECT_EQ(edit.GetCurrentAttr().Style & afsBold, 0u);
}

TEST_F(TextAccessControlTest, SelectionFontAppliesNameSizeStylesAndColour) {
  form.Load("[ab]c");
  TFont font;
  font.SetName("DejaVu Serif");
  font.SetSize(20);
  font.SetStyle(fsBold | fsUnderline);
  font.SetColor(clRed);
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetSelectionFont(font);
  const TLine* line = form.Doc().FirstPar->FirstLine;
  const TAttr& changed = line->Attrs[0];
  EXPECT_EQ(changed.Font, edit.GetFontNumber("DejaVu Serif"));
  EXPECT_EQ(changed.Size, 20);
  EXPECT_EQ(changed.Style & (afsBold | afsItalic | afsUnderline), afsBold | afsUnderline);
  EXPECT_EQ(edit.GetColorTableEntry(changed.Color), clRed);
  EXPECT_EQ(line->Attrs[1].Font, changed.Font);
  EXPECT_EQ(line->Attrs[1].Style, changed.Style);
  EXPECT_NE(line->Attrs[2].Size, 20);
  EXPECT_FALSE(edit.IsUniformCharFormat());
  EXPECT_EQ(edit.GetColorTableEntry(-1), 0);
  EXPECT_EQ(edit.GetColorTableEntry(255), 0);
}

TEST_F(TextAccessControlTest, ParagraphFormatAndRulerTabs) {
  form.Load("ab/c^d");
  TWPCustomRtfEdit& edit = form.Edit();
  EXPECT_TRUE(edit.IsDefaultParFormat());
  EXPECT_TRUE(edit.IsUniformCharFormat());

  EXPECT_FALSE(edit.RulerTabChanged(99999, 0, false));  // past the text width
  EXPECT_TRUE(edit.IsDefaultParFormat());
  EXPECT_TRUE(edit.RulerTabChanged(1440, 0, false));
  EXPECT_NE(form.Doc().Cursor.Par->Tabs, 0u);
  EXPECT_EQ(form.Doc().FirstPar->Tabs, 0u);
  EXPECT_FALSE(edit.IsDefaultParFormat());  // one tab stop is a format
  EXPECT_TRUE(edit.RulerTabChanged(0, 4, false));
  EXPECT_TRUE(edit.IsDefaultParFormat());

  form.Load("<li=100>ab/cd");
  EXPECT_FALSE(edit.IsDefaultParFormat());
}

TEST_F(TextAccessControlTest, TheHeaderIsEditedAsALayerOfItsOwn) {
  form.Load("ab^c");
  TWPCustomRtfEdit& edit = form.Edit();
  int switches = 0;
  edit.OnWorkOnTextChanged = [&](TObject*) { ++switches; };
  edit.SetWorkOnText(1);
  EXPECT_EQ(edit.GetWorkOnText(), 1);
  edit.InsertText("head");
  edit.SetWorkOnText(1);  // already edited: nothing
  edit.SetWorkOnText(kBodyLayer);
  EXPECT_EQ(form.Dump(), "ab^c");
  EXPECT_EQ(switches, 2);
}

// The share of pixels (in percent) in a box of the window that show the selection's colour (the
// system's highlight, which the text and the paper have none of).
int HighlightShare(HWND window, const TRect& box) {
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  HDC dc = wintest::PixelDC(window);
  int shown = 0;
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x) shown += GetPixel(dc, x, y) == highlight ? 1 : 0;
  ReleaseDC(window, dc);
  const int area = box.Width() * box.Height();
  return area > 0 ? shown * 100 / area : 0;
}

// The window box of the characters [from, to) of the first line, as the engine laid them out.
TRect CharBox(TWPRTFTextInput& doc, int from, int to) {
  TParagraph* par = doc.FirstPar;
  TLine* line = par->FirstLine;
  const int top = doc.LayoutToScreen(line->Y - doc.YOffset);
  return {doc.GetCharScreenX(par, line, from) - doc.LayoutToScreen(doc.XOffset), top,
          doc.GetCharScreenX(par, line, to) - doc.LayoutToScreen(doc.XOffset),
          top + doc.LayoutToScreen(line->Height)};
}

TEST_F(TextAccessControlTest, ASelectionSetInPositionsShowsOnItsCharactersOnly) {
  form.Load("Hello world");
  TWPCustomRtfEdit& edit = form.Edit();
  TWPRTFTextInput& doc = form.Doc();
  edit.SetSelection(6, 5);
  wintest::Pump();
  EXPECT_FALSE(SaveWindowShot(edit.Handle(), "editor_control_selection").empty());
  const TRect world = CharBox(doc, 6, 11);
  const TRect hello = CharBox(doc, 0, 5);
  EXPECT_GT(HighlightShare(edit.Handle(), world), 50) << world.Left << "-" << world.Right;
  EXPECT_EQ(HighlightShare(edit.Handle(), hello), 0) << hello.Left << "-" << hello.Right;

  edit.SetSelLength(0);
  wintest::Pump();
  EXPECT_EQ(HighlightShare(edit.Handle(), world), 0);
}

// Every edit tells the anchored positions what it changed: afterwards they answer as a walk from
// the start of the text does, also for paragraphs far behind the edit.
TEST_F(TextAccessControlTest, PositionsFollowEveryEdit) {
  struct TEdit {
    const char* Name;
    std::function<void(TWPCustomRtfEdit&)> Act;
  };
  const TEdit edits[] = {
      {"InsertTextWithParagraphs", [](TWPCustomRtfEdit& e) { e.InsertText("x\ry\rz"); }},
      {"InsertPChar", [](TWPCustomRtfEdit& e) { e.InsertPChar("x\ry"); }},
      {"InsertLine", [](TWPCustomRtfEdit& e) { e.InsertLine("line"); }},
      {"SetSelTextOverParagraphs",
       [](TWPCustomRtfEdit& e) {
         e.SetSelection(e.GetCaretPosition(), 40);
         e.SetSelText("x");
       }},
      {"ClearSelectionOverParagraphs",
       [](TWPCustomRtfEdit& e) {
         e.SetSelection(e.GetCaretPosition(), 60);
         e.ClearSelection();
       }},
      {"ReplaceCurrentWord", [](TWPCustomRtfEdit& e) { e.ReplaceCurrentWord("longer words here"); }},
      {"Undo",
       [](TWPCustomRtfEdit& e) {
         e.InsertText("x\ry");
         e.Undo();
       }},
      {"Redo",
       [](TWPCustomRtfEdit& e) {
         e.InsertText("x\ry");
         e.Undo();
         e.Redo();
       }},
  };
  for (const TEdit& edit : edits) {
    form.Load(TEditorForm::Paragraphs(80));
    TWPCustomRtfEdit& e = form.Edit();
    TWPRTFTextInput& doc = form.Doc();
    e.SetEditOptions(e.EditOptions() | wpActivateRedo);
    e.SelectAll();  // the anchors reach the end
    e.HideSelection();
    e.SetCaretPosition(30);

    edit.Act(e);

    e.HideSelection();
    const int length = WalkedLength(doc);
    EXPECT_EQ(e.TextAccess().Positions().TextLength(), length) << edit.Name;
    for (int position : {0, length / 2, length - 7, length}) {
      e.SetCaretPosition(position);
      EXPECT_EQ(doc.GetCursorPos(), position) << edit.Name;
      EXPECT_EQ(e.GetCaretPosition(), position) << edit.Name;
    }
  }
}

}  // namespace
