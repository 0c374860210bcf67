#include "common/win/ant_label.h"

#include <cstdlib>

TantCustomLabel::TantCustomLabel(TComponent* owner) : TCustomLabel(owner) {
  auto repaint = [this] { Invalidate(); };
  ColorFront_ = std::make_unique<TantRunTimeColorDesc>(repaint, clBlack, clBlue, clRed, clBtnShadow);
  ColorBack_ = std::make_unique<TantRunTimeColorDesc>(repaint, clBtnShadow, clNavy, clMaroon, clBtnHighlight);
  Cursors_ = std::make_unique<TantRunTimeCursorDesc>(nullptr, crDefault, crHandPoint, crHandPoint, crDefault);
  HighLight_ = std::make_unique<TantRunTimeBooleanDesc>(repaint, false, true, true, false);
  HighLightColor_ =
      std::make_unique<TantRunTimeColorDesc>(repaint, clYellow, clYellow, clWhite, clBtnHighlight);
  UnderLine_ = std::make_unique<TantRunTimeBooleanDesc>(repaint, false, true, true, false);
}

void TantCustomLabel::SizeChanged() {
  AdjustBounds();
  Invalidate();
}

void TantCustomLabel::SetActive(bool value) {
  if (value == Active_) return;
  Active_ = value;
  Invalidate();
}

void TantCustomLabel::SetColor3d(bool value) {
  if (value == Color3d_) return;
  Color3d_ = value;
  SizeChanged();
}

void TantCustomLabel::SetColor3dXDepth(int value) {
  if (value == Color3dXDepth_) return;
  Color3dXDepth_ = value;
  SizeChanged();
}

void TantCustomLabel::SetColor3dYDepth(int value) {
  if (value == Color3dYDepth_) return;
  Color3dYDepth_ = value;
  SizeChanged();
}

void TantCustomLabel::SetHighLightStyle(TantHighLightStyle value) {
  if (value == HighLightStyle_) return;
  HighLightStyle_ = value;
  SizeChanged();
}

void TantCustomLabel::SetHighLightXDepth(int value) {
  if (value < 0 || value == HighLightXDepth_) return;
  HighLightXDepth_ = value;
  SizeChanged();
}

void TantCustomLabel::SetHighLightYDepth(int value) {
  if (value < 0 || value == HighLightYDepth_) return;
  HighLightYDepth_ = value;
  SizeChanged();
}

void TantCustomLabel::SetState(int state) {
  if (state == State_) return;
  State_ = state;
  for (TantRunTimeDesc* desc :
       std::initializer_list<TantRunTimeDesc*>{ColorFront_.get(), ColorBack_.get(), Cursors_.get(),
                                               HighLight_.get(), HighLightColor_.get(), UnderLine_.get()})
    desc->SetState(state);
  SetCursor(Cursors_->Value());
  Font().SetColor(ColorFront_->Value());
  Font().SetStyle(UnderLine_->Value() ? (Font().Style() | fsUnderline)
                                      : (Font().Style() & ~static_cast<unsigned>(fsUnderline)));
  Invalidate();
}

void TantCustomLabel::EnabledChanged() {
  SetState(Enabled() ? asNormal : asDisabled);
  TCustomLabel::EnabledChanged();
}

void TantCustomLabel::Loaded() {
  TCustomLabel::Loaded();
  SetState(Enabled() ? asNormal : asDisabled);
  AdjustBounds();
}

void TantCustomLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    ButtonDown_ = true;
    if (Enabled() && Active_) SetState(asActive);
  }
  TCustomLabel::MouseDown(button, shift, x, y);
}

void TantCustomLabel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    ButtonDown_ = false;
    if (Enabled() && Active_) SetState(MouseInside_ ? asSelected : asNormal);
  }
  TCustomLabel::MouseUp(button, shift, x, y);
}

void TantCustomLabel::MouseEnter() {
  MouseInside_ = true;
  if (Enabled() && Active_) SetState(ButtonDown_ ? asActive : asSelected);
  if (OnMouseEnter) OnMouseEnter(this);
}

void TantCustomLabel::MouseLeave() {
  MouseInside_ = false;
  if (Enabled()) SetState(Active_ && ButtonDown_ ? asSelected : asNormal);
  if (OnMouseLeave) OnMouseLeave(this);
}

void TantCustomLabel::Paint(TCustomCanvas& canvas) {
  const TRect client = ClientRect();
  if (!Transparent()) {
    canvas.Brush.Color = Color();
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(client);
  }
  TRect rect = client;
  rect.Inflate(-HighLightXDepth_, -HighLightYDepth_);
  const unsigned format = DrawTextFormat();
  if (Layout() != tlTop) {
    TRect measured = rect;
    DoDrawText(canvas, measured, format | TextFormat::CalcRect);
    const int free = Height() - measured.Bottom;
    rect.Offset(0, Layout() == tlBottom ? free : free / 2);
  }
  DoDrawText(canvas, rect, format);
}

