#pragma once

#include <memory>
#include <string>

#include "win/canvas.h"
#include "win/gdi_object.h"
#include "win/windows_api.h"

// A picture in memory with a canvas to draw on; its size can change (the content is then lost).
class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height) { SetSize(width, height); }
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return Width_; }
  int Height() const { return Height_; }
  void SetSize(int width, int height);
  bool Empty() const { return !Bitmap_; }
  HBITMAP Handle() const { return Bitmap_.Get(); }
  TCanvas& Canvas();
  // Loads a bitmap resource of a module; false when there is none.
  bool LoadFromResourceName(HINSTANCE instance, const std::string& name);

 private:
  void Release();
  void Attach(HBITMAP bitmap);

  TGdiBitmap Bitmap_;
  HDC DC_ = nullptr;
  HGDIOBJ Original_ = nullptr;
  std::unique_ptr<TCanvas> Canvas_;
  int Width_ = 0;
  int Height_ = 0;
};

// Copies a bitmap onto a device context.
void DrawBitmap(HDC dc, int x, int y, TBitmap& bitmap);
