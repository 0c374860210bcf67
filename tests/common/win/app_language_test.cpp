#include "common/win/app_language.h"

#include <gtest/gtest.h>

#include "common/language_table.h"
#include "common/language_type.h"
#include "tests/support/win/win_test_support.h"
#include "win/combo_box.h"
#include "win/form.h"
#include "win/lang/lang_dispatcher.h"
#include "win/lang/lang_translator.h"
#include "win/registry.h"

namespace {

class TFakeSpell : public TComponent, public TSpellLanguageTarget {
 public:
  TFakeSpell() : TComponent(nullptr) {}
  void SetUILanguage(TSpellLanguageType language) override { Language = language; }
  TSpellLanguageType Language = TSpellLanguageType::ltRussian;
};

class TFakeThesaurus : public TComponent, public TThesaurusLanguageTarget {
 public:
  TFakeThesaurus() : TComponent(nullptr) {}
  void SetUILanguage(TThesaurusLanguageType language) override { Language = language; }
  TThesaurusLanguageType Language = TThesaurusLanguageType::ltRussian;
};

class AppLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SavedDefault = UserDefaultLanguage;
    UserDefaultLanguage = [this] { return UserDefault; };
  }
  void TearDown() override { UserDefaultLanguage = SavedDefault; }

  void StoreCode(const std::string& value) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(std::string(LanguageKey) + "\\" + LanguageOptionsKey, true));
    registry.WriteString(LanguageCodeValue, value);
  }
  std::string StoredCode() {
    TRegistry registry;
    if (!registry.OpenKey(std::string(LanguageKey) + "\\" + LanguageOptionsKey, false)) return "<none>";
    return registry.ReadString(LanguageCodeValue);
  }

  wintest::TRegistrySandbox Sandbox;
  std::function<std::uint16_t()> SavedDefault;
  std::uint16_t UserDefault = 0x0409;
  TLangDispatcher Dispatcher{nullptr};
  TFakeSpell Spell;
  TFakeThesaurus Thesaurus;
  std::int32_t Offset = -7;
};

struct StoredCase {
  const char* stored;  // null: no value
  std::uint16_t userDefault;
  const char* activeName;
  std::int32_t offset;
  TSpellLanguageType language;
  const char* written;
};

TEST_F(AppLanguageTest, AppliesTheStoredOrDefaultLanguageEverywhere) {
  const StoredCase cases[] = {
      {nullptr, 0x0C07, "German (Germany) [$0407]", 200, TSpellLanguageType::ltGerman, "1031"},
      {"1041", 0x0409, "English (United States) [$0409]", 0, TSpellLanguageType::ltEnglish, "1033"},
      {"2070", 0x0409, "Portuguese (Portugal) [$0816]", 2000, TSpellLanguageType::ltStdPortuguese, "2070"},
      {"1046", 0x0409, "Portuguese (Brazil) [$0416]", 1200, TSpellLanguageType::ltBrPortuguese, "1046"},
      {"not a number", 0x0406, "Danish [$0406]", 1400, TSpellLanguageType::ltDanish, "1030"},
  };
  for (const StoredCase& c : cases) {
    if (c.stored != nullptr) StoreCode(c.stored);
    UserDefault = c.userDefault;
    InitLanguage(&Dispatcher, nullptr, &Offset, &Spell, &Thesaurus);
    EXPECT_EQ(Dispatcher.LangNames[static_cast<std::size_t>(Dispatcher.ActiveLanguage() - 1)], c.activeName);
    EXPECT_EQ(Offset, c.offset);
    EXPECT_EQ(Spell.Language, c.language);
    EXPECT_EQ(static_cast<int>(Thesaurus.Language), static_cast<int>(c.language));
    EXPECT_EQ(StoredCode(), c.written) << (c.stored ? c.stored : "no value");
  }
}

TEST_F(AppLanguageTest, NeutralLanguageKeepsTheDispatcherButSetsEnglishTexts) {
  Dispatcher.SetActiveLanguage(5);
  StoreCode("65535");
  InitLanguage(&Dispatcher, nullptr, &Offset, &Spell, nullptr);
  EXPECT_EQ(Dispatcher.ActiveLanguage(), 5);
  EXPECT_EQ(Offset, 0);
  EXPECT_EQ(Spell.Language, TSpellLanguageType::ltEnglish);
  EXPECT_EQ(StoredCode(), "65535");
}

TEST_F(AppLanguageTest, ReadsALanguageCodeStoredAsANumber) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(std::string(LanguageKey) + "\\" + LanguageOptionsKey, true));
  registry.WriteInteger(LanguageCodeValue, 1053);
  InitLanguage(&Dispatcher, nullptr, &Offset, nullptr, nullptr);
  EXPECT_EQ(Offset, 1800);
  EXPECT_EQ(StoredCode(), "1053");
}

