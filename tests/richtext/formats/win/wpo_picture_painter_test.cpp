// Picture objects painted through GDI: bitmaps and metafiles decoded by the class library and
// stretched into the object's rectangle; pictures GDI does not decode keep the placeholder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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

TEST(PicturePainter, PngPicturesAreDecodedByTheSystemsCodecsAndDamagedOnesKeepThePlaceholder) {
  std::vector<std::uint8_t> lines;
  for (int y = 0; y < 4; ++y) {
    lines.push_back(0);
    for (int x = 0; x < 4; ++x) lines.insert(lines.end(), {0xFF, 0, 0});
  }
  const std::vector<std::uint8_t> file = PngBytes(4, 4, 2, lines);
  const std::string png(file.begin(), file.end());
  struct TCase {
    const char* Name;
    std::string Bytes;
    COLORREF Centre;
  };
  const TCase cases[] = {
      {"whole", png, kRed},
      {"cut after its header", png.substr(0, 33), GetSysColor(COLOR_WINDOW)},
      {"pixels damaged", png.substr(0, 45) + std::string(28, '\xFF'), GetSysColor(COLOR_WINDOW)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TWPOPicture picture = PictureFromFile(
        TWPOPictureKind::Png, {reinterpret_cast<const std::uint8_t*>(c.Bytes.data()), c.Bytes.size()});
    ASSERT_EQ(picture.Kind, TWPOPictureKind::Png);
    EXPECT_EQ(PaintedCentre(picture), c.Centre);
  }
}

}  // namespace
