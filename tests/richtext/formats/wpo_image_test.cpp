// The picture object: pictures checked against their headers, RTF picture groups and fields, the
// object stream, HTML IMG elements and the placeholder it paints without a picture.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <typeinfo>

#include "base/byte_writer.h"
#include "base/code_page.h"
#include "base/memory_stream.h"
#include "base/picture_format.h"
#include "base/platform_seam.h"
#include "richtext/formats/html_writer.h"
#include "richtext/formats/text_writer.h"
#include "richtext/formats/wpo_image.h"
#include "richtext/formats/wpo_shape.h"
#include "richtext/model/wp_defs.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/formats/html_fixture.h"
#include "tests/richtext/formats/rtf_writer_fixture.h"
#include "tests/richtext/formats/wpo_fixture.h"
#include "tests/support/picture_fixture.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/temp_folder.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

std::string Hex(const TBytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

std::string Chars(const TBytes& bytes) {
  return {bytes.begin(), bytes.end()};
}

TBytes Dib(std::int32_t width, std::int32_t height, std::uint16_t bitCount, std::size_t bitsBytes,
           std::uint32_t colorsUsed = 0, std::uint32_t compression = 0) {
  TDibFixture dib;
  dib.Width = width;
  dib.Height = height;
  dib.BitCount = bitCount;
  dib.Bits.assign(bitsBytes, 0x5A);
  dib.ColorsUsed = colorsUsed;
  dib.Compression = compression;
  if (compression == DibCompression::BitFields) dib.Palette = {0xF800, 0x07E0, 0x001F};  // the masks
  return PackedDibBytes(dib);
}

TBytes Png() {
  TByteWriter w;
  w.Chars("\x89PNG\r\n\x1a\n");
  w.U32(0x0D000000);
  w.Chars("IHDR");
  for (std::uint32_t side : {3u, 2u}) {
    w.U8(0);
    w.U8(0);
    w.U8(0);
    w.U8(static_cast<std::uint8_t>(side));
  }
  w.Zeros(9);
  return w.Data();
}

TBytes BytesOfFixture(const std::string& text) {
  return {text.begin(), text.end()};
}

// A placeable metafile of 1440 x 720 units at 1440 units per inch.
std::string PlaceableFixture() {
  const TBytes wmf = WindowsMetafileBytes();
  return PlaceableHeader(0, 0, 1440, 720, 1440) + Chars(wmf);
}

const TBytes kJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0};

class ImageObjects : public ::testing::Test {
 protected:
  void SetUp() override { RegisterEmbeddedObjectClasses(); }

  // The picture object of the first placement of an RTF text.
  static const TWPOImage* ReadPicture(const TRtfRead& read) {
    const TTextObj* record = read.Doc->FirstObject();
    return record == nullptr ? nullptr : dynamic_cast<const TWPOImage*>(record->Object);
  }
};

// What WriteRTF writes, through a writer's own hexadecimal output; `status` receives its Status.
std::string WritePictureRtf(TWPOImage& image, std::uint8_t* status = nullptr) {
  TWPTextWriter writer;
  TMemoryStream out;
  writer.Stream = &out;
  image.WriteRTF(writer);
  if (status != nullptr) *status = writer.Status;
  return std::string(out.View());
}

