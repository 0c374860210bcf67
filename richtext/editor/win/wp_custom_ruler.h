#pragma once

#include <cstdint>

#include "richtext/editor/ruler_scale.h"
#include "richtext/editor/win/wp_basic_ruler_type.h"

// What a ruler's scale shows.
enum TWPAllRulerDrawOptions : std::uint8_t { wrShowNumbers = 1, wrShowLines = 2, wrShow3DLines = 4 };
using TWPRulerDrawOptions = std::uint8_t;

// The scale, colours, unit and resolution the horizontal and vertical rulers share, and their
// binding to an editor: a ruler forgets an editor that goes away.
class TWPCustomRuler : public TWPBasicRulerType {
 public:
  static constexpr int kMaxXOffset = 30000;
  static constexpr int kMinInnerBorder = 3;

  explicit TWPCustomRuler(TComponent* owner);

  // A TWPCustomRtfEdit binds its document and header; anything else (or null) unbinds.
  void AttachEditor(TPersistent* Obj) override;
  void SetResolution(int PixelsPerInch) override;
  void SetPageRange(int Top, int Bottom) override;

  int XOffset() const { return XOffset_; }
  int Resolution() const { return Resolution_; }
  TWPRulerUnit Units() const { return Units_; }
  void SetUnits(TWPRulerUnit value);
  int InnerBorder() const { return InnerBorder_; }
  void SetInnerBorder(int value);
  TWPRulerDrawOptions DrawOptions() const { return DrawOptions_; }
  void SetDrawOptions(TWPRulerDrawOptions value);
  TColor ColorRuler() const { return ColorRuler_; }
  void SetColorRuler(TColor value);
  TColor ColorTextArea() const { return ColorTextArea_; }
  // Black also makes the ticks and numbers white.
  void SetColorTextArea(TColor value);
  TColor ColorLabel() const { return ColorLabel_; }
  void SetColorLabel(TColor value);
  TColor ColorTableMarker() const { return ColorTableMarker_; }
  void SetColorTableMarker(TColor value);

  int PageTop = 0;
  int PageBottom = 0;
  // Pixels a dragged marker snaps to; set by Recalc.
  int SnapInterval = 0;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void BoundsChanged() override;
  // The ruler kind's step on every size change.
  virtual void Resized() {}
  // Pixels from one unit mark to the next.
  int ScaleUnit() const { return ScaleUnitPixels(Resolution_, Units_); }
  // Stores a colour and repaints when it changed.
  void ChangeColor(TColor& color, TColor value);

  int XOffset_ = 0;
  int Resolution_ = 96;

 private:
  TWPRulerUnit Units_ = wrCentimeter;
  int InnerBorder_ = 6;
  TWPRulerDrawOptions DrawOptions_ = wrShowNumbers | wrShowLines;
  TColor ColorRuler_ = clBtnShadow;
  TColor ColorTextArea_ = clWindow;
  TColor ColorLabel_ = clBlack;
  TColor ColorTableMarker_ = clBtnShadow;
};
