#pragma once

#include <chrono>

// Hands what a key painted straight into the window to the screen before the next key is handled.
// Under Wine a window's picture reaches the display when its thread waits for messages (or, while
// it never waits, only at the end of a paint 50 ms after its last wait), so a burst of keys, each
// painting its page at once, showed nothing until long after the first page was painted. A wait
// of no time hands the picture over; on Windows it returns at once. Once a frame at most: a held
// key or a burst then shows its pages as a screen can, and spends no time on pictures it cannot.
class TPaintedHandover {
 public:
  void AfterKey();

 private:
  std::chrono::steady_clock::time_point Last_{};
};
