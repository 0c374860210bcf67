#include "bench/support/bench_timing.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double BenchPercentile(std::vector<double>& times, int percent) {
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  return times[std::min(times.size() - 1, times.size() * static_cast<std::size_t>(percent) / 100)];
}

bool PrintBenchFigure(const char* what, std::vector<double>& times, double target, const char* per) {
  const double p99 = BenchPercentile(times, 99);
  std::printf("  %s: p50 %.2f ms, p95 %.2f ms, p99 %.2f ms, max %.2f ms (target p99 < %.0f ms%s: %s)\n", what,
              BenchPercentile(times, 50), BenchPercentile(times, 95), p99, times.empty() ? 0.0 : times.back(),
              target, per, p99 < target ? "met" : "MISSED");
  return p99 < target;
}
