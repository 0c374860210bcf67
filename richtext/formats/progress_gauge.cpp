#include "richtext/formats/progress_gauge.h"

#include <algorithm>
#include <climits>

#include "richtext/model/wprtf_text.h"

namespace {

constexpr std::int64_t kReportsPerRead = 200;

}  // namespace

TProgressGauge::TProgressGauge(TWPRTFText& doc, std::int64_t start, std::int64_t end)
    : Doc_(doc), Start_(start) {
  const std::int64_t bytes = std::max<std::int64_t>(0, end - start);
  Unit_ = bytes / INT_MAX + 1;
  const int step = Doc_.BeginGauge(static_cast<int>(bytes / Unit_));
  // The gauge shows whole percents: reports closer than half of one would show nothing new. Nothing
  // to read, or a gauge that never steps, is never worth a report.
  Step_ = std::max(step * Unit_, bytes / kReportsPerRead);
  Next_ = step > 0 && bytes > 0 ? Start_ + Step_ : INT64_MAX;
}

TProgressGauge::~TProgressGauge() {
  Doc_.EndGauge();
}

void TProgressGauge::Report(std::int64_t position) {
  Doc_.StepGauge(static_cast<int>((position - Start_) / Unit_));
  Next_ = position + Step_;
}
