// Every form of the suite, shown in every interface language with realistic content, passes the
// layout check; each run leaves a picture of every form in every language in the screenshot folder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/language_table.h"
#include "common/win/app_language.h"
#include "common/win/help_window_language.h"
#include "reference/thesaurus_ui_text.h"
#include "reference/win/thes_dialog.h"
#include "reference/win/thesaurus3.h"
#include "reference/win/wl_form.h"
#include "reference/win/word_lens.h"
#include "spell/spell_ui_text.h"
#include "spell/win/custom_dictionaries_dialog.h"
#include "spell/win/custom_dictionary_edit_dialog.h"
#include "spell/win/lexivet_config_dialog.h"
#include "spell/win/new_custom_dictionary.h"
#include "tests/spell/win/spell_dialog_fixture.h"
#include "tests/support/win/interface_languages.h"
#include "tests/support/win/layout_check.h"
#include "win/help_window.h"
#include "win/interface_text.h"
#include "win/page_control.h"
#include "win/registry.h"

namespace {

using wintest::ExpectGoodLayout;
using wintest::TLayoutCase;

// English captions as given whose key sits under a descender (French keeps the English group caption).
const std::vector<std::string> kGivenDescenderKeys = {"I&gnore", " O&ptions: "};

static_assert(wintest::kInterfaceLanguageCount == SpellLanguageCount);

TLayoutCase Case(const std::string& form, int language) {
  return {form,
          wintest::kInterfaceLanguageNames[static_cast<std::size_t>(language)],
          {},
          false,
          kGivenDescenderKeys};
}

// The spelling component's forms over a main dictionary with the words of a realistic check, and
// custom dictionaries with long names.
class SpellFormsLayoutTest : public SpellDialogTest {
 protected:
  SpellFormsLayoutTest() {
    SaveMainDictionary(Folder.File("Little.adm"), "American English (large)",
                       {"I", "receive", "relieve", "letters", "every", "day", "the", "recipe"});
    Spell.ConfigData().EnsureLoaded();
    for (const char* name : {"Medical terms and abbreviations.adu", "Company product names.adu"})
      Spell.NewCustomDictionary(name);
    Spell.SessionDictionary().AddIgnore("Kesto");
  }

  void UseLanguage(int language) {
    Spell.UILanguage = static_cast<TSpellLanguageType>(language);
    SetInterfaceCodePage(wintest::InterfaceCodePageOf(static_cast<std::size_t>(language)));
  }

  // Binds a fresh form in each language, shows it, and checks it (each page when it has pages).
  template <class TFormClass>
  void CheckEveryLanguage(const std::string& name, std::function<void(TFormClass&)> bind) {
    for (int language = 0; language < SpellLanguageCount; ++language) {
      UseLanguage(language);
      TFormClass form(nullptr);
      bind(form);
      form.Show();
      wintest::Pump();
      CheckPages(form, Case(name, language));
      form.Hide();
    }
  }

