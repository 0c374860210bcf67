#include <memory>
#include <string>

#include "base/exception.h"
#include "richtext/editing/wp_object_env.h"
#include "richtext/model/text_fields.h"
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
  // Each placement under a name keeps the tag given with it, not the object's.
  EXPECT_EQ(doc.FindObject(first)->Tag, 0);
  EXPECT_EQ(doc.FindObject(second)->Tag, 7);
  EXPECT_EQ(doc.FindObject(third)->Tag, 0);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(ObjectInsertionTest, ObjectsOfTheEngineAreTakenOver) {
  Format("a^");
  auto object = std::make_unique<TWPObject>();
  object->SetWidthTW(600);
  object->SetHeightTW(300);
  object->Extra = std::string(80, 'x');
  object->ObjTag = 5;
  TWPObject* given = object.get();
  const int id = env.InsertObjectEx(std::move(object), "", 0, "stream");
  ASSERT_NE(id, 0);
  EXPECT_EQ(doc.FindObject(id)->Object, given);
  EXPECT_EQ(doc.FindObject(id)->Tag, 5);  // without a name the record takes the object's tag
  EXPECT_EQ(given->StreamName, "stream");
  EXPECT_EQ(doc.FindObject(id)->ExtraText.size(), 60u);
}

TEST_F(ObjectInsertionTest, AFieldTakesTheTypedSizeOrThePendingOneOnce) {
  struct TCase {
    TWPScreenResMode Mode;
    bool Pending;
    int PendingWidth, PendingHeight;
    int Width, Height;  // twips
  };
  // Typed 40 x 20 layout units: 600 x 300 twips at 96 pixels per inch, as they are in rm1440.
  const TCase cases[] = {
      {rmNormal, false, 0, 0, 600, 300},   {rm1440, false, 0, 0, 40, 20},
      {rmNormal, true, 900, 0, 900, 300},  {rmNormal, true, 0, 450, 600, 450},
      {rmNormal, true, 900, -1, 900, 450}, {rmNormal, true, -1, 600, 1200, 600},
      {rmNormal, true, -1, -1, 600, 300},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Mode << " " << c.PendingWidth << "x" << c.PendingHeight);
    doc.ScreenResMode = c.Mode;
    Format("a^");
    if (c.Pending) env.SetPendingFieldSize(c.PendingWidth, c.PendingHeight);
    const int typedWidth = c.Mode == rm1440 ? 40 : 600;
    const int typedHeight = c.Mode == rm1440 ? 20 : 300;
    for (int round = 0; round < 2; ++round) {
      doc.CurrentAttr.Width = 40;
      doc.CurrentAttr.Height = 20;
      auto field = std::make_unique<TWPObjectField>();
      TWPObjectField* placed = field.get();
      const int id = env.InsertObjectEx(std::move(field), "", 0, "");
      ASSERT_NE(id, 0);
      // The pending size is used up by the first field; the next takes the typed size again.
      const bool pendingUsed = round == 0 && c.Pending;
      EXPECT_EQ(placed->WidthTW, pendingUsed ? c.Width : typedWidth);
      EXPECT_EQ(placed->HeightTW, pendingUsed ? c.Height : typedHeight);
      EXPECT_EQ(doc.FindObject(id)->WidthTW, placed->WidthTW);
    }
  }
}

TEST_F(ObjectInsertionTest, OnlyFieldsTakeTheTypedOrPendingSize) {
  Format("a^");
  env.SetPendingFieldSize(900, 900);
  doc.CurrentAttr.Width = 40;
  doc.CurrentAttr.Height = 20;
  auto object = std::make_unique<TWPObject>();
  TWPObject* placed = object.get();
  ASSERT_NE(env.InsertObjectEx(std::move(object), "", 0, ""), 0);
  EXPECT_EQ(placed->WidthTW, 1440);
  EXPECT_EQ(placed->HeightTW, 720);
  // Still pending for the field that follows.
  auto field = std::make_unique<TWPObjectField>();
  TWPObjectField* placedField = field.get();
  ASSERT_NE(env.InsertObjectEx(std::move(field), "", 0, ""), 0);
  EXPECT_EQ(placedField->WidthTW, 900);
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
