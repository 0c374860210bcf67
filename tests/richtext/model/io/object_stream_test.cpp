#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/class_registry.h"
#include "base/exception.h"
#include "base/memory_stream.h"
#include "base/property_block.h"
#include "base/safe_save.h"
#include "richtext/model/object_factory.h"
#include "richtext/model/wp_object.h"
#include "richtext/model/wp_object_image.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/model/io/notation_io.h"
#include "tests/support/temp_folder.h"

namespace {

// A picture whose data is its bytes, with a size of its own.
class TTestImage : public TWPOImageObject {
 public:
  void LoadFromStream(TStream& stream) override { Bytes = stream.ReadToEnd(); }
  void SaveToStream(TStream& stream) override { stream.WriteString(Bytes); }
  std::string GetDataKind() const override { return "BMP"; }
  bool GetPictureSize(int& width, int& height) const override {
    width = 96;
    height = 48;
    return !Bytes.empty();
  }
  void DefineProperties(TPropertyTable& table) override {
    TWPOImageObject::DefineProperties(table);
    table.Integer(
        "Frame", [this] { return Frame; }, [this](std::int64_t v) { Frame = static_cast<int>(v); });
  }
  std::string Bytes;
  int Frame = 0;
};

class TLongNamedObject : public TWPObject {};

const std::string kLongName = "TObjectWithAVeryLongClassName" + std::string(90, 'x');

class ObjectStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterObjectClasses();
    RegisterNotationIo();
    TClassRegistry::Global().RegisterOnce<TTestImage>("TTestImage");
    TClassRegistry::Global().RegisterOnce<TLongNamedObject>(kLongName);
  }
  static std::string Bytes(TMemoryStream& stream) { return std::string(stream.View()); }
  static void Fill(TTestImage& image) {
    image.SetWidthTW(2000);
    image.SetHeightTW(1000);
    image.ObjName = "logo";
    image.ObjTag = 42;
    image.Extra = "extra";
    image.Frame = 3;
    image.Bytes = std::string("\0pixels\xFF", 8);
  }
};

TEST_F(ObjectStreamTest, TheStreamCarriesMarkNamePropertiesKindAndData) {
  TWPObject plain;
  TMemoryStream stream;
  plain.SaveObject(stream);
  const std::string bytes = Bytes(stream);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x11\x0E\x0A\x00", 4));
  EXPECT_EQ(bytes.substr(4, 10), std::string("TWPObject\0", 10));
  EXPECT_EQ(bytes.substr(14, 4), "TPF0");
  EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("???\0", 4));
  plain.StreamName = "outside";
  TMemoryStream linked;
  plain.SaveObject(linked);
  EXPECT_EQ(Bytes(linked).substr(Bytes(linked).size() - 4), std::string(4, '\0'));
  TLongNamedObject longNamed;
  TMemoryStream cut;
  longNamed.SaveObject(cut);
  EXPECT_EQ(Bytes(cut)[2], 99);
  EXPECT_EQ(Bytes(cut).substr(4, 99), kLongName.substr(0, 98) + '\0');
}

TEST_F(ObjectStreamTest, RoundTripsAndClonesKeepPropertiesAndData) {
  TTestImage image;
  Fill(image);
  TMemoryStream stream;
  image.SaveObject(stream);
  TTestImage loaded;
  loaded.LoadObject(&stream);
  std::unique_ptr<TWPObject> clone = image.Clone(nullptr);
  ASSERT_NE(clone, nullptr);
  for (TTestImage* copy : {&loaded, dynamic_cast<TTestImage*>(clone.get())}) {
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->WidthTW, 2000);
    EXPECT_EQ(copy->HeightTW, 1000);
    EXPECT_EQ(copy->ObjName, "logo");
    EXPECT_EQ(copy->ObjTag, 42);
    EXPECT_EQ(copy->Extra, "extra");
    EXPECT_EQ(copy->Frame, 3);
    EXPECT_EQ(copy->Bytes, image.Bytes);
    EXPECT_EQ(copy->DataKind, "BMP");
    EXPECT_TRUE(copy->DataLoaded);
  }
}

