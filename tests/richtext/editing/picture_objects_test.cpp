#include <gtest/gtest.h>

#include "base/exception.h"
#include "richtext/editing/picture_objects.h"
#include "tests/richtext/editing/test_pictures.h"

namespace {

TEST(PictureObjectsTest, GraphicsBecomePictureObjectsSizedAtScreenResolution) {
  RegisterTestPictures();
  using enum TWPGraphic::TKind;
  struct Case {
    TWPGraphic::TKind Kind;
    int Width, Height, Inch;
    int WidthTW, HeightTW;
    int InchAfter;
  };
  const Case cases[] = {
      {Bitmap, 2000, 1000, 0, 30000, 15000, 0},
      {Bitmap, 0, -3, 0, 1440, 1440, 0},
      {Metafile, 96, 48, 0, 1440, 720, 0},
      // A large metafile without units per inch is taken to be in screen pixels.
      {Metafile, 1001, 10, 0, 15015, 150, 96},
      {Metafile, 1001, 10, 1440, 15015, 150, 1440},
  };
  for (const Case& c : cases) {
    TTestGraphic graphic(c.Kind, c.Width, c.Height, c.Inch);
    std::unique_ptr<TWPObject> object = MakePictureObject(graphic, 96);
    auto* picture = dynamic_cast<TTestPicture*>(object.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->HasPicture);
    EXPECT_EQ(picture->IsBitmap, c.Kind == Bitmap);
    EXPECT_EQ(object->WidthTW, c.WidthTW) << c.Width;
    EXPECT_EQ(object->HeightTW, c.HeightTW) << c.Height;
    EXPECT_EQ(graphic.Inch(), c.InchAfter) << c.Width;
  }
}

TEST(PictureObjectsTest, WithoutAPictureClassTheMessageIsRaised) {
  TNoPictureClassScope noPictures;
  TTestGraphic graphic(TWPGraphic::TKind::Bitmap, 10, 10);
  try {
    MakePictureObject(graphic, 96);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Graphic support was not linked. Please include unit WPEmOBJ to project.");
  }
}

}  // namespace
