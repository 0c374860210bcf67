#pragma once

#include <cstdint>
#include <functional>
#include <utility>

// When a held spin button steps again: once at the press, then every 300 ms, every 200 ms after
// the first second, 100 ms after two, 66 ms after three and 50 ms after four, until it is let go.
// The clock is the caller's (milliseconds that never go back), so the schedule runs on a test's.
class TSpinRepeat {
 public:
  using TClock = std::function<std::uint64_t()>;

  static constexpr std::uint32_t kFirstDelay = 300;
  static constexpr std::uint32_t kFastest = 50;

  explicit TSpinRepeat(TClock clock) : Clock_(std::move(clock)) {}

  // The press: the held time counts from now; answers the delay to the first repeat.
  std::uint32_t Press();
  // After a repeat step: the delay to the next one.
  std::uint32_t NextDelay() const;

 private:
  TClock Clock_;
  std::uint64_t PressedAt_ = 0;
};
