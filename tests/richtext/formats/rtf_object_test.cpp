// Pictures linked by file name and objects in their own object stream, read from RTF.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/class_registry.h"
#include "base/exception.h"
#include "base/memory_stream.h"
#include "base/object.h"
#include "richtext/model/wp_object_image.h"
#include "tests/richtext/formats/rtf_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture class that takes a file's bytes; a file holding "bad" is no picture it can read.
class TLinkedPicture : public TWPOImageObject {
 public:
  void LoadFromFile(const std::string& fileName) override {
    Loaded = ReadFileText(fileName);
    if (Loaded == "bad") throw Exception("no picture");
  }
  std::string Loaded;
};

// An object that is no picture, for the extension a memo would have.
class TLinkedNote : public TWPObject {
 public:
  void LoadFromFile(const std::string& fileName) override { Text = ReadFileText(fileName); }
};

// A registered class that is no in-text object.
class TNotAnObject : public TObject {};

// An object that keeps its text as its data and counts the calls after its stream was read.
class TStreamNote : public TWPObject {
 public:
  std::string GetDataKind() const override { return "TXT"; }
  void SaveToStream(TStream& stream) override { stream.WriteString(Text); }
  void LoadFromStream(TStream& stream) override { Text = stream.ReadToEnd(); }
  void AfterStreamLoad() override { ++AfterLoads; }
  int AfterLoads = 0;
};

class RtfObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    TClassRegistry& registry = TClassRegistry::Global();
    registry.RegisterOnce<TLinkedPicture>("TLinkedPicture");
    registry.RegisterOnce<TLinkedNote>("TLinkedNote");
    registry.RegisterOnce<TStreamNote>("TStreamNote");
    registry.RegisterOnce<TNotAnObject>("TNotAnObjec");
    RegisterObjectExtension("TLinkedPicture", ".LPIC");
    RegisterObjectExtension("TLinkedNote", ".TXT");
    std::ofstream(Folder.File("pic.lpic")) << "pixels";
    std::ofstream(Folder.File("bad.lpic")) << "bad";
    std::ofstream(Folder.File("note.txt")) << "words";
  }
  void TearDown() override {
    RegisterObjectExtension("", ".LPIC");
    RegisterObjectExtension("TWPOMemo", ".TXT");
  }

  TRtfRead Read(const std::string& rtf) {
    TRtfRead read;
    TWPRtfReader reader;
    reader.BasePath = Folder.Path();
    read.Result = ReadDocument(*read.Doc, reader, rtf);
    EXPECT_EQ(CheckModelInvariants(*read.Doc), "") << rtf;
    return read;
  }

  static std::string NoteStream(const std::string& text) {
    TStreamNote note;
    note.Text = text;
    note.WidthTW = 500;
    note.HeightTW = 300;
    note.Extra = std::string(70, 'x');
    TMemoryStream stream;
    note.SaveObject(stream);
    return HexDigits(stream.View());
  }

  TTempFolder Folder;
};

