#pragma once

#include "base/win/windows_api.h"
#include "win/canvas.h"

// A canvas on the screen for measuring texts, its device context given back however the measuring
// ends.
class TScreenMeasure {
 public:
  TScreenMeasure() : DC_(GetDC(nullptr)), Canvas_(DC_) {}
  ~TScreenMeasure() {
    Canvas_.SetHandle(nullptr);
    ReleaseDC(nullptr, DC_);
  }
  TScreenMeasure(const TScreenMeasure&) = delete;
  TScreenMeasure& operator=(const TScreenMeasure&) = delete;

  TCanvas& Canvas() { return Canvas_; }

 private:
  HDC DC_;
  TCanvas Canvas_;
};
