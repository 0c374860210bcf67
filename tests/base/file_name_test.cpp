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

// The names a document may hold that must never reach the file system: every form of network or
// device path the system knows, against local names that look alike.
TEST(FileName, NetworkAndDevicePaths) {
  struct TRow {
    const char* Name;
    bool Refused;
  };
  constexpr TRow rows[] = {
      {"\\\\host\\share\\x.bmp", true},
      {"//host/share/x.bmp", true},
      {"/\\host\\share\\x.bmp", true},
      {"\\/host/share/x.bmp", true},
      {"  \\\\host\\share\\x.bmp", true},
      {"\\\\?\\UNC\\host\\share\\x.bmp", true},
      {"\\\\?\\C:\\x.bmp", true},
      {"\\\\.\\pipe\\x", true},
      {"//./PhysicalDrive0", true},
      {"\\??\\UNC\\host\\share\\x.bmp", true},
      {"/?"
       "?/C:/x.bmp",
       true},  // split so that no trigraph forms
      {"http://host/x.bmp", true},
      {"file:x.bmp", true},
      {"FILE:///C:/x.bmp", true},
      {"con", true},
      {"C:\\pictures\\NUL.bmp", true},
      {"aux .png", true},
      {"com1.jpg", true},
      {"lpt9", true},
      {"COM\xB9.bmp", true},
      {"conout$", true},
      {"pics/prn/x.bmp", true},
      {"C:\\pictures\\x.bmp", false},
      {"C:x.bmp", false},
      {"\\pictures\\x.bmp", false},
      {"/pictures/x.bmp", false},
      {"pictures\\x.bmp", false},
      {"console.bmp", false},
      {"com10.bmp", false},
      {"nullify/lpt.bmp", false},
      {"x.bmp", false},
      {"", false},
  };
  for (const TRow& row : rows) EXPECT_EQ(IsNetworkOrDevicePath(row.Name), row.Refused) << row.Name;
}

}  // namespace
