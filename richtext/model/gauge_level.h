#pragma once

#include <cstdint>

// One level of nested progress: its range and position in percent of the whole, how much of its
// remaining range the next inner level takes, and how announced steps become percent.
struct TGaugeLevel {
  std::int32_t End = 0;
  std::int32_t Position = 0;
  std::int32_t Share = 100;  // percent of this level's remaining range for the next inner level
  std::int32_t Count = 0;    // steps announced
  std::int32_t LastCount = 0;
  float StepFactor = 0;      // percent per step
  std::int32_t MinStep = 0;  // the smallest step difference worth reporting
};
