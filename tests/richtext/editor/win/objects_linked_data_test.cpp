#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/file_name.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/formats/wpo_image.h"
#include "tests/richtext/editor/win/objects_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/picture_probe.h"
#include "win/bitmap.h"
#include "win/metafile.h"

namespace {

// Where the linked picture lies and how the document names it. The picture lies in "pictures";
// the last document was read from `LastDocumentFolder` ("" for none).
struct TLinkCase {
  const char* Name;
  const char* StreamName;  // "<folder>" stands for the picture folder's path
  bool HTMLPathIsPictureFolder;
  const char* LastDocumentFolder;
  bool Loaded;
};

const TLinkCase kLinkCases[] = {
    {"NextToTheLastDocumentRead", "pic.bmp", false, "pictures", true},
    {"InTheHtmlFolder", "pic.bmp", true, "documents", true},
    {"ByItsFullName", "<folder>pic.bmp", false, "documents", true},
    {"RelativeWithoutAnyFolderIsNotLookedForInTheCurrentFolder", "pic.bmp", false, "", false},
    {"ClimbingOutOfTheFolder", "..\\pictures\\pic.bmp", false, "documents", false},
    {"ClimbingOutHalfway", "sub/../../pictures/pic.bmp", false, "documents", false},
    {"OnANetworkShare", "\\\\server\\share\\pic.bmp", false, "pictures", false},
    {"AtAnUrl", "http://example.com/pic.bmp", false, "pictures", false},
};

class LinkedPictureTest : public ::testing::TestWithParam<TLinkCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

// A picture folder inside a document folder: "..\pictures\pic.bmp" from the document folder
// would reach it, and the current folder holds a copy too.
TEST_P(LinkedPictureTest, ALinkedPictureIsLoadedOnlyFromTheDocumentsOwnFolder) {
  const TLinkCase& c = GetParam();
  TTempFolder root;
  const std::string pictures = IncludeTrailingPathDelimiter(root.File("pictures"));
  const std::string documents = IncludeTrailingPathDelimiter(root.File("documents"));
  std::filesystem::create_directories(pictures);
  std::filesystem::create_directories(documents + "sub");
  TBitmap bitmap(4, 4);
  bitmap.SaveToFile(pictures + "pic.bmp");
  // The current folder holds the picture too: a relative name must not find it there.
  const std::filesystem::path current = std::filesystem::current_path();
  std::filesystem::current_path(pictures);

  TObjectForm form;
  form.Load("ab^");
  TWPRTFTextInput& doc = form.Doc();
  if (c.HTMLPathIsPictureFolder) doc.HTMLFilePath = pictures;
  const std::string last = c.LastDocumentFolder;
  doc.LoadedFilePath = last.empty() ? "" : IncludeTrailingPathDelimiter(root.File(last));
  std::string streamName = c.StreamName;
  if (streamName.starts_with("<folder>")) streamName = pictures + streamName.substr(8);

  auto owned = std::make_unique<TWPOImage>();
  TWPOImage* image = owned.get();
  form.Insert(std::move(owned), streamName);
  std::filesystem::current_path(current);

  EXPECT_EQ(image->PictureData().Kind != TWPOPictureKind::None, c.Loaded);
  // Found or not, the object does not ask again.
  EXPECT_TRUE(image->DataLoaded);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedPictureTest, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A graphic of a class that is neither a bitmap nor a metafile.
class TOtherGraphic : public TGraphic {
 public:
  bool Empty() const override { return false; }
  int Width() const override { return 4; }
  int Height() const override { return 4; }
  void Draw(TCanvas&, const TRect&) override {}
  void LoadFromStream(TStream&) override {}
  void SaveToStream(TStream&) const override {}
  void SaveToClipboardFormat(UINT&, HANDLE&) const override {}
  void LoadFromClipboardFormat(UINT, HANDLE) override {}
};

struct TRequestCase {
  const char* Name;
  std::function<TGraphic*()> Answer;
  TWPOPictureKind Kind;
  bool LoadStreamAsked;
};

const TRequestCase kRequestCases[] = {
    {"AMetafile",
     [] {
       auto* metafile = new TMetafile;
       wintest::RecordHalfRed(*metafile, 40, 20);
       return metafile;
     },
     TWPOPictureKind::EnhancedMetafile, false},
    {"ABitmap", [] { return new TBitmap(6, 3); }, TWPOPictureKind::Bitmap, false},
    {"AnotherKindOfGraphicIsRefused", [] { return new TOtherGraphic; }, TWPOPictureKind::None, false},
    {"NothingSoTheLoadStreamEventIsAsked", [] { return nullptr; }, TWPOPictureKind::None, true},
};

class BitmapRequestTest : public ::testing::TestWithParam<TRequestCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

TEST_P(BitmapRequestTest, TheGraphicTheProgramHandsOverBecomesThePicture) {
  const TRequestCase& c = GetParam();
  TObjectForm form;
  form.Load("ab^");
  TWPCustomRtfEdit& edit = form.Edit();
  std::string asked;
  edit.OnHTMLBitmapRequest = [&](TObject* sender, const std::string& src, TGraphic*& graphic) {
    EXPECT_EQ(sender, &edit);
    asked = src;
    graphic = c.Answer();
  };
  int loadStreamState = 0;
  edit.OnTextObjectLoadStreamEvent = [&](TObject*, const std::string& name, int state, bool& done) {
    EXPECT_EQ(name, "logo.wmf");
    loadStreamState = state;
    done = true;
  };
  auto owned = std::make_unique<TWPOImage>();
  TWPOImage* image = owned.get();
  form.Insert(std::move(owned), "logo.wmf");

  EXPECT_EQ(asked, "logo.wmf");
  EXPECT_EQ(image->PictureData().Kind, c.Kind);
  EXPECT_EQ(loadStreamState, c.LoadStreamAsked ? 1 : 0);
  EXPECT_TRUE(image->DataLoaded);
}

INSTANTIATE_TEST_SUITE_P(Answers, BitmapRequestTest, ::testing::ValuesIn(kRequestCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LinkedDataEventTest, TheLoadStreamEventDecidesWhetherTheDataIsLoaded) {
  wintest::TWatchdog watchdog;
  for (bool done : {false, true}) {
    TObjectForm form;
    form.Load("ab^");
    TWPCustomRtfEdit& edit = form.Edit();
    std::vector<std::string> asked;
    edit.OnTextObjectLoadStreamEvent = [&](TObject* sender, const std::string& name, int state,
                                           bool& result) {
      EXPECT_NE(dynamic_cast<TWPObject*>(sender), nullptr);
      asked.push_back(name + ":" + std::to_string(state));
      result = done;
    };
    auto owned = std::make_unique<TControlledObject>();
    TControlledObject* object = owned.get();
    form.Insert(std::move(owned), "data.bin");
    EXPECT_EQ(asked, std::vector<std::string>{"data.bin:1"});
    EXPECT_EQ(object->DataLoaded, done);
    // The object asks the same handler for its data later on.
    EXPECT_TRUE(object->OnTextObjectLoadStream);
    EXPECT_EQ(edit.CurrentObject(), object);
  }
}

}  // namespace
