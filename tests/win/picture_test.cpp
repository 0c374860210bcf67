#include "win/picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/memory_stream.h"
#include "tests/support/picture_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/picture_probe.h"

namespace {

using wintest::kBlue;
using wintest::kGreen;
using wintest::kRed;
using wintest::kWhite;

std::string BitmapFile(std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                       const std::vector<std::uint32_t>& palette, const std::vector<std::uint8_t>& bits,
                       std::uint32_t compression = 0) {
  const auto file = BitmapFileBytes(
      PackedDibBytes({.Width = width,
                      .Height = height,
                      .BitCount = bitCount,
                      .Palette = palette,
                      .Bits = bits,
                      .Compression = compression,
                      .ImageSize = compression == 1 ? static_cast<std::uint32_t>(bits.size()) : 0}),
      0);
  return std::string(file.begin(), file.end());
}

using wintest::PixelOf;
using wintest::Rendered;

void RecordHalfRed(TMetafile& metafile) {
  wintest::RecordHalfRed(metafile, 100, 50);
}

TEST(Picture, BitmapFilesOfEveryDepthAndCompressionReadTheirPixels) {
  struct TCase {
    const char* Name;
    std::string File;
    int X, Y;
    COLORREF Expected;
  };
  const std::uint32_t blue = 0x0000FF;
  const std::uint32_t red = 0xFF0000;
  const TCase cases[] = {
      // Bottom-up rows: the first row of bits is the picture's last.
      {"1 bit", BitmapFile(2, 2, 1, {red, blue}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}), 1, 1, kBlue},
      {"1 bit, other pixel", BitmapFile(2, 2, 1, {red, blue}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}), 1, 0, kRed},
      {"8 bits with a short palette", BitmapFile(2, 1, 8, {red, blue}, {1, 0, 0, 0}), 0, 0, kBlue},
      {"24 bits top-down", BitmapFile(1, -2, 24, {}, {0xFF, 0, 0, 0, 0, 0, 0xFF, 0}), 0, 0, kBlue},
      {"24 bits bottom-up", BitmapFile(1, 2, 24, {}, {0xFF, 0, 0, 0, 0, 0, 0xFF, 0}), 0, 0, kRed},
      {"32 bits", BitmapFile(1, 1, 32, {}, {0, 0xFF, 0, 0}), 0, 0, kGreen},
      {"16 bits with colour masks", BitmapFile(1, 1, 16, {}, {0x00, 0xF8, 0, 0}, 3), 0, 0, kRed},
      {"run-length 8 bits", BitmapFile(2, 2, 8, {red, blue}, {2, 1, 0, 0, 2, 0, 0, 1}, 1), 0, 0, kRed},
      {"run-length 8 bits, bottom row", BitmapFile(2, 2, 8, {red, blue}, {2, 1, 0, 0, 2, 0, 0, 1}, 1), 1, 1,
       kBlue},
  };
  for (const TCase& c : cases) {
    TMemoryStream stream(c.File);
    TBitmap bitmap;
    ASSERT_NO_THROW(bitmap.LoadFromStream(stream)) << c.Name;
    EXPECT_EQ(PixelOf(bitmap, c.X, c.Y), c.Expected) << c.Name;
    EXPECT_EQ(stream.Position(), stream.Size()) << c.Name;
  }
}

TEST(Picture, ADamagedBitmapRaisesAndLeavesThePictureAsItWas) {
  TBitmap bitmap(3, 4);
  const std::string good = BitmapFile(2, 1, 24, {}, {0, 0, 0xFF, 0, 0, 0xFF, 0, 0});
  std::string wideRows = good;
  wideRows[18] = 0x7F;  // a width whose rows run far past the bits
  for (const std::string& damaged : {good.substr(0, good.size() - 1), wideRows, good.substr(0, 20)}) {
    TMemoryStream stream(damaged);
    EXPECT_THROW(bitmap.LoadFromStream(stream), EInvalidGraphic);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Height(), 4);
  }
}

