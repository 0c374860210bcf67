#include <gtest/gtest.h>

#include <string>

#include "richtext/model/text_header.h"

namespace {

class TextHeaderTest : public ::testing::Test {
 protected:
  TextHeaderTest() {
    header.XPixelsPerInch = 96;
    header.YPixelsPerInch = 96;
    header.UsedUnit = UnitIn;
  }
  // Fills every free pool entry with a distinct position.
  void FillPool() {
    for (int i = 0; i < kTabPoolSize; ++i) header.Tab(i) = {1000 + i, 0, kTabLeft};
  }
  TTextHeader header;
};

TEST_F(TextHeaderTest, StartsWithDefaultPageAndCentimetreTabKeptAfterUnitChange) {
  TTextHeader fresh;
  EXPECT_EQ(fresh.GetDefaultTabstop(), 254);
  fresh.UsedUnit = UnitIn;
  fresh.Reset();
  EXPECT_EQ(fresh.GetDefaultTabstop(), 254);
  EXPECT_EQ(fresh.GetPageWidth(), 12240);
  EXPECT_EQ(fresh.GetPageHeight(), 15840);
  EXPECT_EQ(fresh.GetLeftMargin(), 1880);
  EXPECT_EQ(fresh.GetTopMargin(), 1440);
  EXPECT_EQ(fresh.GetMarginHeader(), 720);
  EXPECT_EQ(fresh.PageGap, 282);
  EXPECT_TRUE(fresh.ColorEntry(15).Used);
  EXPECT_FALSE(fresh.ColorEntry(16).Used);
}

TEST_F(TextHeaderTest, ResetWidensADefaultPageNarrowerThanItsMargins) {
  header.DefaultPageWidth = 1000;
  header.DefaultPageHeight = 2000;
  header.Reset();
  EXPECT_EQ(header.DefaultPageWidth, 1880 + 1880 + 100);
  EXPECT_EQ(header.DefaultPageHeight, 1440 + 1440 + 100);
  EXPECT_EQ(header.GetPageWidth(), header.DefaultPageWidth);
}

TEST_F(TextHeaderTest, PageSizeInPortraitTermsAlsoInLandscape) {
  header.SetLandscape(true);
  EXPECT_EQ(header.LayoutWidth(), 15840);
  header.SetPageSize(wp_Letter);
  header.SetPageWidth(10000);
  EXPECT_EQ(header.GetPageWidth(), 10000);
  EXPECT_EQ(header.GetPageHeight(), 15840);
  EXPECT_EQ(header.PageSize(), wp_Custom);
  EXPECT_EQ(header.LayoutHeight(), 10000);
}

TEST_F(TextHeaderTest, PageSizeIndexesFromTheTableOthersCustom) {
  struct Case {
    int index;
    TWPPageSettings size;
    int width, height;
  } cases[] = {
      {wp_DinA4, wp_DinA4, 11906, 16838},
      {wp_Legal, wp_Legal, 12240, 20160},
      {128 + wp_DinA5, wp_DinA5, 8391, 11906},  // taken modulo 128
      {8, wp_Custom, 8391, 11906},              // past the table: custom, size kept
      {100, wp_Custom, 8391, 11906},
  };
  for (const Case& c : cases) {
    header.SetPageSize(c.index);
    EXPECT_EQ(header.PageSize(), c.size) << c.index;
    EXPECT_EQ(header.GetPageWidth(), c.width) << c.index;
    EXPECT_EQ(header.GetPageHeight(), c.height) << c.index;
  }
  header.SetDefaultPageSize(wp_DinA6);
  EXPECT_EQ(header.DefaultPageWidth, 5953);
  EXPECT_EQ(header.DefaultPageSize(), wp_DinA6);
}

TEST_F(TextHeaderTest, ChangesAreAnnouncedOnceOutsideAnUpdate) {
  int changes = 0;
  header.OnChange = [&](int code) {
    EXPECT_EQ(code, 1);
    ++changes;
  };
  header.SetLeftMargin(1440);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(header.DevLeftMargin, 96);
  header.BeginUpdate();
  header.SetRightMargin(720);
  header.SetTopMargin(720);
  header.SetMarginFooter(100);
  EXPECT_EQ(changes, 1);
  header.EndUpdate();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(header.GetMarginFooter(), 254);  // never closer to the edge than this
  EXPECT_EQ(header.DevTextWidth, 816 - 96 - 48);
}

TEST_F(TextHeaderTest, TabPositionsSnapToTheGridAndNeverToZero) {
  const int textEdge = 12240 - 1880 - 1880;
  struct Case {
    TWPUnit unit;
    int position, expected;
  } cases[] = {
      {UnitIn, 3, 90},  // would round to 0, which marks a free pool entry
      {UnitIn, 50, 90},   {UnitIn, 100, 90}, {UnitIn, 135, 180}, {UnitIn, textEdge - 30, textEdge},
      {UnitCm, 230, 288}, {UnitCm, 50, 144},
  };
  for (const Case& c : cases) {
    header.UsedUnit = c.unit;
    EXPECT_EQ(header.RoundTabPosition(c.position), c.expected) << c.position;
  }
  header.RoundTabs = false;
  EXPECT_EQ(header.RoundTabPosition(100), 100);
  header.RoundTabs = true;
  header.XPixelsPerInch = 0;
  EXPECT_EQ(header.RoundTabPosition(100), 100);
}

TEST_F(TextHeaderTest, TabPositionsSnapToTheTextEdgeOfThePageAsItLies) {
  header.UsedUnit = UnitIn;
  header.SetLandscape(true);
  const int textEdge = 15840 - 1880 - 1880;
  EXPECT_EQ(header.RoundTabPosition(textEdge - 30), textEdge);
  EXPECT_EQ(header.RoundTabPosition(12240 - 1880 - 1880 - 30), 8460);  // the upright edge is no edge
}

TEST_F(TextHeaderTest, AddTabStopFindsOrAddsAndReportsTheEntry) {
  const int a = header.AddTabStop(720, 1);
  ASSERT_GE(a, 0);
  EXPECT_EQ(header.ResultTabs, TTabSet{1} << a);
  EXPECT_EQ(header.Tab(a).DevPosition, 48);
  EXPECT_EQ(header.AddTabStop(720, 1), a);
  EXPECT_EQ(header.AddTabStop(720, kTabAnyKind), a);  // any kind matches
  const int b = header.AddTabStop(725, 2);            // rounds onto 720, but of another kind
  EXPECT_NE(b, a);
  EXPECT_EQ(header.Tab(b).Position, 720);
  header.NoTabRounding = true;
  const int c = header.AddTabStop(725, 2);
  EXPECT_EQ(header.Tab(c).Position, 725);
  EXPECT_FALSE(header.NoTabRounding);  // cleared once a stop is added
  EXPECT_EQ(header.AddTabStop(0, 0), -1);
  EXPECT_EQ(header.ResultTabs, 0u);
  EXPECT_EQ(header.AddTabStop(-5, 0), -1);
  header.DefaultTabKind = 3;
  EXPECT_EQ(header.Tab(header.AddTabStop(2880, kTabAnyKind)).Kind, 3);
}

TEST_F(TextHeaderTest, FindTabNeverMatchesAFreeEntry) {
  int position = 0;
  EXPECT_EQ(header.FindTab(position, kTabAnyKind), -1);
  const int a = header.AddTabStop(1440, 0);
  position = 1430;
  EXPECT_EQ(header.FindTab(position, 0), a);
  EXPECT_EQ(position, 1440);
  EXPECT_EQ(header.FindTabInSet(1430, 0, 0), -1);
  EXPECT_EQ(header.FindTabInSet(1430, 0, TTabSet{1} << a), a);
}

TEST_F(TextHeaderTest, FullPoolAsksTheOwnerOnceThenGivesUp) {
  FillPool();
  int asked = 0;
  header.OnPoolFull = [&] { ++asked; };
  EXPECT_EQ(header.AddTabStop(9000, 0), -1);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(header.ResultTabs, 0u);
  header.OnPoolFull = [&] { header.Tab(7) = TTabEntry{}; };
  EXPECT_EQ(header.AddTabStop(9000, 0), 7);
}

TEST_F(TextHeaderTest, SortOrderPutsFreeEntriesLast) {
  header.AddTabStop(2880, 0);
  header.AddTabStop(720, 0);
  header.AddTabStop(1440, 0);
  EXPECT_EQ(header.Tab(header.TabOrder()[0]).Position, 720);
  EXPECT_EQ(header.Tab(header.TabOrder()[1]).Position, 1440);
  EXPECT_EQ(header.Tab(header.TabOrder()[2]).Position, 2880);
  EXPECT_EQ(header.Tab(header.TabOrder()[3]).Position, 0);
  EXPECT_EQ(header.GetUsedTabs(), 0x7u);
  header.ClearTabs();
  EXPECT_EQ(header.GetUsedTabs(), 0u);
}

TEST_F(TextHeaderTest, FontNamesIgnoreCaseAndAFullTableFallsBackToAnExistingFont) {
  EXPECT_EQ(header.AddFontName("Arial"), 0);
  EXPECT_EQ(header.AddFontName("ARIAL"), 0);
  const int symbol = header.AddFontName("Symbol");
  EXPECT_EQ(header.Font(symbol).Charset, 2);
  EXPECT_EQ(header.Font(header.AddFontName("Webdings")).Charset, 2);
  EXPECT_EQ(header.Font(header.AddFontName("Times")).Charset, -1);
  for (int i = 0; i < 200; ++i) {
    const int slot = header.AddFontName("Font " + std::to_string(i));
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, kUsableFontSlots);
  }
  EXPECT_EQ(header.AddFontName("One too many"), 0);
  EXPECT_TRUE(header.Font(kUsableFontSlots).Name.empty());
}

