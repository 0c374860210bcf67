#pragma once

#include <cstddef>
#include <string>

#include "base/color.h"

// The background a document keeps for its page through loads and saves: a bitmap in the bitmap
// file format, the file a page named it by, and a colour. Readers fill it and writers write it back;
// the editor window paints the bitmap tiled behind the text and the colour as its paper.
struct TPageBackground {
  // A bitmap larger than this is not kept: it would be written back as twice its size in
  // hexadecimal digits, and no page background needs it.
  static constexpr std::size_t kMaxBitmapBytes = 16u << 20;

  std::string Bitmap;  // the bytes of a bitmap file ("BM" and its headers), empty for none
  // The bitmap is the one the program set on the editor, not one a document brought: it is saved
  // only when the document's BackgroundSaveToFile asks for it.
  bool ProgramSet = false;
  std::string FileName;   // the picture's file as a page named it, empty for none
  TColor Color = clNone;  // the page's colour, clNone for the window's own

  void Clear() { *this = {}; }
  // Keeps `bytes` when they are a bitmap file of a size the background takes; the answer says so.
  bool TakeBitmap(std::string bytes);
};
