#pragma once

#include <cstdint>
#include <vector>

#include "base/win/windows_api.h"

// Reads a rectangle of the screen through the system's own drawing calls: the pixels as 32-bit
// BGRX, row by row. One bitmap serves every read of the same size. Under Wine such a read costs
// tens of milliseconds for a large area, taken from the processor it runs on; the start's small
// probes use it, while paging is timed on the X display itself (see screen_paging.h).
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
