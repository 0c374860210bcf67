#include <gtest/gtest.h>

#include <fstream>

#include "base/file_name.h"
#include "base/scoped_value.h"
#include "common/error_box_text.h"
#include "common/file_not_found.h"
#include "common/win/app_dir.h"
#include "common/win/force_foreground_window.h"
#include "common/win/long_file_name.h"
#include "common/win/show_error_box.h"
#include "tests/support/win/win_test_support.h"
#include "win/application.h"
#include "win/form.h"
#include "win/message_box.h"
#include "win/registry.h"

namespace {

struct TShownBox {
  std::string Text;
  std::string Caption;
  unsigned Flags = 0;
};

TEST(ShowErrorBoxTest, ShowsTheClassTextTaskModalWithTheProgramName) {
  TShownBox shown;
  TMessageBoxOverride boxes([&](HWND, const std::string& text, const std::string& caption, unsigned flags) {
    shown = {text, caption, flags};
    return IDOK;
  });
  ShowErrorBox(EFileNotFoundAppDir("Thesaurus.adt"), EditorDisplayName);
  EXPECT_EQ(shown.Caption, "KestoEditor");
  EXPECT_EQ(shown.Flags, 0x2010u);
  EXPECT_EQ(shown.Text, ErrorBoxText(EFileNotFoundAppDir("Thesaurus.adt"), EditorDisplayName, AppDir()));
  EXPECT_NE(shown.Text.find("Thesaurus.adt\r\n\r\nThis file should be located in:\r\n" + AppDir() + "\r\n"),
            std::string::npos);
  ASSERT_FALSE(AppDir().empty());
  EXPECT_EQ(AppDir().back(), '\\');
}

TEST(ShowErrorBoxTest, IsTheApplicationExceptionHook) {
  TShownBox shown;
  TMessageBoxOverride boxes([&](HWND, const std::string& text, const std::string& caption, unsigned) {
    shown = {text, caption, 0};
    return IDOK;
  });
  const TScopedValue hook(Application.OnException,
                          TApplication::TExceptionEvent(
                              [](TObject*, const std::exception& e) { ShowErrorBox(e, TrayDisplayName); }));
  Application.Guard([] { throw EEditorError(); });
  EXPECT_EQ(shown.Caption, "Kestoria");
  EXPECT_NE(shown.Text.find("Editor could not be started by Kestoria."), std::string::npos);
}

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { MainDictionariesChecked = false; }
  void TearDown() override {
    for (const std::string& name : Made) DeleteFileA((AppDir() + name).c_str());
    MainDictionariesChecked = false;
  }
  void Make(const std::string& name) {
    std::ofstream(AppDir() + name) << "x";
    Made.push_back(name);
  }
  void Configure(const std::string& count, std::initializer_list<const char*> names) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(Key, true));
    registry.WriteString("_Main_count", count);
    int i = 0;
    for (const char* name : names) registry.WriteString("_Main_" + std::to_string(i++), name);
  }
  std::string MissingName(const std::function<void()>& check) {
    try {
      check();
    } catch (const EFileNotFoundAppDir& e) {
      return e.Message;
    }
    return {};
  }

  static constexpr char Key[] = "Software\\Quillmere\\ZephSpell\\Default";
  wintest::TRegistrySandbox Sandbox;
  std::vector<std::string> Made;
};

TEST_F(ProgramFolderTest, CheckAppDirFileNamesTheMissingFile) {
  Make("kesto_present.adt");
  EXPECT_NO_THROW(CheckAppDirFile("kesto_present.adt"));
  EXPECT_EQ(MissingName([] { CheckAppDirFile("kesto_absent.adt"); }), "kesto_absent.adt");
}

TEST_F(ProgramFolderTest, MainDictionariesAreCheckedUntilOneRunPasses) {
  Make("kesto_first.adm");
  Configure("2", {"kesto_first.adm", "kesto_second.adm"});
  EXPECT_EQ(MissingName([] { CheckMainDictionaries(Key); }), "kesto_second.adm");
  EXPECT_FALSE(MainDictionariesChecked);
  Make("kesto_second.adm");
  EXPECT_NO_THROW(CheckMainDictionaries(Key));
  EXPECT_TRUE(MainDictionariesChecked);
  Configure("1", {"kesto_gone.adm"});
  EXPECT_NO_THROW(CheckMainDictionaries(Key)) << "a passed check is not repeated in the run";
}

