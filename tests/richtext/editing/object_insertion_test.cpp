#include <memory>
#include <string>

#include "base/exception.h"
#include "richtext/editing/wp_object_env.h"
#include "tests/richtext/editing/editing_fixture.h"
#include "tests/richtext/editing/test_pictures.h"

namespace {

// A holder of something that is neither a bitmap nor a metafile.
struct TEmptyHolder : TWPGraphicHolder {
  TWPGraphic* HeldGraphic() override { return nullptr; }
};

class ObjectInsertionTest : public EditingTest {
 protected:
  ObjectInsertionTest() {
    RegisterTestPictures();
    doc.Header.SetPageWidth(9000);
    doc.Header.SetPageHeight(13000);
  }
  TWPObjectEnv env{doc, nullptr};
};

TEST_F(ObjectInsertionTest, ABitmapIsFittedToThePrintableAreaKeepingItsShape) {
  Format("a^b");
  TTestGraphic bitmap(TWPGraphic::TKind::Bitmap, 2000, 1000);
  const int id = env.InsertGraphic(bitmap);
  ASSERT_NE(id, 0);
  // The placeholder is typed as any character is: in a line record of its own.
  EXPECT_EQ(Dump(), "a|{O" + std::to_string(id) + "}|^b");
  const TTextObj* record = doc.FindObject(id);
  EXPECT_EQ(record->WidthTW, 9000);
  EXPECT_EQ(record->HeightTW, 4500);
  auto* picture = dynamic_cast<TTestPicture*>(record->Object);
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->HasPicture);
  EXPECT_EQ(picture->WidthTW, 9000);
  // The typing attribute is no object's any more.
  EXPECT_EQ(doc.CurrentAttr.Tag, 0);
  EXPECT_FALSE(doc.CurrentAttr.Style & afsIsObject);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(ObjectInsertionTest, TheNameOfAnExistingObjectPlacesItOnceMore) {
  Format("a^");
  TTestGraphic bitmap(TWPGraphic::TKind::Bitmap, 20, 10);
  const int first = env.InsertObjectEx(bitmap, "logo", 0, "");
  TTestGraphic other(TWPGraphic::TKind::Bitmap, 40, 10);
  const int second = env.InsertObjectEx(other, "LOGO", 7, "");
  ASSERT_NE(second, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(doc.FindObject(first)->Object, doc.FindObject(second)->Object);
  auto* picture = dynamic_cast<TTestPicture*>(doc.FindObject(second)->Object);
  EXPECT_EQ(picture->PictureWidth, 40);  // the picture taken from the second source
  EXPECT_EQ(picture->ObjTag, 7);
  // An engine object given under the name goes; the named one is placed a third time.
  const int third = env.InsertObjectEx(std::make_unique<TWPObject>(), "logo", 0, "");
  EXPECT_EQ(doc.FindObject(third)->Object, picture);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(ObjectInsertionTest, ObjectsOfTheEngineAreTakenOver) {
  Format("a^");
  auto object = std::make_unique<TWPObject>();
  object->SetWidthTW(600);
  object->SetHeightTW(300);
  object->Extra = std::string(80, 'x');
  TWPObject* given = object.get();
  const int id = env.InsertObjectEx(std::move(object), "", 0, "stream");
  ASSERT_NE(id, 0);
  EXPECT_EQ(doc.FindObject(id)->Object, given);
  EXPECT_EQ(given->StreamName, "stream");
  EXPECT_EQ(doc.FindObject(id)->ExtraText.size(), 60u);
}

TEST_F(ObjectInsertionTest, RefusedOrEmptySourcesInsertNothing) {
  Format("a^");
  TTestGraphic bitmap(TWPGraphic::TKind::Bitmap, 20, 10);
  env.ChangeCheck = [] { return false; };
  EXPECT_EQ(env.InsertGraphic(bitmap), 0);
  env.ChangeCheck = nullptr;
  TEmptyHolder empty;
  EXPECT_EQ(env.InsertGraphic(empty), 0);
  EXPECT_EQ(env.InsertObjectEx(std::unique_ptr<TWPObject>(), "", 0, ""), 0);
  int id = -1;
  EXPECT_EQ(doc.AddTextObject(id, nullptr, 10, 10), nullptr);
  EXPECT_EQ(Dump(), "a^");

  TPersistent foreign;
  try {
    env.InsertGraphic(foreign);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Cannot use other objects than of type TWPObject.");
  }
  EXPECT_EQ(Dump(), "a^");
}

// A box that may not grow judges the insertion once it is whole: a picture too tall for it is taken
// back without the half-placed object being freed under the insertion, and one that fits stays.
TEST_F(ObjectInsertionTest, AHeightLimitedBoxTakesBackAPictureTooTallForIt) {
  struct TCase {
    int PictureHeight;
    bool Stays;
  };
  for (const TCase c : {TCase{400, false}, TCase{5, true}}) {
    SCOPED_TRACE(c.PictureHeight);
    Format("a^");
    doc.EditBoxModes = wpemLimitTextHeight;
    doc.UpdateEditBoxMode();
    doc.SaveEditBoxState();
    TTestGraphic bitmap(TWPGraphic::TKind::Bitmap, 20, c.PictureHeight);
    const int id = env.InsertGraphic(bitmap);
    EXPECT_EQ(id != 0, c.Stays);
    EXPECT_EQ(Dump(), c.Stays ? "a{O" + std::to_string(id) + "}^" : "a^");
    EXPECT_EQ(doc.FirstObject() != nullptr, c.Stays);
    EXPECT_EQ(CheckModelInvariants(doc), "");
    doc.EditBoxModes = 0;
    doc.UpdateEditBoxMode();
  }
}

}  // namespace
