// Image objects among the class library's pictures: the picture an image hands to the Windows
// helpers (clipboard data, bitmap handles), the pictures it takes over, and the bitmap a paint box
// draws on once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/exception.h"
#include "richtext/formats/win/wpo_image_pictures.h"
#include "richtext/formats/wpo_form_fields.h"
#include "richtext/model/win/object_clipboard.h"
#include "richtext/model/win/object_pictures.h"
#include "tests/support/win/picture_probe.h"
#include "win/image.h"

namespace {

using wintest::kRed;
using wintest::kWhite;

// The class library's pictures an image takes: a red bitmap, and a metafile of each kind whose left
// half is red.
struct TPictureCase {
  const char* Name;
  std::function<void(TPicture&)> Fill;
  const char* DataKind;
  UINT ClipboardFormat;
};

void RedBitmap(TPicture& picture) {
  TBitmap& bitmap = picture.Bitmap();
  bitmap.SetSize(40, 20);
  bitmap.Canvas().Brush.Color = clRed;
  bitmap.Canvas().FillRect({0, 0, 40, 20});
}

void HalfRedMetafile(TPicture& picture, bool enhanced) {
  TMetafile& metafile = picture.Metafile();
  wintest::RecordHalfRed(metafile, 40, 20);
  metafile.SetEnhanced(enhanced);
}

const TPictureCase kPictures[] = {
    {"bitmap", RedBitmap, "BMP", CF_DIB},
    {"metafile", [](TPicture& p) { HalfRedMetafile(p, false); }, "WMF", CF_METAFILEPICT},
    {"enhanced metafile", [](TPicture& p) { HalfRedMetafile(p, true); }, "EMF", CF_ENHMETAFILE},
};

void FreeClipboardData(UINT format, HANDLE data) {
  if (format == CF_ENHMETAFILE)
    DeleteEnhMetaFile(static_cast<HENHMETAFILE>(data));
  else
    GlobalFree(data);
}

TEST(ImagePictures, AnAssignedPictureReachesTheClipboardAndBitmapHelpers) {
  for (const TPictureCase& c : kPictures) {
    SCOPED_TRACE(c.Name);
    TPicture source;
    c.Fill(source);
    TWPOImage image;
    image.WidthTW = 600;  // 40 x 20 pixels at 96 pixels per inch
    image.HeightTW = 300;
    AssignPicture(image, source);
    EXPECT_EQ(image.GetDataKind(), c.DataKind);

    TPicture* handed = PictureOf(image);
    ASSERT_NE(handed, nullptr);
    ASSERT_NE(handed->Graphic(), nullptr);
    EXPECT_FALSE(handed->Graphic()->Empty());

    UINT format = 0;
    HANDLE data = nullptr;
    ASSERT_TRUE(ObjectClipboardData(image, format, data));
    EXPECT_EQ(format, c.ClipboardFormat);
    FreeClipboardData(format, data);

    TGdiBitmap toFree;
    HBITMAP bitmap = GetBitmapHandle(image, toFree);
    ASSERT_NE(bitmap, nullptr);
    TBitmap shown;
    shown.SetHandle(static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0)));
    EXPECT_EQ(wintest::PixelOf(shown, 2, 10), kRed);
    EXPECT_EQ(wintest::PixelOf(shown, shown.Width() - 2, 10), c.DataKind[0] == 'B' ? kRed : kWhite);
  }
}

TEST(ImagePictures, ChangesToTheHandedPictureBecomeTheImages) {
  TWPOImage image;
  int changes = 0;
  image.OnPropertyChanged = [&changes](TWPObject*, int) { ++changes; };
  TPicture* handed = PictureOf(image);
  ASSERT_NE(handed, nullptr);
  EXPECT_EQ(handed->Graphic(), nullptr);
  RedBitmap(*handed);
  EXPECT_EQ(image.GetDataKind(), "BMP");
  int width = 0;
  int height = 0;
  ASSERT_TRUE(image.GetPictureSize(width, height));
  EXPECT_EQ(width, 40);
  EXPECT_EQ(height, 20);
  EXPECT_GT(changes, 0);
  // A new picture given to the image replaces the one handed out before.
  image.SetPictureData({});
  EXPECT_EQ(PictureOf(image)->Graphic(), nullptr);
}