TEST_F(ProgramFolderTest, CountsAndEntriesAreReadAsTheConfigurationStoreReadsThem) {
  struct Case {
    const char* count;
    std::vector<const char*> names;
  };
  const Case cases[] = {
      {"0", {"kesto_absent.adm"}},  {"-", {"kesto_absent.adm"}},      {"two", {"kesto_absent.adm"}},
      {"-3", {"kesto_absent.adm"}}, {"2", {"", "kesto_present.adm"}},  // an empty entry is skipped
  };
  Make("kesto_present.adm");
  for (const Case& c : cases) {
    MainDictionariesChecked = false;
    TRegistry registry;
    registry.DeleteKey(Key);
    ASSERT_TRUE(registry.OpenKey(Key, true));
    registry.WriteString("_Main_count", c.count);
    for (std::size_t i = 0; i < c.names.size(); ++i)
      registry.WriteString("_Main_" + std::to_string(i), c.names[i]);
    EXPECT_NO_THROW(CheckMainDictionaries(Key)) << c.count;
  }
  MainDictionariesChecked = false;
  TRegistry().DeleteKey(Key);
  EXPECT_NO_THROW(CheckMainDictionaries(Key)) << "no count at all passes";
}

TEST_F(ProgramFolderTest, NamesResolveTheWayTheSpellingComponentOpensThem) {
  Configure("1", {"%AppDir%\\kesto_macro.adm"});
  std::string asked;
  const auto resolver = [&](const std::string& name) {
    asked = name;
    return AppDir() + "kesto_present.adm";
  };
  Make("kesto_present.adm");
  EXPECT_NO_THROW(CheckMainDictionaries(Key, resolver));
  EXPECT_EQ(asked, "%AppDir%\\kesto_macro.adm");
}

class LongFileNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    char longTemp[MAX_PATH];
    GetLongPathNameA(temp, longTemp, MAX_PATH);
    Root = ExcludeTrailingPathDelimiter(longTemp) + "\\Kesto Long Folder Name";
    CreateDirectoryA(Root.c_str(), nullptr);
    File = Root + "\\A Rather Long File Name.txt";
    std::ofstream(File) << "x";
  }
  void TearDown() override {
    DeleteFileA(File.c_str());
    RemoveDirectoryA(Root.c_str());
  }
  std::string Short(const std::string& path) {
    char buffer[MAX_PATH] = {};
    GetShortPathNameA(path.c_str(), buffer, MAX_PATH);
    return buffer;
  }
  std::string Root;
  std::string File;
};

TEST_F(LongFileNameTest, ExpandsEveryComponentThatExists) {
  const std::string shortFile = Short(File);
  ASSERT_FALSE(shortFile.empty());
  EXPECT_EQ(ExpandLongFileName(shortFile), File);
  EXPECT_EQ(ExpandLongFileName(Short(Root) + "\\missing.txt"), Root + "\\missing.txt");
}

TEST_F(LongFileNameTest, RootsWildcardsAndRelativePathsEndAsDocumented) {
  struct Case {
    std::string path;
    std::string expected;
  };
  const Case cases[] = {
      {"C:\\", "C:"},
      {"C:", "C:"},
      {Short(Root) + "\\*.txt", Root + "\\*.txt"},  // a wildcard is never expanded
      {Short(Root) + "\\A Rather?Long File Name.txt", Root + "\\A Rather?Long File Name.txt"},
      {"plain.txt", "plain.txt"},
      {"some\\relative\\path.txt", "some\\relative\\path.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandLongFileName(c.path), c.expected) << c.path;
}

TEST(ForceForegroundWindowTest, RestoresAMinimisedWindowThatIsAlreadyInFront) {
  wintest::TWatchdog watchdog;
  TForm form(nullptr);
  form.Show();
  wintest::Pump();
  ShowWindow(form.Handle(), SW_MINIMIZE);
  wintest::Pump();
  EXPECT_TRUE(ForceForegroundWindow(form.Handle()));
  EXPECT_FALSE(IsIconic(form.Handle()));
  EXPECT_EQ(GetForegroundWindow(), form.Handle());
}

}  // namespace
