#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/mouse_selection.h"
#include "richtext/model/par_object_table.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/edit.h"

namespace {

// Where the engine puts the left edge of character `pos` of paragraph `par`'s first line, in the
// window's pixels, one pixel inside the character, and halfway down the line.
POINT CharPoint(TWPRTFTextInput& doc, int parIndex, int pos) {
  TParagraph* par = doc.ParagraphByIndex(parIndex);
  TLine* line = par->FirstLine;
  const int x = doc.LayoutToScreen(doc.GetCharX(par, line, pos) - doc.XOffset + doc.PrintOffsetX) + 1;
  const int y = doc.LayoutToScreen(line->Y - doc.YOffset + line->Height / 2);
  return {x, y};
}

// The dump's characters without cursor, selection and line-break marks.
std::string TextOf(TEditorForm& form) {
  std::string text = form.Dump();
  std::erase_if(text, [](char c) { return c == '^' || c == '[' || c == ']' || c == '|'; });
  return text;
}

LPARAM At(POINT p) {
  return MAKELPARAM(p.x, p.y);
}

// A mouse action on a character: press, move, release, click, Shift+click or double click.
struct TMouseStep {
  char Kind;  // d press, m move, u release, c click, s Shift+click, 2 double click
  int Par;
  int Pos;
};

void Perform(TEditorForm& form, const TMouseStep& step) {
  HWND window = form.Edit().Handle();
  const LPARAM p = At(CharPoint(form.Doc(), step.Par, step.Pos));
  switch (step.Kind) {
    case 'd':
      PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, p);
      break;
    case 'm':
      PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, p);
      break;
    case 'u':
      PostMessageA(window, WM_LBUTTONUP, 0, p);
      break;
    case 'c':
      PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, p);
      PostMessageA(window, WM_LBUTTONUP, 0, p);
      break;
    case 's':
      PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, p);
      PostMessageA(window, WM_LBUTTONUP, MK_SHIFT, p);
      break;
    case '2':
      PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, p);
      PostMessageA(window, WM_LBUTTONUP, 0, p);
      PostMessageA(window, WM_LBUTTONDBLCLK, MK_LBUTTON, p);
      PostMessageA(window, WM_LBUTTONUP, 0, p);
      break;
    default:
      break;
  }
  wintest::Pump();
}

struct TSelectCase {
  const char* Name;
  const char* Start;
  std::vector<TMouseStep> Steps;
  const char* Expected;
};

const TSelectCase kSelectCases[] = {
    {"ClickPlacesTheCursor", "^Hello world/Second line", {{'c', 0, 3}}, "Hel^lo world/Second line"},
    {"DragSelects",
     "^Hello world/Second line",
     {{'d', 0, 1}, {'m', 0, 4}, {'m', 1, 2}, {'u', 1, 2}},
     "H[ello world/Se]^cond line"},
    {"DragBackwardsSelectsReversed",
     "^Hello world/Second line",
     {{'d', 1, 2}, {'m', 0, 6}, {'u', 0, 6}},
     "Hello ]^world/Se[cond line"},
    {"ShiftClickExtends",
     "^Hello world/Second line",
     {{'c', 0, 2}, {'s', 1, 3}},
     "He[llo world/Sec]^ond line"},
    {"DoubleClickSelectsAWord", "^Hello world/Second line", {{'2', 0, 2}}, "[Hello ]^world/Second line"},
    {"ClickDropsTheSelection", "[Hello] world/Second line", {{'c', 1, 1}}, "Hello world/S^econd line"},
};

class MouseSelectTest : public ::testing::TestWithParam<TSelectCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

