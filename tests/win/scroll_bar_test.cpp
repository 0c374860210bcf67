#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/win/win_test_support.h"
#include "win/form.h"
#include "win/scroll_bar.h"
#include "win/scroll_box.h"

namespace {

// The bar stands in a scroll box, whose own bars must not take the notices of a bar inside it.
TEST(ScrollBarTest, KeysMoveThePositionByLinesAndPagesWithinTheRange) {
  wintest::TWatchdog watchdog;
  TForm form(nullptr);
  auto* box = new TScrollBox(&form);
  box->SetParent(&form);
  box->SetBounds(0, 0, 260, 100);
  auto* bar = new TScrollBar(&form);
  bar->SetParent(box);
  bar->SetBounds(8, 8, 200, 17);
  bar->SetParams(10, 0, 109);
  bar->SetPageSize(10);
  bar->SmallChange = 2;
  bar->LargeChange = 25;
  std::vector<std::string> log;
  bar->OnScroll = [&](TObject*, TScrollCode code, int& position) {
    log.push_back(std::to_string(code) + ":" + std::to_string(position));
    if (code == scPageUp) position = 50;  // the handler has the last word
  };
  bar->OnChange = [&](TObject*) { log.push_back("change " + std::to_string(bar->Position())); };
  form.Show();
  bar->SetFocus();
  for (WORD key : {VK_RIGHT, VK_NEXT, VK_NEXT, VK_NEXT, VK_NEXT, VK_PRIOR, VK_HOME}) wintest::PressKey({key});
  const std::vector<std::string> expected{
      std::to_string(scLineDown) + ":12",  "change 12",  std::to_string(scPageDown) + ":37", "change 37",
      std::to_string(scPageDown) + ":62",  "change 62",  std::to_string(scPageDown) + ":87", "change 87",
      std::to_string(scPageDown) + ":112", "change 100",  // the page's top stops at Max less the page
      std::to_string(scPageUp) + ":75",    "change 50",  std::to_string(scTop) + ":0",       "change 0"};
  // The bar also reports the end of each move; those change nothing.
  std::erase_if(
      log, [](const std::string& entry) { return entry.rfind(std::to_string(scEndScroll) + ":", 0) == 0; });
  EXPECT_EQ(log, expected);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_POS;
  GetScrollInfo(bar->Handle(), SB_CTL, &info);
  EXPECT_EQ(info.nPos, 0);
  EXPECT_EQ(box->HorzScrollBar().Position(), 0);
}

}  // namespace
