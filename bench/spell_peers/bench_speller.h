#pragma once

#include <string>
#include <vector>

// Seconds one check of the whole text took, on the clock and in processor time (which the load of a
// shared machine disturbs less).
struct TLoopTime {
  double Wall = 0;
  double Cpu = 0;
};

// One spell checker under measurement: it opens its dictionary when made, answers whether a word is
// correct and lists suggestions in its own order, best first.
class TBenchSpeller {
 public:
  virtual ~TBenchSpeller() = default;
  virtual bool Check(const std::string& word) = 0;
  virtual void Suggest(const std::string& word, std::vector<std::string>& suggestions) = 0;
};
