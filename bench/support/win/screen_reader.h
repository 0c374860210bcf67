#pragma once

#include <cstdint>
#include <vector>

#include "base/win/windows_api.h"

// Reads what the display shows in a rectangle of the screen, as another program's user sees it:
// the pixels as 32-bit BGRX, row by row. One bitmap serves every read of the same size, so
// polling the screen costs the copy alone.
class TScreenReader {
 public:
  TScreenReader() = default;
  TScreenReader(const TScreenReader&) = delete;
  TScreenReader& operator=(const TScreenReader&) = delete;
  ~TScreenReader();

  // The pixels of `area` now; empty for an empty area.
  const std::vector<std::uint32_t>& Read(const RECT& area);

 private:
  void Release();

  HDC Memory_ = nullptr;
  HBITMAP Bitmap_ = nullptr;
  HGDIOBJ Old_ = nullptr;
  const std::uint32_t* Bits_ = nullptr;
  int Width_ = 0;
  int Height_ = 0;
  std::vector<std::uint32_t> Pixels_;
};

// Whether two reads of the same area differ in more than `pixels` pixels: a blinking caret or
// a cursor drawn anew changes fewer, a scrolled text far more.
bool ScreenChanged(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& after,
                   int pixels);
