#pragma once

#include <string>

#include "apps/spelllib/lexivet_ini.h"
#include "base/string_list.h"
#include "spell/spell_types.h"

// The settings of the library's spelling component that a caller's ini file and option string
// change. The component's own values are taken once, when it is made, and every call starts from
// them again before it applies its ini file and option string: what one caller's ini switched off
// or pointed elsewhere (a configuration file, a dictionary folder) never reaches the next caller,
// and setup dialogs save into the component's own configuration store.
//
// TSpell is the library's spelling component with checking while typing (or a test's component
// with the same published members).
struct TLexivetSpellSettings {
  TSpellDialogCommands CommandsVisible;
  TSpellDialogCommands CommandsEnabled;
  TSpellPopupOptions LiveMenuOptions;
  TSpellOptions ConfigAvailableOptions;
  bool LiveCorrect = false;
  bool ConfigUseMSWordCustom = false;
  // The folder list, one folder a line.
  std::string ConfigDictionaryDir;
  TConfigStorage ConfigStorage = TConfigStorage::csRegistry;
  std::string ConfigFilename;
  std::string MappingDictionaryName;
  bool MappingAutoReplace = false;
  TSpellEndMessage EndMessage = TSpellEndMessage::emExceptCancel;

  template <class TSpell>
  static TLexivetSpellSettings Capture(const TSpell& spell) {
    TLexivetSpellSettings s;
    s.CommandsVisible = spell.CommandsVisible;
    s.CommandsEnabled = spell.CommandsEnabled;
    s.LiveMenuOptions = spell.LiveMenuOptions;
    s.ConfigAvailableOptions = spell.ConfigAvailableOptions;
    s.LiveCorrect = spell.LiveCorrect();
    s.ConfigUseMSWordCustom = spell.ConfigUseMSWordCustom;
    s.ConfigDictionaryDir = spell.ConfigDictionaryDir().Text();
    s.ConfigStorage = spell.ConfigStorage();
    s.ConfigFilename = spell.ConfigFilename();
    s.MappingDictionaryName = spell.MappingDictionaryName();
    s.MappingAutoReplace = spell.MappingAutoReplace;
    s.EndMessage = spell.EndMessage;
    return s;
  }

  // Puts the values back; the configuration and the dictionaries are reloaded only when where
  // they come from really changed.
  template <class TSpell>
  void RestoreTo(TSpell& spell) const {
    spell.CommandsVisible = CommandsVisible;
    spell.CommandsEnabled = CommandsEnabled;
    spell.LiveMenuOptions = LiveMenuOptions;
    spell.ConfigAvailableOptions = ConfigAvailableOptions;
    spell.SetLiveCorrect(LiveCorrect);
    spell.ConfigUseMSWordCustom = ConfigUseMSWordCustom;
    spell.MappingAutoReplace = MappingAutoReplace;
    spell.EndMessage = EndMessage;
    if (spell.MappingDictionaryName() != MappingDictionaryName)
      spell.SetMappingDictionaryName(MappingDictionaryName);
    const bool folderChanged = spell.ConfigDictionaryDir().Text() != ConfigDictionaryDir;
    if (folderChanged) {
      TStringList folders;
      folders.SetText(ConfigDictionaryDir);
      spell.SetConfigDictionaryDir(folders);
    }
    if (spell.ConfigFilename() != ConfigFilename) spell.SetConfigFilename(ConfigFilename);
    if (spell.ConfigStorage() != ConfigStorage) spell.SetConfigStorage(ConfigStorage);
    if (folderChanged) spell.ConfigData().Reload();
  }
};

// Applies an ini file's settings to the spelling component, in the order of the file's keys.
template <class TSpell>
void ApplyLexivetIni(const TLexivetIniSettings& ini, TSpell& spell) {
  if (!ini.EnableAutoCorrect) {
    for (TSpellDialogCommand c :
         {TSpellDialogCommand::sdcAutoCorrect, TSpellDialogCommand::sdcAutoCorrectEdit}) {
      spell.CommandsVisible.Exclude(c);
      spell.CommandsEnabled.Exclude(c);
    }
    spell.LiveMenuOptions.Exclude(TSpellPopupOption::spAutoCorrect);
    spell.ConfigAvailableOptions.Exclude(TSpellOption::soLiveCorrect);
    spell.SetLiveCorrect(false);
  }
  spell.ConfigUseMSWordCustom = ini.EnableWordCustom;
  if (!ini.ShowOptions) spell.CommandsVisible.Exclude(TSpellDialogCommand::sdcOptions);
  if (!ini.ShowHelp) spell.CommandsVisible.Exclude(TSpellDialogCommand::sdcHelp);
  if (!ini.ShowAdd) spell.CommandsVisible.Exclude(TSpellDialogCommand::sdcAdd);
  if (!ini.DictionaryDirectory.empty()) {
    TStringList folders;
    folders.Add(ini.DictionaryDirectory);
    spell.SetConfigDictionaryDir(folders);
    spell.ConfigData().Reload();
    // The words shown are judged again against the new dictionaries.
    if (spell.LiveSpelling()) {
      spell.SetLiveSpelling(false);
      spell.SetLiveSpelling(true);
    }
  }
  if (ini.ConfigFromFile) {
    spell.SetConfigFilename(ini.ConfigFile);
    spell.SetConfigStorage(TConfigStorage::csFile);
  }
  if (ini.UseCustomSuggestions) {
    spell.SetMappingDictionaryName(ini.SuggestionsFile);
    spell.MappingAutoReplace = false;
  }
}
