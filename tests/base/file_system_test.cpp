#include "base/file_system.h"

#include <gtest/gtest.h>

#include "base/exception.h"
#include "base/safe_save.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(FileSystem, ExistenceAndRemoval) {
  TTempFolder folder;
  std::string name = folder.File("a.txt");
  EXPECT_FALSE(FileExists(name));
  SafeSaveFile(name, "12345");
  EXPECT_TRUE(FileExists(name));
  EXPECT_FALSE(DirectoryExists(name));
  EXPECT_TRUE(DirectoryExists(folder.Path()));
  EXPECT_FALSE(FileExists(folder.Path()));
  EXPECT_EQ(FileSizeOf(name), 5);
  EXPECT_TRUE(FileWriteTime(name).has_value());
  EXPECT_TRUE(RemoveFile(name));
  EXPECT_FALSE(FileExists(name));
  EXPECT_TRUE(RemoveFile(name)) << "a file that is not there counts as removed";
  EXPECT_FALSE(FileSizeOf(name).has_value());
  EXPECT_FALSE(FileWriteTime(name).has_value());
}

TEST(FileSystem, MoveFileOverReplacesTheTarget) {
  TTempFolder folder;
  SafeSaveFile(folder.File("new"), "new");
  SafeSaveFile(folder.File("old"), "old content");
  MoveFileOver(folder.File("new"), folder.File("old"));
  EXPECT_FALSE(FileExists(folder.File("new")));
  EXPECT_EQ(FileSizeOf(folder.File("old")), 3);
  EXPECT_THROW(MoveFileOver(folder.File("new"), folder.File("old")), EInOutError);
}

TEST(FileSystem, ListFilesFiltersByExtensionWithoutCase) {
  TTempFolder folder;
  for (const char* name : {"b.adu", "A.ADU", "c.adm", "noext", "d.adu.bak"})
    SafeSaveFile(folder.File(name), "x");
  SafeSaveFile(folder.File("b.adu"), "x");
  EXPECT_EQ(ListFiles(folder.Path(), "adu"), (std::vector<std::string>{"A.ADU", "b.adu"}));
  EXPECT_EQ(ListFiles(folder.Path(), "").size(), 5u);
  EXPECT_TRUE(ListFiles(folder.File("missing"), "adu").empty());
}

}  // namespace