// Selecting is not editing: a read-only control selects the same, in either screen resolution mode.
TEST_P(MouseSelectTest, TheMouseSelectsWhereTheEngineLaysTheCharactersOut) {
  const TSelectCase& c = GetParam();
  for (const TWPScreenResMode mode : {rmNormal, rm1440}) {
    for (const bool readOnly : {false, true}) {
      TEditorForm form(300, 120);
      TWPCustomRtfEdit& edit = form.Edit();
      edit.SetScreenResMode(mode);
      edit.SetReadOnly(readOnly);
      form.Load(c.Start);
      for (const TMouseStep& step : c.Steps) Perform(form, step);
      EXPECT_EQ(form.Dump(), c.Expected) << "mode " << mode << " read-only " << readOnly;
      EXPECT_FALSE(edit.Modified);
      EXPECT_EQ(edit.MouseSelection().State(), TMouseSelection::TState::kIdle);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Mouse, MouseSelectTest, ::testing::ValuesIn(kSelectCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MouseCaretTest, AClickFocusesTheControlAndPutsTheCaretBeforeTheCharacter) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 120);
  form.Load("^Hello world/Second line");
  Perform(form, {'c', 1, 4});
  TWPCustomRtfEdit& edit = form.Edit();
  EXPECT_TRUE(edit.Focused());
  POINT caret{};
  ASSERT_TRUE(GetCaretPos(&caret));
  const POINT expected = CharPoint(form.Doc(), 1, 4);
  EXPECT_EQ(caret.x, expected.x - 1);
  EXPECT_EQ(caret.y, form.Doc().LayoutToScreen(form.Doc().ParagraphByIndex(1)->FirstLine->Y));
}

// An object's frame window passes the mouse on to the control, its point moved into the control's
// window, through the control's mouse operations.
TEST(MouseCaretTest, MouseEventsPassedOnByAFrameSelectLikeTheWindowsOwn) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 120);
  form.Load("^Hello world/Second line");
  TControl& control = form.Edit();
  const POINT from = CharPoint(form.Doc(), 0, 1);
  const POINT to = CharPoint(form.Doc(), 1, 2);
  control.MouseDown(mbLeft, ssLeft, from.x, from.y);
  control.MouseMove(ssLeft, to.x, to.y);
  control.MouseUp(mbLeft, 0, to.x, to.y);
  EXPECT_EQ(form.Dump(), "H[ello world/Se]^cond line");
}

TEST(MouseCaretTest, KeysThenTheMouseExtendTheSameSelection) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 120);
  form.Load("Hel^lo world/Second line");
  form.Edit().SetFocus();
  wintest::PressKeys({{VK_RIGHT, true}, {VK_RIGHT, true}});
  EXPECT_EQ(form.Dump(), "Hel[lo]^ world/Second line");
  Perform(form, {'s', 1, 2});
  EXPECT_EQ(form.Dump(), "Hel[lo world/Se]^cond line");
  // And the keys go on from where the mouse left the selection.
  wintest::PressKey({VK_LEFT, true});
  EXPECT_EQ(form.Dump(), "Hel[lo world/S]^econd line");
}

TEST(MouseShotTest, AMouseSelectionShowsInTheHighlightColourAndNowhereElse) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 80);
  form.Load("^Hello world/Second line");
  Perform(form, {'d', 0, 2});
  Perform(form, {'m', 0, 8});
  Perform(form, {'u', 0, 8});
  ASSERT_EQ(form.Dump(), "He[llo wo]^rld/Second line");
  TWPCustomRtfEdit& edit = form.Edit();
  edit.Repaint();
  EXPECT_FALSE(SaveWindowShot(edit.Handle(), "editor_mouse_selection").empty());
  TWPRTFTextInput& doc = form.Doc();
  const TLine* line = doc.FirstPar->FirstLine;
  const int top = doc.LayoutToScreen(line->Y - doc.YOffset);
  const int from = CharPoint(doc, 0, 2).x - 1;
  const int to = CharPoint(doc, 0, 8).x - 1;
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  HDC dc = wintest::PixelDC(edit.Handle());
  // The line's top row holds no glyph: the selection's colour alone shows there.
  EXPECT_EQ(GetPixel(dc, from + 1, top), highlight);
  EXPECT_EQ(GetPixel(dc, (from + to) / 2, top), highlight);
  EXPECT_EQ(GetPixel(dc, to - 2, top), highlight);
  EXPECT_NE(GetPixel(dc, from - 2, top), highlight);
  EXPECT_NE(GetPixel(dc, to + 2, top), highlight);
  EXPECT_NE(GetPixel(dc, (from + to) / 2, doc.LayoutToScreen(doc.FirstPar->Next->FirstLine->Y) + 1),
            highlight);
  ReleaseDC(edit.Handle(), dc);
}

// Two rows of two cells, split 100 : 155 of the text width, and a paragraph below.
constexpr const char* kTable =
    "<cell,next,w=100,l=0>ab/<cell,prev,w=155,l=100>cd/<cell,next,w=100,l=0>ef/<cell,prev,w=155,l=100>gh/"
    "below";

