// In-text objects and tag fields through HTML, with small object classes of the test's own, and the
// pictures a page links to: in-text pictures and the page's background.
#include <gtest/gtest.h>

#include <fstream>

#include "base/class_registry.h"
#include "richtext/formats/html_image_loader.h"
#include "richtext/formats/html_object.h"
#include "richtext/formats/rtf_picture_object.h"
#include "tests/richtext/formats/html_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

// A memo that keeps the text up to its closing tag and writes itself back.
class TTestMemo : public TWPObjectBase, public TWPHTMLObject {
 public:
  bool ReadHTMLTag(std::string_view tagName, TWPCustomTextReader& reader) override {
    Tag = tagName;
    const char* name = reader.GetAttribute("NAME");
    ObjName = name != nullptr ? name : "";
    WidthTW = 2000;
    HeightTW = 500;
    return true;
  }
  void AddContentChar(char c, TWPCustomTextReader&) override { Content += c; }
  bool IsInsideTag(std::string_view tag, TWPCustomTextReader&) override { return tag != "</textarea>"; }
  bool WriteHTML(TStream& stream, const std::string&) override {
    const std::string html = "<textarea NAME=\"" + ObjName + "\">" + Content + "</textarea>";
    return stream.Write(html.data(), html.size()) == html.size();
  }

  std::string Tag;
  std::string Content;
};

class TTestCheckBox : public TTestMemo {
 public:
  bool ReadHTMLTag(std::string_view tagName, TWPCustomTextReader& reader) override {
    TTestMemo::ReadHTMLTag(tagName, reader);
    return false;
  }
};

class TTestPicture : public TWPObjectBase, public TWPRtfPictureObject {
 public:
  bool ReadRTFPicture(const TRtfPictureState&) override { return true; }
};

class TTestTagField : public TWPObjectBase, public TWPHTMLTagField {
 public:
  void SetCode(const std::string& code) override { Code = code; }
  void SetTag(const std::string& tag) override { Tag = tag; }
  void RemoveCorners(bool left, bool right) override {
    NoLeft = left;
    NoRight = right;
  }
  std::string Code, Tag;
  bool NoLeft = false, NoRight = false;
};

const bool kRegistered = [] {
  TClassRegistry& registry = TClassRegistry::Global();
  registry.RegisterOnce<TTestMemo>("TWPOMemo");
  registry.RegisterOnce<TTestCheckBox>("TWPOCheckBox");
  registry.RegisterOnce<TTestPicture>("TWPOImage");
  registry.RegisterOnce<TTestTagField>("TWPTagField");
  RegisterObjectExtension("TWPOMemo", ".TXT");
  RegisterObjectExtension("picture=TWPOImage", ".PNG");
  return true;
}();

template <class T>
T* ObjectOfChar(const TWPRTFText& doc, const TParagraph* par, int index) {
  const TAttr& attr = par->FirstLine->Attrs[index];
  if (!(attr.Style & afsIsObject)) return nullptr;
  const TTextObj* record = doc.FindObject(attr.Tag);
  return record == nullptr ? nullptr : dynamic_cast<T*>(record->Object);
}

TEST(HtmlObjects, FormFieldsAreMadeByClassNameAndCollectTheirText) {
  ASSERT_TRUE(kRegistered);
  const THtmlRead read =
      ReadHtml("a<textarea name=m>memo <b>text</b></textarea>b<input type=CheckBox name=c>c");
  EXPECT_EQ(Texts(*read.Doc), "a# b# c");
  const auto* memo = ObjectOfChar<TTestMemo>(*read.Doc, read.Doc->FirstPar, 1);
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->ObjName, "m");
  EXPECT_EQ(memo->Content, "memo text");
  EXPECT_EQ(memo->Record->WidthTW, 2000);
  const auto* box = ObjectOfChar<TTestCheckBox>(*read.Doc, read.Doc->FirstPar, 4);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Tag, "input");
  // The memo writes itself back.
  EXPECT_NE(WriteHtml(*read.Doc).find("a<textarea NAME=\"m\">memo text</textarea> b"), std::string::npos);
}

