#include <algorithm>

#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/mul_div.h"

namespace {

// Where an offset falls in a tile of `size` (> 0) pixels, for offsets of either sign.
int TilePhase(long long offset, int size) {
  const long long phase = offset % size;
  return static_cast<int>(phase < 0 ? phase + size : phase);
}

// Covers `rect` with copies of `image`, the first row and column starting at the given phases.
void Tile(TCustomCanvas& canvas, TCustomBitmap& image, const TRect& rect, int phaseX, int phaseY) {
  TCustomCanvas& source = image.Canvas();
  const int tileWidth = image.Width();
  const int tileHeight = image.Height();
  for (int y = rect.Top, row = phaseY; y < rect.Bottom; row = 0) {
    const int height = std::min(rect.Bottom - y, tileHeight - row);
    for (int x = rect.Left, column = phaseX; x < rect.Right; column = 0) {
      const int width = std::min(rect.Right - x, tileWidth - column);
      canvas.CopyRect({x, y, x + width, y + height}, source, {column, row, column + width, row + height});
      x += width;
    }
    y += height;
  }
}

}  // namespace

bool TWPRTFTextPaint::ShowsBackgroundImage() const {
  return BackgroundImage != nullptr && BackgroundImage->Width() > 0 && BackgroundImage->Height() > 0 &&
         !Printing && !(PaintMode & (PaintModeBit::Printing | PaintModeBit::Transparent));
}

TCustomBitmap* TWPRTFTextPaint::OffScreenBitmap() {
  if (!OffScreen_ && Canvas_ != nullptr) OffScreen_ = Canvas_->CreateCompatibleBitmap();
  return OffScreen_.get();
}

bool TWPRTFTextPaint::PaintTextInRect(TCustomCanvas& canvas, const TRect& area, int xOffset, int yOffset,
                                      TParagraph* par, TLine* line) {
  if (PaintMode & (PaintModeBit::Transparent | PaintModeBit::ClearTextBackground)) return true;
  // The image is tiled in pixels, a bitmap's size at any zoom, so layout units are left meanwhile.
  const bool layoutUnits = &canvas == Canvas_ && ScreenResMode == rm1440;
  TRect rect = area;
  if (layoutUnits) {
    canvas.SetLogicalUnits(0);
    rect = {LayoutToScreen(area.Left), LayoutToScreen(area.Top), LayoutToScreen(area.Right),
            LayoutToScreen(area.Bottom)};
  }
  const int scrollX = LayoutToScreen(XOffset);
  const int scrollY = LayoutToScreen(YOffset);
  const bool drawn =
      BackgroundImage != nullptr && BackgroundImage->Width() > 0 && BackgroundImage->Height() > 0;
  if (drawn) {
    // A scrolling image moves with the text, in both directions; a fixed one stays with the window.
    const bool scrolls = BackgroundScrolling && !BackgroundFixed;
    const long long x = static_cast<long long>(xOffset) + rect.Left + (scrolls ? scrollX : 0);
    const long long y = static_cast<long long>(yOffset) + rect.Top + (scrolls ? scrollY : 0);
    Tile(canvas, *BackgroundImage, rect, TilePhase(x, BackgroundImage->Width()),
         TilePhase(y, BackgroundImage->Height()));
  }
  if (par != nullptr && &canvas == Canvas_ && OnDrawBackground)
    OnDrawBackground(EditorControl, canvas, rect, scrollX, -scrollY, par, line);
  if (layoutUnits) canvas.SetLogicalUnits(LayoutUnitsPerInch());
  return drawn;
}