TEST_F(ImageObjects, PictureDataIsCheckedAgainstItsHeaders) {
  const TBytes dib = Dib(2, 2, 24, 16);
  const TBytes cutDib(dib.begin(), dib.end() - 1);
  const TBytes twentyColors = Dib(3, 1, 8, 4, 20);
  const TBytes bitfields = Dib(2, 1, 16, 4, 0, DibCompression::BitFields);
  const TBytes wmf = WindowsMetafileBytes();
  struct TCase {
    const char* Name;
    std::string Rtf;
    TWPOPictureKind Kind;  // None: the placeholder
    int WidthTW, HeightTW;
  };
  const TCase kCases[] = {
      {"dib", "\\dibitmap0\\picwgoal300\\pichgoal200 " + Hex(dib), TWPOPictureKind::Bitmap, 300, 200},
      {"dib without goal", "\\dibitmap0 " + Hex(dib), TWPOPictureKind::Bitmap, 30, 30},
      {"short dib data", "\\dibitmap0\\picwgoal300\\pichgoal200 " + Hex(cutDib), TWPOPictureKind::None, 300,
       200},
      {"biClrUsed 20", "\\dibitmap0 " + Hex(twentyColors), TWPOPictureKind::Bitmap, 45, 15},
      {"bitfields", "\\dibitmap0 " + Hex(bitfields), TWPOPictureKind::Bitmap, 30, 15},
      {"ddb", "\\wbitmap0\\picw9\\pich2\\wbmbitspixel1\\wbmplanes1\\wbmwidthbytes2 ffff0000",
       TWPOPictureKind::Bitmap, 135, 30},
      {"ddb short of height x widthbytes",
       "\\wbitmap0\\picw9\\pich2\\wbmbitspixel1\\wbmplanes1\\wbmwidthbytes2 ffff00", TWPOPictureKind::None, 0,
       0},
      {"huge picw", "\\wbitmap0\\picw99999999999\\pich2\\wbmbitspixel1\\wbmplanes1 ffff0000",
       TWPOPictureKind::None, 0, 0},
      {"huge bits per pixel", "\\wbitmap0\\picw2\\pich2\\wbmbitspixel2147483647\\wbmplanes1 ffff0000",
       TWPOPictureKind::None, 0, 0},
      {"huge widthbytes",
       "\\wbitmap0\\picw2\\pich2\\wbmbitspixel1\\wbmplanes1\\wbmwidthbytes2147483647 ffff0000",
       TWPOPictureKind::None, 0, 0},
      {"metafile", "\\wmetafile8\\picw2540\\pich1270 " + Hex(wmf), TWPOPictureKind::Metafile, 1440, 720},
      {"22-byte metafile", "\\wmetafile8\\picw2540\\pich1270 ", TWPOPictureKind::None, 0, 0},
      {"huge metafile frame", "\\wmetafile8\\picw99999\\pich1270 " + Hex(wmf), TWPOPictureKind::None, 0, 0},
      {"emf", "\\emfblip " + Hex(EnhancedMetafileBytes()), TWPOPictureKind::EnhancedMetafile, 1440, 1440},
      {"png", "\\pngblip\\picwgoal60\\pichgoal40 " + Hex(Png()), TWPOPictureKind::Png, 60, 40},
      {"jpeg", "\\jpegblip\\picw4\\pich2 " + Hex(kJpeg), TWPOPictureKind::Jpeg, 60, 30},
      {"png of other bytes", "\\pngblip " + Hex(kJpeg), TWPOPictureKind::None, 0, 0},
  };
  for (const TCase& c : kCases) {
    const TRtfRead read = ReadRtf("{\\rtf1 a{\\pict" + c.Rtf + "}b}");
    EXPECT_EQ(read.Text().substr(read.Text().size() - 6), "a{O1}b") << c.Name;
    const TWPOImage* image = ReadPicture(read);
    ASSERT_NE(image, nullptr) << c.Name;
    EXPECT_EQ(image->PictureData().Kind, c.Kind) << c.Name;
    EXPECT_EQ(image->WidthTW, c.WidthTW) << c.Name;
    EXPECT_EQ(image->HeightTW, c.HeightTW) << c.Name;
  }
}

TEST_F(ImageObjects, APackedBitmapKeepsItsColourTableAndBits) {
  // 20 colours: a table read as 256 entries would take the bits for colours and run past the data.
  const TBytes packed = Dib(3, 1, 8, 4, 20);
  const TWPOPicture picture = PictureFromPackedDib(packed);
  ASSERT_EQ(picture.Kind, TWPOPictureKind::Bitmap);
  EXPECT_EQ(picture.Bytes.substr(kBitmapFileHeaderSize), Chars(packed));
  EXPECT_EQ(PictureFromFile(TWPOPictureKind::Bitmap, BytesOfFixture(picture.Bytes)).Bytes, picture.Bytes);
}