  static void CheckPages(TCustomForm& form, const TLayoutCase& layoutCase) {
    auto* pages = dynamic_cast<TPageControl*>(form.FindComponent("PageControl"));
    if (pages == nullptr) {
      ExpectGoodLayout(form, layoutCase);
      return;
    }
    for (int i = 0; i < pages->PageCount(); ++i) {
      if (!pages->Pages(i)->TabVisible()) continue;
      pages->SetActivePageIndex(i);
      if (pages->OnChange) pages->OnChange(pages);
      wintest::Pump();
      ExpectGoodLayout(form, layoutCase, "page" + std::to_string(i + 1));
    }
  }
};

TEST_F(SpellFormsLayoutTest, SpellingDialogStoppedAtAWord) {
  MakeEdit("I recieve letters every day");
  const auto check = [this](int language, const std::string& suffix) {
    Steps.push_back({"recieve", [language, suffix](TSpellDialog& dialog) {
                       ExpectGoodLayout(dialog, Case("Spelling dialog", language), suffix);
                       dialog.DialogControl->Cancel();
                     }});
    Check();
    // The dialog is released once the messages queued for it are handled.
    wintest::Pump();
  };
  for (int language = 0; language < SpellLanguageCount; ++language) {
    UseLanguage(language);
    check(language, {});
  }
  // A program that sets only the component's language keeps its own Western code page.
  SetInterfaceCodePage(TCodePage::cpWestern);
  Spell.UILanguage = TSpellLanguageType::ltRussian;
  check(static_cast<int>(TSpellLanguageType::ltRussian), "component-language-only");
}

TEST_F(SpellFormsLayoutTest, OptionsDialog) {
  CheckEveryLanguage<TLexivetConfigDialog>(
      "Options dialog", [this](TLexivetConfigDialog& form) { Spell.BindDialogCtrl(&form, nullptr); });
}

TEST_F(SpellFormsLayoutTest, CustomDictionariesDialog) {
  CheckEveryLanguage<TCustomDictionariesDialog>(
      "Custom dictionaries dialog",
      [this](TCustomDictionariesDialog& form) { Spell.BindDialogCtrl(&form, nullptr); });
}

TEST_F(SpellFormsLayoutTest, NewDictionaryDialog) {
  CheckEveryLanguage<TNewCustomDictionary>(
      "New dictionary dialog", [this](TNewCustomDictionary& form) { Spell.BindDialogCtrl(&form, nullptr); });
}

TEST_F(SpellFormsLayoutTest, DictionaryEditDialog) {
  TCustomDictionary words;
  for (const char* word : {"Kestrelwood", "photosynthesising", "Quillmere"}) words.AddIgnore(word);
  words.AddExclude("alright");
  words.AddAutoCorrect("teh", "the");
  words.AddAutoCorrect("recieve", "receive");
  for (TCustomDictionary* dictionary : {&words, &Spell.SessionDictionary()}) {
    const bool session = dictionary != &words;
    CheckEveryLanguage<TCustomDictionaryEditDialog>(
        session ? "Session dictionary edit dialog" : "Dictionary edit dialog",
        [this, dictionary](TCustomDictionaryEditDialog& form) {
          Spell.BindDialogCtrl(&form, dictionary);
          form.OnShow(&form);
        });
  }
}

// ---- Thesaurus dialog and definitions window -----------------------------------------------------

TEST(ReferenceFormsLayoutTest, ThesaurusDialogShowingAWord) {
  const wintest::TWatchdog watchdog;
  class TTestThesaurus : public TThesaurus3 {
   public:
    using TThesaurus3::TThesaurus3;
    TThesDialog& Dialog() const { return *dynamic_cast<TThesDialog*>(DialogForm); }
  } thesaurus;
  thesaurus.SetFilename(KESTO_DATA_DIR "/Thesaurus.adt");
  const auto check = [&thesaurus](int language, const std::string& suffix) {
    thesaurus.UILanguage = static_cast<TThesaurusLanguageType>(language);
    bool shown = false;
    wintest::WhenIdle([&] {
      shown = true;
      ExpectGoodLayout(thesaurus.Dialog(), Case("Thesaurus dialog", language), suffix);
      thesaurus.Dialog().CloseButton->Click();
    });
    std::string replacement;
    thesaurus.LookupWord("happy", replacement);
    EXPECT_TRUE(shown) << wintest::kInterfaceLanguageNames[static_cast<std::size_t>(language)] << suffix;
  };
  for (int language = 0; language < ThesaurusLanguageCount; ++language) {
    SetInterfaceCodePage(wintest::InterfaceCodePageOf(static_cast<std::size_t>(language)));
    check(language, {});
  }
  // A program that sets only the component's language keeps its own Western code page.
  SetInterfaceCodePage(TCodePage::cpWestern);
  check(static_cast<int>(TThesaurusLanguageType::ltRussian), "component-language-only");
  Application.ResetTerminated();
}

TEST(ReferenceFormsLayoutTest, DefinitionsWindowShowingAWord) {
  const wintest::TRegistrySandbox sandbox;
  const wintest::TWatchdog watchdog;
  TWordLens lens;
  lens.SetDatabaseFile(KESTO_DATA_DIR "/Definitions.kdd");
  for (const TLanguageRow& row : LanguageTable) {
    // The window has no Russian texts of its own.
    if (row.SpellLanguage == TSpellLanguageType::ltRussian) continue;
    {
      TRegistry registry;
      ASSERT_TRUE(registry.OpenKey(std::string(LanguageKey) + "\\" + LanguageOptionsKey, true));
      registry.WriteString(LanguageCodeValue, std::to_string(row.LangID));
    }
    const int language = static_cast<int>(row.SpellLanguage);
    lens.LookupWord = "dog";
    bool shown = false;
    wintest::WhenIdle([&] {
      shown = true;
      EXPECT_EQ(InterfaceCodePage(), wintest::InterfaceCodePageOf(static_cast<std::size_t>(language)))
          << "the language's code page comes with the language";
      ExpectGoodLayout(*lens.Form, Case("Definitions window", language));
      lens.Form->Close();
    });
    lens.Execute();
    EXPECT_TRUE(shown) << wintest::kInterfaceLanguageNames[static_cast<std::size_t>(language)];
  }
  Application.ResetTerminated();
}

// ---- Help window --------------------------------------------------------------------------------

TEST(HelpWindowLayoutTest, EachProgramsHelpInEveryLanguage) {
  const wintest::TWatchdog watchdog;
  struct TRow {
    const char* Form;
    const char* File;
    int Context;
  };
  constexpr TRow rows[] = {{"KestoEditor help", KESTO_DATA_DIR "/KestoEditor.hlp", 5000},
                           {"Nimbet help", KESTO_DATA_DIR "/Nimbet.hlp", 130}};
  const int codePage = InterfaceCodePage();
  for (const auto& row : rows) {
    for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language) {
      SetInterfaceCodePage(wintest::InterfaceCodePageOf(language));
      TranslateHelpWindow(static_cast<TSpellLanguageType>(language));
      ASSERT_TRUE(RunHelpCommand(row.File, HELP_CONTEXT, static_cast<ULONG_PTR>(row.Context)));
      ExpectGoodLayout(ProgramHelpWindow(), Case(row.Form, static_cast<int>(language)));
    }
  }
  RunHelpCommand({}, HELP_QUIT, 0);
  TranslateHelpWindow(TSpellLanguageType::ltEnglish);
  SetInterfaceCodePage(codePage);
}

}  // namespace