void TantCustomLabel::DoDrawText(TCustomCanvas& canvas, TRect& rect, unsigned format) {
  std::string text = Caption();
  if (((format & TextFormat::CalcRect) && text.empty()) || (ShowAccelChar() && text == "&")) text += ' ';
  if (!ShowAccelChar()) format |= TextFormat::NoPrefix;
  canvas.Font = Font();
  const TFontStyles style = Font().Style();
  canvas.Font.SetStyle(UnderLine_->Value() ? (style | fsUnderline)
                                           : (style & ~static_cast<unsigned>(fsUnderline)));
  canvas.Brush.Style = bsClear;
  if (Color3d_) {
    DrawText3D(canvas, text, rect, format);
  } else {
    DrawTextPlain(canvas, text, rect, format);
  }
}

void TantCustomLabel::DrawIn(TCustomCanvas& canvas, const std::string& text, TRect& rect, unsigned format,
                             TColor color) {
  canvas.Font.SetColor(color);
  canvas.DrawText(text, rect, format);
}

void TantCustomLabel::DrawTextPlain(TCustomCanvas& canvas, const std::string& text, TRect& rect,
                                    unsigned format) {
  const bool measuring = (format & TextFormat::CalcRect) != 0;
  if (Enabled()) {
    if (HighLight_->Value() && !measuring) DrawHighLight(canvas, text, rect, format);
    DrawIn(canvas, text, rect, format, ColorFront_->Value());
    return;
  }
  if (!measuring) {
    TRect shifted = rect;
    shifted.Offset(1, 1);
    DrawIn(canvas, text, shifted, format, clBtnHighlight);
    if (HighLight_->Value()) DrawHighLight(canvas, text, rect, format);
  }
  DrawIn(canvas, text, rect, format, clBtnShadow);
}

void TantCustomLabel::DrawText3D(TCustomCanvas& canvas, const std::string& text, TRect& rect,
                                 unsigned format) {
  const bool measuring = (format & TextFormat::CalcRect) != 0;
  TRect front = rect;
  TRect back = rect;
  const int x = Color3dXDepth_;
  const int y = Color3dYDepth_;
  if (Alignment() == taRightJustify) {
    if (x > 0) {
      front.Offset(-x, 0);
    } else {
      back.Offset(x, 0);
    }
  } else {
    if (Alignment() == taCenter) {
      front.Right -= std::abs(x);
      back.Right -= std::abs(x);
    }
    if (x > 0) {
      back.Offset(x, 0);
    } else {
      front.Offset(std::abs(x), 0);
    }
  }
  if (y > 0) {
    back.Offset(0, y);
  } else {
    front.Offset(0, std::abs(y));
  }
  if (x != 0 || y != 0) DrawIn(canvas, text, back, format, ColorBack_->Value());
  if (HighLight_->Value() && !measuring) DrawHighLight(canvas, text, front, format);
  DrawIn(canvas, text, front, format, ColorFront_->Value());
  rect = Union(front, back);
}

void TantCustomLabel::DrawHighLight(TCustomCanvas& canvas, const std::string& text, const TRect& rect,
                                    unsigned format) {
  const int dx = HighLightXDepth_;
  const int dy = HighLightYDepth_;
  const TPoint straight[] = {{0, -dy}, {0, dy}, {-dx, 0}, {dx, 0}};
  const TPoint diagonal[] = {{-dx, -dy}, {dx, -dy}, {dx, dy}, {-dx, dy}};
  auto drawSet = [&](const TPoint(&offsets)[4]) {
    for (const TPoint& offset : offsets) {
      TRect moved = rect;
      moved.Offset(offset.X, offset.Y);
      DrawIn(canvas, text, moved, format, HighLightColor_->Value());
    }
  };
  if (HighLightStyle_ != hlsDiagonal) drawSet(straight);
  if (HighLightStyle_ != hlsNormal) drawSet(diagonal);
}

void TantCustomLabel::AdjustBounds() {
  if (!AutoSize() || (ComponentState & csLoading)) return;
  TRect rect = ClientRect();
  rect.Inflate(-HighLightXDepth_, -HighLightYDepth_);
  DoDrawText(MeasureCanvas(), rect, DrawTextFormat() | TextFormat::CalcRect);
  const int width = rect.Right + HighLightXDepth_;
  const int height = rect.Bottom + HighLightYDepth_;
  int left = Left();
  if (Alignment() == taRightJustify) left += Width() - width;
  SetBounds(left, Top(), width, height);
}
