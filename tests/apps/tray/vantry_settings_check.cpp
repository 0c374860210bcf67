#include "apps/tray/vantry_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "apps/editor/stay_resident.h"

namespace {

struct TBinary {
  bool operator==(const TBinary&) const = default;
};
using TStored = std::variant<std::string, std::int32_t, TBinary>;

// A registry key in memory: each value keeps its kind.
class TFakeStore : public TVantrySettingsStore {
 public:
  TStoredKind Kind(std::string_view name) override {
    const auto found = Values.find(std::string(name));
    if (found == Values.end()) return TStoredKind::Missing;
    if (std::holds_alternative<std::string>(found->second)) return TStoredKind::Text;
    if (std::holds_alternative<std::int32_t>(found->second)) return TStoredKind::Integer;
    return TStoredKind::Other;
  }
  std::string ReadText(std::string_view name) override {
    return std::get<std::string>(Values.at(std::string(name)));
  }
  std::int32_t ReadInteger(std::string_view name) override {
    return std::get<std::int32_t>(Values.at(std::string(name)));
  }
  void WriteText(std::string_view name, std::string_view value) override {
    Values[std::string(name)] = std::string(value);
  }
  void WriteInteger(std::string_view name, std::int32_t value) override { Values[std::string(name)] = value; }

