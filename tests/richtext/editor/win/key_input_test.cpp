#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/caret.h"
#include "tests/richtext/editor/win/editor_form.h"

namespace {

// Real key presses (key-down, translated into characters by the message loop) on a focused
// control, and the document they leave.
struct TKeyCase {
  const char* Name;
  const char* Start;
  std::vector<wintest::TKey> Keys;
  const char* Expected;
  bool Edits;
};

const TKeyCase kKeyCases[] = {
    {"Left", "ab^c", {{VK_LEFT}}, "a^bc", false},
    {"ShiftLeftSelects", "ab^c", {{VK_LEFT, true}}, "a]^b[c", false},
    {"HomeAndEnd", "ab^c/de", {{VK_HOME}, {VK_DOWN}, {VK_END}}, "abc/de^", false},
    {"Backspace", "ab^c", {{VK_BACK}}, "a^c", true},
    {"Delete", "ab^c", {{VK_DELETE}}, "ab^", true},
    {"Enter", "ab^c", {{VK_RETURN}}, "ab/^c", true},
    {"DoubledCharacter", "ab^c", {{'X'}, {'X'}}, "abxx^c", true},
    {"TypingReplacesTheSelection", "[ab]c", {{'Q'}}, "q^c", true},
};

class KeyInputTest : public ::testing::TestWithParam<TKeyCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

TEST_P(KeyInputTest, KeysEditAnEditableControlAndOnlyMoveInAReadOnlyOne) {
  const TKeyCase& c = GetParam();
  for (const bool readOnly : {false, true}) {
    TEditorForm form(300, 120);
    form.Load(c.Start);
    TWPCustomRtfEdit& edit = form.Edit();
    edit.SetReadOnly(readOnly);
    edit.SetFocus();
    const std::string before = form.Dump();
    for (const wintest::TKey& key : c.Keys) wintest::PressKey(key);
    const bool refused = readOnly && c.Edits;
    EXPECT_EQ(form.Dump(), refused ? before : std::string(c.Expected)) << "read-only " << readOnly;
    EXPECT_EQ(edit.Modified, c.Edits && !readOnly) << "read-only " << readOnly;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyInputTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

namespace {

// The system caret on a focused control after keys, repaints, clicks and the focus coming back:
// shown where the layers put the cursor, hidden while text is selected, so it never blinks inside
// a selection and never stays away once the selection is gone.
struct TCaretStep {
  enum class TKind { kKey, kPaint, kRefocus, kClickSecondLine };
  TKind Kind;
  wintest::TKey Key{};
};

TCaretStep KeyStep(WORD virtualKey, bool shift = false) {
  return {TCaretStep::TKind::kKey, {virtualKey, shift}};
}
constexpr TCaretStep kPaintStep{TCaretStep::TKind::kPaint};
constexpr TCaretStep kRefocusStep{TCaretStep::TKind::kRefocus};
constexpr TCaretStep kClickStep{TCaretStep::TKind::kClickSecondLine};

struct TCaretCase {
  const char* Name;
  std::vector<TCaretStep> Steps;
  bool Shown;
};

const TCaretCase kCaretCases[] = {
    {"TypedCharacter", {KeyStep('X')}, true},
    {"Enter", {KeyStep(VK_RETURN)}, true},
    {"Backspace", {KeyStep(VK_BACK)}, true},
    {"Left", {KeyStep(VK_LEFT)}, true},
    {"Down", {KeyStep(VK_DOWN)}, true},
    {"ShiftLeftSelects", {KeyStep(VK_LEFT, true)}, false},
    {"LeftEndsTheSelection", {KeyStep(VK_LEFT, true), KeyStep(VK_LEFT)}, true},
    {"DownEndsTheSelection", {KeyStep(VK_LEFT, true), KeyStep(VK_DOWN)}, true},
    {"TypingOverTheSelection", {KeyStep(VK_LEFT, true), KeyStep('X')}, true},
    {"PaintAfterAnEdit", {KeyStep('X'), kPaintStep}, true},
    {"PaintOverASelection", {KeyStep(VK_LEFT, true), kPaintStep}, false},
    {"FocusBackOnASelection", {KeyStep(VK_LEFT, true), kRefocusStep}, false},
    {"FocusBackOnTheCursor", {kRefocusStep}, true},
    {"ClickEndsTheSelection", {KeyStep(VK_LEFT, true), kClickStep}, true},
};

void PerformCaretStep(TEditorForm& form, const TCaretStep& step) {
  HWND window = form.Edit().Handle();
  switch (step.Kind) {
    case TCaretStep::TKind::kKey:
      wintest::PressKey(step.Key);
      break;
    case TCaretStep::TKind::kPaint:
      InvalidateRect(window, nullptr, FALSE);
      UpdateWindow(window);
      break;
    case TCaretStep::TKind::kRefocus:
      SetFocus(nullptr);
      form.Edit().SetFocus();
      wintest::Pump();
      break;
    case TCaretStep::TKind::kClickSecondLine: {
      TWPRTFTextInput& doc = form.Doc();
      const TLine* second = doc.ParagraphByIndex(1)->FirstLine;
      wintest::ClickAt(window, 4, doc.LayoutToScreen(second->Y - doc.YOffset + second->Height / 2));
      break;
    }
  }
}

// The control's caret and the system's stand where the layer places the cursor on the screen.
void ExpectCaretAtCursor(TEditorForm& form) {
  const TCaret& caret = form.Edit().Caret();
  TWPRTFTextInput& doc = form.Doc();
  EXPECT_EQ(caret.X, doc.LayoutToScreen(doc.CaretX - doc.XOffset));
  EXPECT_EQ(caret.Y, doc.LayoutToScreen(doc.CaretY - doc.YOffset));
  POINT shown{};
  ASSERT_TRUE(GetCaretPos(&shown));
  EXPECT_EQ(shown.x, caret.X);
  EXPECT_EQ(shown.y, caret.Y);
}

class KeyCaretTest : public ::testing::TestWithParam<TCaretCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

TEST_P(KeyCaretTest, TheCaretStandsAtTheCursorAndHidesWithASelection) {
  const TCaretCase& c = GetParam();
  TEditorForm form(300, 120);
  form.Load("ab^c/de");
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetFocus();
  ASSERT_TRUE(edit.Caret().GetShown());
  for (const TCaretStep& step : c.Steps) PerformCaretStep(form, step);
  ASSERT_TRUE(edit.Focused());
  EXPECT_EQ(edit.Caret().GetShown(), c.Shown);
  if (c.Shown) ExpectCaretAtCursor(form);
}

INSTANTIATE_TEST_SUITE_P(Caret, KeyCaretTest, ::testing::ValuesIn(kCaretCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Scrolling the view without moving the cursor, by the bar, the thumb or the wheel, then painting
// or the focus coming back: the caret hides while the cursor's line is out of view and comes back
// at the cursor's new screen place, never where it stood before the scroll.
enum class TScrollKind { kPageArea, kArrows, kThumbTrack, kThumbPosition, kWheel };

struct TScrollCaretCase {
  const char* Name;
  TScrollKind Kind;
};

const TScrollCaretCase kScrollCaretCases[] = {
    {"PageArea", TScrollKind::kPageArea},     {"Arrows", TScrollKind::kArrows},
    {"ThumbTrack", TScrollKind::kThumbTrack}, {"ThumbPosition", TScrollKind::kThumbPosition},
    {"Wheel", TScrollKind::kWheel},
};

// One step of the view down or up. Page area going up steps by a line, so the cursor's line
// comes back into view away from where it stood at the start.
void ScrollOnce(TWPCustomRtfEdit& edit, TScrollKind kind, bool down) {
  HWND window = edit.Handle();
  switch (kind) {
    case TScrollKind::kPageArea:
      edit.Perform(WM_VSCROLL, MAKEWPARAM(down ? SB_PAGEDOWN : SB_LINEUP, 0), 0);
      break;
    case TScrollKind::kArrows:
      edit.Perform(WM_VSCROLL, MAKEWPARAM(down ? SB_LINEDOWN : SB_LINEUP, 0), 0);
      break;
    case TScrollKind::kThumbTrack:
    case TScrollKind::kThumbPosition: {
      const int page = std::max(1, edit.VertBar().Page / 4);
      const int target = GetScrollPos(window, SB_VERT) + (down ? page : -page);
      SetScrollPos(window, SB_VERT, std::max(0, target), FALSE);
      const int code = kind == TScrollKind::kThumbTrack ? SB_THUMBTRACK : SB_THUMBPOSITION;
      edit.Perform(WM_VSCROLL, MAKEWPARAM(code, 0), 0);
      break;
    }
    case TScrollKind::kWheel:
      edit.Perform(WM_MOUSEWHEEL, MAKEWPARAM(0, down ? -WHEEL_DELTA : WHEEL_DELTA), 0);
      break;
  }
  edit.Perform(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

class ScrollCaretTest : public ::testing::TestWithParam<TScrollCaretCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

TEST_P(ScrollCaretTest, AfterAScrollTheCaretShowsOnlyWhereTheCursorIs) {
  const TScrollKind kind = GetParam().Kind;
  constexpr int kCursorParagraph = 4;
  std::string text = TEditorForm::Paragraphs(60);
  text.insert(text.find("Line " + std::to_string(kCursorParagraph)), "^");
  TEditorForm form(300, 120);
  form.Load(text);
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetFocus();
  TWPRTFTextInput& doc = form.Doc();
  ASSERT_EQ(doc.YOffset, 0);
  ASSERT_TRUE(edit.Caret().GetShown());
  const TLine* line = doc.Cursor.Line;
  ASSERT_NE(line, nullptr);
  const int startY = edit.Caret().Y;

  constexpr int kMaxSteps = 200;
  for (int i = 0; i < kMaxSteps && line->Y + line->Height >= doc.YOffset; ++i) ScrollOnce(edit, kind, true);
  ASSERT_LT(line->Y + line->Height, doc.YOffset) << "the cursor's line never left the view";
  EXPECT_FALSE(edit.Caret().GetShown()) << "caret shown with the cursor's line out of view";
  SetFocus(nullptr);
  edit.SetFocus();
  wintest::Pump();
  EXPECT_FALSE(edit.Caret().GetShown()) << "caret shown on refocus with the cursor out of view";

  for (int i = 0; i < kMaxSteps && line->Y < doc.YOffset; ++i) ScrollOnce(edit, kind, false);
  ASSERT_GE(line->Y, doc.YOffset) << "the cursor's line never came back";
  ASSERT_TRUE(edit.Focused());
  ASSERT_TRUE(edit.Caret().GetShown());
  ExpectCaretAtCursor(form);
  EXPECT_NE(edit.Caret().Y, startY) << "the view came back where it started: nothing shows a stale place";
}

INSTANTIATE_TEST_SUITE_P(Caret, ScrollCaretTest, ::testing::ValuesIn(kScrollCaretCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

namespace {

TEST(KeyCaretWidthTest, OverwriteModeShowsABlockOverTheCharacterAtTheCursor) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 120);
  form.Load("^wide");
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetFocus();
  wintest::PressKey({VK_INSERT});
  ASSERT_FALSE(edit.Inserting());
  wintest::PressKey({VK_RIGHT});
  TWPRTFTextInput& doc = form.Doc();
  const int charWidth = doc.LayoutToScreen(doc.Cursor.Line->Attrs[doc.Cursor.Pos].Width);
  ASSERT_GT(charWidth, 1);
  EXPECT_EQ(edit.Caret().Width, charWidth);
  wintest::PressKey({VK_INSERT});
  wintest::PressKey({VK_RIGHT});
  EXPECT_EQ(edit.Caret().Width, 1);
}

}  // namespace
