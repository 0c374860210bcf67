#include <gtest/gtest.h>

#include <filesystem>

#include "base/code_page.h"
#include "base/file_system.h"
#include "spell/word_list_file.h"
#include "tests/spell/spell_component_fixture.h"
#include "tests/support/spell/fake_config_owner.h"

namespace {

struct SpellDictionaries : testing::Test, TSpellComponentFixture {
  SpellDictionaries() {
    std::filesystem::create_directory(Folder.File("first"));
    std::filesystem::create_directory(Folder.File("second"));
    TStringList folders;
    folders.Add(Folder.File("first"));
    folders.Add(Folder.File("second"));
    Spell.SetConfigDictionaryDir(folders);
  }
  std::string First(const std::string& name) { return CombinePath(Folder.File("first"), name); }
  std::string Second(const std::string& name) { return CombinePath(Folder.File("second"), name); }
  void MakeMainIn(const std::string& path, const std::vector<std::string>& words) {
    SaveBytes(path, CompileWords(words));
  }
  static void Touch(const std::string& path) { SafeSaveFile(path, ""); }
  static void MakeCustom(const std::string& path) {
    TCustomDictionary dictionary;
    dictionary.SetFilename(path);
    dictionary.AddIgnore("something");
  }
};

TEST_F(SpellDictionaries, MainDictionaryComesFromTheFirstFolderThatHoldsIt) {
  MakeMainIn(Second("American.adm"), {"second"});
  EXPECT_TRUE(Spell.InMainDictionaries("second"));
  ASSERT_EQ(Spell.MainDicts().size(), 1u);
  EXPECT_EQ(Spell.MainDicts()[0]->FileName(), Second("American.adm"));

  MakeMainIn(First("American.adm"), {"first"});
  MakeMainIn(First("Extra.adm"), {"extra"});
  Spell.OpenDictionaries();
  EXPECT_EQ(Spell.MainDicts()[0]->FileName(), First("American.adm"));
  EXPECT_EQ(Items(Spell.GetMainDictionaryFiles()), (std::vector<std::string>{"American.adm", "Extra.adm"}));
  // A damaged file is left out without a word.
  SafeSaveFile(First("American.adm"), "not a dictionary");
  Spell.OpenDictionaries();
  EXPECT_EQ(Spell.MainDicts()[0]->FileName(), Second("American.adm"));
}

TEST_F(SpellDictionaries, ExcludingTheActiveCustomDictionaryActivatesTheNextOne) {
  Spell.IncludeCustomDictionary("Other.adu", true);
  EXPECT_EQ(Items(Spell.ConfigData().CustomDictionaries()),
            (std::vector<std::string>{"Test.adu", "Other.adu"}));
  Spell.IncludeCustomDictionary("Test.adu", false);
  EXPECT_EQ(Spell.ConfigData().ActiveCustom(), "Other.adu");
  ASSERT_NE(Spell.ActiveCustomDictionary(), nullptr);
  EXPECT_EQ(Spell.ActiveCustomDictionary()->FileName(), First("Other.adu"));
  Spell.IncludeCustomDictionary("Other.adu", false);
  EXPECT_EQ(Spell.ConfigData().ActiveCustom(), "");
  EXPECT_EQ(Spell.ActiveCustomDictionary(), nullptr);
}

TEST_F(SpellDictionaries, ExcludingTheActiveDictionaryIgnoresLetterCaseAndLastsAcrossALoad) {
  Spell.IncludeCustomDictionary("Other.adu", true);
  Spell.IncludeCustomDictionary("TEST.ADU", false);
  EXPECT_EQ(Spell.ConfigData().ActiveCustom(), "Other.adu");
  Spell.ConfigData().Save();
  Spell.ConfigData().Reload();
  EXPECT_EQ(Items(Spell.ConfigData().CustomDictionaries()), (std::vector<std::string>{"Other.adu"}));
  EXPECT_EQ(Spell.ConfigData().ActiveCustom(), "Other.adu");
}

TEST_F(SpellDictionaries, NewCustomDictionaryKeepsOnlyTheBareNameWithItsExtension) {
  MakeCustom(Second("Notes.adu"));
  Spell.NewCustomDictionary(Folder.File("elsewhere/Notes.txt"));
  EXPECT_FALSE(FileExists(First("Notes.adu")));
  Spell.NewCustomDictionary("Fresh.dic");
  EXPECT_TRUE(FileExists(First("Fresh.adu")));
  EXPECT_EQ(Items(Spell.ConfigData().CustomDictionaries()),
            (std::vector<std::string>{"Test.adu", "Notes.adu", "Fresh.adu"}));
  TCustomDictionary created;
  EXPECT_TRUE(created.SetFilename(First("Fresh.adu")));
  EXPECT_TRUE(created.SetLoaded(true));
}

TEST_F(SpellDictionaries, NewCustomDictionaryWithoutAFileNameIsRefused) {
  for (const std::string& name :
       std::vector<std::string>{"", "   ", ".adu", "folder/", Folder.File("first") + "/"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsCustomDictionaryName(name));
    Spell.NewCustomDictionary(name);
    EXPECT_FALSE(FileExists(First(".adu")));
    EXPECT_EQ(Items(Spell.ConfigData().CustomDictionaries()), (std::vector<std::string>{"Test.adu"}));
  }
  EXPECT_TRUE(IsCustomDictionaryName("x"));
  EXPECT_TRUE(IsCustomDictionaryName("folder/Notes.txt"));
}

TEST_F(SpellDictionaries, RenameMovesTheFileAndTheConfigurationTogether) {
  Spell.NewCustomDictionary("Old.adu");
  Spell.ConfigData().SetActiveCustom("Old.adu");
  Spell.ActiveCustomDictionary()->AddIgnore("kept");
  Touch(First("Taken.adu"));
  struct TCase {
    const char* OldName;
    const char* NewName;
  };
  // Same name, unknown name, existing target: refused, nothing changes.
  for (const TCase& c :
       {TCase{"Old.adu", "Old.adu"}, TCase{"Missing.adu", "New.adu"}, TCase{"Old.adu", "Taken"}}) {
    EXPECT_FALSE(Spell.RenameCustomDictionary(c.OldName, c.NewName)) << c.OldName << " " << c.NewName;
    EXPECT_TRUE(FileExists(First("Old.adu")));
    EXPECT_EQ(Spell.ConfigData().ActiveCustom(), "Old.adu");
  }
  EXPECT_TRUE(Spell.RenameCustomDictionary("old.ADU", Folder.File("x/New.dic")));
  EXPECT_FALSE(FileExists(First("Old.adu")));
  EXPECT_TRUE(FileExists(First("New.adu")));
  EXPECT_EQ(Spell.ConfigData().ActiveCustom(), "New.adu");
  EXPECT_EQ(Spell.ConfigData().CustomDictionaries().IndexOf("Old.adu"), -1);
  EXPECT_GE(Spell.ConfigData().CustomDictionaries().IndexOf("New.adu"), 0);
  ASSERT_NE(Spell.ActiveCustomDictionary(), nullptr);
  EXPECT_TRUE(Spell.ActiveCustomDictionary()->HasIgnore("kept"));
}

TEST_F(SpellDictionaries, DeleteRemovesTheFileAndTheEntry) {
  Spell.NewCustomDictionary("Gone.adu");
  ASSERT_TRUE(FileExists(First("Gone.adu")));
  Spell.DeleteCustomDictionary("Gone.adu");
  EXPECT_FALSE(FileExists(First("Gone.adu")));
  EXPECT_EQ(Spell.ConfigData().CustomDictionaries().IndexOf("Gone.adu"), -1);
  EXPECT_EQ(Spell.GetCustomDictionaryFiles().IndexOf("Gone.adu"), -1);
}

TEST_F(SpellDictionaries, WithoutSearchFoldersNoCustomDictionaryOpens) {
  Spell.SetConfigDictionaryDir(TStringList());
  EXPECT_EQ(Spell.OpenCustomDictionary("Any.adu"), nullptr);
  EXPECT_NE(Spell.OpenCustomDictionary(First("Any.adu")), nullptr);  // a name with its folder needs none
}

TEST_F(SpellDictionaries, CustomListingPutsTheActiveDictionaryFirstUntilItExists) {
  Touch(Second("Zeta.adu"));
  Touch(First("alpha.adu"));
  EXPECT_EQ(Items(Spell.GetCustomDictionaryFiles()),
            (std::vector<std::string>{"Test.adu", "alpha.adu", "Zeta.adu"}));
}

TEST_F(SpellDictionaries, ReleasingWhileIdleSavesTheConfigurationAndUnloads) {
  MakeMainIn(First("American.adm"), {"word"});
  Spell.SetKeepDictionariesActive(true);
  EXPECT_TRUE(Spell.InMainDictionaries("word"));
  Spell.ActiveCustomDictionary()->AddIgnore("mine");
  EXPECT_TRUE(Spell.MainDicts()[0]->Active());
  EXPECT_FALSE(FileExists(Folder.File("Spell.cfg")));
  Spell.SetKeepDictionariesActive(false);
  EXPECT_FALSE(Spell.MainDicts()[0]->Active());
  EXPECT_FALSE(Spell.ActiveCustomDictionary()->Loaded());
  EXPECT_TRUE(FileExists(Folder.File("Spell.cfg")));
  TCustomDictionary onDisk;
  onDisk.SetFilename(First("Test.adu"));
  EXPECT_TRUE(onDisk.HasIgnore("mine"));
}

TEST_F(SpellDictionaries, ChangingTheConfigurationNameSavesAndLoadsTheOther) {
  Spell.ConfigData().NewPaths().Add(Folder.File("extraA"));
  EXPECT_EQ(Spell.SearchFolders().Count(), 3);
  Spell.SetConfigID("Other");
  EXPECT_EQ(Spell.SearchFolders().Count(), 2);
  EXPECT_EQ(Spell.ConfigData().ActiveCustom(), "Other.adu");
  Spell.SetConfigID("Test");
  EXPECT_EQ(Items(Spell.ConfigData().NewPaths()), std::vector<std::string>{Folder.File("extraA")});
}

TEST_F(SpellDictionaries, PropertiesAndTexts) {
  Spell.SetVersion("9.9");
  EXPECT_EQ(Spell.Version(), "3.00.00");
  Spell.SetPhoneticDepth(0);
  EXPECT_EQ(Spell.GetPhoneticDepth(), 2);
  Spell.SetPhoneticDepth(3);
  EXPECT_EQ(Spell.GetPhoneticDepth(), 3);
  EXPECT_EQ(Spell.GetString(66), "");
  Spell.UILanguage = TSpellLanguageType::ltSwedish;
  EXPECT_EQ(Spell.GetString(0), "Check spelling as you type");
  dynamic_cast<TSpellLanguageTarget&>(static_cast<TComponent&>(Spell))
      .SetUILanguage(TSpellLanguageType::ltGerman);
  EXPECT_EQ(Spell.GetString(0),
            "Automatische Rechtschreibpr\xFC"
            "fung");
}

TEST_F(SpellDictionaries, OptionsRebuildTheIgnoreRules) {
  const std::string original = "NASA http://x.org/teh b2b e.g. ";
  for (const char* word : {"NASA", "http", "x.org", "teh", "b2b", "e.g."}) Answer(word, IgnoreIt);
  SetOptions(TSpellOptions{});
  std::string text = original;
  Spell.CheckString(text);
  EXPECT_EQ(Prompts(), (std::vector<std::string>{"prompt:NASA", "prompt:http", "prompt:x.org", "prompt:teh",
                                                 "prompt:b2b", "prompt:e.g."}));
  Events.clear();
  SetOptions(TSpellOptions{TSpellOption::soUpcase, TSpellOption::soInternet, TSpellOption::soNumbers,
                           TSpellOption::soAbbreviations});
  Spell.CheckString(text);
  EXPECT_TRUE(Prompts().empty());
}

struct TWordListCase {
  const char* Name;
  std::string Bytes;
  std::vector<std::string> Words;  // in code page 1252
};

TEST(WordListFile, ReadsEveryEncodingAndDropsWordsWithoutAnAnsiForm) {
  const TWordListCase cases[] = {
      {"ansi", "caf\xE9\r\nword\r\n\r\nlast", {"caf\xE9", "word", "last"}},
      {"utf8",
       "\xEF\xBB\xBF"
       "caf\xC3\xA9\nna\xC3\xAFve\n\xE4\xB8\xAD\nbad\xC3\n",
       {"caf\xE9", "na\xEFve"}},
      {"utf16le",
       std::string("\xFF\xFE"
                   "c\0a\0f\0\xE9\0\r\0\n\0\x2D\x4E\n\0o\0k\0",
                   22),
       {"caf\xE9", "ok"}},
      {"utf16be", std::string("\xFE\xFF\0c\0a\0f\0\xE9\0\n\x4E\x2D\0\n\0o\0k", 20), {"caf\xE9", "ok"}},
  };
  TTempFolder folder;
  for (const TWordListCase& c : cases) {
    const std::string path = folder.File(c.Name);
    SafeSaveFile(path, c.Bytes);
    TStringList words;
    EXPECT_TRUE(ReadWordListFile(path, TCodePage::Get(TCodePage::cpWestern), words)) << c.Name;
    EXPECT_EQ(Items(words), c.Words) << c.Name;
  }
  TStringList words;
  EXPECT_FALSE(ReadWordListFile(folder.File("missing"), TCodePage::Get(TCodePage::cpWestern), words));
}

TEST_F(SpellDictionaries, WordCustomDictionariesAreAddedWordsFromTheFilesThatExist) {
  const std::string unicode = Folder.File("unicode.dic");
  SafeSaveFile(unicode, std::string("\xFF\xFE"
                                    "Q\0u\0i\0l\0l\0\n\0",
                                    14));
  Platform.WordList.Add(unicode);
  Platform.WordList.Add(Folder.File("missing.dic"));
  Spell.ConfigDefaultUseMSWordCustom = true;
  EXPECT_EQ(Items(Spell.GetMSWordCustomDictionaries()), std::vector<std::string>{unicode});
  EXPECT_EQ(Items(Spell.ConfigData().MSWordCustomDictionaries()), std::vector<std::string>{unicode});
  EXPECT_TRUE(Spell.InAnyDictionary("Quill"));
  Spell.IncludeMSWordCustom(unicode, false);
  EXPECT_FALSE(Spell.InAnyDictionary("Quill"));
  Spell.IncludeMSWordCustom(Folder.File("missing.dic"), true);
  EXPECT_EQ(Spell.ConfigData().MSWordCustomDictionaries().Count(), 0);
}

}  // namespace
