#pragma once

#include <memory>

#include "common/win/ant_run_time_desc.h"
#include "win/label.h"

enum TantHighLightStyle { hlsNormal, hlsDiagonal, hlsFull };

// A caption drawn with a 3-D shadow and an optional halo; colours, cursor, halo and underline
// follow the mouse state (normal, selected, active while the button is held, disabled).
class TantCustomLabel : public TCustomLabel {
 public:
  explicit TantCustomLabel(TComponent* owner);

  bool Active() const { return Active_; }
  virtual void SetActive(bool value);
  bool Color3d() const { return Color3d_; }
  void SetColor3d(bool value);
  int Color3dXDepth() const { return Color3dXDepth_; }
  void SetColor3dXDepth(int value);
  int Color3dYDepth() const { return Color3dYDepth_; }
  void SetColor3dYDepth(int value);
  TantHighLightStyle HighLightStyle() const { return HighLightStyle_; }
  void SetHighLightStyle(TantHighLightStyle value);
  int HighLightXDepth() const { return HighLightXDepth_; }
  void SetHighLightXDepth(int value);
  int HighLightYDepth() const { return HighLightYDepth_; }
  void SetHighLightYDepth(int value);

  TantRunTimeColorDesc& ColorFront() { return *ColorFront_; }
  TantRunTimeColorDesc& ColorBack() { return *ColorBack_; }
  TantRunTimeCursorDesc& Cursors() { return *Cursors_; }
  TantRunTimeBooleanDesc& HighLight() { return *HighLight_; }
  TantRunTimeColorDesc& HighLightColor() { return *HighLightColor_; }
  TantRunTimeBooleanDesc& UnderLine() { return *UnderLine_; }

  int State() const { return State_; }
  virtual void SetState(int state);

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Loaded() override;
  void DoDrawText(TCustomCanvas& canvas, TRect& rect, unsigned format) override;

 protected:
  virtual void DrawTextPlain(TCustomCanvas& canvas, const std::string& text, TRect& rect, unsigned format);
  virtual void DrawText3D(TCustomCanvas& canvas, const std::string& text, TRect& rect, unsigned format);
  virtual void DrawHighLight(TCustomCanvas& canvas, const std::string& text, const TRect& rect,
                             unsigned format);

  void Paint(TCustomCanvas& canvas) override;
  void AdjustBounds() override;
  void EnabledChanged() override;

 private:
  void SizeChanged();
  // Draws in one colour; with TextFormat::CalcRect measures instead and widens `rect`.
  static void DrawIn(TCustomCanvas& canvas, const std::string& text, TRect& rect, unsigned format,
                     TColor color);

  bool Active_ = true;
  bool Color3d_ = true;
  int Color3dXDepth_ = 1;
  int Color3dYDepth_ = 1;
  TantHighLightStyle HighLightStyle_ = hlsNormal;
  int HighLightXDepth_ = 1;
  int HighLightYDepth_ = 1;
  std::unique_ptr<TantRunTimeColorDesc> ColorFront_;
  std::unique_ptr<TantRunTimeColorDesc> ColorBack_;
  std::unique_ptr<TantRunTimeCursorDesc> Cursors_;
  std::unique_ptr<TantRunTimeBooleanDesc> HighLight_;
  std::unique_ptr<TantRunTimeColorDesc> HighLightColor_;
  std::unique_ptr<TantRunTimeBooleanDesc> UnderLine_;
  int State_ = asNormal;
  bool MouseInside_ = false;
  bool ButtonDown_ = false;
};

class TantLabel : public TantCustomLabel {
 public:
  using TantCustomLabel::TantCustomLabel;
};
