#pragma once

#include <cstdint>
#include <vector>

// The scale of a ruler: where its unit, half and quarter marks and its numbers go. Positions are
// pixels along the ruler; the zero of the scale lies at `origin`.

enum TWPRulerUnit : std::uint8_t { wrCentimeter, wrInch };

// Pixels from one unit mark to the next: the resolution for inches, a centimetre's share of it.
int ScaleUnitPixels(int resolution, TWPRulerUnit unit);
// The step a dragged marker snaps to: a quarter of an inch or of a centimetre, 0 for no grid.
int SnapInterval(int resolution, TWPRulerUnit unit);

// A scale step below this many pixels draws no marks and no numbers: at a very low zoom, or on a
// ruler whose editor reports no resolution, the marks would merge, and a step of 0 would never end.
inline constexpr int kSmallestScaleStep = 2;

struct TScaleMark {
  int At = 0;
  int HalfLength = 0;  // 1 quarter, 2 half, 3 unit mark
};

// The marks strictly between `low` and `high`; the unit marks only with `unitMarks`.
std::vector<TScaleMark> ScaleMarks(int origin, int unit, int low, int high, bool unitMarks);

struct TScaleNumber {
  int At = 0;
  int Number = 0;
};

// The unit marks from one unit before `low` up to `high` with their numbers: 0, 1, 2, ... from the
// origin on, and 1, 2, ... counting away from it before it. The caller drops those whose text would
// not fit.
std::vector<TScaleNumber> ScaleNumbers(int origin, int unit, int low, int high);
