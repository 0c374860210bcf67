#include "richtext/editor/mouse_selection.h"

#include <string>
#include <vector>

#include "richtext/editor/click_runs.h"
#include "richtext/editor/editor_keys.h"
#include "richtext/model/par_object_table.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

using EditorShift::kCtrl;
using EditorShift::kDouble;
using EditorShift::kShift;
using TState = TMouseSelection::TState;

struct TRecordingMouseHost : TEditorMouseHost {
  std::string Log;
  bool Modifiable = true;
  TEditorMouseCursor Cursor = TEditorMouseCursor::kText;
  bool OverLink = false;
  void CaptureMouse(bool capture) override { Log += capture ? "capture " : "release "; }
  void TakeFocus() override { Log += "focus "; }
  bool CanModify() override { return Modifiable; }
  void Change() override { Log += "change "; }
  void BeginDrag() override { Log += "drag "; }
  void ActivateObject(TTextObj* /*record*/) override { Log += "activate "; }
  void SetMouseCursor(TEditorMouseCursor cursor, bool overHyperlink) override {
    Cursor = cursor;
    OverLink = overHyperlink;
  }
  void HyperlinkClicked(const THyperlink& link, const TTextPosition& clicked) override {
    Log += "link " + link.Text + "|" + link.Stamp + "@" + std::to_string(clicked.Pos) + " ";
  }
};

// A mouse event at the left part of character `Col` of line `Row` (6 by 13 pixels a character),
// moved by (Dx, Dy) pixels.
struct TEvent {
  char Kind;  // d press, m move, u release
  int Col;
  int Row;
  unsigned Shift = 0;
  int Dx = 0;
  int Dy = 0;
};

class MouseSelectionTest : public EditingTest {
 protected:
  struct TCase {
    const char* Start;
    std::initializer_list<TEvent> Events;
    const char* Expected;
    TState State;
    const char* Calls;
  };
  void Run(std::initializer_list<TCase> cases, bool dragAndDrop = false, bool readOnly = false,
           bool oneClickHyperlink = false) {
    for (const TCase& c : cases) {
      doc.MarkedCellCount = 0;  // the cells an earlier case marked went with its text
      Format(c.Start);
      TRecordingMouseHost host;
      TMouseSelection mouse(doc, host);
      mouse.DragAndDropSupport = dragAndDrop;
      mouse.ReadOnly = readOnly;
      mouse.OneClickHyperlink = oneClickHyperlink;
      for (const TEvent& e : c.Events) {
        const int x = e.Col * kCharWidth + 1 + e.Dx;
        const int y = e.Row * kLineHeight + 1 + e.Dy;
        if (e.Kind == 'd') mouse.MouseDown(TMouseSelection::TButton::kLeft, e.Shift, x, y);
        if (e.Kind == 'm') mouse.MouseMove(e.Shift, x, y);
        if (e.Kind == 'u') mouse.MouseUp(TMouseSelection::TButton::kLeft, e.Shift, x, y);
      }
      EXPECT_EQ(Dump(), c.Expected) << "from " << c.Start;
      EXPECT_EQ(mouse.State(), c.State) << "from " << c.Start;
      EXPECT_EQ(host.Log, c.Calls) << "from " << c.Start;
      EXPECT_EQ(CheckModelInvariants(doc), "") << "from " << c.Start;
    }
  }
};

TEST_F(MouseSelectionTest, PressMoveAndReleaseSelect) {
  Run({
      {"abc def/ghi", {{'d', 1, 0}, {'u', 1, 0}}, "a^bc def/ghi", TState::kIdle, "focus capture release "},
      {"abc def/ghi", {{'d', 1, 0}, {'m', 5, 0}}, "a[bc d]^ef/ghi", TState::kSelecting, "focus capture "},
      {"abc def/ghi",
       {{'d', 1, 0}, {'m', 5, 0}, {'m', 2, 1}, {'u', 2, 1}},
       "a[bc def/gh]^i",
       TState::kIdle,
       "focus capture release "},
      {"abc def/ghi",
       {{'d', 5, 0}, {'m', 1, 0}, {'u', 1, 0}},
       "a]^bc d[ef/ghi",
       TState::kIdle,
       "focus capture release "},
      // Back to the press point: nothing stays selected.
      {"abc def/ghi",
       {{'d', 1, 0}, {'m', 5, 0}, {'u', 1, 0}},
       "a^bc def/ghi",
       TState::kIdle,
       "focus capture release "},
      {"a^bc def",
       {{'d', 5, 0, kShift}, {'u', 5, 0, kShift}},
       "a[bc d]^ef",
       TState::kIdle,
       "focus capture release "},
      {"a[bc]^ def", {{'d', 5, 0}, {'u', 5, 0}}, "abc d^ef", TState::kIdle, "focus capture release "},
  });
}

