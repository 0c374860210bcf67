#include "win/label.h"

#include "base/scoped_value.h"

#include "win/win_control.h"

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
  SetParentColor(true);
  SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetAlignment(TAlignment value) {
  if (value == Alignment_) return;
  Alignment_ = value;
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout value) {
  if (value == Layout_) return;
  Layout_ = value;
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool value) {
  if (value == WordWrap_) return;
  WordWrap_ = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetTransparent(bool value) {
  if (value == Transparent_) return;
  Transparent_ = value;
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
  if (value == ShowAccelChar_) return;
  ShowAccelChar_ = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetAutoSize(bool value) {
  if (value == AutoSize_) return;
  AutoSize_ = value;
  AdjustBounds();
}

void TCustomLabel::SetFocusControl(TWinControl* control) {
  if (control == FocusControl_) return;
  if (FocusControl_ != nullptr) FocusControl_->RemoveFreeNotification(this);
  FocusControl_ = control;
  if (control != nullptr) control->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation == TOperation::opRemove && component == FocusControl_) FocusControl_ = nullptr;
}

bool TCustomLabel::DialogChar(char key) {
  if (!ShowAccelChar_ || FocusControl_ == nullptr || !IsAccel(key, Caption())) return false;
  if (!FocusControl_->CanFocus()) return false;
  FocusControl_->SetFocus();
  return true;
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TCustomLabel::TextChanged() {
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::FontChanged() {
  AdjustBounds();
  Invalidate();
}

unsigned TCustomLabel::DrawTextFormat() const {
  unsigned format = TextFormat::ExpandTabs;
  if (WordWrap_) format |= TextFormat::WordBreak;
  if (Alignment_ == taRightJustify) format |= TextFormat::Right;
  if (Alignment_ == taCenter) format |= TextFormat::Center;
  return format;
}

void TCustomLabel::DoDrawText(TCustomCanvas& canvas, TRect& rect, unsigned format) {
  std::string text = Caption();
  // An empty caption still measures one line high.
  if ((format & TextFormat::CalcRect) && (text.empty() || (ShowAccelChar_ && text == "&"))) text += ' ';
  if (!ShowAccelChar_) format |= TextFormat::NoPrefix;
  canvas.Font = Font();
  canvas.Brush.Style = bsClear;
  if (Enabled() || (format & TextFormat::CalcRect)) {
    canvas.DrawText(text, rect, format);
    return;
  }
  TRect shifted = rect;
  shifted.Offset(1, 1);
  canvas.Font.SetColor(clBtnHighlight);
  canvas.DrawText(text, shifted, format);
  canvas.Font.SetColor(clBtnShadow);
  canvas.DrawText(text, rect, format);
}

void TCustomLabel::Paint(TCustomCanvas& canvas) {
  const TRect client = ClientRect();
  if (!Transparent_) {
    canvas.Brush.Color = Color();
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(client);
  }
  TRect rect = client;
  const unsigned format = DrawTextFormat();
  if (Layout_ != tlTop) {
    TRect measured = rect;
    DoDrawText(canvas, measured, format | TextFormat::CalcRect);
    const int free = client.Height() - measured.Bottom;
    rect.Offset(0, Layout_ == tlBottom ? free : free / 2);
  }
  DoDrawText(canvas, rect, format);
}

void TCustomLabel::BoundsChanged() {
  if (WordWrap_ && !Adjusting_) AdjustBounds();
}

void TCustomLabel::AdjustBounds() {
  if (!AutoSize_ || (ComponentState & csLoading)) return;
  TScopedValue<bool> adjusting(Adjusting_, true);
  TRect rect = ClientRect();
  TCustomCanvas& canvas = MeasureCanvas();
  DoDrawText(canvas, rect, DrawTextFormat() | TextFormat::CalcRect);
  if (WordWrap_) {
    // A wrapped label keeps its width, the column its text wraps in, and takes the height it needs.
    rect.Right = Width();
  } else {
    // A line keeps a space's width of room beyond its measured text: a substituted font may draw a
    // little wider than it measures, and the last letter must not be cut.
    rect.Right += canvas.TextExtent(" ").cx;
  }
  int left = Left();
  if (Alignment_ == taRightJustify) left += Width() - rect.Right;
  SetBounds(left, Top(), rect.Right, rect.Bottom);
}
