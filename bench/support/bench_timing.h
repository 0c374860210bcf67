#pragma once

#include <chrono>
#include <vector>

// A frame at 60 Hz: what the user sees of a keystroke must be painted within it.
constexpr double kFrameMilliseconds = 16.0;

double Milliseconds(std::chrono::steady_clock::duration d);

// The time below which `percent` percent of the sampled times lie (the samples get sorted).
double BenchPercentile(std::vector<double>& times, int percent);
