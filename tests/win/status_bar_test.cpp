#include <gtest/gtest.h>

#include <array>

#include "tests/support/win/win_test_support.h"
#include "win/form.h"
#include "win/status_bar.h"

namespace {

// A bar that counts its paints: the paint messages that left it painted.
class TPaintCountingBar : public TStatusBar {
 public:
  using TStatusBar::TStatusBar;
  int Paints = 0;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    const bool waiting = message == WM_PAINT && GetUpdateRect(Handle(), nullptr, FALSE) != FALSE;
    const LRESULT result = TStatusBar::WndProc(message, wParam, lParam);
    if (waiting && GetUpdateRect(Handle(), nullptr, FALSE) == FALSE) ++Paints;
    return result;
  }
};

// A form with a bar of three panels of the given widths along its bottom.
struct TBarForm {
  explicit TBarForm(std::array<int, 3> widths) : Bar(new TPaintCountingBar(&Form)) {
    Form.SetBounds(20, 20, 400, 200);
    Bar->SetParent(&Form);
    for (int width : widths) Bar->Panels().Add().SetWidth(width);
  }
  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TPaintCountingBar* Bar;
};

bool Covers(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

TEST(StatusBarTest, PanelsShowTheirTextsSideBySideAndTheLastTakesTheRest) {
  TBarForm window({50, 70, 45});
  TForm& form = window.Form;
  TStatusBar* bar = window.Bar;
  bar->Panels()[0].SetText("Ln 1");
  form.Show();
  bar->Panels()[2].SetText("Num");  // texts set before and after the window exists
  wintest::Pump();

  EXPECT_EQ(bar->Top() + bar->Height(), form.ClientHeight()) << "the bar sits at the bottom";
  EXPECT_EQ(bar->Width(), form.ClientWidth());
  std::array<int, 3> edges{};
  ASSERT_EQ(bar->Perform(SB_GETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data())), 3);
  EXPECT_EQ(edges[0], 50);
  EXPECT_EQ(edges[1], 120);
  EXPECT_EQ(edges[2], -1);
  EXPECT_EQ(bar->PanelText(0), "Ln 1");
  EXPECT_EQ(bar->PanelText(1), "");
  EXPECT_EQ(bar->PanelText(2), "Num");

  bar->Panels().Delete(0);
  EXPECT_EQ(bar->PanelText(0), "") << "the panels move up with their texts";
  EXPECT_EQ(bar->PanelText(1), "Num");
  EXPECT_THROW(bar->Panels()[2], EListError);

  bar->SetSimplePanel(true);
  bar->SetSimpleText("Ready");
  EXPECT_EQ(bar->PanelText(0), "Ready");
  bar->SetSimplePanel(false);
  EXPECT_EQ(bar->PanelText(1), "Num");
}

// A keystroke sets several panels in turn (line, column, position): each text set paints nothing at
// once, and they all show in the one paint the queue brings once its messages are handled. A part
// of the bar that was waiting to be painted before still is.
TEST(StatusBarTest, TextsSetInTurnShowInOnePaintOnceTheMessagesAreHandled) {
  TBarForm window({60, 80, 90});
  TPaintCountingBar* bar = window.Bar;
  window.Form.Show();
  wintest::Pump();
  const RECT waiting{300, 2, 310, 8};
  InvalidateRect(bar->Handle(), &waiting, FALSE);
  bar->Paints = 0;

  const std::array<const char*, 3> texts{"Ln 12", "Col 7", "Pos 1,234"};
  for (int panel = 0; panel < 3; ++panel) bar->Panels()[panel].SetText(texts[panel]);
  EXPECT_EQ(bar->Paints, 0) << "a text set painted the bar at once";
  RECT pending{};
  ASSERT_TRUE(GetUpdateRect(bar->Handle(), &pending, FALSE));
  RECT last{};
  bar->Perform(SB_GETRECT, 2, reinterpret_cast<LPARAM>(&last));
  EXPECT_TRUE(Covers(pending, RECT{0, last.top, last.right, last.bottom}))
      << "a panel's new text is not to be painted";
  EXPECT_TRUE(Covers(pending, waiting)) << "what was waiting to be painted was dropped";

  wintest::Pump();
  EXPECT_EQ(bar->Paints, 1);
  EXPECT_FALSE(GetUpdateRect(bar->Handle(), nullptr, FALSE));
  for (int panel = 0; panel < 3; ++panel) EXPECT_EQ(bar->PanelText(panel), texts[panel]);
}

}  // namespace
