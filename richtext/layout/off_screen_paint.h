#pragma once

#include "base/custom_bitmap.h"
#include "base/geometry.h"

class TWPRTFTextPaint;
class TCustomCanvas;

// Composes one paint of a rectangle in the off-screen bitmap: for its lifetime the document draws
// on the bitmap's canvas (grown to reach the rectangle, cut to it, starting with the screen canvas's
// font, brush and pen), and when it ends, also by an exception, the document gets its canvas back
// with the state the paint left and the rectangle is copied onto it in one piece, so the window
// never shows a half-drawn paint.
class TOffScreenPaint {
 public:
  TOffScreenPaint(TWPRTFTextPaint& doc, TCustomBitmap& bitmap, const TRect& rect);
  ~TOffScreenPaint();
  TOffScreenPaint(const TOffScreenPaint&) = delete;
  TOffScreenPaint& operator=(const TOffScreenPaint&) = delete;

 private:
  TWPRTFTextPaint& Doc_;
  TCustomCanvas& Screen_;
  TCustomCanvas* Buffer_ = nullptr;
  TRect Rect_;
};
