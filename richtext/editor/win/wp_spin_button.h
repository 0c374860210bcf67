#pragma once

#include <cstdint>

#include "richtext/editor/spin_repeat.h"
#include "win/control.h"
#include "win/win_control.h"

class TTimer;

// The up and down arrows of a value edit. A press on a half steps once and, while the button is
// held, steps again on its timer, faster the longer it is held (TSpinRepeat). The repeat runs only
// on the timer, never in a loop of its own, and ends with the release, a lost capture (another
// window took the mouse, the system cancelled the mode), disabling and destruction; a step whose
// handler is still busy when the next one falls due (it opened a message box) ends it too.
class TWPSpinButton : public TCustomControl {
 public:
  enum TState : std::uint8_t { sbNone, sbUp, sbDown };

  explicit TWPSpinButton(TComponent* owner);
  ~TWPSpinButton() override;
  TWPSpinButton(const TWPSpinButton&) = delete;
  TWPSpinButton& operator=(const TWPSpinButton&) = delete;

  TState State() const { return State_; }
  // Whether a repeat is pending: the timer runs only while a half is held.
  bool Repeating() const;

  TNotifyEvent OnUpClick;
  TNotifyEvent OnDownClick;

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Paint(TCustomCanvas& canvas) override;
  void EnabledChanged() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Repeat();
  void Step();
  void Stop();
  void PaintHalf(TCustomCanvas& canvas, const TRect& half, bool pressed, bool up);

  TTimer* Timer_;
  TSpinRepeat Schedule_;
  TState State_ = sbNone;
  bool Stepping_ = false;
};
