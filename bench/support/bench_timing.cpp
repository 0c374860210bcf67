#include "bench/support/bench_timing.h"

#include <algorithm>
#include <cstddef>

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double BenchPercentile(std::vector<double>& times, int percent) {
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  return times[std::min(times.size() - 1, times.size() * static_cast<std::size_t>(percent) / 100)];
}