TEST(HtmlObjects, PicturesOnlyAndUnknownClassesLeaveNoObject) {
  struct TCase {
    const char* Html;
    const char* Texts;
    bool Picture;
  };
  static const TCase kCases[] = {
      {"<img src=a.gif>x", "# x", true},
      {"<img src=\"b.png\">x", "# x", true},
      // A text file named as a picture makes no memo.
      {"<img src=notes.txt>x", "x", false},
      {"<select><option>o</select>x", "ox", false},
  };
  // The combo box stands for a class no one registered, whatever tests before registered it.
  TClassRegistry::Global().Unregister("TWPOComboBox");
  for (const TCase& c : kCases) {
    const THtmlRead read = ReadHtml(c.Html);
    EXPECT_EQ(Texts(*read.Doc), c.Texts) << c.Html;
    EXPECT_EQ(ObjectOfChar<TTestPicture>(*read.Doc, read.Doc->FirstPar, 0) != nullptr, c.Picture) << c.Html;
  }
}

TEST(HtmlObjects, AlignedObjectsAreAnchoredToTheirParagraph) {
  const THtmlRead read = ReadHtml("<p>one</p><p>two<img src=a.gif align=right></p>");
  EXPECT_EQ(Texts(*read.Doc), "one/two");
  const TTextObj* record = read.Doc->FirstObject();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->AnchorKind, kAnchorParagraph);
  EXPECT_EQ(record->AnchorPar, 1);
}

TEST(HtmlObjects, TagFieldsKeepWhatTheReaderDoesNotKnow) {
  THtmlReadOptions options;
  options.Comments = shcField;
  const THtmlRead read = ReadHtml("a<abbr class=x>b</abbr>&bogus;<!-- note -->c", options);
  EXPECT_EQ(Texts(*read.Doc), "a#b###c");
  struct TField {
    int At;
    const char* Code;
    const char* Tag;
    bool NoLeft, NoRight;
  };
  static const TField kFields[] = {{1, "<abbr class=x>", "abbr", true, false},
                                   {3, "</abbr>", "abbr", false, true},
                                   {4, "&bogus;", "&bogus;", false, false},
                                   {5, "<!-- note -->", "!--", false, false}};
  for (const TField& f : kFields) {
    const auto* field = ObjectOfChar<TTestTagField>(*read.Doc, read.Doc->FirstPar, f.At);
    ASSERT_NE(field, nullptr) << f.Code;
    EXPECT_EQ(field->Code, f.Code);
    EXPECT_EQ(field->Tag, f.Tag);
    EXPECT_EQ(field->NoLeft, f.NoLeft) << f.Code;
    EXPECT_EQ(field->NoRight, f.NoRight) << f.Code;
  }
  // In the other modes tags and comments are dropped, and an unknown entity stays text.
  EXPECT_EQ(Texts(*ReadHtml("a<span class=x>b</span>&bogus;<!-- note -->c").Doc), "ab&bogus;c");
}

class TTestBitmap : public TWPLoadedBitmap {
 public:
  explicit TTestBitmap(std::string path) : Path(std::move(path)) {}
  int Width() const override { return 1; }
  int Height() const override { return 1; }
  std::string Path;
};

TEST(HtmlPictures, LinkedFilesResolveInThePagesFolderOnly) {
  const TTempFolder folder;
  std::ofstream(folder.File("back.bmp")) << "BM";
  TPlatformSeam<THtmlBitmapLoaderSeam>::TOverride loader(
      [](const std::string& path) { return std::make_unique<TTestBitmap>(path); });
  TWPHTMLReader reader;
  reader.BasePath = folder.Path();
  struct TCase {
    const char* Name;
    std::string Loaded;  // the path loaded, empty for none
  };
  const TCase kCases[] = {
      {"back.bmp", folder.File("back.bmp")}, {"missing.bmp", ""},
      {"\\\\server\\share\\back.bmp", ""},   {"//server/share/back.bmp", ""},
      {"http://example.org/back.bmp", ""},   {"file:back.bmp", ""},
  };
  for (const TCase& c : kCases) {
    const std::unique_ptr<TWPLoadedBitmap> bitmap = reader.LoadImage(c.Name);
    EXPECT_EQ(bitmap == nullptr ? std::string() : static_cast<TTestBitmap&>(*bitmap).Path, c.Loaded)
        << c.Name;
  }
  EXPECT_NE(reader.LoadImage(folder.File("back.bmp")), nullptr) << "an absolute name";
  // Without the page's folder a relative name is not looked for in the current one.
  reader.BasePath.clear();
  EXPECT_EQ(reader.LoadImage("back.bmp"), nullptr);
  // The request event answers first.
  reader.OnHTMLBitmapRequest = [](const std::string& name, std::unique_ptr<TWPLoadedBitmap>& bitmap) {
    bitmap = std::make_unique<TTestBitmap>("event:" + name);
  };
  EXPECT_EQ(static_cast<TTestBitmap&>(*reader.LoadImage("http://x/y.bmp")).Path, "event:http://x/y.bmp");
}

