#include "win/bitmap.h"

TBitmap::~TBitmap() {
  Release();
}

void TBitmap::Release() {
  Canvas_.reset();
  if (DC_) {
    SelectObject(DC_, Original_);
    DeleteDC(DC_);
  }
  Bitmap_.Reset();
  DC_ = nullptr;
  Original_ = nullptr;
  Width_ = Height_ = 0;
}

void TBitmap::Attach(HBITMAP bitmap) {
  Release();
  if (!bitmap) return;
  BITMAP info{};
  GetObjectA(bitmap, sizeof(info), &info);
  Bitmap_.Reset(bitmap);
  Width_ = info.bmWidth;
  Height_ = info.bmHeight;
  DC_ = CreateCompatibleDC(nullptr);
  Original_ = SelectObject(DC_, Bitmap_.Get());
}

void TBitmap::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Release();
    return;
  }
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  Attach(bitmap);
}

TCanvas& TBitmap::Canvas() {
  if (!Canvas_) Canvas_ = std::make_unique<TCanvas>(DC_);
  return *Canvas_;
}

bool TBitmap::LoadFromResourceName(HINSTANCE instance, const std::string& name) {
  auto bitmap =
      static_cast<HBITMAP>(LoadImageA(instance, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!bitmap) return false;
  Attach(bitmap);
  return true;
}

void DrawBitmap(HDC dc, int x, int y, TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  BitBlt(dc, x, y, bitmap.Width(), bitmap.Height(), bitmap.Canvas().Handle(), 0, 0, SRCCOPY);
}