TEST_F(MouseSelectionTest, ADoubleClickSelectsTheRunAroundTheCharacter) {
  Run({
      {"abc def ghi", {{'d', 5, 0, kDouble}, {'u', 5, 0}}, "abc [def ]^ghi", TState::kIdle, "focus "},
      {"x 3.5 y", {{'d', 2, 0, kDouble}, {'u', 2, 0}}, "x [3.5]^ y", TState::kIdle, "focus "},
      // A click between words finds no run: the cursor goes there as for a single click.
      {"ab  cd", {{'d', 2, 0, kDouble}, {'u', 2, 0}}, "ab^  cd", TState::kIdle, "focus capture release "},
  });
}

TEST_F(MouseSelectionTest, APressOnTheSelectionDragsOnlyAfterTheMouseMovedFarEnough) {
  Run(
      {
          {"a[bcd]^e", {{'d', 2, 0}, {'m', 2, 0, 0, 3, 3}}, "a[bcd]^e", TState::kDragPending, ""},
          {"a[bcd]^e", {{'d', 2, 0}, {'m', 2, 0, 0, 4, 3}}, "a[bcd]^e", TState::kDragging, "drag "},
          {"a[bcd]^e",
           {{'d', 2, 0}, {'m', 2, 0, 0, 4, 3}, {'u', 2, 0, 0, 4, 3}},
           "a[bcd]^e",
           TState::kIdle,
           "drag "},
          // Released without a drag: the cursor goes where the press was.
          {"a[bcd]^e", {{'d', 2, 0}, {'u', 2, 0}}, "ab^cde", TState::kIdle, ""},
          {"a[bcd]^e", {{'d', 0, 0}}, "^abcde", TState::kSelecting, "focus capture "},  // off the selection
      },
      true);
  // Selected from the first cell's 'b' into the second cell's 'y', both cells are marked whole: a
  // press on their text before or after the selection's ends lies on the selection too, one on the
  // paragraph below them does not.
  constexpr const char* kCells = "<cell,next,w=128,l=0>abc/<cell,prev,w=127,l=128>xyz/plain";
  constexpr const char* kMarked = "<cell,next,mark,w=128,l=0>a[bc/<cell,prev,mark,w=127,l=128>xy]^z/plain";
  // Cells' text starts a character in from their left edges.
  Run({{kCells,
        {{'d', 2, 0}, {'m', 23, 0}, {'u', 23, 0}, {'d', 1, 0}},
        kMarked,
        TState::kDragPending,
        "focus capture release "},
       {kCells,
        {{'d', 2, 0}, {'m', 23, 0}, {'u', 23, 0}, {'d', 24, 0}},
        kMarked,
        TState::kDragPending,
        "focus capture release "},
       {kCells,
        {{'d', 2, 0}, {'m', 23, 0}, {'u', 23, 0}, {'d', 2, 1}},
        "<cell,next,w=128,l=0>abc/<cell,prev,w=127,l=128>xyz/pl^ain",
        TState::kSelecting,
        "focus capture release focus capture "}},
      true);
  // A read-only control does not drag: the press starts a new selection.
  Run({{"a[bcd]^e", {{'d', 2, 0}, {'m', 4, 0}}, "ab[cd]^e", TState::kSelecting, "focus capture "}}, true,
      true);
}

