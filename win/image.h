#pragma once

#include "win/control.h"
#include "win/icon.h"

// A picture on its parent: an icon drawn to fill the control's bounds.
class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);

  TIcon& Picture() { return Picture_; }

 protected:
  void Paint(TCustomCanvas& canvas) override;

 private:
  TIcon Picture_;
};