TEST_F(ImageObjects, PictureGroupsCarryTheSizesOfTheirKind) {
  struct TCase {
    const char* Name;
    TWPOPicture Picture;
    int WidthTW, HeightTW;
    const char* Words;
  };
  const TCase kCases[] = {
      {"bitmap", PictureFromPackedDib(Dib(100, 50, 24, 300 * 50)), 1500, 750,
       "{\\pict\\dibitmap0\\wbmbitspixel24\\wbmplanes1\\wbmwidthbytes300\\picw100\\pich50\\picscalex1500"
       "\\picscaley1500\\picwgoal100\\pichgoal50\r\n"},
      {"metafile", PictureFromFile(TWPOPictureKind::Metafile, BytesOfFixture(PlaceableFixture())), 1440, 720,
       "{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720\r\n"},
      {"emf", PictureFromFile(TWPOPictureKind::EnhancedMetafile, EnhancedMetafileBytes()), 1440, 720,
       "{\\pict\\emfblip\\picw2540\\pich1270\\picwgoal1440\\pichgoal720\r\n"},
      {"png", PictureFromFile(TWPOPictureKind::Png, Png()), 45, 30,
       "{\\pict\\pngblip\\picw3\\pich2\\picwgoal45\\pichgoal30\r\n"},
      {"jpeg", PictureFromFile(TWPOPictureKind::Jpeg, kJpeg), 150, 75,
       "{\\pict\\jpegblip\\picw10\\pich5\\picwgoal150\\pichgoal75\r\n"},
  };
  for (const TCase& c : kCases) {
    ASSERT_FALSE(c.Picture.Empty()) << c.Name;
    TWPOImage image;
    image.SetPictureData(c.Picture);
    image.WidthTW = c.WidthTW;
    image.HeightTW = c.HeightTW;
    EXPECT_EQ(image.RTFPictureHead(), c.Words) << c.Name;
    const std::string rtf = WritePictureRtf(image);
    EXPECT_TRUE(rtf.starts_with(c.Words)) << c.Name;
    EXPECT_TRUE(rtf.ends_with("}")) << c.Name;
    // Read back: the same kind, data and size (a metafile's placeable header is made anew).
    const TRtfRead read = ReadRtf("{\\rtf1 " + rtf + "}");
    const TWPOImage* back = ReadPicture(read);
    ASSERT_NE(back, nullptr) << c.Name;
    EXPECT_EQ(back->PictureData().Kind, c.Picture.Kind) << c.Name;
    EXPECT_EQ(back->RTFPictureData(), image.RTFPictureData()) << c.Name;
    EXPECT_FALSE(back->RTFPictureData().empty()) << c.Name;
    EXPECT_EQ(back->WidthTW, c.WidthTW) << c.Name;
    EXPECT_EQ(back->HeightTW, c.HeightTW) << c.Name;
  }
}

// In the line or floating with its offsets and wrap kind, in the private form, its own or both.
TEST_F(ImageObjects, DocumentsKeepTheirPicturesThroughTheRtfWriterInEveryObjectForm) {
  const std::string wmf = "\\wmetafile8\\picw2540\\pich1270 " + Hex(WindowsMetafileBytes());
  const std::string dib = "\\dibitmap0\\picwgoal300\\pichgoal200 " + Hex(Dib(2, 2, 24, 16));
  const std::string png = "\\pngblip\\picwgoal60\\pichgoal40 " + Hex(Png());
  struct TPlace {
    const char* Words;
    std::uint8_t Anchor;
    int X, Y;
    std::uint8_t Wrap;
  };
  const TPlace kPlaces[] = {{"", kAnchorInText, 0, 0, 0},
                            {"\\ppar\\relx300\\rely-120\\picwrap2", kAnchorParagraph, 300, -120, 2},
                            {"\\ppag\\relx1440\\rely70\\picwrap3", kAnchorPage, 1440, 70, 3}};
  for (const TPlace& place : kPlaces) {
    for (const std::string& picture : {wmf, dib, png}) {
      for (const TWPObjectWriteRTFMode mode : {wobOnlyStandard, wobOnlyRTF, wobBoth}) {
        SCOPED_TRACE(std::string(place.Words) + picture + " mode " + std::to_string(mode));
        const TRtfRead first = ReadRtf("{\\rtf1 a{\\pict" + std::string(place.Words) + picture + "}b}");
        auto* image = const_cast<TWPOImage*>(ReadPicture(first));
        ASSERT_NE(image, nullptr);
        image->WriteRTFMode = mode;
        const TRtfRead second = ReadBack(*first.Doc);
        EXPECT_EQ(second.Text(), first.Text());
        const TWPOImage* back = ReadPicture(second);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->PictureData().Kind, image->PictureData().Kind);
        EXPECT_EQ(back->RTFPictureData(), image->RTFPictureData());
        const TTextObj& record = *second.Doc->FirstObject();
        EXPECT_EQ(std::tuple(record.WidthTW, record.HeightTW),
                  std::tuple(first.Doc->FirstObject()->WidthTW, first.Doc->FirstObject()->HeightTW));
        EXPECT_EQ(std::tuple(record.AnchorKind, record.XOffsetTW, record.YOffsetTW, record.WrapKind),
                  std::tuple(place.Anchor, place.X, place.Y, place.Wrap));
        EXPECT_EQ(record.Next, nullptr);
      }
    }
  }
}

