#include "base/mapped_file.h"

#include <gtest/gtest.h>

#include "base/safe_save.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(MappedFile, MapsTheFileContent) {
  TTempFolder folder;
  std::string name = folder.File("dict.adm");
  SafeSaveFile(name, std::string_view("word\0list", 9));
  TMappedFile file;
  ASSERT_TRUE(file.Open(name));
  EXPECT_TRUE(file.Active());
  EXPECT_EQ(file.FileName(), name);
  ASSERT_EQ(file.Size(), 9u);
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(file.Data().data()), 9),
            std::string_view("word\0list", 9));
  file.Close();
  EXPECT_FALSE(file.Active());
  EXPECT_TRUE(file.Data().empty());
}

TEST(MappedFile, MissingFileAndFolderDoNotOpen) {
  TTempFolder folder;
  TMappedFile file;
  EXPECT_FALSE(file.Open(folder.File("missing.adm")));
  EXPECT_FALSE(file.Open(folder.Path()));
  EXPECT_FALSE(file.Active());
}

TEST(MappedFile, EmptyFileOpensWithNoData) {
  TTempFolder folder;
  std::string name = folder.File("empty.adm");
  SafeSaveFile(name, "");
  TMappedFile file;
  ASSERT_TRUE(file.Open(name));
  EXPECT_EQ(file.Size(), 0u);
}

TEST(MappedFile, MovingHandsTheMappingOver) {
  TTempFolder folder;
  std::string name = folder.File("a.bin");
  SafeSaveFile(name, "abc");
  TMappedFile first;
  ASSERT_TRUE(first.Open(name));
  TMappedFile second(std::move(first));
  EXPECT_FALSE(first.Active());  // NOLINT(bugprone-use-after-move): a moved-from file is closed
  EXPECT_TRUE(second.Active());
  EXPECT_EQ(second.Data()[2], 'c');
  TMappedFile third;
  ASSERT_TRUE(third.Open(name));
  third = std::move(second);
  EXPECT_EQ(third.Size(), 3u);
}

}  // namespace
