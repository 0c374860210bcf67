// Picture objects painted through GDI: bitmaps and metafiles decoded by the class library and
// stretched into the object's rectangle; pictures GDI does not decode keep the placeholder.
#include <gtest/gtest.h>

#include "richtext/formats/wpo_image.h"
#include "tests/support/picture_fixture.h"
#include "win/bitmap.h"
#include "win/canvas.h"
#include "win/windows_api.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

TWPOPicture RedBitmap() {
  TDibFixture dib;
  dib.Width = 2;
  dib.Height = 2;
  // Two rows of two red pixels (blue, green, red), each padded to four bytes.
  dib.Bits = {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0};
  return PictureFromPackedDib(PackedDibBytes(dib));
}

// The colour at the centre of a 20 x 20 bitmap the image painted itself into.
COLORREF PaintedCentre(const TWPOPicture& picture) {
  TBitmap target(20, 20);
  TCanvas& canvas = target.Canvas();
  canvas.Brush.Color = clWhite;
  canvas.FillRect({0, 0, 20, 20});
  TWPOImage image;
  image.SetPictureData(picture);
  image.PaintOn(canvas, {0, 0, 20, 20});
  return GetPixel(canvas.Handle(), 10, 10);
}

TEST(PicturePainter, BitmapsAreStretchedIntoTheRectangle) {
  const TWPOPicture red = RedBitmap();
  ASSERT_EQ(red.Kind, TWPOPictureKind::Bitmap);
  EXPECT_EQ(PaintedCentre(red), kRed);
}

TEST(PicturePainter, PicturesGdiCannotDecodeKeepThePlaceholder) {
  TWPOPicture png;
  png.Kind = TWPOPictureKind::Png;
  png.Bytes = "\x89PNG";
  png.Width = png.Height = 2;
  EXPECT_EQ(PaintedCentre(png), GetSysColor(COLOR_WINDOW));
}

}  // namespace
