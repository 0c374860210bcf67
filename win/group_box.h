#pragma once

#include "win/win_control.h"

// A frame with a caption around related controls; its accelerator moves the focus to the first
// control inside.
class TGroupBox : public TCustomControl {
 public:
  explicit TGroupBox(TComponent* owner);

  bool DialogChar(char key) override;

 protected:
  void Paint(TCustomCanvas& canvas) override;
};