TEST_F(MouseSelectionTest, AClickOnAHyperlinkReportsItAndSelectsNothing) {
  Run({
      {"go {L:home}{H:url} now",
       {{'d', 4, 0, kDouble}, {'u', 4, 0}},
       "^go {L:home}{H:url} now",
       TState::kIdle,
       "focus link home|url@4 "},
      // A single click is a click in the text unless one click follows links.
      {"go {L:home}{H:url} now",
       {{'d', 4, 0}, {'u', 4, 0}},
       "go {L:h^ome}{H:url} now",
       TState::kIdle,
       "focus capture release "},
  });
  Run({{"go {L:home}{H:url} now",
        {{'d', 4, 0}, {'u', 4, 0}},
        "^go {L:home}{H:url} now",
        TState::kIdle,
        "focus link home|url@4 "},
       // Off a link, one-click mode places the cursor instead of selecting a word.
       {"go {L:home} now",
        {{'d', 9, 0}, {'u', 9, 0}},
        "go {L:home} n^ow",
        TState::kIdle,
        "focus capture release "}},
      false, false, true);
}

// Two rows of two cells on a text 510 pixels wide (one share of 255 is 2 pixels), split 100 : 155.
class ColumnResizeTest : public EditingTest {
 protected:
  ColumnResizeTest() : mouse(doc, mouseHost) {
    SetTextWidth(85);
    Format(
        "<cell,next,w=100,l=0>ab/<cell,prev,w=155,l=100>cd/<cell,next,w=100,l=0>ef/"
        "<cell,prev,w=155,l=100>gh");
    mouse.ColumnResizing = true;
  }
  // The window point on the first cell's right border, as the engine places it.
  int BorderX() {
    int left = 0;
    int width = 0;
    doc.GetCellRange(doc.FirstPar, left, width);
    return left + width - doc.XOffset + doc.PrintOffsetX;
  }
  std::vector<int> Shares() const {
    std::vector<int> shares;
    for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
      shares.push_back(GetTableObject(par)->Width);
    return shares;
  }
  TRecordingMouseHost mouseHost;
  TMouseSelection mouse;
  const int y = 2;
};