TEST(Picture, ABitmapRoundTripsThroughStreamsPackedBitmapsAndFiles) {
  TBitmap source(5, 3);
  source.Canvas().Brush.Color = clWhite;
  source.Canvas().FillRect({0, 0, 5, 3});
  SetPixel(source.Canvas().Handle(), 4, 0, kRed);
  SetPixel(source.Canvas().Handle(), 0, 2, kBlue);

  TMemoryStream stream;
  source.SaveToStream(stream);
  const TBitmapFileLayout layout = ReadBitmapFile(stream.Bytes());
  EXPECT_EQ(layout.Dib.BitCount, 24);
  EXPECT_EQ(layout.Dib.Width, 5);

  TBitmap fromStream;
  stream.SetPosition(0);
  fromStream.LoadFromStream(stream);
  TBitmap fromPacked;
  const std::string packed = source.PackedDib();
  fromPacked.LoadFromPackedDib({reinterpret_cast<const std::uint8_t*>(packed.data()), packed.size()});
  TTempFolder folder;
  source.SaveToFile(folder.File("copy.bmp"));
  TPicture fromFile;
  fromFile.LoadFromFile(folder.File("copy.bmp"));
  ASSERT_TRUE(fromFile.HasBitmap());
  for (TBitmap* copy : {&fromStream, &fromPacked, &fromFile.Bitmap()}) {
    EXPECT_EQ(copy->Width(), 5);
    EXPECT_EQ(copy->Height(), 3);
    EXPECT_EQ(PixelOf(*copy, 4, 0), kRed);
    EXPECT_EQ(PixelOf(*copy, 0, 2), kBlue);
    EXPECT_EQ(PixelOf(*copy, 2, 1), kWhite);
  }
}

TEST(Picture, ATransparentBitmapLeavesItsTransparentColourUnpainted) {
  TBitmap sprite(4, 4);
  sprite.Canvas().Brush.Color = static_cast<TColor>(RGB(255, 0, 255));
  sprite.Canvas().FillRect({0, 0, 4, 4});
  SetPixel(sprite.Canvas().Handle(), 2, 1, kBlue);
  EXPECT_EQ(sprite.TransparentColor(), static_cast<TColor>(RGB(255, 0, 255))) << "the lower left pixel";

  for (bool transparent : {false, true}) {
    sprite.SetTransparent(transparent);
    TBitmap background(4, 4);
    background.Canvas().Brush.Color = static_cast<TColor>(kGreen);
    background.Canvas().FillRect({0, 0, 4, 4});
    sprite.Draw(background.Canvas(), {0, 0, 4, 4});
    EXPECT_EQ(PixelOf(background, 2, 1), kBlue) << transparent;
    EXPECT_EQ(PixelOf(background, 0, 0), transparent ? kGreen : RGB(255, 0, 255)) << transparent;
  }
  // A colour set by the program wins over the lower left pixel.
  sprite.SetTransparentColor(static_cast<TColor>(kBlue));
  TBitmap background(4, 4);
  background.Canvas().Brush.Color = static_cast<TColor>(kGreen);
  background.Canvas().FillRect({0, 0, 4, 4});
  sprite.Draw(background.Canvas(), {0, 0, 4, 4});
  EXPECT_EQ(PixelOf(background, 2, 1), kGreen);
  EXPECT_EQ(PixelOf(background, 0, 0), RGB(255, 0, 255));
}

TEST(Picture, AMetafileRecordedOnItsCanvasRoundTripsAsEnhancedAndPlaceable) {
  for (bool enhanced : {true, false}) {
    TMetafile source;
    RecordHalfRed(source);
    source.SetEnhanced(enhanced);
    TMemoryStream stream;
    source.SaveToStream(stream);
    EXPECT_EQ(DetectPictureKind(stream.Bytes()),
              enhanced ? TPictureKind::EnhancedMetafile : TPictureKind::PlaceableMetafile);
    stream.SetPosition(0);
    TMetafile copy;
    copy.LoadFromStream(stream);
    EXPECT_EQ(copy.Enhanced(), enhanced);
    EXPECT_EQ(stream.Position(), stream.Size());
    EXPECT_NEAR(copy.MMWidth(), source.MMWidth(), source.MMWidth() / 50) << enhanced;
    EXPECT_NEAR(copy.MMHeight(), source.MMHeight(), source.MMHeight() / 50) << enhanced;
    auto drawn = Rendered(copy, 40, 20);
    EXPECT_EQ(PixelOf(*drawn, 5, 10), kRed) << enhanced;
    EXPECT_EQ(PixelOf(*drawn, 35, 10), kWhite) << enhanced;
  }
}

