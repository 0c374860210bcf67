#pragma once

#include <string>

#include "win/label.h"

enum TBevelStyle { bsLowered, bsRaised };

// The caption colour while the mouse is over a section label.
class THotTrack {
 public:
  bool Enabled = false;
  TColor FontActive = clBlue;
};

// A section caption followed by an etched line across the rest of its width.
class TcxBvLabel : public TCustomLabel {
 public:
  static constexpr const char* Version = "1.0.13";

  explicit TcxBvLabel(TComponent* owner);

  TBevelStyle Style() const { return Style_; }
  void SetStyle(TBevelStyle value);
  int Offset() const { return Offset_; }
  void SetOffset(int value);
  THotTrack& HotTrack() { return HotTrack_; }
  std::string VclVersion() const { return Version; }
  // The version is fixed; writing it changes nothing.
  void SetVclVersion(const std::string&) {}

  void MouseEnter() override;
  void MouseLeave() override;

 protected:
  void Paint(TCustomCanvas& canvas) override;

 private:
  void DrawLine(TCustomCanvas& canvas, int from, int to, int y);

  TBevelStyle Style_ = bsLowered;
  int Offset_ = 4;
  THotTrack HotTrack_;
  TColor SavedFontColor_ = clWindowText;
};
