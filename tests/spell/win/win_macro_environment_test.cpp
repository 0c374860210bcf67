#include "common/win/win_macro_environment.h"

#include "win/windows_api.h"

#include <gtest/gtest.h>

#include "base/file_name.h"
#include "base/file_system.h"

namespace {

std::string ModuleFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return ExtractFileDir(path);
}

TEST(WinMacroEnvironment, ExpandsTheProgramMacros) {
  const TMacroEnvironment& system = WinMacroEnvironment();
  EXPECT_EQ(ExpandMacros("%AppDir%\\Spell.cfg", system), ModuleFolder() + "\\Spell.cfg");
  EXPECT_EQ(ExpandMacros("%AppName%.ini", system), "spell_win_tests.ini");
  const std::string user = ExpandMacros("%UserName%", system);
  EXPECT_FALSE(user.empty());
  EXPECT_EQ(user.find('%'), std::string::npos);
}

TEST(WinMacroEnvironment, SpecialFoldersExistWithoutTrailingDelimiter) {
  for (int folder : {sfAppData, sfMyDocuments}) {
    const std::string path = WinMacroEnvironment().SpecialFolder(folder);
    ASSERT_FALSE(path.empty()) << folder;
    EXPECT_NE(path.back(), '\\') << path;
  }
  EXPECT_TRUE(DirectoryExists(WinMacroEnvironment().SpecialFolder(sfAppData)));
  EXPECT_EQ(ExpandMacros("%AppData%\\x", WinMacroEnvironment()),
            WinMacroEnvironment().SpecialFolder(sfAppData) + "\\x");
}

TEST(WinMacroEnvironment, EnvironmentExpansionIsNeverCutShort) {
  const std::string value(6000, 'v');
  ASSERT_TRUE(SetEnvironmentVariableA("KESTO_LONG_VALUE", value.c_str()));
  std::string result;
  ASSERT_TRUE(WinMacroEnvironment().ExpandEnvironment("[%KESTO_LONG_VALUE%]", result));
  EXPECT_EQ(result, "[" + value + "]");
  ASSERT_TRUE(WinMacroEnvironment().ExpandEnvironment("%KESTO_NO_SUCH_VARIABLE%\\a", result));
  EXPECT_EQ(result, "%KESTO_NO_SUCH_VARIABLE%\\a");
  SetEnvironmentVariableA("KESTO_LONG_VALUE", nullptr);
}

TEST(WinMacroEnvironment, InstalledForTheShortForms) {
  TMacroEnvironmentOverride installed(&WinMacroEnvironment());
  char windows[MAX_PATH] = {};
  GetEnvironmentVariableA("WINDIR", windows, MAX_PATH);
  EXPECT_EQ(ExpandMacros("%WINDIR%\\%AppName%"), std::string(windows) + "\\spell_win_tests");
  EXPECT_EQ(GetSpecialFolder(sfAppData), WinMacroEnvironment().SpecialFolder(sfAppData));
}

}  // namespace
