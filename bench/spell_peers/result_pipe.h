#pragma once

#include <map>
#include <string>
#include <vector>

// What one measuring process hands back to the benchmark: named figures and, per distinct corpus
// word and per misspelling, its verdicts, suggestion times (on the clock and in processor time,
// which the load of a shared machine disturbs less) and the rank of the right word (-1: not
// suggested).
struct TResult {
  std::map<std::string, double> Figures;
  std::vector<char> Accepted;
  std::vector<char> MisspellingAccepted;
  std::vector<double> SuggestMicros;
  std::vector<double> SuggestCpuMicros;  // the same in the thread's processor time
  std::vector<int> Rank;
};

void WriteResult(int fd, const TResult& result);
// An empty result when the writer failed.
TResult ReadResult(int fd);
