#include "apps/tray/pg_timer_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <new>
#include <vector>

#include "tests/support/win/win_test_support.h"

namespace {

TEST(PGTimerManager, TheWindowTimerRunsAtTheShortestIntervalButAtLeastEvery150Ms) {
  struct TCase {
    std::vector<std::uint32_t> Enabled;
    std::vector<std::uint32_t> Disabled;
    bool ManagerEnabled;
    std::uint32_t Expected;
  };
  const TCase cases[] = {
      {{400, 70}, {}, true, 70}, {{400}, {}, true, 150},    {{400}, {20}, true, 150},
      {{}, {400}, true, 0},      {{400, 70}, {}, false, 0}, {{1000, 120}, {}, true, 120},
  };
  for (const TCase& c : cases) {
    wintest::TFakeTimers timers;
    TPGTimerManager manager(nullptr);
    manager.Clock = [&] { return timers.Now(); };
    manager.SetEnabled(c.ManagerEnabled);
    for (std::uint32_t interval : c.Enabled)
      manager.AddItem(
          true, interval, [](TObject*) {}, nullptr);
    for (std::uint32_t interval : c.Disabled)
      manager.AddItem(
          false, interval, [](TObject*) {}, nullptr);
    EXPECT_EQ(manager.TimerInterval(), c.Expected) << c.Enabled.size() << " enabled";
    EXPECT_EQ(timers.Running(), c.Expected ? 1u : 0u);
  }
}

TEST(PGTimerManager, ItemsFireWhenTheirIntervalHasPassedAndFollowChanges) {
  wintest::TFakeTimers timers;
  TPGTimerManager manager(nullptr);
  manager.Clock = [&] { return timers.Now(); };
  std::vector<std::uint64_t> slow, fast;
  TPGTimerItem* slowItem = manager.AddItem(
      true, 400, [&](TObject*) { slow.push_back(timers.Now()); }, nullptr);
  timers.Advance(1000);
  EXPECT_EQ(slow, (std::vector<std::uint64_t>{450, 900}));

  TPGTimerItem* fastItem = manager.AddItem(
      true, 70, [&](TObject*) { fast.push_back(timers.Now()); }, nullptr);
  EXPECT_EQ(manager.TimerInterval(), 70u);
  timers.Advance(210);
  EXPECT_EQ(fast, (std::vector<std::uint64_t>{1070, 1140, 1210}));

  fastItem->SetEnabled(false);
  EXPECT_EQ(manager.TimerInterval(), 150u);
  slowItem->SetEnabled(false);
  EXPECT_EQ(manager.TimerInterval(), 0u);
  EXPECT_EQ(timers.Running(), 0u);
}

// Managers built in one place, so a manager freed by its own callback can be followed at once by
// another in the same memory: a tick that walked on after its manager's end would fire the other's
// items.
struct TReusedPlace {
  wintest::TFakeTimers Timers;
  alignas(TPGTimerManager) std::array<std::byte, sizeof(TPGTimerManager)> Place{};
  std::vector<int> Fired;
  TPGTimerManager* Successor = nullptr;

  // Two items firing on every tick; the first, when asked, frees the manager and builds another.
  TPGTimerManager* Make(int first, int second, bool replaces) {
    auto* manager = new (Place.data()) TPGTimerManager(nullptr);
    manager->Clock = [this] { return Timers.Now(); };
    // The callbacks copy what they need before the manager, and with it the callback, is freed.
    manager->AddItem(
        true, 0,
        [this, first, replaces](TObject*) {
          TReusedPlace* place = this;
          const bool replacing = replaces;
          place->Fired.push_back(first);
          if (replacing) place->Replace();
        },
        nullptr);
    manager->AddItem(
        true, 0, [this, second](TObject*) { Fired.push_back(second); }, nullptr);
    return manager;
  }
  void Replace() {
    std::launder(reinterpret_cast<TPGTimerManager*>(Place.data()))->~TPGTimerManager();
    Successor = Make(3, 4, false);
  }
};

// The icon that owns the manager may be freed by one of its own callbacks (a menu command that
// ends the program's tray presence): the tick then touches nothing of it.
TEST(PGTimerManager, ACallbackThatFreesTheManagerEndsTheTick) {
  TReusedPlace reused;
  reused.Make(1, 2, true);
  reused.Timers.Advance(1);
  ASSERT_NE(reused.Successor, nullptr);
  EXPECT_EQ(reused.Fired, std::vector<int>{1});
  reused.Successor->~TPGTimerManager();
  EXPECT_EQ(reused.Timers.Running(), 0u);
}

}  // namespace
