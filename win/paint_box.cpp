#include "win/paint_box.h"

#include "base/scoped_value.h"
#include "win/canvas.h"
#include "win/invalid_operation.h"
#include "win/win_control.h"

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 105, 105);
}

TPaintBox::~TPaintBox() {
  ReleaseCanvas();
}

void TPaintBox::ReleaseCanvas() {
  if (Outside_ == nullptr) return;
  HDC dc = Outside_->Handle();
  Outside_->SetHandle(nullptr);
  ReleaseDC(OutsideWindow_, dc);
  Outside_.reset();
  OutsideWindow_ = nullptr;
}

TCanvas& TPaintBox::Canvas() {
  if (Painting_ != nullptr) return *Painting_;
  if (Outside_ != nullptr && Parent() != nullptr && OutsideWindow_ == Parent()->Handle()) return *Outside_;
  ReleaseCanvas();
  if (Parent() == nullptr) throw EInvalidOperation("Control has no parent window");
  OutsideWindow_ = Parent()->Handle();
  HDC dc = GetDC(OutsideWindow_);
  IntersectClipRect(dc, Left(), Top(), Left() + Width(), Top() + Height());
  SetViewportOrgEx(dc, Left(), Top(), nullptr);
  Outside_ = std::make_unique<TCanvas>(dc);
  Outside_->Font = Font();
  return *Outside_;
}

void TPaintBox::BoundsChanged() {
  ReleaseCanvas();
  TGraphicControl::BoundsChanged();
}

void TPaintBox::Paint(TCustomCanvas& canvas) {
  ReleaseCanvas();
  auto* device = dynamic_cast<TCanvas*>(&canvas);
  if (device == nullptr || !OnPaint) return;
  TScopedValue<TCanvas*> painting(Painting_, device);
  device->Brush.Color = Color();
  OnPaint(this);
}
