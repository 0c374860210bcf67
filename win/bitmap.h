#pragma once

#include <memory>
#include <string>

#include "base/color.h"
#include "base/custom_bitmap.h"
#include "base/win/windows_api.h"
#include "win/canvas.h"
#include "win/gdi_object.h"
#include "win/graphic.h"

// A picture in memory with a canvas to draw on; its size can change (the content is then lost).
// It reads and writes the bitmap file format and packed device-independent bitmaps (what the
// clipboard's CF_DIB holds); read pictures keep their colours in 24 bits per pixel. Its canvas
// draws like the screen's, so it serves as an off-screen surface too.
class TBitmap : public TGraphic, public TCustomBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height) { SetSize(width, height); }
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const override { return Width_; }
  int Height() const override { return Height_; }
  void SetSize(int width, int height) override;
  bool Empty() const override { return !Bitmap_; }
  HBITMAP Handle() const { return Bitmap_.Get(); }
  // Takes over a bitmap handle (a copy is kept when the caller keeps its own).
  void SetHandle(HBITMAP bitmap);
  TCanvas& Canvas() override;
  // Loads a bitmap resource of a module; false when there is none.
  bool LoadFromResourceName(HINSTANCE instance, const std::string& name);
  void Assign(const TBitmap& source);

  void Draw(TCanvas& canvas, const TRect& rect) override;
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;
  void SaveToClipboardFormat(UINT& format, HANDLE& data) const override;
  void LoadFromClipboardFormat(UINT format, HANDLE data) override;

  // A packed bitmap: information header, colour table, bits.
  void LoadFromPackedDib(std::span<const std::uint8_t> data);
  std::string PackedDib() const;

  // The colour drawn transparent: the lower left pixel until one is set.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor color) { TransparentColor_ = color; }

 private:
  void Release();
  void Attach(HBITMAP bitmap);
  void LoadDib(const TDibLayout& dib, const std::uint8_t* info, const std::uint8_t* bits);

  TGdiBitmap Bitmap_;
  HDC DC_ = nullptr;
  HGDIOBJ Original_ = nullptr;
  std::unique_ptr<TCanvas> Canvas_;
  int Width_ = 0;
  int Height_ = 0;
  TColor TransparentColor_ = clDefault;
};

// Copies a bitmap onto a device context.
void DrawBitmap(HDC dc, int x, int y, TBitmap& bitmap);
