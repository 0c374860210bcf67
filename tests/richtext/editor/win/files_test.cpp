#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/class_registry.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/formats/text_reader.h"
#include "richtext/formats/text_writer.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/window_shot.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file cut off inside thousands of open groups: the text in them is still read, but the file
// ends before its groups do, so it is read only in part.
void WriteDamagedRtf(const std::string& path) {
  WriteFile(path, "{\\rtf1 kept part\\par " + std::string(4000, '{') + "deep text");
}

// A plain-text writer that writes the text and then reports a failed write, as a full disk does.
class TFailingWriter : public TWPTextWriter {
 public:
  std::uint8_t WriteTail(TStream& stream) override {
    TWPTextWriter::WriteTail(stream);
    return kWriteFailed;
  }
};

// A plain-text reader that, once it has read the file, changes it as another program saving over
// it or deleting it meanwhile would.
class TFileChangingReader : public TWPTextReader {
 public:
  int Parse(TStream& stream, TParagraph*& first) override {
    const int result = TWPTextReader::Parse(stream, first);
    if (ChangeFile) ChangeFile();
    return result;
  }
  static inline std::function<void()> ChangeFile;
};

// An editor with a typed edit (so it has undo) under a file name, counting OnChange calls.
class FilesTest : public ::testing::Test {
 protected:
  FilesTest() {
    Form.Load("previous^");
    Edit().InsertText(" text");
    Doc().FileName = Folder.File("previous.rtf");
    Edit().Modified = false;
    Edit().OnChange = [this](TObject*) { ++Changes; };
  }
  TWPCustomRtfEdit& Edit() { return Form.Edit(); }
  TWPRTFTextInput& Doc() { return Form.Doc(); }
  std::string Text() { return DumpChain(Doc().FirstPar); }

  // The previous document with its undo and name, untouched and unannounced.
  void ExpectPreviousDocument() {
    EXPECT_EQ(Form.Dump(), "previous text^");
    EXPECT_NE(Doc().UndoHead(), nullptr);
    EXPECT_EQ(Doc().FileName, Folder.File("previous.rtf"));
    EXPECT_EQ(Changes, 0);
    EXPECT_FALSE(Edit().Modified);
  }

  wintest::TWatchdog Watchdog;
  TTempFolder Folder;
  TEditorForm Form{300, 120};
  int Changes = 0;
};

struct TFileCase {
  const char* Name;
  const char* File;
  const char* Written;  // the beginning of the file
  const char* ReadBack;
};

const TFileCase kFileCases[] = {
    {"Rtf", "saved.rtf", "{\\rtf1", "{B:bold} plain/second"},
    {"Text", "saved.txt", "bold plain\r\nsecond", "bold plain/second"},
    {"Html", "saved.htm", "<HTML><HEAD>", "{B:bold} plain/second"},
};

class FileRoundTripTest : public FilesTest, public ::testing::WithParamInterface<TFileCase> {};

TEST_P(FileRoundTripTest, ASavedFileLoadsIntoAnotherEditorUnderItsName) {
  const TFileCase& c = GetParam();
  const std::string path = Folder.File(c.File);
  {
    TEditorForm source(300, 120);
    source.Load("{B:bold} plain/second^");
    ASSERT_TRUE(source.Edit().SaveToFile(path));
    EXPECT_EQ(source.Edit().GetLastIOResult(), 0);
    EXPECT_EQ(source.Doc().FileName, path);
  }
  const std::string written = FileText(path);
  EXPECT_EQ(written.substr(0, std::string(c.Written).size()), c.Written) << written;

  ASSERT_TRUE(Edit().LoadFromFile(path));
  EXPECT_EQ(Edit().GetLastIOResult(), 0);
  EXPECT_EQ(Text(), c.ReadBack);
  // The loaded text is measured and shown: each line's rows carry ink.
  wintest::Pump();
  EXPECT_FALSE(SaveWindowShot(Edit().Handle(), std::string("editor_loaded_") + c.Name).empty());
  for (const TParagraph* par = Doc().FirstPar; par != nullptr; par = par->Next) {
    const int top = Doc().LayoutToScreen(par->FirstLine->Y);
    EXPECT_GT(DarkPixels(Edit().Handle(), 0, top, 300, top + Doc().LayoutToScreen(par->FirstLine->Height)),
              20);
  }
  EXPECT_EQ(Doc().FileName, path);
  // A new document: the old one's undo went with it. A load is announced, never a modification.
  EXPECT_EQ(Doc().UndoHead(), nullptr);
  EXPECT_EQ(Changes, 1);
  EXPECT_FALSE(Edit().Modified);
}

