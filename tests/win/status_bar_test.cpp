#include <gtest/gtest.h>

#include <array>

#include "tests/support/win/win_test_support.h"
#include "win/form.h"
#include "win/status_bar.h"

namespace {

TEST(StatusBarTest, PanelsShowTheirTextsSideBySideAndTheLastTakesTheRest) {
  wintest::TWatchdog watchdog;
  TForm form(nullptr);
  form.SetBounds(20, 20, 400, 200);
  auto* bar = new TStatusBar(&form);
  bar->SetParent(&form);
  for (int width : {50, 70, 45}) bar->Panels().Add().SetWidth(width);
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

}  // namespace