TEST_F(RtfObjects, LinkedFilesMakeOnlyPicturesFromTheDocumentsFolder) {
  const std::string absolute = Folder.File("pic.lpic");
  struct TCase {
    std::string Rtf;
    std::string Text;
  };
  const TCase cases[] = {
      // A relative name is found in the document's folder, an absolute one where it says.
      {"{\\rtf1 a{\\*\\picfile pic.lpic}b}", "a{O1}b"},
      {"{\\rtf1 a{\\*\\picfile \"" + absolute + "\"}b}", "a{O1}b"},
      {"{\\rtf1 a{\\field{\\*\\fldinst INCLUDEPICTURE \"pic.lpic\" \\\\* MERGEFORMAT}{\\fldrslt old}}b}",
       "a{O1}b"},
      {"{\\rtf1 a{\\field{\\*\\fldinst IMPORT pic.lpic}{\\fldrslt}}b}", "a{O1}b"},
      // Never anything but a picture, nothing from the network, nothing missing or unreadable; a
      // field whose file gives nothing keeps its result.
      {"{\\rtf1 a{\\*\\picfile note.txt}b}", "ab"},
      {"{\\rtf1 a{\\*\\picfile \\\\\\\\server\\\\share\\\\pic.lpic}b}", "ab"},
      {"{\\rtf1 a{\\*\\picfile /\\\\server\\\\share\\\\pic.lpic}b}", "ab"},
      {"{\\rtf1 a{\\*\\picfile \\\\\\\\?\\\\UNC\\\\server\\\\share\\\\pic.lpic}b}", "ab"},
      {"{\\rtf1 a{\\*\\picfile nul.lpic}b}", "ab"},
      {"{\\rtf1 a{\\field{\\*\\fldinst INCLUDEPICTURE \"http://host/pic.lpic\"}{\\fldrslt old}}b}", "aoldb"},
      {"{\\rtf1 a{\\*\\picfile missing.lpic}b}", "ab"},
      {"{\\rtf1 a{\\*\\picfile bad.lpic}b}", "ab"},
      // A quote left open ends with its line instead of taking the rest of the file.
      {"{\\rtf1 a{\\*\\picfile \"pic.lpic\r\n}b}", "a{O1}b"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Rtf);
    TRtfRead read = Read(c.Rtf);
    EXPECT_EQ(read.Text(), c.Text);
    if (read.Doc->FirstObject() == nullptr) continue;
    const auto* picture = dynamic_cast<const TLinkedPicture*>(read.Doc->FirstObject()->Object);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Loaded, "pixels");
  }
  // Without a folder of its own a document opens no relative name, whatever the current folder.
  EXPECT_EQ(ReadRtf("{\\rtf1 a{\\*\\picfile pic.lpic}b}").Text(), "ab");
  // Goal sizes give the linked picture's size.
  TRtfRead sized = Read("{\\rtf1 {\\*\\picfile\\picwgoal800\\pichgoal600 pic.lpic}}");
  ASSERT_NE(sized.Doc->FindObject(1), nullptr);
  EXPECT_EQ(sized.Doc->FindObject(1)->WidthTW, 800);
  EXPECT_EQ(sized.Doc->FindObject(1)->HeightTW, 600);
}

TEST_F(RtfObjects, ObjectStreamsMakeObjectsAndDropTheirSubstitute) {
  const std::string note = "{\\*\\wpobjdata{" + NoteStream("hello") + "}}";
  const std::string include = "{\\field{\\*\\fldinst INCLUDEPICTURE pic.lpic}{\\fldrslt}}";
  // The picture written for other programs right after the object goes; one after text stays.
  TRtfRead read = Read("{\\rtf1 a" + note + "\r\n" + include + "b" + include + "}");
  EXPECT_EQ(read.Text(), "a{O1}b{O2}");
  const TTextObj* record = read.Doc->FindObject(1);
  ASSERT_NE(record, nullptr);
  const auto* object = dynamic_cast<const TStreamNote*>(record->Object);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Text, "hello");
  EXPECT_EQ(object->AfterLoads, 1);
  EXPECT_TRUE(object->DataLoaded);
  EXPECT_EQ(record->WidthTW, 500);
  EXPECT_EQ(record->HeightTW, 300);
  EXPECT_EQ(record->ExtraText, std::string(60, 'x'));
  // Placed on the page, the object has a record and no character.
  TRtfRead anchored = Read("{\\rtf1 a{\\*\\wpobjdata\\ppag\\relx100\\rely200{" + NoteStream("p") + "}}b}");
  EXPECT_EQ(anchored.Text(), "ab");
  ASSERT_NE(anchored.Doc->FindObject(1), nullptr);
  EXPECT_EQ(anchored.Doc->FindObject(1)->AnchorKind, 2);
}

TEST_F(RtfObjects, ABadObjectStreamIsSkippedAndTheReadGoesOn) {
  // The class name follows the mark and the name's length; these names have as many letters.
  auto renamed = [](const std::string& name) {
    std::string stream = NoteStream("x");
    stream.replace(stream.find(HexDigits("TStreamNote")), name.size() * 2, HexDigits(name));
    return stream;
  };
  const std::string cases[] = {
      "0102", "", NoteStream("cut").substr(0, 30), renamed("TNoSuchClas"), renamed("TNotAnObjec"),
  };
  for (const std::string& data : cases) {
    SCOPED_TRACE(data);
    TRtfRead read = Read("{\\rtf1 a{\\*\\wpobjdata{" + data + "}}b" + "{\\*\\picfile pic.lpic}}");
    EXPECT_EQ(read.Result, kReadDone);
    EXPECT_EQ(read.Text(), "ab{O1}");
  }
}

}  // namespace
