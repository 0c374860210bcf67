#include "richtext/formats/win/wpo_bitmap_painting.h"

#include <cstdint>
#include <span>
#include <string>

#include "base/byte_span.h"
#include "base/color.h"
#include "base/picture_format.h"
#include "base/win/windows_api.h"

namespace {

// Halftone stretching on a device context for the lifetime of the guard. The brush origin must be
// set after choosing halftone stretching, and on palette devices halftoning needs the halftone
// palette realised.
class THalftoneStretch {
 public:
  explicit THalftoneStretch(HDC dc)
      : DC_(dc), Mode_(SetStretchBltMode(dc, HALFTONE)), Palette_(CreateHalftonePalette(dc)) {
    BrushOriginSet_ = SetBrushOrgEx(dc, 0, 0, &BrushOrigin_) != 0;
    if (Palette_ != nullptr) {
      Previous_ = SelectPalette(dc, Palette_, FALSE);
      RealizePalette(dc);
    }
  }
  ~THalftoneStretch() {
    if (Previous_ != nullptr) SelectPalette(DC_, Previous_, FALSE);
    if (Palette_ != nullptr) DeleteObject(Palette_);
    if (BrushOriginSet_) SetBrushOrgEx(DC_, BrushOrigin_.x, BrushOrigin_.y, nullptr);
    if (Mode_ != 0) SetStretchBltMode(DC_, Mode_);
  }
  THalftoneStretch(const THalftoneStretch&) = delete;
  THalftoneStretch& operator=(const THalftoneStretch&) = delete;

 private:
  HDC DC_;
  int Mode_;
  HPALETTE Palette_;
  HPALETTE Previous_ = nullptr;
  POINT BrushOrigin_{};
  bool BrushOriginSet_ = false;
};

TWPOPaintOutcome PaintTransparent(TBitmap& bitmap, TCanvas& canvas, const TRect& rect) {
  const COLORREF corner = GetPixel(bitmap.Canvas().Handle(), bitmap.Width() - 1, bitmap.Height() - 1);
  if (corner == CLR_INVALID) return {};
  const auto color = static_cast<TColor>(corner & 0xFFFFFF);
  bitmap.SetTransparentColor(color);
  bitmap.SetTransparent(true);
  bitmap.Draw(canvas, rect);
  return {true, color};
}

bool StretchBits(TBitmap& bitmap, HDC dc, const TRect& rect, bool fillWhite) {
  const std::string packed = bitmap.PackedDib();
  const TDibLayout dib = ReadPackedDib(BytesOf(packed));
  if (fillWhite) {
    const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  return StretchDIBits(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), 0, 0, dib.Width, dib.Height,
                       packed.data() + dib.BitsOffset, reinterpret_cast<const BITMAPINFO*>(packed.data()),
                       DIB_RGB_COLORS, SRCCOPY) != 0;
}

}  // namespace

TWPOPaintOutcome PaintHalftoneBitmap(TBitmap& bitmap, TCanvas& canvas, const TRect& rect, bool transparent,
                                     bool printer) {
  if (bitmap.Empty() || canvas.Handle() == nullptr) return {};
  const THalftoneStretch halftone(canvas.Handle());
  if (transparent && !printer) return PaintTransparent(bitmap, canvas, rect);
  return {StretchBits(bitmap, canvas.Handle(), rect, !transparent), std::nullopt};
}

bool IsPrinterCanvas(TCanvas& canvas) {
  const int technology = canvas.DeviceCaps(dcTechnology);
  return technology == DT_RASPRINTER || technology == DT_PLOTTER;
}
