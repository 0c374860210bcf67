#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/richtext/editing/win/editing_window.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 120;

// One step of a user at the keyboard: text typed key by key, or one key (with Shift or not), and
// the document it must leave (cursor ^, selection anchor [ and end ]).
struct TKeyStep {
  std::string Typed;
  WORD Key = 0;
  bool Shift = false;
  const char* Expected;
};

class KeyInputTest : public ::testing::Test {
 protected:
  // Real key messages to the window: the message loop translates them into characters.
  void Press(const TKeyStep& step) {
    for (char c : step.Typed) {
      const SHORT code = VkKeyScanA(c);
      wintest::PressKey({static_cast<WORD>(code & 0xFF), (code & 0x100) != 0}, window.Handle());
    }
    if (step.Key != 0) wintest::PressKey({step.Key, step.Shift}, window.Handle());
  }

  wintest::TWatchdog watchdog;
  TEditingWindow window{kWidth, kHeight, "", 400, true};
};

TEST_F(KeyInputTest, TypedKeysEditTheDocumentAndShowAsAFullRepaintWould) {
  window.Page().PaintWindow();
  const TKeyStep steps[] = {
      {"book", 0, false, "book^"},  // a doubled letter arrives twice
      {"", VK_BACK, false, "boo^"},
      {"", VK_LEFT, false, "bo^o"},
      {"", VK_LEFT, false, "b^oo"},
      {"r", 0, false, "br^oo"},
      {"", VK_RETURN, false, "br/^oo"},
      {"", VK_END, false, "br/oo^"},
      {"", VK_UP, false, "br^/oo"},
      {"", VK_DELETE, false, "br^oo"},  // joins the paragraphs: the line below goes
      {"", VK_RETURN, false, "br/^oo"},
      {"", VK_BACK, false, "br^oo"},
      {"", VK_HOME, false, "^broo"},
      {"", VK_RIGHT, true, "[b]^roo"},
      {"", VK_RIGHT, true, "[br]^oo"},
      {"A", 0, false, "A^oo"},  // typing replaces the selection
      {"", VK_TAB, false, "A\t^oo"},
  };
  for (const TKeyStep& step : steps) {
    Press(step);
    const std::string shown = step.Typed + (step.Key != 0 ? "key " + std::to_string(step.Key) : "");
    EXPECT_EQ(window.Page().Dump(), step.Expected) << "after " << shown;
    // What the typing painted at once is what a whole new paint of the window shows.
    const std::vector<std::uint32_t> painted = window.Pixels();
    EXPECT_EQ(DifferingPixels(painted, window.Repainted()), 0) << "after " << shown;
  }
  SaveWindowShot(window.Handle(), "editing_typed_keys");
}

}  // namespace
