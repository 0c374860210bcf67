#pragma once

#include <vector>

#include "base/geometry.h"
#include "win/panel.h"

// One docked row of the bar manager. The items of its bars stand on the row itself and the row draws
// each bar's raised frame and the etched lines between its groups, so a bar costs no window of its own.
class TBarRow : public TPanel {
 public:
  explicit TBarRow(TComponent* owner);

  // The frames of the row's bars in its client coordinates, left to right.
  const std::vector<TRect>& BarFrames() const { return BarFrames_; }
  void AddBarFrame(const TRect& frame);
  // An etched line between two groups of a bar, `SeparatorWidth` wide from `left`.
  static constexpr int SeparatorWidth = 2;
  void AddSeparator(int left);

 protected:
  void Paint(TCustomCanvas& canvas) override;

 private:
  std::vector<TRect> BarFrames_;
  std::vector<int> Separators_;
};
