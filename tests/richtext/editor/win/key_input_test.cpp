#include <gtest/gtest.h>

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
  const TCaret& caret = edit.Caret();
  EXPECT_EQ(caret.GetShown(), c.Shown);
  if (!c.Shown) return;
  TWPRTFTextInput& doc = form.Doc();
  EXPECT_EQ(caret.X, doc.LayoutToScreen(doc.CaretX - doc.XOffset));
  EXPECT_EQ(caret.Y, doc.LayoutToScreen(doc.CaretY - doc.YOffset));
  POINT shown{};
  ASSERT_TRUE(GetCaretPos(&shown));
  EXPECT_EQ(shown.x, caret.X);
  EXPECT_EQ(shown.y, caret.Y);
}

INSTANTIATE_TEST_SUITE_P(Caret, KeyCaretTest, ::testing::ValuesIn(kCaretCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
