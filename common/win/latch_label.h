#pragma once

#include "win/label.h"
#include "win/window_hook.h"

enum TLatchTo {
  ltNone,
  ltLeftAbove,
  ltCenterAbove,
  ltRightAbove,
  ltLeftBelow,
  ltCenterBelow,
  ltRightBelow,
  ltLeftTop,
  ltLeftCenter,
  ltLeftBottom,
  ltRightTop,
  ltRightCenter,
  ltRightBottom
};

// A label that keeps its place beside its focus control, following it as it moves, resizes,
// shows or hides. It attaches at run time only with LatchRunTime.
class TLatchLabel : public TCustomLabel {
 public:
  explicit TLatchLabel(TComponent* owner);
  ~TLatchLabel() override;

  void SetFocusControl(TWinControl* control) override;
  bool Latched() const { return Latched_; }
  void SetLatched(bool value);
  TLatchTo LatchTo() const { return LatchTo_; }
  void SetLatchTo(TLatchTo value);
  int LatchMargin() const { return LatchMargin_; }
  void SetLatchMargin(int value);
  bool LatchRunTime() const { return LatchRunTime_; }
  void SetLatchRunTime(bool value) { LatchRunTime_ = value; }

  void Latch();
  void Unlatch();
  void UpdatePosition(bool fromInvalidate = false);
  // Every invalidation first puts the label in its place.
  void Invalidate() override;
  void Loaded() override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  bool Attached() const { return Hook_.Installed(); }

  TLatchTo LatchTo_ = ltNone;
  int LatchMargin_ = 0;
  bool LatchRunTime_ = false;
  bool Latched_ = false;
  TRect LastFocusBounds_;
  bool Positioning_ = false;
  TWindowHook Hook_;
};
