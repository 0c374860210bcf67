#include <gtest/gtest.h>

#include "base/win/windows_api.h"
#include "richtext/editing/win/win_graphics.h"
#include "richtext/model/win/wp_picture.h"
#include "richtext/model/wp_object_image.h"
#include "win/bitmap.h"
#include "win/canvas.h"
#include "win/image.h"
#include "win/metafile.h"
#include "win/picture.h"

namespace {

// A picture object holding the class library's picture, as the program's picture class does.
class TLibraryPicture : public TWPOImageObject {
 public:
  TObject* GetPicture() override { return &Holder; }
  TWPPicture Holder;
};

TEST(WinGraphicsTest, BitmapsAreSizedDrawnAndCopiedIntoPictureObjects) {
  TBitmap bitmap(30, 20);
  bitmap.Canvas().Brush.Color = clRed;
  bitmap.Canvas().FillRect({0, 0, 30, 20});
  TWPBitmapGraphic graphic(bitmap);
  EXPECT_EQ(graphic.Kind(), TWPGraphic::TKind::Bitmap);
  EXPECT_EQ(graphic.Width(), 30);
  EXPECT_EQ(graphic.Height(), 20);

  TBitmap target(40, 40);
  target.Canvas().Brush.Color = clWhite;
  target.Canvas().FillRect({0, 0, 40, 40});
  graphic.Draw(target.Canvas(), {10, 10, 20, 20});
  EXPECT_EQ(GetPixel(target.Canvas().Handle(), 15, 15), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(target.Canvas().Handle(), 25, 25), RGB(255, 255, 255));

  TLibraryPicture object;
  graphic.GiveTo(object);
  ASSERT_TRUE(object.Holder.Picture.HasBitmap());
  EXPECT_EQ(object.Holder.Picture.Width(), 30);
  // The object has a copy: the caller's bitmap may go.
  bitmap.SetSize(5, 5);
  EXPECT_EQ(object.Holder.Picture.Width(), 30);
}

TEST(WinGraphicsTest, MetafilesKeepTheirUnitsPerInch) {
  TMetafile metafile;
  metafile.SetWidth(2000);
  metafile.SetHeight(1000);
  TWPMetafileGraphic graphic(metafile);
  EXPECT_EQ(graphic.Kind(), TWPGraphic::TKind::Metafile);
  EXPECT_EQ(graphic.Width(), 2000);
  EXPECT_EQ(graphic.Inch(), 0);
  graphic.SetInch(96);
  EXPECT_EQ(metafile.Inch(), 96);
  graphic.SetInch(1 << 20);
  EXPECT_EQ(metafile.Inch(), 65535);
}

TEST(WinGraphicsTest, HoldersHandOutWhatTheyHold) {
  TPicture picture;
  TWPPictureHolder holder(picture);
  EXPECT_EQ(holder.HeldGraphic(), nullptr);
  picture.Bitmap().SetSize(8, 6);
  ASSERT_NE(holder.HeldGraphic(), nullptr);
  EXPECT_EQ(holder.HeldGraphic()->Kind(), TWPGraphic::TKind::Bitmap);
  EXPECT_EQ(holder.HeldGraphic()->Width(), 8);
  picture.Metafile().SetWidth(50);
  ASSERT_NE(holder.HeldGraphic(), nullptr);
  EXPECT_EQ(holder.HeldGraphic()->Kind(), TWPGraphic::TKind::Metafile);

  TImage image(nullptr);
  EXPECT_EQ(TWPImageHolder(image).HeldGraphic(), nullptr);
}

}  // namespace
