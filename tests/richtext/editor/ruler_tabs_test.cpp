#include <gtest/gtest.h>

#include "richtext/editor/ruler_tabs.h"

namespace {

class RulerTabsTest : public ::testing::Test {
 protected:
  RulerTabsTest() { Header.RoundTabs = false; }
  TTextHeader Header;
};

TEST_F(RulerTabsTest, AClickBesideTheParagraphsStopsAddsOneOfTheChosenKind) {
  const TTabToggle toggle = ToggleTabAt(Header, 0, 1440, 2);
  ASSERT_NE(toggle.Tabs, 0u);
  EXPECT_FALSE(toggle.Remove);
  const int entry = __builtin_ctzll(toggle.Tabs);
  EXPECT_EQ(Header.Tab(entry).Position, 1440);
  EXPECT_EQ(Header.Tab(entry).Kind, 2);
}

TEST_F(RulerTabsTest, AClickOnOneOfTheParagraphsStopsRemovesItWhateverTheKind) {
  const int entry = Header.AddTabStop(1440, 3);
  const TTabSet current = TTabSet{1} << entry;
  const TTabToggle toggle = ToggleTabAt(Header, current, 1440, 0);
  EXPECT_EQ(toggle.Tabs, current);
  EXPECT_TRUE(toggle.Remove);
}

TEST_F(RulerTabsTest, AStopOfAnotherParagraphIsAddedNotRemoved) {
  const int entry = Header.AddTabStop(2880, 0);
  const TTabToggle toggle = ToggleTabAt(Header, 0, 2880, 0);
  EXPECT_EQ(toggle.Tabs, TTabSet{1} << entry);
  EXPECT_FALSE(toggle.Remove);
}

TEST_F(RulerTabsTest, AClickAtOrLeftOfTheTextAreaDoesNothing) {
  for (int twips : {0, -15, -3000}) {
    const TTabToggle toggle = ToggleTabAt(Header, ~TTabSet{0}, twips, 0);
    EXPECT_EQ(toggle.Tabs, 0u) << twips;
    EXPECT_FALSE(toggle.Remove) << twips;
  }
  EXPECT_EQ(Header.GetUsedTabs(), 0u);
}

TEST_F(RulerTabsTest, AFullPoolAddsNothing) {
  for (int i = 1; i <= kTabPoolSize; ++i) Header.AddTabStop(i * 100, 0);
  const TTabToggle toggle = ToggleTabAt(Header, 0, 50, 0);
  EXPECT_EQ(toggle.Tabs, 0u);
  EXPECT_FALSE(toggle.Remove);
}

}  // namespace
