#include "richtext/editor/mouse_selection.h"

#include <string>

#include "richtext/editor/click_runs.h"
#include "richtext/editor/editor_keys.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

using EditorShift::kDouble;
using EditorShift::kShift;
using TState = TMouseSelection::TState;

struct TRecordingMouseHost : TEditorMouseHost {
  std::string Log;
  void CaptureMouse(bool capture) override { Log += capture ? "capture " : "release "; }
  void TakeFocus() override { Log += "focus "; }
  void BeginDrag() override { Log += "drag "; }
  void ActivateObject(TTextObj* /*record*/) override { Log += "activate "; }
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
  void Run(std::initializer_list<TCase> cases, bool dragAndDrop = false, bool readOnly = false) {
    for (const TCase& c : cases) {
      Format(c.Start);
      TRecordingMouseHost host;
      TMouseSelection mouse(doc, host);
      mouse.DragAndDropSupport = dragAndDrop;
      mouse.ReadOnly = readOnly;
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
  // A read-only control does not drag: the press starts a new selection.
  Run({{"a[bcd]^e", {{'d', 2, 0}, {'m', 4, 0}}, "ab[cd]^e", TState::kSelecting, "focus capture "}}, true,
      true);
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
