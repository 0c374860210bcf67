#include "base/file_name.h"

#include <gtest/gtest.h>

namespace {

TEST(FileName, Parts) {
  struct TRow {
    const char* Name;
    const char* Path;
    const char* Dir;
    const char* File;
    const char* Ext;
  };
  constexpr TRow rows[] = {
      {"C:\\dir\\sub\\a.txt", "C:\\dir\\sub\\", "C:\\dir\\sub", "a.txt", ".txt"},
      {"/usr/share/dict.adm", "/usr/share/", "/usr/share", "dict.adm", ".adm"},
      {"C:\\a.b\\noext", "C:\\a.b\\", "C:\\a.b", "noext", ""},
      {"C:file.rtf", "C:", "C:", "file.rtf", ".rtf"},
      {"C:\\root.ini", "C:\\", "C:\\", "root.ini", ".ini"},
      {"plain", "", "", "plain", ""},
      {"archive.tar.gz", "", "", "archive.tar.gz", ".gz"},
      {".hidden", "", "", ".hidden", ".hidden"},
      {"mixed/dir\\x.y", "mixed/dir\\", "mixed/dir", "x.y", ".y"},
      {"", "", "", "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(ExtractFilePath(row.Name), row.Path);
    EXPECT_EQ(ExtractFileDir(row.Name), row.Dir);
    EXPECT_EQ(ExtractFileName(row.Name), row.File);
    EXPECT_EQ(ExtractFileExt(row.Name), row.Ext);
  }
}

TEST(FileName, ChangeFileExt) {
  EXPECT_EQ(ChangeFileExt("C:\\d\\words.txt", ".adu"), "C:\\d\\words.adu");
  EXPECT_EQ(ChangeFileExt("C:\\d.x\\words", ".adu"), "C:\\d.x\\words.adu");
  EXPECT_EQ(ChangeFileExt("a.b.c", ""), "a.b");
}

TEST(FileName, Delimiters) {
  std::string delim(1, PathDelim);
  EXPECT_EQ(IncludeTrailingPathDelimiter("dir"), "dir" + delim);
  EXPECT_EQ(IncludeTrailingPathDelimiter("dir/"), "dir/");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("dir\\\\"), "dir");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
  EXPECT_EQ(CombinePath("dir", "\\a.txt"), "dir" + delim + "a.txt");
  EXPECT_EQ(CombinePath("dir/", "a.txt"), "dir/a.txt");
  EXPECT_EQ(CombinePath("", "a.txt"), "a.txt");
}

}  // namespace
