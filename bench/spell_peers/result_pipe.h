#pragma once

#include <map>
#include <string>
#include <vector>

// What one measuring process hands back to the benchmark: named figures and, per distinct corpus
// word and per misspelling, its verdicts, suggestion times and the rank of the right word (-1: not
// suggested).
struct TResult {
  std::map<std::string, double> Figures;
  std::vector<char> Accepted;
  std::vector<char> MisspellingAccepted;
  std::vector<double> SuggestMicros;
  std::vector<int> Rank;
};

void WriteResult(int fd, const TResult& result);
// An empty result when the writer failed.
TResult ReadResult(int fd);