TEST_F(ObjectStreamTest, DamagedOrForeignStreamsLoadNoData) {
  TTestImage image;
  Fill(image);
  TMemoryStream good;
  image.SaveObject(good);
  const std::string bytes = Bytes(good);
  TWPObject other;
  TMemoryStream otherStream;
  other.SaveObject(otherStream);
  std::string wrongLength = bytes;
  wrongLength[2] = 100;
  std::string emptyName = bytes;
  emptyName[2] = 0;
  std::string badMark = bytes;
  badMark[0] = 0;
  std::string badBlock = bytes;
  badBlock[16] = 'X';  // the "TPF0" mark
  for (const std::string& damaged : {wrongLength, emptyName, badMark, badBlock, Bytes(otherStream)}) {
    TTestImage loaded;
    TMemoryStream stream{damaged};
    loaded.LoadObject(&stream);
    EXPECT_FALSE(loaded.DataLoaded);
    EXPECT_TRUE(loaded.Bytes.empty());
  }
  // Cut anywhere before the data kind: never loaded, never a crash.
  const std::size_t dataStart = bytes.size() - image.Bytes.size();
  for (std::size_t cut = 0; cut + 1 < dataStart; ++cut) {
    TTestImage loaded;
    TMemoryStream stream{std::string_view(bytes).substr(0, cut)};
    loaded.LoadObject(&stream);
    EXPECT_FALSE(loaded.DataLoaded) << cut;
  }
}

TEST_F(ObjectStreamTest, PropertyBlocksSkipUnknownEntriesAndRefuseAbsurdLengths) {
  TMemoryStream block;
  TPropertyTable writer;
  writer.String(
      "Unknown", [] { return std::string("skip me"); }, nullptr);
  writer.Integer(
      "ObjTag", [] { return 7; }, nullptr);
  writer.String(
      "ObjTag", [] { return std::string("wrong type"); }, nullptr);
  writer.Boolean(
      "Flag", [] { return true; }, nullptr);
  WritePropertyBlock(block, writer);
  int tag = 0;
  TPropertyTable reader;
  reader.Integer("objtag", nullptr, [&tag](std::int64_t v) { tag = static_cast<int>(v); });
  block.SetPosition(0);
  EXPECT_TRUE(ReadPropertyBlock(block, reader));
  EXPECT_EQ(tag, 7);
  const std::string absurd = std::string("TPF0\x04Name\x02", 10) + std::string("\xFF\xFF\xFF\x7F", 4) + "abc";
  TMemoryStream damaged{absurd};
  EXPECT_FALSE(ReadPropertyBlock(damaged, reader));
  TMemoryStream badType{std::string("TPF0\x01X\x09", 7)};
  EXPECT_FALSE(ReadPropertyBlock(badType, reader));
}

TEST_F(ObjectStreamTest, LinkedDataIsAskedForOnceWithTheLoadState) {
  TTestImage image;
  Fill(image);
  image.StreamName = "logo.bmp";
  TMemoryStream stream;
  image.SaveObject(stream);
  TTestImage loaded;
  std::vector<int> states;
  loaded.OnTextObjectLoadStream = [&](TObject*, const std::string& name, int state, bool& done) {
    EXPECT_EQ(name, "logo.bmp");
    states.push_back(state);
    done = true;
  };
  loaded.LoadObject(&stream);
  EXPECT_TRUE(loaded.Bytes.empty());
  EXPECT_TRUE(loaded.DataLoaded);
  loaded.AfterPlace();  // already loaded: not asked again
  EXPECT_EQ(states, std::vector<int>{kLoadStreamOnLoad});
}

TEST_F(ObjectStreamTest, TheRecordsTextTravelsAsExtra) {
  TWPRTFTextIo doc;
  TTextObj* record = doc.AddObject(new TWPObject);
  auto* object = static_cast<TWPObject*>(record->Object);
  object->Record = record;
  record->ExtraText = "from the record";
  TMemoryStream stream;
  object->SaveObject(stream);
  EXPECT_EQ(object->Extra, "from the record");
  TTextObj* other = doc.AddObject(new TWPObject);
  auto* copy = static_cast<TWPObject*>(other->Object);
  copy->Record = other;
  copy->LoadObject(&stream);
  EXPECT_EQ(other->ExtraText, "from the record");
}

