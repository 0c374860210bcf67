#include <gtest/gtest.h>

#include <vector>

#include "richtext/editing/wprtf_text_input.h"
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
