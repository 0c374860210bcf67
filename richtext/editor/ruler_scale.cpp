#include "richtext/editor/ruler_scale.h"

#include <cmath>

namespace {

constexpr double kCmPerInch = 2.54;

// The unit marks in view: k from `first` to `last`, so that origin + k * unit lies in [low - unit,
// high]. Computed directly instead of stepping, so an origin scrolled far away costs nothing.
void MarksInView(int origin, int unit, int low, int high, long long& first, long long& last) {
  first = static_cast<long long>(std::floor((static_cast<double>(low) - unit - origin) / unit));
  last = static_cast<long long>(std::ceil((static_cast<double>(high) - origin) / unit));
}

}  // namespace

int ScaleUnitPixels(int resolution, TWPRulerUnit unit) {
  if (resolution <= 0) return 0;
  return unit == wrInch ? resolution : static_cast<int>(std::nearbyint(resolution / kCmPerInch));
}

int SnapInterval(int resolution, TWPRulerUnit unit) {
  if (resolution <= 0) return 0;
  const double perUnit = unit == wrInch ? resolution : resolution / kCmPerInch;
  // Ties go to the even neighbour, as the grid has always been rounded.
  return static_cast<int>(std::nearbyint(perUnit / 4));
}

std::vector<TScaleMark> ScaleMarks(int origin, int unit, int low, int high, bool unitMarks) {
  std::vector<TScaleMark> marks;
  if (unit < kSmallestScaleStep) return marks;
  const int half = unit / 2;
  const int quarter = half / 2;
  long long first = 0, last = 0;
  MarksInView(origin, unit, low, high, first, last);
  for (long long k = first; k <= last; ++k) {
    const long long x = origin + k * unit;
    const TScaleMark candidates[] = {{static_cast<int>(x), 3},
                                     {static_cast<int>(x + quarter), 1},
                                     {static_cast<int>(x + half), 2},
                                     {static_cast<int>(x + half + quarter), 1}};
    for (const TScaleMark& mark : candidates) {
      if ((mark.HalfLength == 3 && !unitMarks) || (mark.HalfLength == 1 && quarter == 0)) continue;
      if (mark.At > low && mark.At < high) marks.push_back(mark);
    }
  }
  return marks;
}

std::vector<TScaleNumber> ScaleNumbers(int origin, int unit, int low, int high) {
  std::vector<TScaleNumber> numbers;
  if (unit < kSmallestScaleStep) return numbers;
  long long first = 0, last = 0;
  MarksInView(origin, unit, low, high, first, last);
  for (long long k = first; k <= last; ++k) {
    const long long x = origin + k * unit;
    if (x < static_cast<long long>(low) - unit || x >= high) continue;
    numbers.push_back({static_cast<int>(x), static_cast<int>(k < 0 ? -k : k)});
  }
  return numbers;
}
