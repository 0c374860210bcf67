#include "win/speed_button.h"

#include "win/win_control.h"

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetDown(bool value) {
  if (GroupIndex_ == 0) value = false;
  if (value == Down_) return;
  if (!value && !AllowAllUp) {
    // The last button of a group cannot come up unless the group allows it.
    bool otherDown = false;
    if (Parent() != nullptr) {
      for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
        if (other != nullptr && other != this && other->GroupIndex_ == GroupIndex_ && other->Down_)
          otherDown = true;
      }
    }
    if (!otherDown) return;
  }
  Down_ = value;
  if (value && Parent() != nullptr) {
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
      auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
      if (other != nullptr && other != this && other->GroupIndex_ == GroupIndex_ && other->Down_) {
        other->Down_ = false;
        other->Invalidate();
      }
    }
  }
  Invalidate();
}

void TSpeedButton::Click() {
  if (GroupIndex_ != 0) SetDown(AllowAllUp ? !Down_ : true);
  TGraphicControl::Click();
}

bool TSpeedButton::DialogChar(char key) {
  if (!IsAccel(key, Caption()) || !Enabled() || !Visible()) return false;
  Click();
  return true;
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && Enabled()) {
    Pressed_ = true;
    Invalidate();
  }
  TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && Pressed_) {
    Pressed_ = false;
    Invalidate();
  }
  TGraphicControl::MouseUp(button, shift, x, y);
}

void TSpeedButton::EndPress() {
  Pressed_ = false;
  MouseDownInside_ = false;
  Invalidate();
}

void TSpeedButton::Paint(TCustomCanvas& canvas) {
  TRect rect = ClientRect();
  const bool sunken = Pressed_ || Down_;
  canvas.Brush.Color = Color();
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(rect);
  if (!Flat || sunken)
    Frame3D(canvas, rect, sunken ? clBtnShadow : clBtnHighlight, sunken ? clBtnHighlight : clBtnShadow, 1);
  canvas.Font = Font();
  canvas.Font.SetColor(Enabled() ? Font().Color() : clGrayText);
  canvas.Brush.Style = bsClear;
  if (sunken) rect.Offset(1, 1);
  canvas.DrawText(Caption(), rect, TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine);
}