  std::map<std::string, TStored> Values;
};

TEST(VantrySettings, FirstStartWritesEveryDefaultByItsExactName) {
  TFakeStore store;
  const TVantrySettings settings = LoadVantrySettings(store, tsKesto);
  const std::map<std::string, TStored> expected = {
      {"SpellApp HotKey", std::string("Alt+Ctrl+F7")},
      {"SpellAppAll HotKey", std::string("Alt+Ctrl+F3")},
      {"ThesApp HotKey", std::string("Alt+Ctrl+F8")},
      {"Editor HotKey", std::string("Alt+Ctrl+F5")},
      {"SpellClip HotKey", std::string("Alt+Ctrl+F10")},
      {"ThesClip HotKey", std::string("Alt+Ctrl+F11")},
      {"DefClip HotKey", std::string("Alt+Ctrl+F9")},
      {"DefApp HotKey", std::string("Alt+Ctrl+F6")},
      {"InstantSpell HotKey", std::string("Alt+Ctrl+F12")},
      {"OnSingleClick", std::int32_t{1}},
      {"OnDblCLick", std::int32_t{2}},
      {"QuoteCharacters", std::string(">")},
      {"IgnorePrefix", std::string("'")},
      {"IgnoreSuffix", std::string("';'s;.")},
      {"Stay Resident", std::string("20")},
      {"SilentSpellMode", std::int32_t{0}},
  };
  EXPECT_EQ(store.Values, expected);
  EXPECT_EQ(settings.HotKey(vaSpellApp), (THotKeyRec{"F7", hkCtrl | hkAlt}));
  EXPECT_EQ(settings.HotKey(vaInstantSpell), (THotKeyRec{"F12", hkCtrl | hkAlt}));
  EXPECT_EQ(settings.SingleClick, moLexivetClipBoard);
  EXPECT_EQ(settings.DoubleClick, moThesaurusClipBoard);
  EXPECT_EQ(settings.StayResidentMinutes, 20);
  EXPECT_FALSE(settings.SilentSpellMode);
}

TEST(VantrySettings, EditionsStoreTheirOwnClickDefaults) {
  for (auto [edition, single, twice] :
       {std::tuple{tsDovi, 1, 7}, std::tuple{tsPerl, 2, 7}, std::tuple{tsOrle, 1, 2}}) {
    TFakeStore store;
    LoadVantrySettings(store, edition);
    EXPECT_EQ(store.Values.at("OnSingleClick"), TStored(single)) << int(edition);
    EXPECT_EQ(store.Values.at("OnDblCLick"), TStored(twice)) << int(edition);
  }
}

TEST(VantrySettings, StoredValuesWinAndDamagedOnesAreMended) {
  TFakeStore store;
  store.Values = {
      {"SpellApp HotKey", std::string("Shift+Win+A")},
      {"ThesApp HotKey", TBinary{}},
      {"Editor HotKey", std::int32_t{5}},
      {"OnSingleClick", std::int32_t{0}},
      {"QuoteCharacters", std::string(">|")},
      {"SilentSpellMode", std::int32_t{1}},
  };
  const TVantrySettings settings = LoadVantrySettings(store, tsKesto);
  EXPECT_EQ(settings.HotKey(vaSpellApp), (THotKeyRec{"A", hkShift | hkWin}));
  // Stored as anything but text: written again with the default.
  EXPECT_EQ(store.Values.at("ThesApp HotKey"), TStored(std::string("Alt+Ctrl+F8")));
  EXPECT_EQ(store.Values.at("Editor HotKey"), TStored(std::string("Alt+Ctrl+F5")));
  EXPECT_EQ(settings.HotKey(vaThesApp), (THotKeyRec{"F8", hkCtrl | hkAlt}));
  EXPECT_EQ(settings.SingleClick, moNoAction);
  // The double click is written with the single one only; alone missing, it reads as the default.
  EXPECT_EQ(store.Values.count("OnDblCLick"), 0U);
  EXPECT_EQ(settings.DoubleClick, moThesaurusClipBoard);
  EXPECT_EQ(store.Values.at("QuoteCharacters"), TStored(std::string(">|")));
  EXPECT_TRUE(settings.SilentSpellMode);
}

TEST(VantrySettings, ClickValuesThatNameNoActionReadAsTheDefaults) {
  for (const TStored& stored :
       {TStored(std::int32_t{8}), TStored(std::int32_t{-3}), TStored(std::string("2"))}) {
    TFakeStore store;
    store.Values = {{"OnSingleClick", stored}, {"OnDblCLick", stored}};
    const TVantrySettings settings = LoadVantrySettings(store, tsKesto);
    EXPECT_EQ(settings.SingleClick, moLexivetClipBoard);
    EXPECT_EQ(settings.DoubleClick, moThesaurusClipBoard);
  }
}

TEST(VantrySettings, StayResidentTextIsAWholeNumberHeldToADay) {
  struct TCase {
    const char* Text;
    std::int32_t Minutes;
  };
  const TCase cases[] = {
      {"20", 20},
      {"1", 1},
      {"1440", 1440},
      {"0", 1},
      {"-5", 1},
      {"1441", 1440},
      {"", 20},
      {"abc", 20},
      {"15min", 20},
      {" 15", 20},
      {"2.5", 20},
      {"99999999999999999999", 1440},
      {"-99999999999999999999", 1},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(StayResidentMinutesFromText(c.Text, DefaultTrayStayResidentMinutes), c.Minutes) << c.Text;
    TFakeStore store;
    store.Values = {{"Stay Resident", std::string(c.Text)}};
    EXPECT_EQ(LoadVantrySettings(store, tsKesto).StayResidentMinutes, c.Minutes) << c.Text;
    EXPECT_EQ(store.Values.at("Stay Resident"), TStored(std::string(c.Text))) << "kept as the user wrote it";
  }
}

TEST(VantrySettings, WhatOkSavesLoadsBackUnchanged) {
  TFakeStore store;
  TVantrySettings settings = LoadVantrySettings(store, tsKesto);
  settings.HotKey(vaSpellClip) = {"Num +", hkShift | hkCtrl};
  settings.HotKey(vaDefApp) = {"", 0};
  settings.SingleClick = moOpenPreferences;
  settings.DoubleClick = moNoAction;
  settings.SilentSpellMode = true;
  SaveVantrySettings(store, settings);
  EXPECT_EQ(store.Values.at("SpellClip HotKey"), TStored(std::string("Shift+Ctrl+Num +")));
  const TVantrySettings again = LoadVantrySettings(store, tsKesto);
  EXPECT_EQ(again.HotKeys, settings.HotKeys);
  EXPECT_EQ(again.SingleClick, moOpenPreferences);
  EXPECT_EQ(again.DoubleClick, moNoAction);
  EXPECT_TRUE(again.SilentSpellMode);
}

}  // namespace