TEST(HtmlBackground, TheBodysColourAndPictureStayWithTheDocument) {
  struct TCase {
    const char* Page;
    const char* File;
    TColor Color;
  };
  static const TCase kCases[] = {
      {"<body background=\"back.gif\">a</body>", "back.gif", clNone},
      {"<body bgcolor=red>a</body>", "", clRed},
      {"<body BGCOLOR=\"#0080fF\" BACKGROUND=x.bmp>a", "x.bmp", RGBColor(0, 0x80, 0xFF)},
      // A colour the reader does not know leaves the window's own.
      {"<body bgcolor=transparent>a", "", clNone},
      // A name whose entities decode to a quote, "<" or ">" is escaped again when written, so the
      // page read back ends the tag where it ended.
      {"<body background=\"a&lt;&gt;&quot;b\">a</body>", "a<>\"b", clNone},
  };
  for (const TCase& c : kCases) {
    const THtmlRead read = ReadHtml(c.Page);
    EXPECT_EQ(read.Text(), "<sa=50>a") << c.Page;
    EXPECT_EQ(read.Doc->PageBackground.FileName, c.File) << c.Page;
    EXPECT_EQ(read.Doc->PageBackground.Color, c.Color) << c.Page;
    const std::string html = WriteHtml(*read.Doc);
    const THtmlRead again = ReadHtml(html);
    EXPECT_EQ(Texts(*again.Doc), "a") << html;
    EXPECT_EQ(again.Doc->PageBackground.FileName, c.File) << html;
    EXPECT_EQ(again.Doc->PageBackground.Color, c.Color) << html;
  }
  EXPECT_NE(WriteHtml(*ReadHtml("<body bgcolor=red background=b.bmp>a").Doc)
                .find("<BODY background=\"b.bmp\" BGCOLOR=\"#FF0000\">\r\n<p>a</p>"),
            std::string::npos);
}

TEST(HtmlBackground, ThePictureLoadsThroughThePagesFolder) {
  const TTempFolder folder;
  const std::string bitmap = std::string("BM") + std::string(60, '\x01');
  std::ofstream(folder.File("back.bmp"), std::ios::binary) << bitmap;
  std::ofstream(folder.File("text.bmp"), std::ios::binary) << "not a bitmap at all, only text";
  bool loads = true;
  TPlatformSeam<THtmlBitmapLoaderSeam>::TOverride loader(
      [&loads](const std::string& path) { return loads ? std::make_unique<TTestBitmap>(path) : nullptr; });
  THtmlReadOptions options;
  options.BasePath = folder.Path();
  struct TCase {
    const char* Page;
    bool Loads;
    std::string Bitmap;
  };
  const TCase kCases[] = {
      {"<body background=back.bmp>a", true, bitmap},
      // A picture the platform cannot load, or a file that is no bitmap, leaves only the name.
      {"<body background=back.bmp>a", false, ""},
      {"<body background=text.bmp>a", true, ""},
      {"<body background=missing.bmp>a", true, ""},
  };
  for (const TCase& c : kCases) {
    loads = c.Loads;
    const THtmlRead read = ReadHtml(c.Page, options);
    EXPECT_EQ(read.Doc->PageBackground.Bitmap, c.Bitmap) << c.Page << " " << c.Loads;
    EXPECT_FALSE(read.Doc->PageBackground.FileName.empty()) << c.Page;
  }
  // A page pasted into a document leaves the document's background alone.
  loads = true;
  THtmlRead own = ReadHtml("<body bgcolor=red>a", options);
  TWPHTMLReader reader;
  reader.BasePath = folder.Path();
  ReadDocument(*own.Doc, reader, "<body bgcolor=blue background=back.bmp>b", true);
  EXPECT_EQ(own.Doc->PageBackground.Color, clRed);
  EXPECT_TRUE(own.Doc->PageBackground.FileName.empty());
  EXPECT_TRUE(own.Doc->PageBackground.Bitmap.empty());
}

}  // namespace
