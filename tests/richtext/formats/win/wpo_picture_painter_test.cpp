// Picture objects painted through GDI: bitmaps and metafiles decoded by the class library and
// stretched into the object's rectangle; transparent bitmaps and bitmaps on printers through
// halftone stretching; pictures GDI does not decode keep the placeholder.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/win/windows_api.h"
#include "richtext/formats/win/wpo_image_pictures.h"
#include "richtext/formats/wpo_image.h"
#include "tests/support/picture_fixture.h"
#include "tests/support/win/picture_probe.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/bitmap.h"
#include "win/canvas.h"
#include "win/form.h"
#include "win/metafile.h"
#include "win/paint_box.h"

namespace {

using wintest::kBlue;
using wintest::kGreen;
using wintest::kRed;
using wintest::kWhite;
using wintest::kYellow;

// A canvas over a device context that reports the device technology it is given, so the painter
// takes a printer's path on an ordinary bitmap.
class TDeviceCanvas : public TCanvas {
 public:
  TDeviceCanvas(HDC dc, int technology) : TCanvas(dc), Technology_(technology) {}
  int DeviceCaps(TDeviceCap cap) override {
    return cap == dcTechnology ? Technology_ : TCanvas::DeviceCaps(cap);
  }

 private:
  int Technology_;
};

// A 4 x 4 bitmap of four 2 x 2 quadrants, so that a 2x stretch keeps whole blocks of each colour.
// The bottom-right quadrant's colour is the one a transparent paint leaves out; the bottom-left
// pixel is blue, so the corner that decides shows.
struct TQuadrants {
  COLORREF TopLeft = kRed;
  COLORREF TopRight = kGreen;
  COLORREF BottomLeft = kBlue;
  COLORREF BottomRight = kGreen;
};

TWPOPicture QuadrantBitmap(const TQuadrants& q = {}) {
  TDibFixture dib;
  dib.Width = 4;
  dib.Height = 4;
  // Rows bottom-up, each four pixels of blue, green, red bytes (12 bytes, no padding needed).
  for (int row = 0; row < 4; ++row) {
    const bool bottom = row < 2;
    for (int x = 0; x < 4; ++x) {
      const COLORREF c = bottom ? (x < 2 ? q.BottomLeft : q.BottomRight) : (x < 2 ? q.TopLeft : q.TopRight);
      dib.Bits.insert(dib.Bits.end(), {GetBValue(c), GetGValue(c), GetRValue(c)});
    }
  }
  return PictureFromPackedDib(PackedDibBytes(dib));
}

// A yellow surface the tests paint on and read back.
struct TSurface {
  static constexpr int Side = 30;
  TBitmap Target{Side, Side};
  TSurface() {
    Target.Canvas().Brush.Color = clYellow;
    Target.Canvas().FillRect({0, 0, Side, Side});
  }
  HDC Handle() { return Target.Canvas().Handle(); }
  COLORREF At(int x, int y) { return GetPixel(Handle(), x, y); }
};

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

TEST(PicturePainter, TransparentBitmapsLeaveOutTheirBottomRightColourOnTheScreenOnly) {
  // The 4 x 4 picture painted twice its size at (10, 10): each quadrant covers 4 x 4 pixels there,
  // and the two pixels inside each block are clear of any blending at the quadrants' borders.
  constexpr TRect kRect{10, 10, 18, 18};
  struct TCase {
    const char* Name;
    bool Transparent;
    int Technology;
    COLORREF TopRight;
    COLORREF BottomRight;
    TColor Stored;  // TransparentColor after the paint
  };
  const TCase cases[] = {
      {"transparent on the screen", true, DT_RASDISPLAY, kYellow, kYellow, static_cast<TColor>(kGreen)},
      {"opaque on the screen", false, DT_RASDISPLAY, kGreen, kGreen, clWhite},
      {"opaque on a printer", false, DT_RASPRINTER, kGreen, kGreen, clWhite},
      {"transparent on a printer", true, DT_RASPRINTER, kGreen, kGreen, clWhite},
      {"transparent on a plotter", true, DT_PLOTTER, kGreen, kGreen, clWhite},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSurface surface;
    TDeviceCanvas canvas(surface.Handle(), c.Technology);
    TWPOImage image;
    image.SetPictureData(QuadrantBitmap());
    image.Transparent = c.Transparent;
    image.PaintOn(canvas, kRect);
    for (const int inside : {1, 2}) {
      const int left = kRect.Left + inside;
      const int top = kRect.Top + inside;
      EXPECT_EQ(surface.At(left, top), kRed);
      EXPECT_EQ(surface.At(left + 4, top), c.TopRight);
      EXPECT_EQ(surface.At(left, top + 4), kBlue);
      EXPECT_EQ(surface.At(left + 4, top + 4), c.BottomRight);
    }
    EXPECT_EQ(surface.At(kRect.Left - 1, kRect.Top - 1), kYellow) << "nothing outside the rectangle";
    EXPECT_EQ(surface.At(kRect.Right, kRect.Bottom), kYellow);
    EXPECT_EQ(image.TransparentColor, c.Stored);
  }
}

// The records of the page a printer gets when an image paints itself into (10, 20, 18, 28) on it:
// an enhanced metafile recorded through a canvas that reports a raster printer.
std::vector<std::uint8_t> PrintedPage(const TWPOPicture& picture, bool transparent) {
  HDC page = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  {
    TDeviceCanvas canvas(page, DT_RASPRINTER);
    TWPOImage image;
    image.SetPictureData(picture);
    image.Transparent = transparent;
    image.PaintOn(canvas, {10, 20, 18, 28});
  }
  HENHMETAFILE recorded = CloseEnhMetaFile(page);
  std::vector<std::uint8_t> bytes(GetEnhMetaFileBits(recorded, 0, nullptr));
  GetEnhMetaFileBits(recorded, static_cast<UINT>(bytes.size()), bytes.data());
  DeleteEnhMetaFile(recorded);
  return bytes;
}

std::vector<const EMR*> RecordsOf(const std::vector<std::uint8_t>& bytes) {
  std::vector<const EMR*> records;
  for (std::size_t offset = 0; offset + sizeof(EMR) <= bytes.size();) {
    const auto* record = reinterpret_cast<const EMR*>(bytes.data() + offset);
    if (record->nSize < sizeof(EMR) || record->nSize > bytes.size() - offset) break;
    records.push_back(record);
    offset += record->nSize;
  }
  return records;
}

TEST(PicturePainter, PrintersGetTheBitsStretchedOverWhiteWithHalftoning) {
  for (const bool transparent : {false, true}) {
    SCOPED_TRACE(transparent ? "transparent" : "opaque");
    const std::vector<std::uint8_t> page = PrintedPage(QuadrantBitmap(), transparent);
    std::vector<DWORD> modes;
    std::vector<DWORD> order;  // the fill and the bits, as they come
    bool whiteBrush = true;    // a page starts with the white brush
    for (const EMR* record : RecordsOf(page)) {
      switch (record->iType) {
        case EMR_SETSTRETCHBLTMODE:
          modes.push_back(reinterpret_cast<const EMRSETSTRETCHBLTMODE*>(record)->iMode);
          break;
        case EMR_SELECTOBJECT: {
          const DWORD object = reinterpret_cast<const EMRSELECTOBJECT*>(record)->ihObject;
          if ((object & ENHMETA_STOCK_OBJECT) == 0 || (object & ~ENHMETA_STOCK_OBJECT) <= NULL_BRUSH)
            whiteBrush = object == (ENHMETA_STOCK_OBJECT | WHITE_BRUSH);
          break;
        }
        case EMR_BITBLT: {
          const auto* fill = reinterpret_cast<const EMRBITBLT*>(record);
          EXPECT_TRUE(whiteBrush);
          EXPECT_EQ(fill->dwRop, static_cast<DWORD>(PATCOPY));
          EXPECT_EQ(fill->xDest, 10);
          EXPECT_EQ(fill->yDest, 20);
          EXPECT_EQ(fill->cxDest, 8);
          EXPECT_EQ(fill->cyDest, 8);
          order.push_back(EMR_BITBLT);
          break;
        }
        case EMR_STRETCHDIBITS: {
          const auto* bits = reinterpret_cast<const EMRSTRETCHDIBITS*>(record);
          EXPECT_EQ(bits->xDest, 10);
          EXPECT_EQ(bits->yDest, 20);
          EXPECT_EQ(bits->cxDest, 8);
          EXPECT_EQ(bits->cyDest, 8);
          EXPECT_EQ(bits->cxSrc, 4);
          EXPECT_EQ(bits->cySrc, 4);
          EXPECT_EQ(bits->dwRop, static_cast<DWORD>(SRCCOPY));
          order.push_back(EMR_STRETCHDIBITS);
          break;
        }
        default:
          break;
      }
    }
    const std::vector<DWORD> expected = transparent ? std::vector<DWORD>{EMR_STRETCHDIBITS}
                                                    : std::vector<DWORD>{EMR_BITBLT, EMR_STRETCHDIBITS};
    EXPECT_EQ(order, expected);
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0], static_cast<DWORD>(HALFTONE));
    EXPECT_NE(modes[1], static_cast<DWORD>(HALFTONE)) << "the page's own stretch mode comes back";
  }
}

