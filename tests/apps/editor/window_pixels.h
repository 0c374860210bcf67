#pragma once

#include <algorithm>
#include <vector>

#include "base/win/windows_api.h"
#include "tests/support/win/win_test_support.h"

// What a window of the real program shows, read back pixel by pixel.

// Pixels of a picture: dark ones are ink (not the red marks of the spelling check).
struct TPixels {
  int Width = 0;
  int Height = 0;
  std::vector<DWORD> Bits;  // top-down rows

  bool Ink(int x, int y) const {
    const DWORD p = Bits[static_cast<std::size_t>(y * Width + x)];
    return ((p >> 16) & 0xFF) < 128 && ((p >> 8) & 0xFF) < 128 && (p & 0xFF) < 128;
  }
  // The ink of `area`, row by row.
  std::vector<std::vector<bool>> Ink(const RECT& area) const {
    std::vector<std::vector<bool>> rows;
    for (int y = area.top; y < area.bottom; ++y) {
      rows.emplace_back();
      for (int x = area.left; x < area.right; ++x)
        rows.back().push_back(x >= 0 && y >= 0 && x < Width && y < Height && Ink(x, y));
    }
    return rows;
  }
  // The ink of `area`, cut to its bounding box.
  std::vector<std::vector<bool>> InkBox(const RECT& area, RECT& box) const {
    box = {Width, Height, -1, -1};
    for (int y = std::max<int>(0, area.top); y < std::min<int>(Height, area.bottom); ++y)
      for (int x = std::max<int>(0, area.left); x < std::min<int>(Width, area.right); ++x)
        if (Ink(x, y))
          box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                 std::max<LONG>(box.bottom, y + 1)};
    return Ink(box);
  }
};

// A context's pixels from (left, top) on through a 32-bit picture of the size read.
inline TPixels Read(HDC source, int width, int height, int left = 0, int top = 0) {
  TPixels pixels{width, height, std::vector<DWORD>(static_cast<std::size_t>(width * height))};
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(source);
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, source, left, top, SRCCOPY);
  GdiFlush();
  std::copy_n(static_cast<const DWORD*>(bits), pixels.Bits.size(), pixels.Bits.begin());
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return pixels;
}

inline TPixels ReadWindow(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  HDC dc = wintest::PixelDC(window);
  TPixels pixels = Read(dc, client.right, client.bottom);
  ReleaseDC(window, dc);
  return pixels;
}

// What the display shows of a window's client area, read from the screen: the user's picture, not
// the one the program painted and has not handed over yet.
inline TPixels ReadShown(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  HDC screen = GetDC(nullptr);
  TPixels pixels = Read(screen, client.right, client.bottom, corner.x, corner.y);
  ReleaseDC(nullptr, screen);
  return pixels;
}
