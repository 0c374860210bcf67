#include "richtext/layout/off_screen_paint.h"

#include <algorithm>

#include "richtext/layout/wprtf_text_paint.h"

namespace {

void TakeDrawingState(TCustomCanvas& to, const TCustomCanvas& from) {
  to.Font = from.Font;
  to.Brush = from.Brush;
  to.Pen = from.Pen;
}

}  // namespace

TOffScreenPaint::TOffScreenPaint(TWPRTFTextPaint& doc, TCustomBitmap& bitmap, const TRect& rect)
    : Doc_(doc), Screen_(*doc.Canvas_), Rect_(rect) {
  if (bitmap.Width() < rect.Right || bitmap.Height() < rect.Bottom)
    bitmap.SetSize(std::max(bitmap.Width(), rect.Right), std::max(bitmap.Height(), rect.Bottom));
  Buffer_ = &bitmap.Canvas();
  TakeDrawingState(*Buffer_, Screen_);
  Buffer_->SetClipRegion(rect, {});
  Doc_.Canvas_ = Buffer_;
  Doc_.PaintingIntoBuffer_ = true;
}

TOffScreenPaint::~TOffScreenPaint() {
  Doc_.Canvas_ = &Screen_;
  Doc_.PaintingIntoBuffer_ = false;
  Buffer_->ResetClip();
  TakeDrawingState(Screen_, *Buffer_);
  Screen_.CopyRect(Rect_, *Buffer_, Rect_);
}
