#include <gtest/gtest.h>

#include <string>

#include "base/class_registry.h"
#include "richtext/formats/rtf_picture_object.h"
#include "tests/richtext/formats/rtf_fixture.h"

namespace {

using namespace std::string_literals;

// Stands in for the image object: keeps what the reader hands it, and refuses empty data.
class TTestPicture : public TWPObjectBase, public TWPRtfPictureObject {
 public:
  bool ReadRTFPicture(const TRtfPictureState& picture) override {
    Kind = picture.Kind;
    Bytes = std::string(picture.Data.View());
    return !Bytes.empty();
  }
  TRtfPictureState::TKind Kind = TRtfPictureState::pkDib;
  std::string Bytes;
};

class RtfPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    TClassRegistry::Global().RegisterOnce<TTestPicture>("TTestPicture");
    RegisterObjectExtension("TTestPicture", ".BMP");
    RegisterObjectExtension("TTestPicture", "wmf");
  }
  void TearDown() override {
    RegisterObjectExtension("", ".BMP");
    RegisterObjectExtension("", ".WMF");
  }
};

TEST_F(RtfPictures, PictureDataBecomesAnObjectInTheText) {
  TRtfRead read = ReadRtf(
      "{\\rtf1 a{\\pict\\dibitmap0\\picw10\\pich20\\picwgoal300\\pichgoal400\\picscalex50 0a0B\r\n f\x00"
      "f zz}b}"s);
  EXPECT_EQ(read.Text(), "a{O1}b");
  const TTextObj* record = read.Doc->FindObject(1);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->WidthTW, 150);
  EXPECT_EQ(record->HeightTW, 400);
  auto* picture = dynamic_cast<TTestPicture*>(record->Object);
  ASSERT_NE(picture, nullptr);
  // Line ends, NULs and bytes that are no digits are passed over inside the data.
  EXPECT_EQ(picture->Bytes, std::string("\x0a\x0b\xff", 3));
}

TEST_F(RtfPictures, MetafilesAnchorsAndRefusals) {
  TRtfRead metafile = ReadRtf("{\\rtf1 {\\pict\\wmetafile8 01}}");
  const TTextObj* record = metafile.Doc->FindObject(1);
  ASSERT_NE(record, nullptr);
  const auto* picture = dynamic_cast<const TTestPicture*>(record->Object);
  EXPECT_EQ(picture->Kind, TRtfPictureState::pkMetafile);
  EXPECT_EQ(picture->Bytes, std::string(22, '\0') + "\x01");
  // A picture anchored to the page is a record without a character in the text.
  TRtfRead anchored = ReadRtf("{\\rtf1 a{\\pict\\ppag\\relx100 01}b}");
  EXPECT_EQ(anchored.Text(), "ab");
  ASSERT_NE(anchored.Doc->FindObject(1), nullptr);
  EXPECT_EQ(anchored.Doc->FindObject(1)->AnchorKind, 2);
  // Data the object refuses, and a kind no class is registered for, leave nothing behind.
  TRtfRead refused = ReadRtf("{\\rtf1 a{\\pict\\dibitmap0 }b}");
  EXPECT_EQ(refused.Text(), "ab");
  EXPECT_EQ(refused.Doc->FirstObject(), nullptr);
  RegisterObjectExtension("TNoSuchClass", ".BMP");
  TRtfRead unregistered = ReadRtf("{\\rtf1 a{\\pict 0101}b}");
  EXPECT_EQ(unregistered.Text(), "ab");
  EXPECT_EQ(unregistered.Doc->FirstObject(), nullptr);
}

// The reader keeps no more of a picture's data than it may hold: a larger picture is dropped, with
// its background kind, and the read says it is partial; the text after it is read.
TEST_F(RtfPictures, APictureLargerThanTheReaderHoldsIsDroppedAndTheReadIsPartial) {
  struct TCase {
    const char* Rtf;
    const char* Text;
    std::uint8_t Result;
    std::size_t Background;
  };
  static const TCase kCases[] = {
      {"{\\rtf1 a{\\pict\\dibitmap0 0102030405060708090a0b0c0d0e0f10}b}", "a{O1}b", kReadDone, 0},
      {"{\\rtf1 a{\\pict\\dibitmap0 0102030405060708090a0b0c0d0e0f1011}b}", "ab", kReadPartly, 0},
      {"{\\rtf1 a{\\pict\\wmetafile8 01}b}", "ab", kReadPartly, 0},  // with its header's room
      {"{\\rtf1 {\\*\\wpbackbmp{424d0102030405060708090a0b0c0d0e}}a}", "a", kReadDone, 16},
      {"{\\rtf1 {\\*\\wpbackbmp{424d0102030405060708090a0b0c0d0e0f}}a}", "a", kReadPartly, 0},
  };

  for (const TCase& c : kCases) {
    TWPRTFText doc;
    TWPRtfReader reader;
    reader.MaxPictureBytes = 16;
    EXPECT_EQ(ReadDocument(doc, reader, c.Rtf), c.Result) << c.Rtf;
    EXPECT_EQ(DumpChain(doc.FirstPar), c.Text) << c.Rtf;
    EXPECT_EQ(doc.PageBackground.Bitmap.size(), c.Background) << c.Rtf;
  }
}

}  // namespace