// A picture group that cannot be decoded keeps its place, its words and its data through a save:
// the document written again gives the same group back.
TEST_F(ImageObjects, PicturesThatCannotBeDecodedKeepTheirDataThroughASave) {
  const TBytes dib = Dib(2, 2, 24, 16);
  const std::string kPictures[] = {
      "\\dibitmap0\\picwgoal300\\pichgoal200 " + Hex(TBytes(dib.begin(), dib.end() - 1)),
      "\\pngblip\\picwgoal600\\pichgoal300 " + Hex(kJpeg),
      "\\wbitmap0\\picw9\\pich2\\wbmbitspixel1\\wbmplanes1\\wbmwidthbytes2 ffff00",
      "\\wmetafile8\\picw99999\\pich1270 " + Hex(WindowsMetafileBytes()),
  };
  for (const std::string& picture : kPictures) {
    for (const char* place : {"", "\\ppar\\relx300\\rely-120\\picwrap2"}) {
      SCOPED_TRACE(place + picture);
      const TRtfRead first = ReadRtf("{\\rtf1 a{\\pict" + std::string(place) + picture + "}b}");
      const TWPOImage* image = ReadPicture(first);
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->PictureData().Kind, TWPOPictureKind::None);
      EXPECT_FALSE(image->RTFPictureData().empty());
      const TRtfRead second = ReadBack(*first.Doc);
      EXPECT_EQ(second.Text(), first.Text());
      const TWPOImage* back = ReadPicture(second);
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(back->RTFPictureHead(), image->RTFPictureHead());
      EXPECT_EQ(back->RTFPictureData(), image->RTFPictureData());
    }
  }
}

// An object in the private form the writer gives objects, hexadecimal object stream and all.
std::string PrivateForm(TWPObject& object) {
  TMemoryStream stream;
  object.SaveObject(stream);
  const std::string_view bytes = stream.View();
  return "{\\*\\wpobjdata{" + Hex(TBytes(bytes.begin(), bytes.end())) + "}}";
}

TEST_F(ImageObjects, ANamedObjectReadAgainIsTheDocumentsObjectAtOneMorePlace) {
  // The second object is read where the first is already in the document; each place keeps the
  // size and text it was written with.
  auto image = [](const char* name, int width, const char* extra) {
    auto made = std::make_unique<TWPOImage>();
    made->SetPictureData(PictureFromPackedDib(Dib(2, 2, 24, 16)));
    made->ObjName = name;
    made->WidthTW = width;
    made->HeightTW = width / 2;
    made->Extra = extra;
    return std::unique_ptr<TWPObject>(std::move(made));
  };
  auto shape = [](const char* name) {
    auto made = std::make_unique<TWPOShape>();
    made->ObjName = name;
    made->WidthTW = 900;
    made->HeightTW = 450;
    return std::unique_ptr<TWPObject>(std::move(made));
  };
  struct TCase {
    const char* Name;
    std::unique_ptr<TWPObject> First, Second;
    bool Shared;
  };
  TCase cases[] = {
      {"the same name", image("logo", 400, "one"), image("logo", 600, "two"), true},
      {"names differing in case", image("logo", 400, "one"), image("LOGO", 600, "two"), true},
      {"a shape of the picture's name", image("logo", 400, "one"), shape("logo"), false},
      {"no names", image("", 400, "one"), image("", 600, "two"), false},
  };
  for (TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TRtfRead read = ReadRtf("{\\rtf1 a" + PrivateForm(*c.First) + "b" + PrivateForm(*c.Second) + "c}");
    EXPECT_EQ(read.Text(), "a{O1}b{O2}c");
    const TTextObj* first = read.Doc->FindObject(1);
    const TTextObj* second = read.Doc->FindObject(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Object == second->Object, c.Shared);
    EXPECT_EQ(std::tuple(second->WidthTW, second->HeightTW),
              std::tuple(c.Second->WidthTW, c.Second->HeightTW));
    EXPECT_EQ(second->ExtraText, c.Second->Extra);
    EXPECT_EQ(typeid(*second->Object), c.Shared ? typeid(*first->Object) : typeid(*c.Second));
  }
}

