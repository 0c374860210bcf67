#pragma once

#include "win/control.h"

// A flat button drawn by its parent. Buttons with the same GroupIndex (not 0) stay down one at a
// time; AllowAllUp lets the down one come up again.
class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* owner);

  int GroupIndex() const { return GroupIndex_; }
  void SetGroupIndex(int value) { GroupIndex_ = value; }
  bool Down() const { return Down_; }
  void SetDown(bool value);
  bool AllowAllUp = false;
  bool Flat = false;

  void Click() override;
  bool DialogChar(char key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  // Ends a press without a click (a handler that acted on the press itself).
  void EndPress();

 protected:
  void Paint(TCustomCanvas& canvas) override;

 private:
  bool Pressed_ = false;
  bool Down_ = false;
  int GroupIndex_ = 0;
};
