#include "common/win/win_macro_environment.h"

#include "base/win/windows_api.h"

#include <gtest/gtest.h>

#include "base/file_name.h"
#include "base/file_system.h"

namespace {

// An environment variable that lives as long as the scope that set it, whichever way the test leaves.
class TScopedEnvironmentVariable {
 public:
  TScopedEnvironmentVariable(const char* name, const std::string& value) : Name_(name) {
    EXPECT_TRUE(SetEnvironmentVariableA(name, value.c_str()));
  }
  ~TScopedEnvironmentVariable() { SetEnvironmentVariableA(Name_, nullptr); }
  TScopedEnvironmentVariable(const TScopedEnvironmentVariable&) = delete;
  TScopedEnvironmentVariable& operator=(const TScopedEnvironmentVariable&) = delete;

 private:
  const char* Name_;
};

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
  TScopedEnvironmentVariable variable("KESTO_LONG_VALUE", value);
  std::string result;
  ASSERT_TRUE(WinMacroEnvironment().ExpandEnvironment("[%KESTO_LONG_VALUE%]", result));
  EXPECT_EQ(result, "[" + value + "]");
  ASSERT_TRUE(WinMacroEnvironment().ExpandEnvironment("%KESTO_NO_SUCH_VARIABLE%\\a", result));
  EXPECT_EQ(result, "%KESTO_NO_SUCH_VARIABLE%\\a");
}

TEST(WinMacroEnvironment, InstalledForTheShortForms) {
  TMacroEnvironmentOverride installed(&WinMacroEnvironment());
  char windows[MAX_PATH] = {};
  GetEnvironmentVariableA("WINDIR", windows, MAX_PATH);
  EXPECT_EQ(ExpandMacros("%WINDIR%\\%AppName%"), std::string(windows) + "\\spell_win_tests");
  EXPECT_EQ(GetSpecialFolder(sfAppData), WinMacroEnvironment().SpecialFolder(sfAppData));
}

}  // namespace
