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
  properties.XPOS = 10;
  properties.YPOS = 20;
  properties.Width = 300;
  properties.Height = 400;
  properties.MAXWidth = 500;
  properties.MINWidth = 60;
  properties.MAXHeight = 700;
  properties.MINHeight = 80;
  properties.SilentMode = 1;
  // Stored only: they change nothing the window or the engine is told.
  properties.MAXLength = 99;
  properties.AutoSave = properties.MaximizeWindow = properties.ActiveSpell = true;
  const std::string options = properties.BuildOptionString();
  EXPECT_EQ(options, "x=10;y=20;w=300;h=400;maxw=500;minw=60;maxh=700;minh=80;sil=1");
  const TViewerOptions expected{10, 20, 300, 400, 500, 60, 700, 80, true, ""};
  EXPECT_EQ(ReadViewerOptions(options), expected);
}

TEST(ZephSpellPropertiesTest, ResidentMinutesStayWithinADay) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {-5, 1}, {0, 1}, {1, 1}, {30, 30}, {1440, 1440}, {1441, 1440}, {INT32_MAX, 1440}, {INT32_MIN, 1},
  };
  for (const auto& [given, kept] : cases) EXPECT_EQ(ClampResidentMinutes(given), kept) << given;
}

}  // namespace
