#include <gtest/gtest.h>

#include <climits>

#include "base/win/windows_api.h"
#include "richtext/layout/caret.h"
#include "richtext/layout/win/win_system_caret.h"
#include "richtext/model/mul_div.h"
#include "tests/support/win/win_test_support.h"

namespace {

// A plain top-level window that takes the focus, standing for the editor control.
class TTestWindow : public TCaretHost {
 public:
  TTestWindow() {
    Window_ = CreateWindowExA(0, "STATIC", "caret", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(Window_);
    SetFocus(Window_);
    wintest::Pump();
  }
  ~TTestWindow() override { DestroyWindow(Window_); }
  TTestWindow(const TTestWindow&) = delete;
  TTestWindow& operator=(const TTestWindow&) = delete;

  bool HasWindow() const override { return IsWindow(Window_) != FALSE; }
  bool Focused() const override { return GetFocus() == Window_; }
  std::uintptr_t WindowHandle() const override { return reinterpret_cast<std::uintptr_t>(Window_); }

 private:
  HWND Window_;
};

TEST(SystemCaretTest, TheCaretStandsWhereTheEditorPutIt) {
  wintest::TWatchdog watchdog;
  TTestWindow window;
  ASSERT_TRUE(window.Focused());
  TWinSystemCaret system;
  TCaret caret(&window, system);
  caret.SetActive(true);
  caret.SetShown(true);
  ASSERT_TRUE(caret.Created);
  caret.SetBounds(10, 20, 16, 1);
  POINT at{};
  ASSERT_TRUE(GetCaretPos(&at));
  EXPECT_EQ(at.x, 10);
  EXPECT_EQ(at.y, 20);
  // A new height makes the caret anew and it comes back where it was.
  caret.SetBounds(30, 5, 24, 2);
  ASSERT_TRUE(GetCaretPos(&at));
  EXPECT_EQ(at.x, 30);
  EXPECT_EQ(at.y, 5);
  EXPECT_TRUE(caret.GetShown());
  caret.SetShown(false);
}

TEST(SystemCaretTest, MulDivRoundsAsThePlatformDoes) {
  const int cases[][3] = {{1440, 96, 1440}, {7, 3, 2}, {-7, 3, 2},       {5, 1, 2},       {-5, 1, 2},
                          {3, 1, -2},       {1, 1, 0}, {100, 254, 1440}, {INT_MAX, 2, 1}, {INT_MAX, 2, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(WPMulDiv(c[0], c[1], c[2]), ::MulDiv(c[0], c[1], c[2])) << c[0] << " " << c[1] << " " << c[2];
}

}  // namespace
