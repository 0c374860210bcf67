#include "base/safe_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/exception.h"
#include "base/file_system.h"
#include "base/memory_stream.h"
#include "tests/support/temp_folder.h"

namespace {

std::string ReadFile(const std::string& name) {
  TMemoryStream stream;
  stream.LoadFromFile(name);
  return std::string(stream.View());
}

TEST(SafeSave, CreatesAndReplacesFiles) {
  TTempFolder folder;
  std::string name = folder.File("doc.txt");
  SafeSaveFile(name, "first");
  EXPECT_EQ(ReadFile(name), "first");
  SafeSaveFile(name, [](TStream& stream) { stream.WriteString("second, longer"); });
  EXPECT_EQ(ReadFile(name), "second, longer");
  SafeSaveFile(name, "3");
  EXPECT_EQ(ReadFile(name), "3");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"doc.txt"});
}

TEST(SafeSave, AFailingWriterLeavesTheOriginalAndNoTemporaryFile) {
  TTempFolder folder;
  std::string name = folder.File("doc.txt");
  SafeSaveFile(name, "original");
  EXPECT_THROW(SafeSaveFile(name,
                            [](TStream& stream) {
                              stream.WriteString("half of the new");
                              throw EWriteError("disk full");
                            }),
               EWriteError);
  EXPECT_EQ(ReadFile(name), "original");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"doc.txt"});
}

TEST(SafeSave, UncommittedStreamDiscardsItsContent) {
  TTempFolder folder;
  std::string name = folder.File("doc.txt");
  SafeSaveFile(name, "original");
  {
    TSafeSaveStream stream(name);
    stream.WriteString("abandoned");
    EXPECT_EQ(ExtractFilePath(stream.TempFileName()), ExtractFilePath(name))
        << "same folder, so the move is a rename";
  }
  EXPECT_EQ(ReadFile(name), "original");
  EXPECT_EQ(folder.Entries().size(), 1u);
}

TEST(SafeSave, AFailedReplaceIsReportedAndCleanedUp) {
  TTempFolder folder;
  // A folder where the file should be: the new content cannot take its place.
  std::string name = folder.File("taken");
  std::filesystem::create_directory(name);
  std::filesystem::path inside = std::filesystem::path(name) / "keep.txt";
  SafeSaveFile(inside.string(), "kept");
  EXPECT_THROW(SafeSaveFile(name, "new"), EInOutError);
  EXPECT_EQ(ReadFile(inside.string()), "kept");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"taken"});
}

// Only names a save of that very file makes are taken for leftovers; everything else stays.
TEST(SafeSave, LeftoverTemporaryFilesOfOneTargetAreRemoved) {
  TTempFolder folder;
  const std::string name = folder.File("doc.txt");
  std::string left;
  {
    const TSafeSaveStream stream(name);
    left = stream.TempFileName();
  }
  // A file of the name a save made, as a program that ended mid-save leaves it.
  SafeSaveFile(left, "half a save");
  const std::vector<std::string> kept{"doc.txt.~12345678.tmp.bak", "doc.txt.~1234567.tmp",
                                      "doc.txt.~1234567G.tmp",     "other.txt.~12345678.tmp",
                                      "adoc.txt.~12345678.tmp",    "doc.txt"};
  for (const std::string& k : kept) SafeSaveFile(folder.File(k), "keep");
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  SafeSaveFile(folder.File("doc.txt.~abcdef01.tmp"), "left too");

  RemoveLeftoverTempFiles(name);
  std::vector<std::string> entries = folder.Entries();
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, expected);
}

// A file with two names stays one file through saves under either name, the new content shorter
// or longer than the old; no temporary file is left.
TEST(SafeSave, AFileWithTwoNamesStaysOneFile) {
  TTempFolder folder;
  const std::string names[] = {folder.File("a.txt"), folder.File("b.txt")};
  SafeSaveFile(names[0], "original content");
  try {
    std::filesystem::create_hard_link(names[0], names[1]);
  } catch (const std::filesystem::filesystem_error& refused) {
    GTEST_SKIP() << "this system makes no hard links here: " << refused.what();
  }
  const std::string contents[] = {"new", std::string(200000, 'x') + "end", "", "last"};
  for (std::size_t i = 0; i < std::size(contents); ++i) {
    SafeSaveFile(names[i % 2], contents[i]);
    EXPECT_EQ(ReadFile(names[0]), contents[i]) << i;
    EXPECT_EQ(ReadFile(names[1]), contents[i]) << i;
    EXPECT_EQ(FileNameCount(names[i % 2]), 2) << i;
  }
  std::vector<std::string> entries = folder.Entries();
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"a.txt", "b.txt"}));
}

TEST(SafeSave, MissingFolderIsACreateError) {
  TTempFolder folder;
  EXPECT_THROW(SafeSaveFile(folder.File("no/such/folder/x.txt"), "x"), EFCreateError);
}

}  // namespace
