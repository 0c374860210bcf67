#include "common/window_placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/apps/editor/exact_settings_store.h"

namespace {

constexpr char Section[] = "Options";
const TRect WorkArea{0, 0, 1280, 994};
const TRect Current = Bounds(100, 80, 800, 600);

struct TStored {
  const char* Left;
  const char* Top;
  const char* Width;
  const char* Height;
  const char* State;
};

TEST(WindowPlacement, StoredBoundsAreFittedIntoTheWorkAreaAndNeverMinimised) {
  struct TCase {
    const char* What;
    TStored Stored;
    TRect Bounds;
    std::int32_t State;
  };
  const TCase cases[] = {
      {"nothing stored", {}, Current, 0},
      {"inside the area", {"10", "20", "640", "480", "0"}, Bounds(10, 20, 640, 480), 0},
      {"maximised", {"10", "20", "640", "480", "2"}, Bounds(10, 20, 640, 480), 2},
      {"minimised comes back normal", {"10", "20", "640", "480", "1"}, Bounds(10, 20, 640, 480), 0},
      {"an unknown state", {"10", "20", "640", "480", "9"}, Bounds(10, 20, 640, 480), 0},
      {"off the right and bottom", {"3000", "2000", "640", "480", "0"}, Bounds(640, 514, 640, 480), 0},
      {"off the left and top", {"-900", "-700", "640", "480", "0"}, Bounds(0, 0, 640, 480), 0},
      {"larger than the area", {"-10", "-10", "5000", "4000", "0"}, WorkArea, 0},
      {"too small to use", {"10", "20", "5", "0", "0"}, Bounds(10, 20, 320, 240), 0},
      {"the largest numbers", {"2147483647", "2147483647", "2147483647", "2147483647", "0"}, WorkArea, 0},
      {"the smallest numbers",
       {"-2147483648", "-2147483648", "-2147483648", "-2147483648", "0"},
       Bounds(0, 0, 320, 240),
       0},
      {"text that is no number", {"left", "10", "wide", "480", "max"}, Bounds(100, 10, 800, 480), 0},
  };
  for (const TCase& c : cases) {
    TExactSettingsStore store;
    const std::pair<const char*, const char*> values[] = {{"Left", c.Stored.Left},
                                                          {"Top", c.Stored.Top},
                                                          {"Width", c.Stored.Width},
                                                          {"Height", c.Stored.Height},
                                                          {"State", c.Stored.State}};
    for (const auto& [name, value] : values)
      if (value != nullptr) store.WriteString(Section, name, value);
    const TWindowPlacement placement = ReadWindowPlacement(store, Section, Current, WorkArea);
    EXPECT_EQ(placement.Bounds, c.Bounds) << c.What;
    EXPECT_EQ(placement.State, c.State) << c.What;
  }
}

TEST(WindowPlacement, AWorkAreaSmallerThanTheMinimumHoldsTheWholeWindow) {
  const TRect tiny{50, 50, 250, 150};
  EXPECT_EQ(FitIntoWorkArea(0, 0, 800, 600, tiny), tiny);
}

TEST(WindowPlacement, ClosingMaximisedKeepsTheNormalBounds) {
  TExactSettingsStore store;
  WriteWindowPlacement(store, Section, {Bounds(10, 20, 640, 480), TWindowPlacement::StateNormal});
  WriteWindowPlacement(store, Section, {Bounds(0, 0, 1280, 994), TWindowPlacement::StateMaximized});
  const TWindowPlacement read = ReadWindowPlacement(store, Section, Current, WorkArea);
  EXPECT_EQ(read.Bounds, Bounds(10, 20, 640, 480));
  EXPECT_EQ(read.State, TWindowPlacement::StateMaximized);
}

}  // namespace