TEST(PicturePainter, EveryPathGivesTheDeviceContextBackAsItWas) {
  TMetafile metafile;
  wintest::RecordHalfRed(metafile, 40, 20);
  const TWPOPicture halfRed = PictureOfGraphic(metafile);
  ASSERT_EQ(halfRed.Kind, TWPOPictureKind::EnhancedMetafile);
  TWPOPicture damaged = QuadrantBitmap();
  damaged.Bytes.resize(damaged.Bytes.size() - 20);
  struct TCase {
    const char* Name;
    TWPOPicture Picture;
    bool Transparent;
    int Technology;
  };
  const TCase cases[] = {
      {"opaque bitmap", QuadrantBitmap(), false, DT_RASDISPLAY},
      {"transparent bitmap", QuadrantBitmap(), true, DT_RASDISPLAY},
      {"bitmap on a printer", QuadrantBitmap(), false, DT_RASPRINTER},
      {"transparent bitmap on a printer", QuadrantBitmap(), true, DT_RASPRINTER},
      {"metafile", halfRed, true, DT_RASDISPLAY},
      {"damaged bitmap", damaged, true, DT_RASDISPLAY},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSurface surface;
    HDC dc = surface.Handle();
    SetStretchBltMode(dc, COLORONCOLOR);
    SetBrushOrgEx(dc, 3, 5, nullptr);
    SetTextAlign(dc, TA_BASELINE | TA_UPDATECP);
    const HGDIOBJ palette = GetCurrentObject(dc, OBJ_PAL);
    TDeviceCanvas canvas(dc, c.Technology);
    TWPOImage image;
    image.SetPictureData(c.Picture);
    image.Transparent = c.Transparent;
    image.PaintOn(canvas, {10, 10, 18, 18});
    EXPECT_EQ(GetStretchBltMode(dc), COLORONCOLOR);
    POINT origin{};
    GetBrushOrgEx(dc, &origin);
    EXPECT_EQ(origin.x, 3);
    EXPECT_EQ(origin.y, 5);
    EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_BASELINE | TA_UPDATECP));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PAL), palette);
  }
}