TEST(Picture, APlaceableMetafileKeepsItsFrameAndUnitsPerInch) {
  TMetafile source;
  RecordHalfRed(source);
  source.SetEnhanced(false);
  source.SetInch(1440);
  source.SetWidth(1440);
  source.SetHeight(720);
  TMemoryStream stream;
  source.SaveToStream(stream);
  const TPlaceableMetafile header = ReadPlaceableMetafile(stream.Bytes());
  EXPECT_EQ(header.Right, 1440);
  EXPECT_EQ(header.Bottom, 720);
  EXPECT_EQ(header.Inch, 1440);
  stream.SetPosition(0);
  TMetafile copy;
  copy.LoadFromStream(stream);
  EXPECT_EQ(copy.Width(), 1440);
  EXPECT_EQ(copy.Inch(), 1440);
  EXPECT_EQ(copy.MMWidth(), 2540);
  EXPECT_EQ(copy.MMHeight(), 1270);
}

TEST(Picture, PicturesFollowOneAnotherInAStreamAndChooseTheirKindByContent) {
  TMetafile metafile;
  RecordHalfRed(metafile);
  TBitmap bitmap(2, 2);
  TMemoryStream stream;
  bitmap.SaveToStream(stream);
  metafile.SaveToStream(stream);
  stream.WriteString("tail");
  stream.SetPosition(0);

  TPicture picture;
  int changes = 0;
  picture.OnChange = [&] { ++changes; };
  picture.LoadFromStream(stream);
  EXPECT_TRUE(picture.HasBitmap());
  picture.LoadFromStream(stream);
  EXPECT_TRUE(picture.HasMetafile());
  EXPECT_EQ(stream.ReadToEnd(), "tail");
  EXPECT_EQ(changes, 2);
  EXPECT_THROW(picture.LoadFromStream(stream), EInvalidGraphic) << "nothing left";
  EXPECT_TRUE(picture.HasMetafile()) << "a failed load keeps the picture";

  picture.Bitmap().SetSize(3, 3);
  EXPECT_FALSE(picture.HasMetafile()) << "asking for the bitmap replaces the metafile";
  EXPECT_EQ(picture.Width(), 3);
}

TEST(Picture, FilesLoadByExtensionOrContent) {
  TTempFolder folder;
  TMetafile metafile;
  RecordHalfRed(metafile);
  metafile.SaveToFile(folder.File("a.emf"));
  metafile.SetEnhanced(false);
  metafile.SaveToFile(folder.File("a.wmf"));
  metafile.SaveToFile(folder.File("metafile.pic"));
  TBitmap bitmap(2, 2);
  bitmap.SaveToFile(folder.File("bitmap.pic"));

  struct TCase {
    const char* File;
    bool Bitmap;
  };
  for (const TCase& c : {TCase{"a.emf", false}, TCase{"a.wmf", false}, TCase{"metafile.pic", false},
                         TCase{"bitmap.pic", true}}) {
    TPicture picture;
    ASSERT_NO_THROW(picture.LoadFromFile(folder.File(c.File))) << c.File;
    EXPECT_EQ(picture.HasBitmap(), c.Bitmap) << c.File;
  }
  TPicture picture;
  EXPECT_THROW(picture.LoadFromFile(folder.File("missing.bmp")), EFOpenError);
  // The extension decides: a metafile named like a bitmap is not read as one.
  std::filesystem::copy_file(folder.File("a.wmf"), folder.File("metafile.bmp"));
  EXPECT_THROW(picture.LoadFromFile(folder.File("metafile.bmp")), EInvalidGraphic);
}

}  // namespace