TEST_F(AppLanguageTest, ComponentsWithoutTheLanguageInterfaceAndNullOffsetsAreSafe) {
  TComponent plain(nullptr);
  StoreCode("1036");
  InitLanguage(&Dispatcher, nullptr, nullptr, &plain, &plain);
  EXPECT_EQ(AppLanguage.StringOffset, 400);
  InitLanguage(nullptr, nullptr, &Offset, &Spell, nullptr);  // a null dispatcher does nothing at all
  EXPECT_EQ(Offset, -7);
}

TEST_F(AppLanguageTest, ForgetsComponentsThatAreFreed) {
  auto* spell = new TFakeSpell();
  auto* dispatcher = new TLangDispatcher(nullptr);
  InitLanguage(dispatcher, nullptr, &Offset, spell, nullptr);
  delete spell;
  ASSERT_EQ(AppLanguage.Registrations().size(), 1u);
  EXPECT_EQ(AppLanguage.Registrations()[0].SpellComponent, nullptr);
  delete dispatcher;
  EXPECT_TRUE(AppLanguage.Registrations().empty()) << "the registration goes with its dispatcher";
  EXPECT_EQ(AppLanguage.MainDispatcher(), nullptr);
  ApplyLanguage(1031, nullptr);  // nothing left to reach
  EXPECT_EQ(Offset, 0) << "the offset of a window that is gone is not written";
}

// A data module that takes the language after the main window adds its own registration: a language
// chosen later reaches the window's dispatcher, offset and spelling as well as the module's.
TEST_F(AppLanguageTest, EveryRegistrationFollowsALanguageChosenLater) {
  StoreCode("1033");
  InitLanguage(&Dispatcher, nullptr, &Offset, &Spell, nullptr);
  TLangDispatcher moduleDispatcher(nullptr);
  InitLanguage(&moduleDispatcher, nullptr, nullptr, nullptr, &Thesaurus);
  InitLanguage(&moduleDispatcher, nullptr, nullptr, nullptr, &Thesaurus);
  EXPECT_EQ(AppLanguage.Registrations().size(), 2u) << "a dispatcher registered again replaces its own";
  EXPECT_EQ(AppLanguage.MainDispatcher(), &Dispatcher);
  ApplyLanguage(1031, nullptr);
  EXPECT_EQ(Dispatcher.ActiveLanguage(), 5);
  EXPECT_EQ(moduleDispatcher.ActiveLanguage(), 5);
  EXPECT_EQ(Offset, 200);
  EXPECT_EQ(Spell.Language, TSpellLanguageType::ltGerman);
  EXPECT_EQ(Thesaurus.Language, TThesaurusLanguageType::ltGerman);
}

TEST_F(AppLanguageTest, ComboListsTheLanguagesAndChoosingOneSwitchesEverything) {
  wintest::TWatchdog watchdog;
  TForm form(nullptr);
  auto* combo = new TComboBox(&form);
  combo->SetParent(&form);
  auto* translator = new TLangTranslator(&form);
  translator->SetDispatcher(&Dispatcher);
  form.SetCaption("x");
  translator->AddCaption(&form, {"Options", "Indstillinger", "", "", "Optionen"});
  StoreCode("1033");
  InitLanguage(&Dispatcher, combo, &Offset, &Spell, nullptr);
  ASSERT_EQ(combo->Items().Count(), 10);
  EXPECT_EQ(combo->Style(), csDropDownList);
  EXPECT_EQ(combo->DropDownCount(), 10);
  EXPECT_EQ(combo->Items()[0], "English (United States)");
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(form.Caption(), "Options");

  // The user picks German in the list: everything follows and the choice is stored.
  form.Show();
  combo->SetFocus();
  combo->SetItemIndex(0);
  wintest::PressKeys({{VK_DOWN}, {VK_DOWN}, {VK_DOWN}, {VK_DOWN}});
  // The list now names the languages in German.
  EXPECT_EQ(combo->Text(), "Deutsch (Deutschland)");
  EXPECT_EQ(combo->Items()[0], "Englisch (USA)");
  EXPECT_EQ(form.Caption(), "Optionen");
  EXPECT_EQ(Offset, 200);
  EXPECT_EQ(Spell.Language, TSpellLanguageType::ltGerman);
  EXPECT_EQ(StoredCode(), "1031");

  // A refill keeps the current entry; with the combo's events held off a choice does nothing.
  FillLanguageCombo(combo);
  EXPECT_EQ(combo->Text(), "Deutsch (Deutschland)");
  ComboEventsEnabled = false;
  wintest::PressKey({VK_UP});
  ComboEventsEnabled = true;
  EXPECT_EQ(Offset, 200);
}

}  // namespace