class MouseColumnTest : public ::testing::Test {
 protected:
  MouseColumnTest() { form.Load(kTable); }
  // The first cell's right border on its line, where the engine puts it (pixels).
  POINT Border() {
    TWPRTFTextInput& doc = form.Doc();
    int left = 0;
    int width = 0;
    doc.GetCellRange(doc.FirstPar, left, width);
    const TLine* line = doc.FirstPar->FirstLine;
    return {doc.LayoutToScreen(left + width - doc.XOffset + doc.PrintOffsetX),
            doc.LayoutToScreen(line->Y - doc.YOffset + line->Height / 2)};
  }
  std::vector<int> Shares() {
    std::vector<int> shares;
    for (TParagraph* par = form.Doc().FirstPar; par != nullptr; par = par->Next)
      if (const TParObjectTable* cell = FindTableObject(par)) shares.push_back(cell->Width);
    return shares;
  }
  void Drag(POINT from, int dx) {
    HWND window = form.Edit().Handle();
    PostMessageA(window, WM_MOUSEMOVE, 0, At(from));
    wintest::Pump();
    cursorOnBorder = form.Edit().Cursor();
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, At(from));
    PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, At({from.x + dx, from.y}));
    PostMessageA(window, WM_LBUTTONUP, 0, At({from.x + dx, from.y}));
    wintest::Pump();
  }
  wintest::TWatchdog watchdog;
  TEditorForm form{400, 120};
  TCursor cursorOnBorder = crDefault;
};

TEST_F(MouseColumnTest, DraggingACellBorderWidensTheColumnAndUndoTakesItBack) {
  TWPCustomRtfEdit& edit = form.Edit();
  const std::vector<int> before = Shares();
  Drag(Border(), 40);
  EXPECT_EQ(cursorOnBorder, TWPCustomRtfEdit::crHSplit);
  const std::vector<int> after = Shares();
  EXPECT_GT(after[0], before[0]);
  EXPECT_EQ(after[0], after[2]);  // the whole column
  EXPECT_EQ(after[0] + after[1], 255);
  EXPECT_TRUE(edit.Modified);
  // Away from the border the normal cursor comes back.
  PostMessageA(edit.Handle(), WM_MOUSEMOVE, 0, At(CharPoint(form.Doc(), 1, 1)));
  wintest::Pump();
  EXPECT_EQ(edit.Cursor(), crIBeam);
  edit.Undo();
  EXPECT_EQ(Shares(), before);
}

TEST_F(MouseColumnTest, ABorderReleasedWhereItWasPressedLeavesNoUndoStepAndNoChange) {
  TWPCustomRtfEdit& edit = form.Edit();
  int changes = 0;
  edit.OnChange = [&](TObject*) { ++changes; };
  const std::vector<int> before = Shares();
  const TUndoRec* undoBefore = form.Doc().UndoHead();
  Drag(Border(), 0);
  EXPECT_EQ(cursorOnBorder, TWPCustomRtfEdit::crHSplit);
  EXPECT_EQ(Shares(), before);
  EXPECT_EQ(form.Doc().UndoHead(), undoBefore);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(edit.Modified);
}

TEST_F(MouseColumnTest, AReadOnlyControlShowsTheBorderButDoesNotResize) {
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetReadOnly(true);
  const std::vector<int> before = Shares();
  Drag(Border(), 40);
  EXPECT_EQ(Shares(), before);
  EXPECT_FALSE(edit.Modified);
}

TEST(MouseHyperlinkTest, AClickOnALinkFiresTheEventWithItsTextTargetAndLine) {
  wintest::TWatchdog watchdog;
  for (const bool oneClick : {false, true}) {
    TEditorForm form(300, 120);
    form.Load("^first line/go {L:home}{H:http://example.org} now");
    TWPCustomRtfEdit& edit = form.Edit();
    edit.OneClickHyperlink = oneClick;
    std::vector<std::string> events;
    edit.HyperLinkEvent = [&](TObject* sender, const std::string& text, const std::string& stamp, int line) {
      EXPECT_EQ(sender, &edit);
      events.push_back(text + "|" + stamp + "|" + std::to_string(line));
    };
    Perform(form, {'c', 1, 5});
    EXPECT_EQ(events.size(), oneClick ? 1U : 0U) << oneClick;
    Perform(form, {'2', 1, 5});
    ASSERT_FALSE(events.empty()) << oneClick;
    EXPECT_EQ(events.back(), "home|http://example.org|1") << oneClick;
    EXPECT_FALSE(form.Doc().HasSelection()) << oneClick;
  }
}

