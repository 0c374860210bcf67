#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/string_list.h"
#include "common/path_macros.h"
#include "spell/spell_platform.h"
#include "spell/verba_config.h"
#include "tests/support/string_items.h"

// The configuration store's owner reduced to what the store asks: where to keep the configuration,
// the first-run defaults, and a record of what the store reports back.
class TFakeConfigOwner : public TVerbaConfigOwner {
 public:
  TFakeConfigOwner() { DefaultMain.Add("American.adm"); }

  TConfigStorage ConfigStorage() const override { return Storage; }
  const std::string& ConfigID() const override { return ID; }
  const std::string& ConfigFilename() const override { return FileName; }
  const std::string& ConfigRegistryKey() const override { return RegistryKey; }
  const TStrings& ConfigDefaultMain() const override { return DefaultMain; }
  const TStrings& ConfigDefaultCustom() const override { return DefaultCustom; }
  const std::string& FirstRunActiveCustom() const override { return DefaultActive; }
  TSpellOptions FirstRunOptions() const override { return DefaultOptions; }
  bool FirstRunTakesMSWordCustom() const override { return TakeMSWord; }
  const TStrings& GetMSWordCustomDictionaries() override { return MSWord; }
  std::string ExpandPath(std::string_view Text) override { return ExpandConfigID(Text); }
  std::string ExpandConfigID(std::string_view Text) override { return ReplaceFirst("%ConfigID%", ID, Text); }
  std::unique_ptr<TVerbaConfigBackend> OpenRegistryConfig(const std::string& Key,
                                                          const std::string& Section) override {
    return Platform->OpenRegistryConfig(Key, Section);
  }
  void DoConfigReadString(const std::string& Section, const std::string& Key, const std::string& Default,
                          std::string& Value) override {
    const auto found = Callback.find(Section + "/" + Key);
    Value = found != Callback.end() ? found->second : Default;
  }
  void DoConfigWriteString(const std::string& Section, const std::string& Key,
                           const std::string& Value) override {
    Callback[Section + "/" + Key] = Value;
  }
  void DoConfigLoaded() override { ++LoadedCount; }
  void DoConfigSaved() override { ++SavedCount; }
  void ConfigChanged(bool Reopen) override { Changes.push_back(Reopen); }

  TConfigStorage Storage = TConfigStorage::csFile;
  std::string ID = "Default";
  std::string FileName;
  std::string RegistryKey;
  TStringList DefaultMain;
  TStringList DefaultCustom;
  std::string DefaultActive = "%ConfigID%.adu";
  TSpellOptions DefaultOptions{TSpellOption::soLiveSpelling, TSpellOption::soRepeated};
  bool TakeMSWord = false;
  TStringList MSWord;
  TSpellPlatform* Platform = &SpellPlatform();
  // The values of csCallback, by "section/key".
  std::map<std::string, std::string> Callback;
  int LoadedCount = 0;
  int SavedCount = 0;
  // Reopen of each change reported.
  std::vector<bool> Changes;
};

// Everything a configuration holds, for comparing two loads.
struct TConfigSnapshot {
  std::vector<std::string> Main, Custom, MSWord, NewPaths;
  std::string ActiveCustom;
  std::uint16_t Options = 0;
  std::int32_t DialogX = 0, DialogY = 0;
  std::map<std::string, std::string> UserData;
  bool operator==(const TConfigSnapshot&) const = default;
};

inline TConfigSnapshot Snapshot(TVerbaConfig& config, const std::vector<std::string>& userNames) {
  TConfigSnapshot s;
  s.Main = Items(config.MainDictionaries());
  s.Custom = Items(config.CustomDictionaries());
  s.MSWord = Items(config.MSWordCustomDictionaries());
  s.NewPaths = Items(config.NewPaths());
  s.ActiveCustom = config.ActiveCustom();
  s.Options = config.GetOptions().Bits();
  s.DialogX = config.GetDialogX();
  s.DialogY = config.GetDialogY();
  for (const std::string& name : userNames) s.UserData[name] = config.GetUserData(name);
  return s;
}

// Fills a loaded configuration with values that test the storage: blanks and quotes at the ends,
// characters above 127, empty entries in the middle of nothing.
inline void FillAwkwardConfiguration(TVerbaConfig& config) {
  config.MainDictionaries().Clear();
  config.MainDictionaries().Add("American.adm");
  config.MainDictionaries().Add(" Br\xE9sil.adm ");
  config.CustomDictionaries().Add("\"quoted\".adu");
  config.MSWordCustomDictionaries().Add("C:\\Word\\custom.dic");
  config.SetActiveCustom("'mine'.adu");
  config.SetOptions(
      TSpellOptions{TSpellOption::soUpcase, TSpellOption::soUser4, TSpellOption::soLiveCorrect});
  config.SetDialogX(-20);
  config.SetDialogY(300);
  config.NewPaths().Add("C:\\Dictionaries");
  config.NewPaths().Add("D:\\More");
  config.SetUserData("Colour", "  blue  ");
  config.SetUserData("Empty", "");
  config.SetUserData("Equals", "a=b;c");
}

inline const std::vector<std::string> kAwkwardUserNames = {"Colour", "Empty", "Equals"};

// What a first run with the owner's defaults stores, value by value, whatever the storage; Stored
// reads one value back from it.
inline void ExpectFirstRunStored(const std::function<std::string(const std::string&)>& Stored) {
  const std::pair<const char*, const char*> values[] = {
      {"_FirstRun", "+"},
      {"_Main_count", "1"},
      {"_Main_0", "American.adm"},
      {"_Custom_0", "Default.adu"},
      {"_ActiveCustom", "Default.adu"},
      {"_soRepeated", "+"},
      {"_soLiveSpelling", "+"},
      {"_soUpcase", "-"},
      {"_DialogX", "-1"},
      {"_DialogY", "-1"},
      {"_NewPaths_count", "0"},
      {"_UserData_count", "0"},
  };
  for (const auto& [key, value] : values) EXPECT_EQ(Stored(key), value) << key;
}
