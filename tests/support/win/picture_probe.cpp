#include "tests/support/win/picture_probe.h"

namespace wintest {

void RecordHalfRed(TMetafile& metafile, int width, int height) {
  metafile.SetWidth(width);
  metafile.SetHeight(height);
  TMetafileCanvas canvas(metafile, nullptr);
  canvas.Brush.Color = clWhite;
  canvas.FillRect({0, 0, width, height});
  canvas.Brush.Color = clRed;
  canvas.FillRect({0, 0, width / 2, height});
}

std::unique_ptr<TBitmap> Rendered(TGraphic& graphic, int width, int height) {
  auto target = std::make_unique<TBitmap>(width, height);
  target->Canvas().Brush.Color = clWhite;
  target->Canvas().FillRect({0, 0, width, height});
  graphic.Draw(target->Canvas(), {0, 0, width, height});
  return target;
}

COLORREF PixelOf(TBitmap& bitmap, int x, int y) {
  return GetPixel(bitmap.Canvas().Handle(), x, y);
}

bool Inked(TBitmap& bitmap, const TRect& rect) {
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (int x = rect.Left; x < rect.Right; ++x)
      if (PixelOf(bitmap, x, y) != kWhite) return true;
  return false;
}

}  // namespace wintest