INSTANTIATE_TEST_SUITE_P(Formats, FileRoundTripTest, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FilesTest, ADamagedFileShowsThePartReadWithoutAName) {
  const std::string path = Folder.File("damaged.rtf");
  WriteDamagedRtf(path);
  EXPECT_FALSE(Edit().LoadFromFile(path));
  EXPECT_EQ(Edit().GetLastIOResult(), 3);
  EXPECT_EQ(Text().substr(0, 9), "kept part");
  EXPECT_NE(Text().find("deep text"), std::string::npos);
  EXPECT_EQ(Doc().FileName, "");
  EXPECT_FALSE(Edit().Modified);
}

TEST_F(FilesTest, AFileThatCannotBeReadKeepsThePreviousDocument) {
  for (const std::string& path : {Folder.File("missing.rtf"), Folder.Path()}) {
    EXPECT_FALSE(Edit().LoadFromFile(path)) << path;
    EXPECT_EQ(Edit().GetLastIOResult(), 5) << path;
    ExpectPreviousDocument();
  }
}

// An editor with nothing to lose reads a file straight into its document.
TEST_F(FilesTest, AnEmptyEditorReadsDirectlyAndStaysEmptyAfterAFailedLoad) {
  Form.Load("");
  Doc().ClearUndo(nullptr);
  Doc().FileName.clear();
  EXPECT_FALSE(Edit().LoadFromFile(Folder.File("missing.txt")));
  EXPECT_EQ(Edit().GetLastIOResult(), 5);
  EXPECT_EQ(Form.Dump(), "^");
  EXPECT_EQ(Changes, 0);

  const std::string damaged = Folder.File("damaged.rtf");
  WriteDamagedRtf(damaged);
  EXPECT_FALSE(Edit().LoadFromFile(damaged));
  EXPECT_EQ(Edit().GetLastIOResult(), 3);
  EXPECT_EQ(Text().substr(0, 9), "kept part");
  EXPECT_EQ(Doc().FileName, "");

  Form.Load("");
  Doc().ClearUndo(nullptr);
  const std::string good = Folder.File("good.txt");
  WriteFile(good, "good text");
  EXPECT_TRUE(Edit().LoadFromFile(good));
  EXPECT_EQ(Text(), "good text");
  EXPECT_EQ(Doc().FileName, good);
  EXPECT_EQ(Changes, 2);
}

TEST_F(FilesTest, AFileChangedAfterItWasReadLoadsAsItWasRead) {
  TClassRegistry::Global().RegisterOnce<TFileChangingReader>("TFileChangingReader");
  Doc().TextLoadFormat = "TFileChangingReader";
  const std::string path = Folder.File("changing.txt");
  const struct {
    const char* Name;
    std::function<void()> Change;
  } changes[] = {
      {"deleted", [&] { std::remove(path.c_str()); }},
      {"replaced", [&] { WriteFile(path, "other text"); }},
  };
  for (const auto& change : changes) {
    WriteFile(path, "file text");
    TFileChangingReader::ChangeFile = change.Change;
    EXPECT_TRUE(Edit().LoadFromFile(path)) << change.Name;
    TFileChangingReader::ChangeFile = nullptr;
    EXPECT_EQ(Edit().GetLastIOResult(), 0) << change.Name;
    EXPECT_EQ(Text(), "file text") << change.Name;
    EXPECT_EQ(Doc().FileName, path) << change.Name;
  }
  EXPECT_EQ(Changes, 2);
}

TEST_F(FilesTest, AFailedSaveLeavesTheOriginalFileAndTheNameAlone) {
  TClassRegistry::Global().RegisterOnce<TFailingWriter>("TFailingWriter");
  const std::string path = Folder.File("original.txt");
  WriteFile(path, "original content");
  Doc().TextSaveFormat = "TFailingWriter";
  EXPECT_FALSE(Edit().SaveToFile(path));
  EXPECT_EQ(Edit().GetLastIOResult(), 5);
  EXPECT_EQ(FileText(path), "original content");
  EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"original.txt"});

  // A folder that does not exist cannot take the file at all.
  Doc().TextSaveFormat = "ANSI";
  EXPECT_FALSE(Edit().SaveToFile(Folder.File("no folder\\file.txt")));
  EXPECT_EQ(Edit().GetLastIOResult(), 5);
  ExpectPreviousDocument();
}

}  // namespace