TEST_F(ObjectStreamTest, ObjectsFromStreamsAreMadeOnlyFromObjectClasses) {
  TTestImage image;
  Fill(image);
  TMemoryStream stream;
  image.SaveObject(stream);
  TWPRTFTextIo doc;
  TStreamObjectFacts facts;
  stream.SetPosition(0);
  std::unique_ptr<TWPObject> made = CreateObjectFromStream(&doc, stream, facts);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Document, &doc);
  EXPECT_EQ(facts.WidthTW, 2000);
  EXPECT_EQ(facts.HeightTW, 1000);
  EXPECT_EQ(facts.ObjName, "logo");
  EXPECT_EQ(facts.ObjTag, 42);
  made->Document = nullptr;
  for (const char* name : {"TWPRTFReader", "TNoSuchClass"}) {
    std::string bytes = std::string("\x11\x0E", 2) + static_cast<char>(std::string(name).size() + 1) + '\0' +
                        name + '\0' + "TPF0" + '\0' + std::string(4, '\0');
    TMemoryStream foreign{bytes};
    EXPECT_EQ(CreateObjectFromStream(&doc, foreign, facts), nullptr) << name;
  }
  EXPECT_THROW(CreateObjectByClassName("TWPRTFReader"), EClassNotFound);
  EXPECT_THROW(CreateObjectByClassName("TNoSuchClass"), EClassNotFound);
}

TEST_F(ObjectStreamTest, ExtensionsMapToTheNewestClass) {
  RegisterObjectExtension("TWPObject", ".XYZ");
  EXPECT_EQ(FindObjectClassForExtension("xyz"), "TWPObject");
  EXPECT_EQ(FindObjectClassForExtension(".Xyz"), "TWPObject");
  RegisterObjectExtension("TTestImage", "xyz");
  EXPECT_EQ(FindObjectClassForExtension(".XYZ"), "TTestImage");
  EXPECT_EQ(FindObjectClassForExtension(".none"), "");
  std::unique_ptr<TWPObject> made = CreateObjectForExtension("XYZ");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->WidthTW, made->GetDefaultWidthTW());
}

TEST_F(ObjectStreamTest, FilesBecomeObjectsOnlyOfTheKindAskedFor) {
  RegisterObjectExtension("TTestImage", ".PIX");
  RegisterObjectExtension("TWPObject", ".OBJ");
  TTempFolder folder;
  const std::string missing = folder.File("missing.pix");
  std::unique_ptr<TWPObject> linked = CreateObjectFromFile(missing, true, TObjectFileKind::Picture);
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(linked->StreamName, missing);
  EXPECT_EQ(linked->WidthTW, TWPObjectBase().GetDefaultWidthTW());
  SafeSaveFile(folder.File("real.pix"), "abc");
  std::unique_ptr<TWPObject> loaded = CreateObjectFromFile(folder.File("real.pix"), false);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(static_cast<TTestImage*>(loaded.get())->Bytes, "abc");
  EXPECT_EQ(loaded->WidthTW, 1440);  // 96 pixels at 96 per inch
  EXPECT_EQ(loaded->DataKind, "pix");
  EXPECT_EQ(CreateObjectFromFile(folder.File("a.obj"), true, TObjectFileKind::Picture), nullptr);
  EXPECT_NE(CreateObjectFromFile(folder.File("a.obj"), true), nullptr);
  for (const char* network :
       {"\\\\server\\share\\a.pix", "//server/a.pix", "http://host/a.pix", "file://a.pix"})
    EXPECT_EQ(CreateObjectFromFile(network, true), nullptr) << network;
  EXPECT_EQ(CreateObjectFromFile(folder.File("a.unknown"), true), nullptr);
}

TEST(ObjectPathsTest, RelativeNamesQuotedTextAndLeadingNumbers) {
  struct TRelative {
    const char* Base;
    const char* File;
    const char* Expected;
  } relatives[] = {
      {"", "C:\\doc\\a.bmp", "C:\\doc\\a.bmp"},
      {"C:\\Doc", "c:\\DOC\\pics\\a.bmp", "\\pics\\a.bmp"},
      {"C:\\doc\\", "C:\\doc\\a.bmp", "a.bmp"},
      {"C:\\doc", "C:\\documents\\a.bmp", "a.bmp"},  // the base must end at a separator
      {"C:\\doc", "D:\\doc\\a.bmp", "a.bmp"},
  };
  for (const TRelative& c : relatives) EXPECT_EQ(MakeRelativeFileName(c.Base, c.File), c.Expected) << c.File;
  EXPECT_EQ(ExtractQuotedText("\"  left\" rest"), "left");
  EXPECT_EQ(ExtractQuotedText("plain"), "plain");
  struct TNumber {
    const char* Value;
    int Expected;
  } numbers[] = {{"\"12px\"", 12}, {"x12", 0}, {"99999999999", 0}, {"", 0}, {"-5", 0}, {"7", 7}};
  for (const TNumber& c : numbers) EXPECT_EQ(ParseLeadingNumber(c.Value), c.Expected) << c.Value;
}

}  // namespace