TEST_F(ColumnResizeTest, DraggingACellBorderResizesTheWholeColumn) {
  mouse.MouseMove(0, BorderX() - 20, y);
  EXPECT_EQ(mouseHost.Cursor, TEditorMouseCursor::kText);
  for (const int near : {-2, 2}) {
    mouse.MouseMove(0, BorderX() + near, y);
    EXPECT_EQ(mouseHost.Cursor, TEditorMouseCursor::kSplit) << near;
  }
  mouse.MouseMove(0, BorderX() + 3, y);
  EXPECT_EQ(mouseHost.Cursor, TEditorMouseCursor::kText);

  mouse.MouseMove(0, BorderX(), y);
  mouse.MouseDown(TMouseSelection::TButton::kLeft, 0, BorderX(), y);
  ASSERT_EQ(mouse.State(), TState::kResizing);
  mouse.MouseMove(0, BorderX() + 40, y);
  mouse.MouseUp(TMouseSelection::TButton::kLeft, 0, BorderX(), y);
  EXPECT_EQ(mouse.State(), TState::kIdle);
  // 40 pixels are 20 shares, for both rows of the column.
  EXPECT_EQ(Shares(), (std::vector<int>{120, 135, 120, 135}));
  EXPECT_EQ(mouseHost.Log, "capture release change ");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(ColumnResizeTest, OneCellWithCtrlAndNothingWhenRefused) {
  mouse.MouseMove(0, BorderX(), y);
  mouse.MouseDown(TMouseSelection::TButton::kLeft, 0, BorderX(), y);
  mouse.MouseMove(kCtrl, BorderX() - 20, y);
  mouse.MouseUp(TMouseSelection::TButton::kLeft, 0, BorderX(), y);
  EXPECT_EQ(Shares(), (std::vector<int>{90, 165, 100, 155}));
  // Narrower than two shares: the cell stays as it is.
  mouse.MouseDown(TMouseSelection::TButton::kLeft, 0, BorderX(), y);
  mouse.MouseMove(kCtrl, BorderX() - 200, y);
  mouse.MouseUp(TMouseSelection::TButton::kLeft, 0, BorderX(), y);
  EXPECT_EQ(Shares(), (std::vector<int>{90, 165, 100, 155}));

  for (const bool readOnly : {true, false}) {
    mouseHost.Modifiable = readOnly;
    mouse.ReadOnly = readOnly;
    mouse.MouseDown(TMouseSelection::TButton::kLeft, 0, BorderX(), y);
    EXPECT_EQ(mouse.State(), TState::kSelecting) << readOnly;
    mouse.MouseMove(0, BorderX() + 40, y);
    mouse.MouseUp(TMouseSelection::TButton::kLeft, 0, BorderX() + 40, y);
    EXPECT_EQ(Shares(), (std::vector<int>{90, 165, 100, 155})) << readOnly;
  }
}

TEST(ClickRunsTest, HyperlinksRunOverLineAndParagraphEnds) {
  struct TCase {
    const char* Text;
    int Par;
    int Index;
    bool Found;
    const char* Link;
    const char* Stamp;
    int Start = 0;
  };
  for (const TCase& c : {
           TCase{"go {L:home}{H:url} now", 0, 5, true, "home", "url", 3},
           TCase{"go {L:home}{H:url} now", 0, 1, false, "", ""},
           TCase{"go {L:home}{H:url} now", 0, 8, false, "", ""},  // the hidden target is no link text
           TCase{"{L:ab}/{L:cd}{H:t}", 1, 0, true, "ab\rcd", "t"},
           TCase{"{L:ab}|{L:cd}{H:t}x", 0, 3, true, "abcd", "t"},  // two lines of one paragraph
           TCase{"{L:ab}/{H:t}", 0, 0, true, "ab", ""},            // a target ends at the paragraph
           TCase{"{L:ab}{H:t}|{H:u}x", 0, 1, true, "ab", "tu"},
       }) {
    TParagraphChain chain = BuildChain(c.Text, false);
    TParagraph* par = chain.First();
    for (int n = 0; n < c.Par; ++n) par = par->Next;
    TLine* line = par->FirstLine;
    int index = c.Index;
    while (index >= line->Length && line->Next != nullptr) {
      index -= line->Length;
      line = line->Next;
    }
    THyperlink link;
    EXPECT_EQ(HyperlinkAt(par, line, index, link), c.Found) << c.Text;
    if (!c.Found) continue;
    EXPECT_EQ(link.Text, c.Link) << c.Text;
    EXPECT_EQ(link.Stamp, c.Stamp) << c.Text;
    EXPECT_EQ(link.Start.Par, chain.First()) << c.Text;
    EXPECT_EQ(link.Start.Pos, c.Start) << c.Text;
  }
}

TEST(ClickRunsTest, TheRightClickedWordLeavesItsInsertPointOut) {
  struct TCase {
    const char* Text;
    int Index;
    TClickRun Word;
  };
  for (const TCase& c : {
           TCase{"abc def ghi", 5, {4, 7}},
           TCase{"abc def", 6, {4, 7}},
           TCase{"x {I3:m}ark y", 4, {3, 6}},
           TCase{"a, b", 1, {1, 1}},
           TCase{"ab", 2, {2, 2}},
       }) {
    TParagraphChain chain = BuildChain(c.Text, false);
    EXPECT_EQ(ClickWordAt(*chain.First()->FirstLine, c.Index), c.Word) << c.Text;
  }
}

TEST(ClickRunsTest, RunsFollowTheKindOfTheCharacter) {
  struct TCase {
    const char* Text;
    int Index;
    TClickRun Run;
  };
  for (const TCase& c : {
           TCase{"abc def ghi", 5, {4, 8}},  // the word and one space after it
           TCase{"abc def", 5, {4, 7}},
           TCase{"x 3.5 y", 2, {2, 5}},
           TCase{"x 1,000.50; y", 4, {2, 10}},
           TCase{"x .5 y", 3, {2, 2}},  // a run that begins with a full stop ends there
           TCase{"x 12:30", 3, {2, 4}},
           TCase{"a, b", 1, {1, 1}},  // a delimiter is no word
           TCase{"a  b", 1, {1, 1}},
       }) {
    TParagraphChain chain = BuildChain(c.Text, true);
    EXPECT_EQ(ClickRunAt(*chain.First()->FirstLine, c.Index), c.Run) << c.Text;
  }
  TParagraphChain styled = BuildChain("a {P:x-y} {O3}b", false);
  const TLine& line = *styled.First()->FirstLine;
  EXPECT_EQ(ClickRunAt(line, 3), (TClickRun{2, 5}));  // protected text up to a blank
  EXPECT_EQ(ClickRunAt(line, 6), (TClickRun{6, 7}));  // an object placeholder alone
}

}  // namespace