TEST_F(ImageObjects, APictureShownAtTwoPlacesStaysOneObjectThroughTheRtfWriter) {
  const std::string dib = "\\dibitmap0\\picwgoal300\\pichgoal200 " + Hex(Dib(2, 2, 24, 16));
  TRtfRead first =
      ReadRtf("{\\rtf1 a{\\pict" + dib + "}b{\\pict\\ppar\\relx300\\rely-120\\picwrap2" + dib + "}c}");
  TTextObj* inLine = first.Doc->FindObject(1);
  TTextObj* floating = first.Doc->FindObject(2);
  ASSERT_NE(inLine, nullptr);
  ASSERT_NE(floating, nullptr);
  inLine->Object->ObjName = "logo";
  // The floating place shows the in-line picture too, at a size of its own.
  TWPObjectBase* copy = floating->Object;
  floating->Object = inLine->Object;
  ASSERT_TRUE(first.Doc->FreeObject(copy));
  floating->WidthTW = 600;
  floating->HeightTW = 400;

  const TRtfRead second = ReadBack(*first.Doc);
  // The writer puts floating objects first, so the places may come back under other numbers.
  const TTextObj* backInLine = nullptr;
  const TTextObj* backFloating = nullptr;
  for (const TTextObj* record = second.Doc->FirstObject(); record != nullptr; record = record->Next)
    (IsFloating(*record) ? backFloating : backInLine) = record;
  ASSERT_NE(backInLine, nullptr);
  ASSERT_NE(backFloating, nullptr);
  EXPECT_EQ(second.Text(), "a{O" + std::to_string(backInLine->Id) + "}bc");
  EXPECT_EQ(backInLine->Object, backFloating->Object);
  EXPECT_EQ(backInLine->Object->ObjName, "logo");
  EXPECT_EQ(std::tuple(backInLine->WidthTW, backInLine->HeightTW), std::tuple(300, 200));
  EXPECT_EQ(std::tuple(backFloating->AnchorKind, backFloating->XOffsetTW, backFloating->YOffsetTW,
                       backFloating->WrapKind, backFloating->WidthTW, backFloating->HeightTW),
            std::tuple(kAnchorParagraph, 300, -120, 2, 600, 400));
}

TEST_F(ImageObjects, PicturesWithoutSizeOrDataWriteNothing) {
  struct TCase {
    int WidthTW, HeightTW;
    bool Picture;
  };
  static const TCase kCases[] = {{0, 750, true}, {1500, 0, true}, {1500, 750, false}};
  for (const TCase& c : kCases) {
    TWPOImage image;
    if (c.Picture) image.SetPictureData(PictureFromPackedDib(Dib(2, 2, 24, 16)));
    image.WidthTW = c.WidthTW;
    image.HeightTW = c.HeightTW;
    EXPECT_EQ(WritePictureRtf(image), "");
  }
}

TEST_F(ImageObjects, LinkedPicturesAreFieldsWithTheWholeNameEscaped) {
  struct TCase {
    std::string Name;
    std::string Instruction;
  };
  const std::string longName = "C:\\" + std::string(150, 'a') + "{x}" + std::string(150, 'b') + ".bmp";
  std::string longInstruction =
      "C:\\\\\\\\" + std::string(150, 'a') + "\\{x\\}" + std::string(150, 'b') + ".bmp";
  const TCase kCases[] = {
      {"C:\\pics\\a.bmp", "C:\\\\\\\\pics\\\\\\\\a.bmp"},
      {"a b}.wmf", "a\\'20b\\}.wmf"},
      {longName, longInstruction},
  };
  for (const TCase& c : kCases) {
    TWPOImage image;
    image.FileName = c.Name;
    const std::string rtf = WritePictureRtf(image);
    EXPECT_EQ(rtf, "\r{\\field{\\*\\fldinst{INCLUDEPICTURE \"" + c.Instruction + "\" MERGEFORMAT}}}");
  }
  // A linked picture needs no size of its own.
  TWPOImage linked;
  linked.StreamName = "x.bmp";
  EXPECT_NE(WritePictureRtf(linked).find("INCLUDEPICTURE \"x.bmp\""), std::string::npos);
}

// A stream that takes nothing.
class TFullStream : public TStream {
 public:
  std::size_t Read(void*, std::size_t) override { return 0; }
  std::size_t Write(const void*, std::size_t) override { return 0; }
  std::int64_t Seek(std::int64_t, TSeekOrigin) override { return 0; }
};

TEST_F(ImageObjects, AFailedWriteIsTheWritersStatus) {
  TWPOImage image;
  image.SetPictureData(PictureFromPackedDib(Dib(2, 2, 24, 16)));
  image.WidthTW = 300;
  image.HeightTW = 300;
  TWPTextWriter writer;
  TFullStream full;
  writer.Stream = &full;
  image.WriteRTF(writer);
  EXPECT_EQ(writer.Status, kWriteFailed);
}

