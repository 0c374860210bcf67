#include "richtext/editor/ruler_markers.h"

#include <algorithm>

#include "richtext/model/mul_div.h"
#include "richtext/model/twips.h"

namespace {

// Keeps a step `step` (taken away from `value`) such that the result stays within the indent range.
int StepWithinRange(int value, int step) {
  return std::clamp(step, value - kMaxIndentTwips, value + kMaxIndentTwips);
}

}  // namespace

int& TIndentValues::Of(TRulerMarkerKind kind) {
  switch (kind) {
    case rmFirstIndent:
      return First;
    case rmLeftIndent:
      return Left;
    case rmRightIndent:
      return Right;
    case rmRightRowOffset:
      return RightRow;
    case rmLeftRowOffset:
      break;
  }
  return LeftRow;
}

int RulerPixels(int twips, int resolution) {
  return resolution > 0 ? WPMulDiv(twips, resolution, kTwipsPerInch) : 0;
}

int RulerTwips(int pixels, int resolution) {
  return resolution > 0 ? WPMulDiv(pixels, kTwipsPerInch, resolution) : 0;
}

TMarkerPlace PlaceMarker(const TRulerFrame& frame, TRulerMarkerKind kind, const TIndentValues& values,
                         int width, int height) {
  const auto d = [&frame](int twips) { return RulerPixels(twips, frame.Resolution); };
  const int x = frame.TextLeft + frame.XOffset;
  const int half = width / 2;
  TMarkerPlace place{0, 0, width, width, false};
  switch (kind) {
    case rmFirstIndent:
      place.Left = x + d(values.Left + values.First) - half;
      place.Height = width + 1;
      break;
    case rmLeftIndent:
      place.Left = x + d(values.Left) - half;
      place.Height = width + half;
      place.Top = frame.MarkerBase + 6 - place.Height;
      break;
    case rmRightIndent:
      place.Left = x + frame.TextWidth - d(values.Right) - half;
      place.Top = frame.MarkerBase + 6 - width - half;
      break;
    case rmRightRowOffset:
      place = {frame.PageLeft + frame.PageWidth - d(values.RightRow) + frame.XOffset, 1, width, height,
               false};
      break;
    case rmLeftRowOffset:
      place = {frame.PageLeft + d(values.LeftRow) + frame.XOffset - width, 1, width, height, false};
      break;
  }
  if (frame.KeepVisible) {
    const int rightmost = frame.RulerWidth - width;
    if (place.Left < 0 || place.Left > rightmost) {
      place.Left = place.Left < 0 ? 0 : rightmost;
      place.Clamped = true;
    }
  }
  return place;
}

int SnapToGrid(int centre, int interval) {
  // The remainder is taken toward zero, as the grid has always been counted.
  return interval > 0 ? centre - centre % interval : centre;
}

int DragMarker(TIndentValues& values, TRulerMarkerKind kind, bool moveBoth, int leftward, int resolution) {
  int n = RulerTwips(leftward, resolution);
  int& value = values.Of(kind);
  switch (kind) {
    case rmRightIndent:
    case rmRightRowOffset:
      if (n < 0 && -n > value) n = -value;
      n = -StepWithinRange(value, -n);
      value += n;
      break;
    case rmLeftRowOffset:
      n = StepWithinRange(value, n);
      value -= n;
      break;
    case rmFirstIndent:
      if (value - n + values.Left < 0) n = value + values.Left;
      n = StepWithinRange(value, n);
      value -= n;
      break;
    case rmLeftIndent:
      if (moveBoth) {
        int m = n;
        if (values.First + value - n < 0) m = values.First + value;
        n = StepWithinRange(value, std::min({m, n, value}));
      } else {
        n = StepWithinRange(value, std::min(n, value));
        n = -StepWithinRange(values.First, -n);
        values.First += n;
      }
      value -= n;
      break;
  }
  return RulerPixels(n, resolution);
}
