#pragma once

#include <vector>

#include "base/geometry.h"
#include "win/panel.h"

// One docked row of the bar manager. The items of its bars stand on the row itself and the row draws
// each bar's raised frame, so a bar costs no window of its own.
class TBarRow : public TPanel {
 public:
  explicit TBarRow(TComponent* owner);

  // The frames of the row's bars in its client coordinates, left to right.
  const std::vector<TRect>& BarFrames() const { return BarFrames_; }
  void AddBarFrame(const TRect& frame);

 protected:
  void Paint(TCustomCanvas& canvas) override;

 private:
  std::vector<TRect> BarFrames_;
};
