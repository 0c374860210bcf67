#pragma once

#include "win/win_control.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };

// A plain container with optional bevels and a centred caption.
class TPanel : public TCustomControl {
 public:
  explicit TPanel(TComponent* owner);

  TBevelCut BevelOuter() const { return BevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  TBevelCut BevelInner() const { return BevelInner_; }
  void SetBevelInner(TBevelCut value);
  int BevelWidth() const { return BevelWidth_; }
  void SetBevelWidth(int value);
  TAlignment Alignment = taCenter;

 protected:
  void Paint(TCustomCanvas& canvas) override;
  TRect AlignArea() const override;

 private:
  int BevelSpace() const;

  TBevelCut BevelOuter_ = bvRaised;
  TBevelCut BevelInner_ = bvNone;
  int BevelWidth_ = 1;
};
