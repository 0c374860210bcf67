#include "common/path_macros.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "base/file_system.h"
#include "tests/support/temp_folder.h"

namespace {

class TFakeEnvironment : public TMacroEnvironment {
 public:
  std::string ProgramFileName() const override { return Program; }
  bool UserName(std::string& name) const override {
    name = User;
    return HasUser;
  }
  std::string SpecialFolder(int folder) const override {
    return folder == sfAppData       ? "C:\\Users\\ann\\AppData"
           : folder == sfMyDocuments ? "C:\\Users\\ann\\Docs"
                                     : "";
  }
  // Knows one variable; a failing expansion must leave the text as the macros made it.
  bool ExpandEnvironment(std::string_view text, std::string& result) const override {
    result = ReplaceFirst("%TEMP%", "C:\\Temp", text);
    if (ExpansionFails) result = "garbage";
    return !ExpansionFails;
  }

  std::string Program = "C:\\Program Files\\Kesto\\Editor.exe";
  std::string User = "ann";
  bool HasUser = true;
  bool ExpansionFails = false;
};

TEST(PathMacros, ReplaceFirst) {
  struct TCase {
    const char* Pattern;
    const char* Replacement;
    const char* Source;
    const char* Expected;
  };
  for (const TCase& c : {TCase{"%A%", "x", "%A%\\%A%", "x\\%A%"}, TCase{"%A%", "x", "none", "none"},
                         TCase{"", "x", "abc", "abc"}, TCase{"abc", "", "xabcx", "xx"},
                         TCase{"abc", "abcabc", "abc", "abcabc"}}) {
    EXPECT_EQ(ReplaceFirst(c.Pattern, c.Replacement, c.Source), c.Expected) << c.Source;
  }
}

TEST(PathMacros, ExpandMacros) {
  struct TCase {
    const char* Name;
    const char* Text;
    const char* Expected;
    bool HasUser = true;
    const char* User = "ann";
    bool ExpansionFails = false;
  };
  for (const TCase& c : {
           TCase{"AppDir", "%AppDir%\\Spell.cfg", "C:\\Program Files\\Kesto\\Spell.cfg"},
           TCase{"AppName", "%AppDir%\\%AppName%.ini", "C:\\Program Files\\Kesto\\Editor.ini"},
           TCase{"UserName", "%UserName%.adu", "ann.adu"},
           TCase{"UserNameUnreadable", "%UserName%.adu", "default.adu", false},
           TCase{"UserNameEmpty", "%UserName%.adu", "default.adu", true, ""},
           TCase{"AppData", "%AppData%\\Kesto", "C:\\Users\\ann\\AppData\\Kesto"},
           TCase{"MyDocuments", "%MyDocuments%\\a.adu", "C:\\Users\\ann\\Docs\\a.adu"},
           TCase{"EachMacroOnce", "%AppDir%;%AppDir%;%UserName%;%UserName%",
                 "C:\\Program Files\\Kesto;%AppDir%;ann;%UserName%"},
           TCase{"Environment", "%TEMP%\\x", "C:\\Temp\\x"},
           TCase{"FailedExpansionIsNotUsed", "%AppName%-%TEMP%", "Editor-%TEMP%", true, "ann", true},
           // A macro brought in by a value is not expanded: only the given text is searched.
           TCase{"MacroInsideValue", "%UserName%", "%AppData%", true, "%AppData%"},
           TCase{"ConfigIdLeftAlone", "%ConfigID%.cfg", "%ConfigID%.cfg"},
       }) {
    TFakeEnvironment environment;
    environment.HasUser = c.HasUser;
    environment.User = c.User;
    environment.ExpansionFails = c.ExpansionFails;
    EXPECT_EQ(ExpandMacros(c.Text, environment), c.Expected) << c.Name;
  }
}

TEST(PathMacros, ProgramInRootFolderGivesNoTrailingDelimiter) {
  TFakeEnvironment environment;
  environment.Program = "C:\\Editor.exe";
  EXPECT_EQ(ExpandMacros("%AppDir%\\x", environment), "C:\\x");
}

TEST(PathMacros, InstalledEnvironmentServesTheShortForms) {
  TFakeEnvironment environment;
  {
    TMacroEnvironmentOverride installed(&environment);
    EXPECT_EQ(ExpandMacros("%AppName%"), "Editor");
    EXPECT_EQ(GetSpecialFolder(sfAppData), "C:\\Users\\ann\\AppData");
  }
  EXPECT_NE(&MacroEnvironment(), &environment);
}

TEST(PathMacros, StandardEnvironmentExpandsVariablesAndKeepsUnknownOnes) {
  const TMacroEnvironment& standard = MacroEnvironment();
  const char* path = std::getenv("PATH");
  ASSERT_NE(path, nullptr);
  std::string result;
  ASSERT_TRUE(standard.ExpandEnvironment("[%PATH%]", result));
  EXPECT_EQ(result, std::string("[") + path + "]");
  struct TCase {
    const char* Text;
    const char* Expected;
  };
  for (const TCase& c :
       {TCase{"%NO_SUCH_VARIABLE_K3%\\x", "%NO_SUCH_VARIABLE_K3%\\x"}, TCase{"50% off", "50% off"},
        TCase{"%%", "%%"}, TCase{"a%NO_SUCH_VARIABLE_K3%%PATH%", nullptr}}) {
    ASSERT_TRUE(standard.ExpandEnvironment(c.Text, result));
    EXPECT_EQ(result, c.Expected ? std::string(c.Expected) : std::string("a%NO_SUCH_VARIABLE_K3%") + path);
  }
}

class CanCreate : public testing::Test {
 protected:
  std::string PathOf(const char* name) const { return Folder.File(name); }

  TTempFolder Folder;
};

TEST_F(CanCreate, NewFileIsCreatedAndRemovedWhenAsked) {
  EXPECT_TRUE(CanCreateFile(PathOf("new.adu"), true));
  EXPECT_FALSE(FileExists(PathOf("new.adu")));
  EXPECT_TRUE(CanCreateFile(PathOf("kept.adu"), false));
  EXPECT_TRUE(FileExists(PathOf("kept.adu")));
}

TEST_F(CanCreate, ExistingFileIsNeverChangedOrRemoved) {
  { std::ofstream(PathOf("old.adu"), std::ios::binary) << "content"; }
  EXPECT_TRUE(CanCreateFile(PathOf("old.adu"), true));
  std::ifstream in(PathOf("old.adu"), std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "content");
}

TEST_F(CanCreate, MissingFolderOrFolderNameFails) {
  EXPECT_FALSE(CanCreateFile(PathOf("missing/x.adu"), true));
  EXPECT_FALSE(CanCreateFile(Folder.Path(), true));
  EXPECT_FALSE(CanCreateFile("", true));
}

}  // namespace