TEST(PicturePainter, ATransparentAndAnOpaquePictureSideBySideOnAWindow) {
  wintest::TWatchdog watchdog;
  TForm form{nullptr};
  form.SetBounds(20, 20, 260, 160);
  form.SetColor(clYellow);
  auto* box = new TPaintBox(&form);
  box->SetParent(&form);
  box->SetBounds(10, 10, 220, 100);
  TWPOImage transparent;
  transparent.SetPictureData(QuadrantBitmap());
  transparent.Transparent = true;
  TWPOImage opaque;
  opaque.SetPictureData(QuadrantBitmap());
  box->OnPaint = [&](TObject*) {
    transparent.PaintOn(box->Canvas(), {0, 0, 100, 100});
    opaque.PaintOn(box->Canvas(), {120, 0, 220, 100});
  };
  form.Show();
  wintest::Pump();
  const std::string shot = SaveWindowShot(form.Handle(), "picture_transparent_and_opaque");
  EXPECT_FALSE(shot.empty());
  HDC dc = GetDC(form.Handle());
  // Quadrant centres of each picture, in the form's client area.
  EXPECT_EQ(GetPixel(dc, 35, 35), kRed);
  EXPECT_EQ(GetPixel(dc, 85, 35), kYellow) << "the left-out colour shows the window";
  EXPECT_EQ(GetPixel(dc, 35, 85), kBlue);
  EXPECT_EQ(GetPixel(dc, 85, 85), kYellow);
  EXPECT_EQ(GetPixel(dc, 205, 35), kGreen);
  EXPECT_EQ(GetPixel(dc, 205, 85), kGreen);
  ReleaseDC(form.Handle(), dc);
}

}  // namespace
