#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/win/windows_api.h"
#include "win/key_state.h"

namespace {

struct TShiftCase {
  std::vector<int> Held;
  TShiftState Expected;
};

const TShiftCase kShiftCases[] = {
    {{}, 0},
    {{VK_SHIFT}, ssShift},
    {{VK_CONTROL}, ssCtrl},
    {{VK_MENU}, ssAlt},
    {{VK_LBUTTON}, ssLeft},
    {{VK_RBUTTON}, ssRight},
    {{VK_MBUTTON}, ssMiddle},
    {{VK_SHIFT, VK_CONTROL, VK_MBUTTON}, ssShift | ssCtrl | ssMiddle},
    // Keys that are no modifier change nothing.
    {{VK_CAPITAL, 'A', VK_LSHIFT}, 0},
};

// Puts the thread's keyboard state back as the test found it.
class TKeyboardStateKept {
 public:
  TKeyboardStateKept() { GetKeyboardState(Saved_); }
  ~TKeyboardStateKept() { SetKeyboardState(Saved_); }
  TKeyboardStateKept(const TKeyboardStateKept&) = delete;
  TKeyboardStateKept& operator=(const TKeyboardStateKept&) = delete;

 private:
  BYTE Saved_[256] = {};
};

void HoldOnly(const std::vector<int>& held) {
  BYTE keys[256] = {};
  for (const int key : held) keys[key] = 0x80;
  SetKeyboardState(keys);
}

// The modifiers and buttons held, as the system's keyboard state has them: the whole state is read
// at once, and each bit must land on its own modifier.
TEST(KeyStateTest, TheShiftStateIsTheModifiersAndButtonsTheKeyboardHolds) {
  const TKeyboardStateKept kept;
  for (const TShiftCase& c : kShiftCases) {
    HoldOnly(c.Held);
    EXPECT_EQ(CurrentShiftState(), c.Expected) << "keys held: " << c.Held.size();
  }
}

// A test's held keys answer instead of the keyboard, whatever the keyboard holds.
TEST(KeyStateTest, HeldKeysOfATestStandForTheKeyboard) {
  const TKeyboardStateKept kept;
  HoldOnly({VK_SHIFT, VK_LBUTTON});
  for (const TShiftCase& c : kShiftCases) {
    const TKeyStateOverride held([&c](int key) { return std::ranges::find(c.Held, key) != c.Held.end(); });
    EXPECT_EQ(CurrentShiftState(), c.Expected) << "keys held: " << c.Held.size();
  }
}

}  // namespace
