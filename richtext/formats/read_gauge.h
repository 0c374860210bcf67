#pragma once

#include <cstdint>

class TWPRTFText;

// Reports a read's progress through the document's gauge: begun with the bytes there are to read,
// stepped with the stream position reached, and ended however the read ends, an exception
// included. A step costs one comparison until the position has moved by what the gauge can show.
class TReadGauge {
 public:
  TReadGauge(TWPRTFText& doc, std::int64_t start, std::int64_t end);
  ~TReadGauge();
  TReadGauge(const TReadGauge&) = delete;
  TReadGauge& operator=(const TReadGauge&) = delete;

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
