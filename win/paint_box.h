#pragma once

#include <memory>

#include "base/win/windows_api.h"
#include "win/control.h"

class TCanvas;

// A rectangle the program draws itself in OnPaint. Canvas is the box's drawing surface, with the
// origin at the box's top-left corner and cut to the box: while painting, the paint's own; at other
// times one over the parent's window, kept until the next paint or until the box moves.
class TPaintBox : public TGraphicControl {
 public:
  explicit TPaintBox(TComponent* owner);
  ~TPaintBox() override;

  TCanvas& Canvas();

  TNotifyEvent OnPaint;

 protected:
  void Paint(TCustomCanvas& canvas) override;
  void BoundsChanged() override;

 private:
  void ReleaseCanvas();

  TCanvas* Painting_ = nullptr;
  std::unique_ptr<TCanvas> Outside_;
  HWND OutsideWindow_ = nullptr;
};
