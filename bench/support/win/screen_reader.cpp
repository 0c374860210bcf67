#include "bench/support/win/screen_reader.h"

#include <algorithm>

TScreenReader::~TScreenReader() {
  Release();
}

void TScreenReader::Release() {
  if (Memory_ == nullptr) return;
  SelectObject(Memory_, Old_);
  DeleteObject(Bitmap_);
  DeleteDC(Memory_);
  Memory_ = nullptr;
  Bitmap_ = nullptr;
  Bits_ = nullptr;
}

const std::vector<std::uint32_t>& TScreenReader::Read(const RECT& area) {
  const int width = std::max(0, static_cast<int>(area.right - area.left));
  const int height = std::max(0, static_cast<int>(area.bottom - area.top));
  Pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (Pixels_.empty()) return Pixels_;
  HDC screen = GetDC(nullptr);
  if (width != Width_ || height != Height_ || Memory_ == nullptr) {
    Release();
    Memory_ = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    Bitmap_ = CreateDIBSection(Memory_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    Bits_ = static_cast<const std::uint32_t*>(bits);
    Old_ = SelectObject(Memory_, Bitmap_);
    Width_ = width;
    Height_ = height;
  }
  BitBlt(Memory_, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  GdiFlush();
  ReleaseDC(nullptr, screen);
  if (Bits_ != nullptr) std::copy_n(Bits_, Pixels_.size(), Pixels_.begin());
  return Pixels_;
}
