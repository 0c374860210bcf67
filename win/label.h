#pragma once

#include "win/control.h"

class TWinControl;

enum TTextLayout { tlTop, tlCenter, tlBottom };

// A caption drawn on its parent. With AutoSize it takes the size of its text; with ShowAccelChar
// a "&" marks the accelerator that moves the focus to FocusControl.
class TCustomLabel : public TGraphicControl {
 public:
  explicit TCustomLabel(TComponent* owner);

  TAlignment Alignment() const { return Alignment_; }
  void SetAlignment(TAlignment value);
  TTextLayout Layout() const { return Layout_; }
  void SetLayout(TTextLayout value);
  bool WordWrap() const { return WordWrap_; }
  void SetWordWrap(bool value);
  bool Transparent() const { return Transparent_; }
  void SetTransparent(bool value);
  bool ShowAccelChar() const { return ShowAccelChar_; }
  void SetShowAccelChar(bool value);
  bool AutoSize() const { return AutoSize_; }
  virtual void SetAutoSize(bool value);
  TWinControl* FocusControl() const { return FocusControl_; }
  virtual void SetFocusControl(TWinControl* control);

  bool DialogChar(char key) override;
  void Loaded() override;

  // Lays the caption out in `rect` on `canvas` (measures only with TextFormat::CalcRect).
  virtual void DoDrawText(TCustomCanvas& canvas, TRect& rect, unsigned format);

 protected:
  void Paint(TCustomCanvas& canvas) override;
  virtual void AdjustBounds();
  // The layout flags of the label's settings.
  unsigned DrawTextFormat() const;
  void TextChanged() override;
  void FontChanged() override;
  // A wrapped label given another width wraps its text again.
  void BoundsChanged() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TAlignment Alignment_ = taLeftJustify;
  TTextLayout Layout_ = tlTop;
  bool WordWrap_ = false;
  bool Transparent_ = false;
  bool ShowAccelChar_ = true;
  bool AutoSize_ = true;
  bool Adjusting_ = false;
  TWinControl* FocusControl_ = nullptr;
};

class TLabel : public TCustomLabel {
 public:
  using TCustomLabel::TCustomLabel;
};
