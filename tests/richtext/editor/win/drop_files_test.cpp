#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "tests/richtext/editor/win/clipboard_content.h"
#include "tests/richtext/editor/win/editor_form.h"

namespace {

// A 2 x 2 pixel 24-bit bitmap file.
std::string TinyBitmapFile() {
  std::string bytes;
  const auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  const std::uint32_t rowBytes = 8;  // 2 pixels of 3 bytes, padded to 4
  bytes += "BM";
  put(54 + 2 * rowBytes, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(2, 4);
  put(2, 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(2 * rowBytes, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  bytes.append(2 * rowBytes, '\x7f');
  return bytes;
}

struct TDropCase {
  const char* Name;
  const char* File;  // written unless null
  std::string Bytes;
  bool ReadOnly;
  bool Proceed;
  const char* Expected;
  bool Inserts;
};

const TDropCase kDrops[] = {
    {"TextFileIsReadAtTheDropPoint", "dropped.TXT", "hello", false, true, "hello^abc", true},
    {"ExtensionCaseDoesNotMatter", "dropped.txt", "hello", false, true, "hello^abc", true},
    {"BitmapFileBecomesAPictureObject", "dropped.bmp", TinyBitmapFile(), false, true, "{O1}^abc", true},
    // The cursor went to the drop point before the file was looked at.
    {"UnsupportedExtensionInsertsNothing", "dropped.xyz", "hello", false, true, "^abc", false},
    {"MissingFileInsertsNothing", nullptr, "", false, true, "^abc", false},
    {"RefusedByOnDropFile", "dropped.TXT", "hello", false, false, "^abc", false},
    {"ReadOnlyControlTakesNothing", "dropped.TXT", "hello", true, true, "ab^c", false},
};

class DropFilesTest : public ::testing::TestWithParam<TDropCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

TEST_P(DropFilesTest, OnlyDocumentsAndRegisteredObjectsGoInAtTheDropPointAndTheDocumentKeepsItsFolder) {
  const TDropCase& c = GetParam();
  cliptest::RegisterPictureObjects();
  cliptest::TDropFolder folder;
  const std::string file = c.File != nullptr ? folder.Write(c.File, c.Bytes) : folder.Name("missing.TXT");
  TEditorForm form(300, 120);
  form.Load("ab^c");
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetAcceptFiles(true);
  edit.SetReadOnly(c.ReadOnly);
  form.Doc().LoadedFilePath = "C:\\documents\\";
  std::string offered;
  edit.OnDropFile = [&](TObject*, const std::string& name, bool& proceed) {
    offered = name;
    proceed = c.Proceed;
  };

  cliptest::DropFile(edit.Handle(), file, {1, 4});

  EXPECT_EQ(form.Dump(), c.Expected);
  EXPECT_EQ(edit.Modified, c.Inserts);
  EXPECT_EQ(offered, c.ReadOnly ? std::string() : file);
  EXPECT_EQ(form.Doc().LoadedFilePath, "C:\\documents\\");
}

INSTANTIATE_TEST_SUITE_P(Files, DropFilesTest, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DropFilesNameTest, ANameLongerThan260CharactersReachesTheHandlerWhole) {
  wintest::TWatchdog watchdog;
  cliptest::TDropFolder folder;
  // The name only has to reach the handler; no such file exists.
  const std::string file = folder.Name(std::string(150, 'n') + "\\" + std::string(150, 'm') + ".TXT");
  ASSERT_GT(file.size(), 260u);
  TEditorForm form(300, 120);
  form.Load("ab^c");
  std::string offered;
  form.Edit().OnDropFile = [&](TObject*, const std::string& name, bool&) { offered = name; };
  cliptest::DropFile(form.Edit().Handle(), file, {1, 4});
  EXPECT_EQ(offered, file);
  EXPECT_FALSE(form.Edit().Modified);
}

}  // namespace
