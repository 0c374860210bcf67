#pragma once

#include <cstdint>

class TWPRTFText;

// Reports the progress of a read or a write through the document's gauge: begun with the bytes there
// are to read or the characters to write, stepped with the position reached, and ended however the
// work ends, an exception included. A step costs one comparison until the position has moved by what
// the gauge can show.
class TProgressGauge {
 public:
  TProgressGauge(TWPRTFText& doc, std::int64_t start, std::int64_t end);
  ~TProgressGauge();
  TProgressGauge(const TProgressGauge&) = delete;
  TProgressGauge& operator=(const TProgressGauge&) = delete;

  void Step(std::int64_t position) {
    if (position >= Next_) Report(position);
  }

 private:
  void Report(std::int64_t position);

  TWPRTFText& Doc_;
  std::int64_t Start_;
  std::int64_t Unit_ = 1;  // bytes per gauge count, so that a count fits an int
  std::int64_t Step_ = 1;  // bytes worth a report
  std::int64_t Next_ = 0;
};
