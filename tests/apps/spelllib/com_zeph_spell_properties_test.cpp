#include <gtest/gtest.h>

#include "apps/spelllib/com_zeph_spell_properties.h"
#include "apps/spelllib/lexivet_options.h"

namespace {

TEST(ZephSpellPropertiesTest, ANewObjectsOptionsLeaveTheWindowWhereItsPlacementPutsIt) {
  const TZephSpellProperties properties;
  const std::string options = properties.BuildOptionString();
  EXPECT_EQ(options, "x=-1;y=-1;w=-1;h=-1;maxw=0;minw=0;maxh=0;minh=0;sil=0");
  // The library reads a negative number as absent: the window keeps its stored place and size.
  EXPECT_EQ(ReadViewerOptions(options), TViewerOptions{});
}

TEST(ZephSpellPropertiesTest, EveryPlacementPropertyReachesItsOwnOption) {
  TZephSpellProperties properties;
  properties.Placement.Left = 10;
  properties.Placement.Top = 20;
  properties.Placement.Width = 300;
  properties.Placement.Height = 400;
  properties.Placement.MaxWidth = 500;
  properties.Placement.MinWidth = 60;
  properties.Placement.MaxHeight = 700;
  properties.Placement.MinHeight = 80;
  properties.SilentMode = 1;
  // Stored only: they change nothing the window or the engine is told.
  properties.MAXLength = 99;
  properties.AutoSave = properties.MaximizeWindow = properties.ActiveSpell = true;
  const std::string options = properties.BuildOptionString();
  EXPECT_EQ(options, "x=10;y=20;w=300;h=400;maxw=500;minw=60;maxh=700;minh=80;sil=1");
  const TViewerOptions expected{{10, 20, 300, 400, 500, 60, 700, 80}, true, ""};
  EXPECT_EQ(ReadViewerOptions(options), expected);
}

// The object writes its placement in the option string the library reads: each value comes back as it
// was, the largest included, and a negative position or size comes back as absent.
TEST(ZephSpellPropertiesTest, ThePlacementComesBackFromItsOptionString) {
  struct TCase {
    TViewerPlacement Written;
    const char* Options;
    TViewerPlacement Read;
  };
  constexpr std::int32_t Largest = INT32_MAX;
  const TCase cases[] = {
      {{}, "x=-1;y=-1;w=-1;h=-1;maxw=0;minw=0;maxh=0;minh=0", {}},
      {{0, 0, 0, 0, 1, 2, 3, 4}, "x=0;y=0;w=0;h=0;maxw=1;minw=2;maxh=3;minh=4", {0, 0, 0, 0, 1, 2, 3, 4}},
      {{Largest, 7, Largest, 9, Largest, 0, Largest, 0},
       "x=2147483647;y=7;w=2147483647;h=9;maxw=2147483647;minw=0;maxh=2147483647;minh=0",
       {Largest, 7, Largest, 9, Largest, 0, Largest, 0}},
      {{-5, 12, -2, 34, 0, 0, 0, 0},
       "x=-5;y=12;w=-2;h=34;maxw=0;minw=0;maxh=0;minh=0",
       {-1, 12, -1, 34, 0, 0, 0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Options);
    TZephSpellProperties properties;
    properties.Placement = c.Written;
    const std::string options = properties.BuildOptionString();
    EXPECT_EQ(options, std::string(c.Options) + ";sil=0");
    EXPECT_EQ(ReadViewerOptions(options).Placement, c.Read);
  }
}

// 0 keeps the library for good (no interval runs out); above a day, or below 0, is refused.
TEST(ZephSpellPropertiesTest, ResidentMinutesAreKeptOrRefusedNeverCut) {
  const std::pair<std::int32_t, std::optional<std::uint32_t>> cases[] = {
      {0, 0u},
      {1, 60000u},
      {1440, 86400000u},
      {1441, std::nullopt},
      {INT32_MAX, std::nullopt},
      {-5, std::nullopt},
      {INT32_MIN, std::nullopt},
  };
  for (const auto& [given, interval] : cases) EXPECT_EQ(ResidentIntervalMs(given), interval) << given;
}

}  // namespace
