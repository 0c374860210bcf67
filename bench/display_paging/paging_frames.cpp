#include "bench/display_paging/paging_frames.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int kDarkLevel = 96;
// The band: the area's full height, this wide across its middle.
constexpr int kBandWidth = 200;

}  // namespace

TInk InkOf(std::span<const std::uint32_t> pixels) {
  TInk ink(pixels.size());
  std::transform(pixels.begin(), pixels.end(), ink.begin(), [](std::uint32_t p) {
    return static_cast<std::uint8_t>((p & 0xFF) < kDarkLevel && ((p >> 8) & 0xFF) < kDarkLevel &&
                                     ((p >> 16) & 0xFF) < kDarkLevel);
  });
  return ink;
}

int InkDifference(const TInk& a, const TInk& b, int width, int left, int right) {
  if (a.size() != b.size() || width <= 0) return static_cast<int>(std::max(a.size(), b.size()));
  int differing = 0;
  for (std::size_t row = 0; row < a.size(); row += static_cast<std::size_t>(width))
    for (int x = left; x < right; ++x)
      differing += a[row + static_cast<std::size_t>(x)] != b[row + static_cast<std::size_t>(x)];
  return differing;
}

TKeyShown KeyShown(const TInk& before, const std::vector<TFrame>& frames, int width) {
  TKeyShown times;
  if (frames.empty()) return times;
  const TInk& settled = frames.back().Ink;
  if (InkDifference(before, settled, width, 0, width) <= kCaretPixels) return times;
  const int bandLeft = std::max(0, (width - kBandWidth) / 2);
  const int bandRight = std::min(width, bandLeft + kBandWidth);
  const TInk* previous = &before;
  for (const TFrame& frame : frames) {
    if (times.FirstChange < 0 && InkDifference(before, frame.Ink, width, 0, width) > kCaretPixels)
      times.FirstChange = frame.Time;
    if (InkDifference(*previous, frame.Ink, width, 0, width) > kCaretPixels) times.LastChange = frame.Time;
    if (times.BandChanged < 0 && InkDifference(before, frame.Ink, width, bandLeft, bandRight) > kCaretPixels)
      times.BandChanged = frame.Time;
    if (times.Shown < 0 && InkDifference(settled, frame.Ink, width, 0, width) <= kCaretPixels)
      times.Shown = frame.Time;
    previous = &frame.Ink;
  }
  return times;
}
