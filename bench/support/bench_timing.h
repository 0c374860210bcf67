#pragma once

#include <chrono>
#include <vector>

// A frame at 60 Hz: what the user sees of a keystroke must be painted within it.
constexpr double kFrameMilliseconds = 16.0;

double Milliseconds(std::chrono::steady_clock::duration d);

// The time below which `percent` percent of the sampled times lie (the samples get sorted).
double BenchPercentile(std::vector<double>& times, int percent);

// Prints a timing's median, 95th and 99th percentiles and maximum beside its target ("per" says what one
// sample is, when it is not the whole action) and answers whether the 99th percentile met it.
bool PrintBenchFigure(const char* what, std::vector<double>& times, double target, const char* per = "");