TEST_F(TextHeaderTest, ColoursMatchNearUsedEntriesOrTakeAFreeOne) {
  struct Case {
    TColor color;
    bool mode256;
    int index;
  } cases[] = {
      {0, false, 0},         // automatic colour
      {0x0000FF, false, 1},  // red exactly
      {0x0000F0, false, 1},  // near enough to red
      {0x123456, true, 17},  // new colour, 256-colour mode
      {0x123457, true, 17},  // matches the new entry
      {0x654321, true, 18},
      {0x010101, true, 15},   // near black is the standard black, never the automatic entry 0,
      {0x000001, false, 15},  // which as a background would be no highlight at all
  };
  for (const Case& c : cases) {
    int index = -1;
    EXPECT_TRUE(header.FindOrAddColor(c.color, c.mode256, index)) << std::hex << c.color;
    EXPECT_EQ(index, c.index) << std::hex << c.color;
  }
  int index = -1;
  EXPECT_TRUE(header.FindOrAddColor(0x654321, false, index));  // all sixteen used: nearest wins
  EXPECT_GE(index, 1);
  EXPECT_LT(index, 16);
  // Entry 16 is never handed out; with every other entry taken a far colour does not fit and the
  // index is left on the nearest entry.
  for (int i = 17; i < kColorEntries; ++i) header.ColorEntry(i) = {0, 0, 0, true};
  EXPECT_FALSE(header.FindOrAddColor(0x0A0B0C, true, index));
  EXPECT_EQ(index, 15);
  header.ColorEntry(16).Used = true;  // nothing unused: the nearest entry is taken
  EXPECT_TRUE(header.FindOrAddColor(0x0A0B0C, true, index));
  EXPECT_EQ(index, 15);
}

TEST_F(TextHeaderTest, AssignCopiesFontsTabsAndPage) {
  TTextHeader source;
  source.XPixelsPerInch = 96;
  source.AddFontName("Courier");
  source.AddTabStop(1440, 1);
  source.SetPageSize(wp_DinA4);
  source.SetLandscape(true);
  source.DefaultLandscape = true;
  source.StoreOptions = soNoNULLChar;
  header.Assign(source);
  EXPECT_EQ(header.Font(0).Name, "Courier");
  EXPECT_EQ(header.Tab(0).Position, 1440);
  EXPECT_TRUE(header.GetLandscape());
  EXPECT_EQ(header.GetPageWidth(), 11906);
  EXPECT_FALSE(header.DefaultLandscape);
  EXPECT_EQ(header.StoreOptions, soNoNULLChar);
}

}  // namespace