// A right click on "teh" whose handler answers a 300-character replacement.
class MouseRightClickTest : public ::testing::Test {
 protected:
  MouseRightClickTest() {
    form.Load("^see teh cat");
    form.Edit().OnMouseDownRight = [&](TObject*, TMouseButton, TShiftState, int, int, int pos, int len,
                                       std::string& text, TAttr&) {
      asked = text + "@" + std::to_string(pos) + "+" + std::to_string(len);
      text = replacement;
    };
  }
  void RightClick() {
    PostMessageA(form.Edit().Handle(), WM_RBUTTONDOWN, MK_RBUTTON, At(CharPoint(form.Doc(), 0, 5)));
    PostMessageA(form.Edit().Handle(), WM_RBUTTONUP, 0, At(CharPoint(form.Doc(), 0, 5)));
    wintest::Pump();
  }
  wintest::TWatchdog watchdog;
  TEditorForm form{600, 200};
  std::string asked;
  const std::string replacement = std::string(300, 'x');
};

TEST_F(MouseRightClickTest, TheReplacementGoesInWholeIsAnnouncedAndUndoes) {
  TWPCustomRtfEdit& edit = form.Edit();
  int changes = 0;
  edit.OnChange = [&](TObject*) { ++changes; };
  RightClick();
  EXPECT_EQ(asked, "teh@4+3");
  EXPECT_EQ(TextOf(form), "see " + replacement + " cat");
  EXPECT_TRUE(edit.Modified);
  EXPECT_EQ(changes, 1);
  edit.Undo();
  EXPECT_EQ(TextOf(form), "see teh cat");
}

TEST_F(MouseRightClickTest, AReadOnlyControlAsksButKeepsTheWord) {
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetReadOnly(true);
  RightClick();
  EXPECT_EQ(asked, "teh@4+3");
  EXPECT_EQ(form.Dump(), "^see teh cat");
  EXPECT_FALSE(edit.Modified);
}

TEST(MouseCursorTest, TheCursorShowsWhatAPressWouldDo) {
  wintest::TWatchdog watchdog;
  struct TCase {
    int Pos;
    bool DragAndDrop;
    TCursor Expected;
  };
  for (const TCase& c : {
           TCase{1, true, crIBeam},      // plain text: the program's cursor
           TCase{4, true, crArrow},      // the selection, which a press would drag
           TCase{4, false, crIBeam},     // not without drag and drop
           TCase{9, true, crHandPoint},  // a link, with a hyperlink cursor set
       }) {
    TEditorForm form(300, 120);
    form.Load("ab[cde] {L:link}{H:x}");
    TWPCustomRtfEdit& edit = form.Edit();
    edit.DragAndDropSupport = c.DragAndDrop;
    edit.HyperLinkCursor = crHandPoint;
    Perform(form, {'m', 0, c.Pos});
    EXPECT_EQ(edit.Cursor(), c.Expected) << c.Pos << " " << c.DragAndDrop;
    EXPECT_EQ(edit.NormalCursor(), crIBeam);
  }
}

// A press whose OnMouseDown handler moves the focus elsewhere (as a dialog it opens does) goes no
// further; the next press only gives the focus back, the one after it acts on the text again.
TEST(MouseFocusTest, APressWhoseHandlerTookTheFocusDoesNotActOnTheText) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 120);
  TEdit other(&form.Form());
  other.SetParent(&form.Form());
  other.SetBounds(0, 125, 100, 20);
  form.Load("^Hello world/Second line");
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetFocus();
  bool stealFocus = true;
  edit.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
    if (stealFocus) other.SetFocus();
    stealFocus = false;
  };
  Perform(form, {'c', 0, 3});
  EXPECT_EQ(form.Dump(), "^Hello world/Second line");
  EXPECT_TRUE(other.Focused());
  Perform(form, {'c', 1, 2});
  EXPECT_EQ(form.Dump(), "^Hello world/Second line");
  EXPECT_TRUE(edit.Focused());
  Perform(form, {'c', 1, 2});
  EXPECT_EQ(form.Dump(), "Hello world/Se^cond line");
}

}  // namespace
