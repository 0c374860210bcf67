#pragma once

#include "base/win/windows_api.h"

// A memory device context with a bitmap selected into it for the scope. The bitmap is let go again
// at the end, so another context (a menu's, a window's) can take it afterwards.
class TBitmapDC {
 public:
  explicit TBitmapDC(HBITMAP bitmap) : DC_(CreateCompatibleDC(nullptr)) {
    if (DC_ != nullptr) Original_ = SelectObject(DC_, bitmap);
  }
  ~TBitmapDC() {
    if (DC_ == nullptr) return;
    SelectObject(DC_, Original_);
    DeleteDC(DC_);
  }
  TBitmapDC(const TBitmapDC&) = delete;
  TBitmapDC& operator=(const TBitmapDC&) = delete;
  HDC Get() const { return DC_; }

 private:
  HDC DC_;
  HGDIOBJ Original_ = nullptr;
};