TEST_F(ImageObjects, ObjectStreamsKeepEveryKindOfPictureAndRefuseDamagedOnes) {
  for (const TWPOPicture& picture :
       {PictureFromPackedDib(Dib(2, 2, 24, 16)),
        PictureFromFile(TWPOPictureKind::Metafile, BytesOfFixture(PlaceableFixture())),
        PictureFromFile(TWPOPictureKind::EnhancedMetafile, EnhancedMetafileBytes()),
        PictureFromFile(TWPOPictureKind::Png, Png()), PictureFromFile(TWPOPictureKind::Jpeg, kJpeg)}) {
    TWPOImage image;
    image.SetPictureData(picture);
    image.Transparent = true;
    const auto copy = CloneAs<TWPOImage>(image);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDataKind(), PictureDataKind(picture.Kind));
    EXPECT_EQ(copy->PictureData().Bytes, picture.Bytes);
    EXPECT_TRUE(copy->Transparent);
  }
  EXPECT_EQ(PictureDataKind(TWPOPictureKind::EnhancedMetafile), "EMF");
  EXPECT_EQ(PictureDataKind(TWPOPictureKind::Bitmap), "BMP");
  // Bytes that are no picture of the stored kind leave the object without one.
  TWPOImage damaged;
  damaged.DataKind = "BMP";
  TMemoryStream stream;
  stream.WriteString("BM not really");
  stream.SetPosition(0);
  damaged.LoadFromStream(stream);
  EXPECT_TRUE(damaged.PictureData().Empty());
}

TEST_F(ImageObjects, TheColourATransparentPaintLeftOutIsKeptWithTheObject) {
  // The platform reports the colour only for transparent bitmaps; a paint that reports none, or
  // cannot draw at all, leaves the stored colour as it was.
  const TPlatformSeam<TWPOPicturePainterSeam>::TOverride painter(
      [](const TWPOPicture&, TCustomCanvas&, const TRect&, bool transparent) {
        return transparent ? TWPOPaintOutcome{true, clPurple} : TWPOPaintOutcome{false, std::nullopt};
      });
  TWPOImage image;
  image.SetPictureData(PictureFromPackedDib(Dib(2, 2, 24, 16)));
  TRecordingCanvas canvas;
  image.PaintOn(canvas, {0, 0, 50, 20});
  EXPECT_EQ(image.TransparentColor, clWhite);
  EXPECT_EQ(canvas.Placed.size(), 1u) << "a picture the platform cannot draw shows the placeholder";
  image.Transparent = true;
  image.PaintOn(canvas, {0, 0, 50, 20});
  EXPECT_EQ(image.TransparentColor, clPurple);
  const auto copy = CloneAs<TWPOImage>(image);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->TransparentColor, clPurple);
}

TEST_F(ImageObjects, ImageTagsGiveTheLinkAltTextAndSize) {
  struct TCase {
    std::map<std::string, std::string> Attributes;
    const char* FileName;
    int WidthTW, HeightTW;
  };
  const TCase kCases[] = {
      {{{"SRC", "a.bmp"}, {"WIDTH", "96"}, {"HEIGHT", "\"48\""}}, "a.bmp", 1440, 720},
      {{{"SRC", "b.wmf"}}, "b.wmf", 0, 0},
      {{{"WIDTH", "99999999999999999999"}}, "", 491520, 0},
  };
  for (const TCase& c : kCases) {
    TWPOImage image;
    image.WidthTW = 5;
    image.HeightTW = 5;
    TAttributeReader reader;
    reader.Attributes = c.Attributes;
    EXPECT_FALSE(image.ReadHTMLTag("img", reader));
    EXPECT_EQ(image.FileName, c.FileName);
    EXPECT_EQ(image.StreamName, c.FileName);
    EXPECT_EQ(image.WidthTW, c.WidthTW);
    EXPECT_EQ(image.HeightTW, c.HeightTW);
  }
  const THtmlRead read = ReadHtml("<img src=\"p.bmp\" alt=\"a picture\" width=10>");
  const TTextObj* record = read.Doc->FirstObject();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->ExtraText, "a picture");
  EXPECT_EQ(record->WidthTW, 150);
}

