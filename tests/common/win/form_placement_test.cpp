#include "common/win/form_placement.h"

#include <gtest/gtest.h>

namespace {

class FormPlacement : public testing::Test {
 protected:
  void SetUp() override {
    Form = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "dialog", WS_POPUP, 100, 100, 200, 100, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(Form, nullptr);
    Work = MonitorWorkArea(Form);
    ASSERT_GT(Work.Right - Work.Left, 400);
    ASSERT_GT(Work.Bottom - Work.Top, 300);
  }
  void TearDown() override { DestroyWindow(Form); }

  TScreenPoint Position() const {
    RECT r;
    GetWindowRect(Form, &r);
    EXPECT_EQ(r.right - r.left, 200);
    EXPECT_EQ(r.bottom - r.top, 100);
    return {r.left, r.top};
  }

  HWND Form = nullptr;
  TScreenRect Work;
};

TEST_F(FormPlacement, BelowTheWordOrAboveItNearTheBottom) {
  struct TCase {
    const char* Name;
    TScreenRect Word;
    TScreenPoint Expected;
  };
  const TCase cases[] = {
      {"Below",
       {Work.Left + 50, Work.Top + 40, Work.Left + 90, Work.Top + 56},
       {Work.Left + 50, Work.Top + 56}},
      {"AboveNearBottom",
       {Work.Left + 50, Work.Bottom - 30, Work.Left + 90, Work.Bottom - 14},
       {Work.Left + 50, Work.Bottom - 130}},
      {"MovedLeftAtRightEdge",
       {Work.Right - 40, Work.Top + 40, Work.Right - 5, Work.Top + 56},
       {Work.Right - 200, Work.Top + 56}},
  };
  for (const TCase& c : cases) {
    PlaceFormNearRect(Form, c.Word, true, true);
    EXPECT_EQ(Position(), c.Expected) << c.Name;
  }
}

TEST_F(FormPlacement, ClampKeepsTheFormInTheWorkArea) {
  ClampFormToMonitor(Form, Work.Left - 5000, Work.Top - 5000);
  EXPECT_EQ(Position(), (TScreenPoint{Work.Left, Work.Top}));
  ClampFormToMonitor(Form, Work.Right - 10, Work.Bottom - 10);
  EXPECT_EQ(Position(), (TScreenPoint{Work.Right - 200, Work.Bottom - 100}));
}

TEST_F(FormPlacement, NoWindowNoMove) {
  ClampFormToMonitor(nullptr, 0, 0);
  PlaceFormNearRect(nullptr, {0, 0, 10, 10}, true, true);
  HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(gone);
  ClampFormToMonitor(gone, 0, 0);
  const TScreenRect primary = MonitorWorkArea(nullptr);
  EXPECT_GT(primary.Right, primary.Left);
}

}  // namespace