TEST(ImagePictures, PicturesWithoutGdiDecodingGiveOtherProgramsNothing) {
  TWPOImage empty;
  TWPOImage png;
  TWPOPicture bytes;
  bytes.Kind = TWPOPictureKind::Png;
  bytes.Bytes = "\x89PNG";
  bytes.Width = bytes.Height = 2;
  png.SetPictureData(bytes);
  for (TWPOImage* image : {&empty, &png}) {
    UINT format = 1;
    HANDLE data = nullptr;
    EXPECT_FALSE(ObjectClipboardData(*image, format, data));
    EXPECT_EQ(format, 0u);
    TGdiBitmap toFree;
    EXPECT_EQ(GetBitmapHandle(*image, toFree), nullptr);
  }
  // Handing out the picture keeps the image's own bytes.
  EXPECT_EQ(png.GetDataKind(), "PNG");
}

TEST(ImagePictures, AssignTakesImagesAndImageControlsAndRefusesOtherObjects) {
  TWPOImage first;
  TPicture red;
  RedBitmap(red);
  AssignPicture(first, red);
  TWPOImage second;
  second.Assign(first);
  EXPECT_EQ(second.PictureData().Bytes, first.PictureData().Bytes);

  TImage control(nullptr);
  control.Picture().SetHandle(LoadIconA(nullptr, IDI_APPLICATION));
  TWPOImage fromControl;
  fromControl.Assign(control);
  EXPECT_EQ(fromControl.GetDataKind(), "BMP");
  int width = 0;
  int height = 0;
  ASSERT_TRUE(fromControl.GetPictureSize(width, height));
  EXPECT_EQ(width, GetSystemMetrics(SM_CXICON));

  TWPOEdit edit;
  EXPECT_THROW(fromControl.Assign(edit), EConvertError);
}

// A paint box whose event fills what it is given red and counts its calls.
struct TPaintCase {
  const char* Name;
  bool Stretch;
  int OwnWidth;  // a bitmap the box holds before its first paint; 0 for none
  TRect Given;   // what the event is given to draw in
};

TEST(ImagePictures, APaintBoxDrawsOnceOnABitmapShownAtEveryPaint) {
  const TPaintCase cases[] = {
      {"new bitmap", false, 0, {0, 0, 30, 16}},
      {"held bitmap sized to the object", false, 5, {0, 0, 30, 16}},
      {"held bitmap kept by Stretch", true, 5, {0, 0, 5, 5}},
      {"Stretch without a bitmap", true, 0, {0, 0, 30, 16}},
  };
  for (const TPaintCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TWPOPaintBox box;
    box.Stretch = c.Stretch;
    if (c.OwnWidth > 0) {
      TPicture own;
      own.Bitmap().SetSize(c.OwnWidth, c.OwnWidth);
      AssignPicture(box, own);
    }
    int calls = 0;
    TRect given;
    box.OnPaint = [&](TWPOPaintBox& b, TCustomCanvas& canvas, const TRect& rect) {
      ++calls;
      given = rect;
      EXPECT_TRUE(b.PaintingNow);
      canvas.Brush.Color = clRed;
      canvas.FillRect(rect);
    };
    TBitmap target(30, 16);
    for (int paint = 0; paint < 2; ++paint) {
      target.Canvas().Brush.Color = clWhite;
      target.Canvas().FillRect({0, 0, 30, 16});
      box.PaintOn(target.Canvas(), {0, 0, 30, 16});
      EXPECT_EQ(wintest::PixelOf(target, 15, 8), kRed);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(given, c.Given);
    EXPECT_FALSE(box.PaintingNow);
    EXPECT_EQ(box.GetDataKind(), "BMP");
    // Clearing the mark has the event draw again.
    box.Painted = false;
    box.PaintOn(target.Canvas(), {0, 0, 30, 16});
    EXPECT_EQ(calls, 2);
  }
}

}  // namespace