TEST_F(ImageObjects, PagesGetPictureFilesWhenTheDocumentAsksAndFailWhenTheyCannot) {
  const TTempFolder folder;
  TWPRTFTextIo doc;
  doc.HTMLCreateImages = wpciCreateImages;
  auto image = std::make_unique<TWPOImage>();
  image->Document = &doc;
  image->SetPictureData(PictureFromPackedDib(Dib(2, 2, 24, 16)));
  image->WidthTW = 1440;
  image->HeightTW = 720;
  TMemoryStream html;
  ASSERT_TRUE(image->WriteHTML(html, folder.Path() + "/"));
  EXPECT_EQ(std::string(html.View()), "<IMG SRC=\"PIC1.BMP\" WIDTH=\"96\" HEIGHT=\"48\">");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"PIC1.BMP"});
  // The name is chosen once.
  TMemoryStream again;
  ASSERT_TRUE(image->WriteHTML(again, folder.Path() + "/"));
  EXPECT_EQ(again.View(), html.View());
  // A folder that cannot take the file fails the write instead of leaving a hole in the page.
  TWPOImage lost;
  lost.Document = &doc;
  lost.SetPictureData(image->PictureData());
  TMemoryStream failed;
  EXPECT_FALSE(lost.WriteHTML(failed, folder.File("missing/")));
  // Without picture files and without a name nothing is written.
  doc.HTMLCreateImages = wpciDontCreateImages;
  TWPOImage unnamed;
  unnamed.Document = &doc;
  TMemoryStream none;
  EXPECT_TRUE(unnamed.WriteHTML(none, folder.Path() + "/"));
  EXPECT_EQ(none.View(), "");
}

// In the event mode the program names each picture's file, once, from the picture the object holds;
// the page names that file and we write none ourselves.
TEST_F(ImageObjects, TheProgramsEventNamesEachPicturesFileOnce) {
  const TTempFolder folder;
  const std::string pageFolder = folder.Path() + "/";
  TWPRTFTextIo doc;
  BuildDocument(doc, "a");
  doc.HTMLFilePath = pageFolder;
  doc.HTMLCreateImages = wpciCreateImageEvent;
  TComponent editor(nullptr);
  doc.EditorControl = &editor;
  const TWPOPicture bitmap = PictureFromPackedDib(Dib(2, 2, 24, 16));
  struct TCall {
    TObject* Sender;
    TWPObjectBase* Object;
    std::string Path;
    TWPOPicture Picture;
  };
  std::vector<TCall> calls;
  doc.OnHTMLCreateImageEvent = [&](TObject* sender, TWPObjectBase* object, const std::string& path,
                                   std::string& fileName, const TWPOPicture& picture) {
    calls.push_back({sender, object, path, picture});
    // The first picture gets a name in the page's folder, the second one a bare name; a third none.
    if (calls.size() == 1) fileName = path + "first.bmp";
    if (calls.size() == 2) fileName = "second.bmp";
  };
  auto place = [&doc](TWPOPicture picture) {
    auto* image = new TWPOImage;
    image->SetPictureData(std::move(picture));
    image->WidthTW = 1440;
    image->HeightTW = 720;
    image->Document = &doc;
    doc.AddObject(image)->AnchorKind = kAnchorParagraph;
    return image;
  };
  TWPOImage* first = place(bitmap);
  TWPOImage* second = place({});  // no picture: the program still decides
  place(bitmap);
  auto save = [&doc] {
    TWPHTMLWriter writer;
    TMemoryStream out;
    EXPECT_EQ(doc.WriteWithWriter(out, &writer), kWriteDone);
    return std::string(out.View());
  };
  const std::string page = save();
  ASSERT_EQ(calls.size(), 3U) << page;
  EXPECT_EQ(calls[0].Sender, &editor);
  EXPECT_EQ(calls[0].Object, first);
  EXPECT_EQ(calls[0].Path, pageFolder);
  EXPECT_EQ(calls[0].Picture.Bytes, bitmap.Bytes);
  EXPECT_EQ(calls[1].Object, second);
  EXPECT_TRUE(calls[1].Picture.Empty());
  EXPECT_NE(page.find("<IMG SRC=\"first.bmp\" WIDTH=\"96\" HEIGHT=\"48\""), std::string::npos) << page;
  EXPECT_NE(page.find("<IMG SRC=\"second.bmp\""), std::string::npos) << page;
  EXPECT_EQ(page.find("<IMG", page.find("second.bmp")), std::string::npos) << "the unnamed one is left out";
  EXPECT_TRUE(folder.Entries().empty());
  // The names are chosen once; a picture left unnamed is asked about again at the next save.
  EXPECT_EQ(save(), page);
  EXPECT_EQ(calls.size(), 4U);
  // Without a handler nothing is asked and nothing is written.
  doc.OnHTMLCreateImageEvent = nullptr;
  EXPECT_EQ(save(), page);
  EXPECT_EQ(calls.size(), 4U);
  EXPECT_TRUE(folder.Entries().empty());
}

