#include "apps/spelllib/lexivet_ini.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/spelllib/lexivet_spell_settings.h"
#include "base/ini_file.h"
#include "tests/spell/live_test_editor.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr std::string_view HostExe = "C:\\Programs\\Host\\host.exe";

TLexivetIniSettings ReadIniText(std::string_view text) {
  TMemIniFile ini("");
  ini.SetText(text);
  return ReadLexivetIni(ini, HostExe);
}

TEST(LexivetIni, TheDefaultFileLiesBesideTheHostProgram) {
  EXPECT_EQ(IniFilePath("", HostExe), "C:\\Programs\\Host\\Lexivet.ini");
  EXPECT_EQ(IniFilePath("c:\\other\\my.ini", HostExe), "c:\\other\\my.ini");
  EXPECT_EQ(HostFilePath(HostExe, "suggestions.adu"), "C:\\Programs\\Host\\suggestions.adu");
}

TEST(LexivetIni, AMissingFileOrValueReadsAsTheDefaults) {
  TLexivetIniSettings expected;
  expected.SuggestionsFile = "C:\\Programs\\Host\\suggestions.adu";
  EXPECT_EQ(ReadIniText(""), expected);
  // Booleans are numbers; a value that is no number keeps the default.
  EXPECT_EQ(ReadIniText("[Advanced]\nEnable Auto-Correct=no\nShow Spell Check Add Button=\n"), expected);
}

TEST(LexivetIni, EveryKeyIsRead) {
  const TLexivetIniSettings s = ReadIniText(
      "[Advanced]\n"
      "Enable Auto-Correct=0\nEnable MS Word Custom Dictionary=0\nShow Spell Check Options=0\n"
      "Show Spell Check Help Button=0\nShow Spell Check Add Button=0\nDictionary Directory=D:\\Dicts\n"
      "Load Spell Check Config From File=5\nSpell Check Config File=D:\\my.cfg\n"
      "Use Custom Suggestions=1\nSuggestions File=D:\\mine.adu\n");
  EXPECT_FALSE(s.EnableAutoCorrect || s.EnableWordCustom || s.ShowOptions || s.ShowHelp || s.ShowAdd);
  EXPECT_EQ(s.DictionaryDirectory, "D:\\Dicts");
  EXPECT_TRUE(s.ConfigFromFile);
  EXPECT_EQ(s.ConfigFile, "D:\\my.cfg");
  EXPECT_TRUE(s.UseCustomSuggestions);
  EXPECT_EQ(s.SuggestionsFile, "D:\\mine.adu");
}

// A spelling component kept in the registry, with its configuration file and dictionaries in a
// test folder, and a caller whose ini points elsewhere in that folder.
class LexivetIniApply : public testing::Test {
 protected:
  LexivetIniApply() {
    Spell.SetConfigFilename(Folder.File("Spell.cfg"));
    Spell.SetConfigStorage(TConfigStorage::csRegistry);
    TStringList folders;
    folders.Add(Folder.Path());
    Spell.SetConfigDictionaryDir(folders);
    Spell.ConfigAvailableOptions.Include(TSpellOption::soLiveCorrect);
    Spell.SetLiveCorrect(true);
    Own = TLexivetSpellSettings::Capture(Spell);
  }

  TTempFolder Folder;
  TTestLiveSpell Spell;
  TLexivetSpellSettings Own;
};

TEST_F(LexivetIniApply, AnIniChangesTheComponentAndTheNextCallStartsFromItsOwnSettings) {
  const std::string callerFolder = Folder.File("caller");
  const TLexivetIniSettings ini = ReadIniText(
      "[Advanced]\nEnable Auto-Correct=0\nEnable MS Word Custom Dictionary=0\nShow Spell Check Options=0\n"
      "Show Spell Check Help Button=0\nShow Spell Check Add Button=0\nDictionary Directory=" +
      callerFolder +
      "\nLoad Spell Check Config From File=1\nSpell Check Config File=" + Folder.File("caller.cfg") +
      "\nUse Custom Suggestions=1\nSuggestions File=" + Folder.File("mine.adu") + "\n");
  ApplyLexivetIni(ini, Spell);
  using C = TSpellDialogCommand;
  for (C c : {C::sdcAutoCorrect, C::sdcAutoCorrectEdit, C::sdcOptions, C::sdcHelp, C::sdcAdd})
    EXPECT_FALSE(Spell.CommandsVisible.Has(c)) << static_cast<int>(c);
  EXPECT_FALSE(Spell.CommandsEnabled.Has(C::sdcAutoCorrect) ||
               Spell.CommandsEnabled.Has(C::sdcAutoCorrectEdit));
  EXPECT_TRUE(Spell.CommandsEnabled.Has(C::sdcAdd));
  EXPECT_FALSE(Spell.LiveMenuOptions.Has(TSpellPopupOption::spAutoCorrect));
  EXPECT_FALSE(Spell.ConfigAvailableOptions.Has(TSpellOption::soLiveCorrect));
  EXPECT_FALSE(Spell.LiveCorrect());
  EXPECT_FALSE(Spell.ConfigUseMSWordCustom);
  EXPECT_EQ(Spell.ConfigDictionaryDir().Text(), callerFolder + "\r\n");
  EXPECT_EQ(Spell.ConfigStorage(), TConfigStorage::csFile);
  EXPECT_EQ(Spell.ConfigFilename(), Folder.File("caller.cfg"));
  EXPECT_EQ(Spell.MappingDictionaryName(), Folder.File("mine.adu"));
  EXPECT_FALSE(Spell.MappingAutoReplace);

  // The next caller has no ini: nothing of the first one's remains, and the configuration is kept
  // in the component's own store again.
  Own.RestoreTo(Spell);
  ApplyLexivetIni(ReadIniText(""), Spell);
  const TLexivetSpellSettings now = TLexivetSpellSettings::Capture(Spell);
  EXPECT_EQ(now.CommandsVisible, AllSpellDialogCommands);
  EXPECT_EQ(now.CommandsEnabled, AllSpellDialogCommands);
  EXPECT_EQ(now.LiveMenuOptions, Own.LiveMenuOptions);
  EXPECT_EQ(now.ConfigAvailableOptions, Own.ConfigAvailableOptions);
  EXPECT_TRUE(now.LiveCorrect);
  EXPECT_TRUE(now.ConfigUseMSWordCustom);
  EXPECT_EQ(now.ConfigDictionaryDir, Folder.Path() + "\r\n");
  EXPECT_EQ(now.ConfigStorage, TConfigStorage::csRegistry);
  EXPECT_EQ(now.ConfigFilename, Folder.File("Spell.cfg"));
  EXPECT_EQ(now.MappingDictionaryName, Own.MappingDictionaryName);
  EXPECT_TRUE(now.MappingAutoReplace);
}

}  // namespace
