#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "richtext/editor/spin_repeat.h"

namespace {

// The times of the repeat steps while the button is held for `heldMs`, the timer firing exactly
// when it is due.
std::vector<std::uint64_t> RepeatTimes(std::uint64_t heldMs) {
  std::uint64_t now = 1000000;  // any start: only differences count
  const std::uint64_t pressedAt = now;
  TSpinRepeat repeat([&now] { return now; });
  std::vector<std::uint64_t> times;
  for (std::uint32_t delay = repeat.Press(); now + delay - pressedAt <= heldMs; delay = repeat.NextDelay()) {
    now += delay;
    times.push_back(now - pressedAt);
  }
  return times;
}

TEST(SpinRepeatTest, StepsFasterTheLongerTheButtonIsHeld) {
  EXPECT_EQ(RepeatTimes(1000), (std::vector<std::uint64_t>{300, 600, 900}));
  EXPECT_EQ(RepeatTimes(2300),
            (std::vector<std::uint64_t>{300, 600, 900, 1200, 1400, 1600, 1800, 2000, 2200, 2300}));
  const std::vector<std::uint64_t> held = RepeatTimes(6000);
  // Every 100 ms up to three seconds, every 66 ms up to four, then every 50 ms.
  EXPECT_EQ(std::vector<std::uint64_t>(held.begin() + 10, held.begin() + 14),
            (std::vector<std::uint64_t>{2400, 2500, 2600, 2700}));
  EXPECT_EQ(std::vector<std::uint64_t>(held.begin() + 17, held.begin() + 21),
            (std::vector<std::uint64_t>{3100, 3166, 3232, 3298}));
  EXPECT_EQ(std::vector<std::uint64_t>(held.end() - 4, held.end()),
            (std::vector<std::uint64_t>{5824, 5874, 5924, 5974}));
  EXPECT_EQ(held.size(), 71u);
}

}  // namespace
