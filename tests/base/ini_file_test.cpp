#include "base/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/memory_stream.h"
#include "base/safe_save.h"
#include "base/string_list.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr std::string_view kSample =
    "; settings of the spell library\r\n"
    "[Options]\r\n"
    "Language = 9 \r\n"
    "Folder=\"C:\\Dict\"\r\n"
    "; keep this comment\r\n"
    "Empty=\r\n"
    "\r\n"
    "[Other]\r\n"
    "Key=a=b\r\n";

TEST(IniFile, ReadsValuesLikeTheProfileFunctions) {
  TMemIniFile ini("");
  ini.SetText(kSample);
  struct TRow {
    const char* Section;
    const char* Key;
    const char* Expected;
  };
  constexpr TRow rows[] = {
      {"Options", "Language", "9"}, {"OPTIONS", "language", "9"}, {"Options", "Folder", "C:\\Dict"},
      {"Options", "Empty", ""},     {"Other", "Key", "a=b"},      {"Options", "Missing", "<none>"},
      {"Missing", "Key", "<none>"}, {" Other ", " Key ", "a=b"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.Section) + "/" + row.Key);
    EXPECT_EQ(ini.ReadString(row.Section, row.Key, "<none>"), row.Expected);
  }
  EXPECT_EQ(ini.ReadInteger("Options", "Language", -1), 9);
  EXPECT_EQ(ini.ReadInteger("Options", "Folder", -1), -1);
  EXPECT_TRUE(ini.ReadBool("Options", "Language", false));
  EXPECT_TRUE(ini.ReadBool("Options", "Empty", true));
  EXPECT_TRUE(ini.ValueExists("options", "EMPTY"));
  EXPECT_FALSE(ini.ValueExists("Options", "keep this comment"));
  EXPECT_TRUE(ini.SectionExists("other"));
  EXPECT_FALSE(ini.SectionExists("none"));
}

TEST(IniFile, ListsSectionsKeysAndValues) {
  TMemIniFile ini("");
  ini.SetText(kSample);
  TStringList list;
  ini.ReadSections(list);
  EXPECT_EQ(list.CommaText(), "Options,Other");
  ini.ReadSection("options", list);
  EXPECT_EQ(list.CommaText(), "Language,Folder,Empty");
  ini.ReadSectionValues("Options", list);
  EXPECT_EQ(list.Values("Folder"), "C:\\Dict");
  EXPECT_EQ(list.Count(), 3);
}

TEST(IniFile, WritesKeepCommentsLayoutAndSpelling) {
  TMemIniFile ini("");
  ini.SetText(kSample);
  ini.WriteString("options", "LANGUAGE", "25");
  ini.WriteInteger("Options", "Added", -3);
  ini.WriteBool("New Section", "Flag", true);
  ini.DeleteKey("Other", "key");
  EXPECT_EQ(ini.Text(),
            "; settings of the spell library\r\n"
            "[Options]\r\n"
            "Language=25\r\n"
            "Folder=\"C:\\Dict\"\r\n"
            "; keep this comment\r\n"
            "Empty=\r\n"
            "Added=-3\r\n"
            "\r\n"
            "[Other]\r\n"
            "\r\n"
            "[New Section]\r\n"
            "Flag=1\r\n");
  ini.EraseSection("OTHER");
  EXPECT_FALSE(ini.SectionExists("Other"));
}

TEST(IniFile, RefusesNamesAndValuesThatWouldBreakTheFile) {
  TMemIniFile ini("");
  EXPECT_THROW(ini.WriteString("a]b", "k", "v"), EIniFileException);
  EXPECT_THROW(ini.WriteString("s", "k=x", "v"), EIniFileException);
  EXPECT_THROW(ini.WriteString("s", "", "v"), EIniFileException);
  EXPECT_THROW(ini.WriteString("s", "k", "v\r\n[Injected]"), EIniFileException);
  EXPECT_EQ(ini.Text(), "");
}

TEST(IniFile, MemIniFileWritesOnlyOnUpdate) {
  TTempFolder folder;
  std::string name = folder.File("Lexivet.ini");
  TMemIniFile ini(name);
  ini.WriteString("S", "K", "V");
  EXPECT_FALSE(std::filesystem::exists(name));
  ini.UpdateFile();
  TMemIniFile again(name);
  EXPECT_EQ(again.ReadString("S", "K", ""), "V");
}

TEST(IniFile, IniFileSeesOtherWritersAndKeepsTheirChanges) {
  TTempFolder folder;
  std::string name = folder.File("Spell.cfg");
  TIniFile first(name);
  TIniFile second(name);
  first.WriteString("Default", "_Main", "a.adm");
  EXPECT_EQ(second.ReadString("Default", "_Main", ""), "a.adm");
  second.WriteString("Default", "_Custom", "b.adu");
  first.WriteString("Default", "_soUpcase", "+");
  TMemIniFile check(name);
  EXPECT_EQ(check.ReadString("Default", "_Main", ""), "a.adm");
  EXPECT_EQ(check.ReadString("Default", "_Custom", ""), "b.adu");
  EXPECT_EQ(check.ReadString("Default", "_soUpcase", ""), "+");
}

TEST(IniFile, UnreadableFileIsNotOverwritten) {
  TTempFolder folder;
  // A folder where the file should be stands for a file that exists but cannot be read.
  std::string name = folder.File("blocked.ini");
  std::filesystem::create_directory(name);
  TMemIniFile ini(name);
  EXPECT_EQ(ini.ReadString("S", "K", "fallback"), "fallback");
  ini.WriteString("S", "K", "V");
  EXPECT_THROW(ini.UpdateFile(), EFOpenError);
}

}  // namespace