// SRC and ALT are escaped as the page's text is, letters of another code page as numbers.
TEST_F(ImageObjects, ImageTagsEscapeTheirTextsAsThePageDoes) {
  const TCodePageScope cyrillic(TCodePage::cpCyrillic);
  TWPOImage image;
  image.FileName = "a&b \xC0.bmp";
  image.WidthTW = 1440;
  image.HeightTW = 720;
  TTextObj record;
  record.ExtraText = "\"\xC0\"";
  image.Record = &record;
  TMemoryStream html;
  ASSERT_TRUE(image.WriteHTML(html, "folder/"));
  EXPECT_EQ(std::string(html.View()),
            "<IMG SRC=\"a&amp;b &#1040;.bmp\" WIDTH=\"96\" HEIGHT=\"48\" ALT=\"&quot;&#1040;&quot;\">");
}

// A picture beside a paragraph is written to float to the side with the more room; the writer points
// the object at the placement it writes.
TEST_F(ImageObjects, APictureBesideAParagraphFloatsToTheSideWithMoreRoom) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "a");
  doc.Header.SetPageWidth(12000);
  doc.Header.SetLeftMargin(1000);
  doc.Header.SetRightMargin(1000);  // 10000 twips of text
  struct TCase {
    int X;
    const char* Align;
  };
  static const TCase kCases[] = {{0, "left"}, {4000, "left"}, {4001, "right"}, {8000, "right"}};
  for (const TCase& c : kCases) {
    auto* image = new TWPOImage;
    image->FileName = "p.bmp";
    image->WidthTW = 2000;
    image->HeightTW = 1440;
    image->Document = &doc;
    TTextObj* record = doc.AddObject(image);
    record->AnchorKind = kAnchorParagraph;
    record->XOffsetTW = c.X;
    image->Record = nullptr;
    const std::string html = WriteHtml(doc);
    EXPECT_NE(html.find(std::string("ALIGN=\"") + c.Align + "\""), std::string::npos) << c.X << html;
    EXPECT_EQ(image->Record, nullptr) << "the placement is the object's only while it writes";
    doc.ClearObjects();
  }
}

TEST_F(ImageObjects, WithoutAPictureThePlaceholderNamesTheObject) {
  struct TCase {
    const char* Extra;
    const char* Name;
    const char* Text;
  };
  static const TCase kCases[] = {{"", "", "<Graphic>"}, {"", "logo", "logo"}, {"alt", "logo", "alt"}};
  for (const TCase& c : kCases) {
    TWPOImage image;
    TTextObj record;
    record.ExtraText = c.Extra;
    image.Record = &record;
    image.ObjName = c.Name;
    TRecordingCanvas canvas;
    image.PaintOn(canvas, {0, 0, 50, 20});
    image.Record = nullptr;
    ASSERT_EQ(canvas.Placed.size(), 1u);
    EXPECT_EQ(canvas.Placed[0].Text, c.Text);
    EXPECT_EQ(canvas.Placed[0].X, 1);
  }
  // A picture the platform paints leaves no placeholder; without bitmaps to draw on, the paint box
  // hands its event the canvas at every paint.
  int painted = 0;
  const TPlatformSeam<TWPOPicturePainterSeam>::TOverride painter(
      [&painted](const TWPOPicture&, TCustomCanvas&, const TRect&, bool) {
        ++painted;
        return TWPOPaintOutcome{true, std::nullopt};
      });
  TWPOImage image;
  image.SetPictureData(PictureFromPackedDib(Dib(2, 2, 24, 16)));
  TRecordingCanvas canvas;
  image.PaintOn(canvas, {0, 0, 50, 20});
  EXPECT_EQ(painted, 1);
  EXPECT_TRUE(canvas.Placed.empty());
  TWPOPaintBox box;
  bool during = false;
  int calls = 0;
  box.OnPaint = [&during, &calls](TWPOPaintBox& b, TCustomCanvas&, const TRect& rect) {
    during = b.PaintingNow && rect.Width() == 50;
    ++calls;
  };
  box.PaintOn(canvas, {0, 0, 50, 20});
  EXPECT_TRUE(during);
  EXPECT_FALSE(box.PaintingNow);
  EXPECT_TRUE(box.Painted);
  box.PaintOn(canvas, {0, 0, 50, 20});
  EXPECT_EQ(calls, 2);
}

}  // namespace
