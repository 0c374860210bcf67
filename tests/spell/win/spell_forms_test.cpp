#include <algorithm>
#include <memory>

#include "base/file_name.h"

#include "spell/spell_ui_text.h"
#include "spell/win/custom_dictionaries_dialog.h"
#include "spell/win/custom_dictionary_edit_dialog.h"
#include "spell/win/lexivet_config_dialog.h"
#include "spell/win/new_custom_dictionary.h"
#include "tests/spell/win/spell_dialog_fixture.h"
#include "tests/support/win/dialog_driver.h"
#include "tests/support/win/window_shot.h"
#include "win/interface_text.h"

namespace {

using Lang = TSpellLanguageType;
using Cmd = TSpellDialogCommand;
using Option = TSpellOption;

std::string Text(int id, Lang language) {
  return SpellUIText(static_cast<TSpellLanguageString>(id), language);
}

// Each form of the engine takes its texts from the component's interface language when its
// controller is bound; unbound, it shows only placeholders.
TEST_F(SpellDialogTest, EveryDialogShowsItsTextsInTheComponentsLanguage) {
  struct Case {
    const char* form;
    std::function<std::unique_ptr<TCustomForm>()> make;
    // A control of the form whose caption shows a text id.
    std::function<std::string(TCustomForm&)> control;
    int captionId, controlId;
  };
  const std::vector<Case> cases = {
      {"spelling dialog", [] { return std::make_unique<TSpellDialog>(nullptr); },
       [](TCustomForm& f) { return static_cast<TSpellDialog&>(f).IgnoreAllButton->Caption(); }, 13, 24},
      {"options dialog", [] { return std::make_unique<TLexivetConfigDialog>(nullptr); },
       [](TCustomForm& f) { return static_cast<TLexivetConfigDialog&>(f).DictionariesButton->Caption(); }, 14,
       37},
      {"dictionaries dialog", [] { return std::make_unique<TCustomDictionariesDialog>(nullptr); },
       [](TCustomForm& f) { return static_cast<TCustomDictionariesDialog&>(f).NewButton->Caption(); }, 15,
       43},
      {"new dictionary dialog", [] { return std::make_unique<TNewCustomDictionary>(nullptr); },
       [](TCustomForm& f) { return static_cast<TNewCustomDictionary&>(f).EditLabel->Caption(); }, 17, 45},
      {"dictionary edit dialog", [] { return std::make_unique<TCustomDictionaryEditDialog>(nullptr); },
       [](TCustomForm& f) {
         return static_cast<TCustomDictionaryEditDialog&>(f).ReplaceEditLabel->Caption();
       },
       -1, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    auto unbound = c.make();
    EXPECT_EQ(c.control(*unbound).find('&'), std::string::npos) << "a placeholder, not a text of the table";
    for (Lang language : {Lang::ltEnglish, Lang::ltGerman, Lang::ltRussian}) {
      SCOPED_TRACE(static_cast<int>(language));
      Spell.UILanguage = language;
      auto form = c.make();
      Spell.BindDialogCtrl(form.get(), nullptr);
      if (c.captionId >= 0) {
        EXPECT_EQ(form->Caption(), Text(c.captionId, language));
      }
      EXPECT_EQ(c.control(*form), Text(c.controlId, language));
    }
    EXPECT_NE(Text(c.controlId, Lang::ltEnglish), Text(c.controlId, Lang::ltGerman));
  }
}

// A program that sets only the component's language, as the library's clients do, keeps its own
// Western interface code page: the dialog shows its texts in the component's language, the Russian
// word it asks about and its suggestions as Cyrillic whichever language the component speaks, and the
// chosen word goes back into the text as Cyrillic.
TEST_F(SpellDialogTest, ARussianCheckShowsCyrillicWhenOnlyTheComponentsLanguageIsSet) {
  ASSERT_EQ(InterfaceCodePage(), TCodePage::cpWestern);
  // "мама мыла рму", the last word one letter short of "раму"; the dictionary's words in code page 1251.
  SaveMainDictionary(Folder.File("Russian.adm"), "Russian",
                     {"\xEC\xE0\xEC\xE0", "\xEC\xFB\xEB\xE0", "\xF0\xE0\xEC\xF3"}, 0x0419);
  TStringList main;
  main.Add("Russian.adm");
  Spell.SetConfigDefaultMain(main);
  const auto wideText = [](TWinControl& control) { return wintest::WideWindowText(control.Handle()); };
  for (const auto& [language, shot] : {std::pair{Lang::ltRussian, "spelling_dialog_russian_component"},
                                       std::pair{Lang::ltEnglish, "spelling_dialog_english_russian_words"}}) {
    SCOPED_TRACE(shot);
    Spell.UILanguage = language;
    if (Window) DestroyWindow(Window);
    MakeEdit("");
    DestroyWindow(Edit);
    Edit = CreateWindowExW(
        0, L"EDIT", L"\u043C\u0430\u043C\u0430 \u043C\u044B\u043B\u0430 \u0440\u043C\u0443",
        WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 420, 120, Window, nullptr, nullptr, nullptr);
    const int codePage = LanguageCodePage(language);
    Steps = {{"\xF0\xEC\xF3", [&](TSpellDialog& d) {
                EXPECT_EQ(wideText(d), CodePageTextToWide(Text(13, language), codePage));
                EXPECT_EQ(wideText(*d.IgnoreAllButton), CodePageTextToWide(Text(24, language), codePage));
                EXPECT_EQ(wideText(*d.NotFoundEdit), L"\u0440\u043C\u0443");
                EXPECT_EQ(wideText(*d.ReplaceWithEdit), L"\u0440\u0430\u043C\u0443");
                wchar_t suggestion[16] = {};
                SendMessageW(d.SuggestionsListbox->Handle(), LB_GETTEXT, 0,
                             reinterpret_cast<LPARAM>(suggestion));
                EXPECT_EQ(std::wstring(suggestion), L"\u0440\u0430\u043C\u0443");
                EXPECT_FALSE(SaveWindowShot(d.Handle(), shot).empty());
                PostKey(d.ReplaceWithEdit->Handle(), VK_RETURN);
              }}};
    Check();
    // The dialog is released once the messages queued for it are handled.
    wintest::Pump();
    std::wstring checked(64, L'\0');
    checked.resize(static_cast<std::size_t>(GetWindowTextW(Edit, checked.data(), 64)));
    EXPECT_EQ(checked, L"\u043C\u0430\u043C\u0430 \u043C\u044B\u043B\u0430 \u0440\u0430\u043C\u0443");
  }
}

// The suggestion list of a word without suggestions says so in the dialog's language, while the words
// the dialog shows keep the dictionary's letters: a Russian component checking English text.
TEST_F(SpellDialogTest, ARussianComponentSaysInCyrillicThatAnEnglishWordHasNoSuggestions) {
  ASSERT_EQ(InterfaceCodePage(), TCodePage::cpWestern);
  Spell.UILanguage = Lang::ltRussian;
  MakeEdit("the zzzzqx fox");
  Steps = {{"zzzzqx", [](TSpellDialog& d) {
              EXPECT_EQ(wintest::WideWindowText(d.NotFoundEdit->Handle()), L"zzzzqx");
              wchar_t entry[64] = {};
              SendMessageW(d.SuggestionsListbox->Handle(), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(entry));
              EXPECT_EQ(std::wstring(entry),
                        CodePageTextToWide(Text(stNoSuggestions, Lang::ltRussian), TCodePage::cpCyrillic));
              d.DialogControl->Cancel();
            }}};
  Check();
}

// The end-of-check message comes up over the dialog, which goes while the message waits for its answer: a
// component that speaks Russian in a Western program shows it in Cyrillic all the same.
TEST_F(SpellDialogTest, TheEndOfCheckMessageOfARussianComponentShowsCyrillicAsItsDialogCloses) {
  ASSERT_EQ(InterfaceCodePage(), TCodePage::cpWestern);
  Spell.OnShowEndMessage = nullptr;
  Spell.UILanguage = Lang::ltRussian;
  MakeEdit("the quikc fox");
  std::vector<std::wstring> shown;
  bool dialogGone = false;
  wintest::TDialogDriver driver([&](HWND box) {
    const auto hidden = [&] { return Dialog() == nullptr || !IsWindowVisible(Dialog()->Handle()); };
    for (int wait = 0; wait < 200 && !hidden(); ++wait) {
      Application.ProcessMessages();
      Sleep(10);
    }
    dialogGone = hidden();
    shown = wintest::ShownTexts(box);
    wintest::PressButton(box, IDOK);
  });
  Steps = {{"quikc", [&](TSpellDialog& d) { PostKey(d.ReplaceWithEdit->Handle(), VK_RETURN); }}};
  const wintest::TWatchdog watchdog(kWatchdogMs);
  RunWithSteps([&] {
    // The box itself shows, to be read as the user sees it.
    const TMessageBoxOverride realBoxes(TMessageBoxSeam::BuiltIn());
    CheckWinControl(Spell, Edit, TVerbaSpell3Base::cmWholeText);
  });
  ASSERT_TRUE(driver.Ran());
  EXPECT_TRUE(dialogGone);
  EXPECT_EQ(shown.front(), CodePageTextToWide(Text(stSpelling, Lang::ltRussian), TCodePage::cpCyrillic));
  const std::wstring message =
      CodePageTextToWide(Text(stCheckComplete, Lang::ltRussian), TCodePage::cpCyrillic);
  EXPECT_NE(std::find(shown.begin() + 1, shown.end(), message), shown.end()) << "the message";
  EXPECT_EQ(EditText(), "the quick fox");
}

TEST_F(SpellDialogTest, UnboundSpellingDialogIgnoresItsButtons) {
  TSpellDialog dialog(nullptr);
  dialog.CancelButton->Click();
  dialog.ChangeButton->Click();
  EXPECT_EQ(dialog.NotFoundText->Caption(), "NotFoundText");
  EXPECT_FALSE(Spell.Checking());
}

// ---- Options dialog ------------------------------------------------------------------------------

class OptionsDialogTest : public SpellDialogTest {
 protected:
  void Bind() {
    Spell.ConfigData().EnsureLoaded();
    Spell.BindDialogCtrl(&Form, nullptr);
  }
  int VisibleBoxes() const {
    int count = 0;
    for (TCheckBox* box : Form.Options) count += box->Visible() ? 1 : 0;
    return count;
  }
  TListItem* ItemNamed(const std::string& file) {
    for (int i = 0; i < Form.MainDictionaries->ItemCount(); ++i) {
      TListItem* item = Form.MainDictionaries->Item(i);
      if (item->SubItems().Count() > 0 && item->SubItems().Get(0) == file) return item;
    }
    return nullptr;
  }

  TLexivetConfigDialog Form{nullptr};
};

TEST_F(OptionsDialogTest, OnlyTheAvailableOptionsGetBoxesAndTheFormShrinksForTheRest) {
  struct Case {
    TSpellOptions available;
    int boxes;
  };
  const int designedHeight = TLexivetConfigDialog(nullptr).ClientHeight();
  for (const Case& c :
       {Case{{Option::soUpcase, Option::soNumbers, Option::soPrimaryOnly, Option::soRepeated}, 4},
        Case{{}, 0}}) {
    SCOPED_TRACE(c.boxes);
    TLexivetConfigDialog form(nullptr);
    Spell.ConfigAvailableOptions = c.available;
    Spell.BindDialogCtrl(&form, nullptr);
    int visible = 0;
    for (TCheckBox* box : form.Options) visible += box->Visible() ? 1 : 0;
    EXPECT_EQ(visible, c.boxes);
    const int lost = (TLexivetConfigDialog::OptionBoxes - c.boxes) * TLexivetConfigDialog::OptionPitch;
    EXPECT_EQ(form.ClientHeight(), designedHeight - lost);
    EXPECT_EQ(form.DictionariesGroup->Top(), 200 - lost) << "the dictionaries follow the options directly";
  }
}

TEST_F(OptionsDialogTest, OptionBoxesCarryTheirTextsAndStoreTheirBitAtOnce) {
  Spell.ConfigAvailableOptions = {Option::soUpcase, Option::soRepeated, Option::soUser2};
  Spell.ConfigUserOption2 = "Our own rule";
  Bind();
  EXPECT_EQ(Form.Options[0]->Caption(), "Ignore words in &UPPERCASE");
  EXPECT_EQ(Form.Options[1]->Caption(), "Prompt on repeated word");
  EXPECT_EQ(Form.Options[2]->Caption(), "Our own rule");
  const bool repeated = Spell.ConfigData().GetOptions().Has(Option::soRepeated);
  EXPECT_EQ(Form.Options[1]->Checked(), repeated);
  Form.Options[1]->SetChecked(!repeated);
  EXPECT_EQ(Spell.ConfigData().GetOptions().Has(Option::soRepeated), !repeated);
  Form.Options[0]->SetChecked(true);
  EXPECT_TRUE(Spell.ConfigData().GetOptions().Has(Option::soUpcase));
}

TEST_F(OptionsDialogTest, MainDictionariesAreListedByTitleAndCheckingOneStoresIt) {
  SaveBytes(Folder.File("Broken.adm"), {1, 2, 3});
  Bind();
  TListItem* little = ItemNamed("Little.adm");
  TListItem* broken = ItemNamed("Broken.adm");
  ASSERT_NE(little, nullptr);
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(little->Caption(), "Little English");
  EXPECT_TRUE(little->Checked());
  EXPECT_EQ(broken->Caption(), "???");
  broken->SetChecked(true);
  EXPECT_GE(Spell.ConfigData().MainDictionaries().IndexOf("Broken.adm"), 0) << "it can still be checked";
  little->SetChecked(false);
  EXPECT_LT(Spell.ConfigData().MainDictionaries().IndexOf("Little.adm"), 0);
}

TEST_F(OptionsDialogTest, LocateDictionariesNeverStaysCheckedAndAsksForAFolder) {
  int asked = 0;
  Spell.OnShowAddDictionaryDir = [&](TObject*, TComponent*) { ++asked; };
  Bind();
  const int count = Form.MainDictionaries->ItemCount();
  TListItem* locate = Form.MainDictionaries->Item(count - 1);
  EXPECT_EQ(locate->Caption(), "Locate Dictionaries...");
  locate->SetChecked(true);
  Application.ProcessMessages();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(Form.MainDictionaries->Item(Form.MainDictionaries->ItemCount() - 1)->Checked());

  TSpellDialogCommands visible = AllSpellDialogCommands;
  visible.Exclude(Cmd::sdcMainDictFolderBrowse);
  Spell.CommandsVisible = visible;
  TLexivetConfigDialog without(nullptr);
  Spell.BindDialogCtrl(&without, nullptr);
  EXPECT_EQ(without.MainDictionaries->ItemCount(), count - 1);
}

TEST_F(OptionsDialogTest, CustomComboSelectsAndSetsTheActiveCustomDictionary) {
  Spell.ConfigData().EnsureLoaded();
  Spell.NewCustomDictionary("Other.adu");
  Bind();
  const int active = Form.CustomCombo->ItemIndex();
  ASSERT_GE(active, 0);
  EXPECT_EQ(Form.CustomCombo->Items().Get(active), "Test.adu");
  const int other = Form.CustomCombo->Items().IndexOf("Other.adu");
  ASSERT_GE(other, 0);
  // The user picks the other dictionary: it becomes the active one at once.
  Form.CustomCombo->SetItemIndex(other);
  Form.CustomCombo->OnChange(Form.CustomCombo);
  EXPECT_EQ(Spell.ConfigData().GetActiveCustom(), "Other.adu");
  ASSERT_NE(Spell.ActiveCustomDictionary(), nullptr);
  EXPECT_EQ(ExtractFileName(Spell.ActiveCustomDictionary()->FileName()), "Other.adu");
}

// ---- Custom dictionaries dialog ------------------------------------------------------------------

class DictionariesDialogTest : public SpellDialogTest {
 protected:
  DictionariesDialogTest() {
    Spell.ConfigData().EnsureLoaded();
    for (const char* name : {"Alpha.adu", "Beta.adu"}) Spell.NewCustomDictionary(name);
  }
  void Bind() { Spell.BindDialogCtrl(&Form, nullptr); }
  TListItem* Item(const std::string& caption) {
    for (int i = 0; i < Form.CustomDictionaries->ItemCount(); ++i)
      if (Form.CustomDictionaries->Item(i)->Caption() == caption) return Form.CustomDictionaries->Item(i);
    return nullptr;
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (int i = 0; i < Form.CustomDictionaries->ItemCount(); ++i)
      captions.push_back(Form.CustomDictionaries->Item(i)->Caption());
    return captions;
  }

  TCustomDictionariesDialog Form{nullptr};
};

TEST_F(DictionariesDialogTest, SessionDictionaryIsListedFirstOnlyWhenItHoldsWordsAndStaysChecked) {
  Bind();
  EXPECT_EQ(Item("(Ignore All / Change All)"), nullptr);
  Spell.SessionDictionary().AddIgnore("zork");
  Form.FillList();
  ASSERT_FALSE(Captions().empty());
  EXPECT_EQ(Captions().front(), "(Ignore All / Change All)");
  TListItem* session = Form.CustomDictionaries->Item(0);
  session->SetChecked(false);
  EXPECT_TRUE(session->Checked());
  session->SetFocused(true);
  session->SetSelected(true);
  EXPECT_FALSE(Form.DeleteButton->Enabled()) << "the session dictionary cannot be deleted";
  EXPECT_TRUE(Form.EditButton->Enabled());
}

TEST_F(DictionariesDialogTest, UncheckingTheActiveDictionaryMakesAnotherOneActive) {
  Bind();
  ASSERT_EQ(Spell.ConfigData().GetActiveCustom(), "Test.adu");
  TListItem* active = Item("Test.adu");
  ASSERT_NE(active, nullptr);
  active->SetChecked(false);
  EXPECT_LT(Spell.ConfigData().CustomDictionaries().IndexOf("Test.adu"), 0);
  EXPECT_EQ(Spell.ConfigData().GetActiveCustom(), Spell.ConfigData().CustomDictionaries().Get(0));
}

TEST_F(DictionariesDialogTest, NewDictionaryTakesTheBareNameOrSelectsTheOneListed) {
  Bind();
  struct Case {
    std::string typed, caption;
  };
  for (const Case& c : {Case{"C:\\elsewhere\\Gamma.txt", "Gamma.adu"}, Case{"alpha", "Alpha.adu"}}) {
    SCOPED_TRACE(c.typed);
    const std::size_t before = Captions().size();
    const TScopedValue idle(
        Application.OnIdle, TApplication::TIdleEvent([&](TObject*, bool&) {
          auto* dialog = dynamic_cast<TNewCustomDictionary*>(Form.FindComponent("NewCustomDictionary"));
          if (dialog == nullptr || !dialog->Visible()) return;
          Application.OnIdle = nullptr;
          dialog->NameEdit->SetText(c.typed);
          spelltest::PostClick(dialog->OKButton->Handle());
        }));
    Form.NewButton->Click();
    TListItem* focused = Form.CustomDictionaries->ItemFocused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->Caption(), c.caption);
    const bool created = c.caption == "Gamma.adu";
    EXPECT_EQ(Captions().size(), before + (created ? 1 : 0));
    EXPECT_EQ(GetFileAttributesA(Folder.File(c.caption).c_str()) != INVALID_FILE_ATTRIBUTES, true);
  }
}

TEST_F(DictionariesDialogTest, NewDictionaryWithoutAFileNameIsRefusedWithAMessage) {
  Bind();
  for (const char* typed : {"", "C:\\elsewhere\\"}) {
    SCOPED_TRACE(typed);
    const std::vector<std::string> before = Captions();
    const TScopedValue idle(
        Application.OnIdle, TApplication::TIdleEvent([&](TObject*, bool&) {
          auto* dialog = dynamic_cast<TNewCustomDictionary*>(Form.FindComponent("NewCustomDictionary"));
          if (dialog == nullptr || !dialog->Visible()) return;
          Application.OnIdle = nullptr;
          dialog->NameEdit->SetText(typed);
          spelltest::PostClick(dialog->OKButton->Handle());
        }));
    std::vector<std::string> told;
    TMessageBoxOverride box([&](HWND, const std::string& text, const std::string& caption, unsigned) {
      told.push_back(caption + ": " + text);
      return IDOK;
    });
    Form.NewButton->Click();
    EXPECT_EQ(told,
              (std::vector<std::string>{"New Custom Dictionary: Enter the new custom dictionary name:"}));
    EXPECT_EQ(Captions(), before);
    EXPECT_EQ(GetFileAttributesA(Folder.File(".adu").c_str()), INVALID_FILE_ATTRIBUTES);
  }
}

TEST_F(DictionariesDialogTest, RenamingToAnExistingNameFailsAndTheCaptionReturns) {
  Bind();
  TListItem* alpha = Item("Alpha.adu");
  ASSERT_NE(alpha, nullptr);
  // Ends an edit of the caption the way the list does: its handler may change the text, which then
  // becomes the caption.
  auto rename = [&](std::string text) {
    Form.CustomDictionaries->OnEdited(Form.CustomDictionaries, alpha, text);
    alpha->SetCaption(text);
    return text;
  };
  EXPECT_EQ(rename("Beta.adu"), "Alpha.adu");
  EXPECT_EQ(rename("Delta.adu"), "Delta.adu");
  EXPECT_EQ(TCustomDictionariesDialog::EntryOf(alpha)->Name, "Delta.adu");
  EXPECT_NE(GetFileAttributesA(Folder.File("Delta.adu").c_str()), INVALID_FILE_ATTRIBUTES);
  // A name typed without the extension is kept the way the component stores it.
  EXPECT_EQ(rename("Epsilon"), "Epsilon.adu");
  EXPECT_EQ(TCustomDictionariesDialog::EntryOf(alpha)->Name, "Epsilon.adu");
}

TEST_F(DictionariesDialogTest, DeleteAsksAndRemovesOnlyOnYes) {
  Bind();
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    TListItem* beta = Item("Beta.adu");
    ASSERT_NE(beta, nullptr);
    beta->SetFocused(true);
    beta->SetSelected(true);
    EXPECT_TRUE(Form.DeleteButton->Enabled());
    std::vector<std::string> asked;
    TMessageBoxOverride box([&](HWND, const std::string& text, const std::string& caption, unsigned) {
      asked.push_back(caption + " " + text);
      return answer;
    });
    Form.DeleteButton->Click();
    EXPECT_EQ(asked, (std::vector<std::string>{"Confirmation: Delete this custom dictionary?"}));
    const bool exists = GetFileAttributesA(Folder.File("Beta.adu").c_str()) != INVALID_FILE_ATTRIBUTES;
    EXPECT_EQ(exists, answer == IDNO);
    EXPECT_EQ(Item("Beta.adu") != nullptr, answer == IDNO);
  }
}

// ---- Custom dictionary edit dialog ---------------------------------------------------------------

class EditDialogTest : public SpellDialogTest {
 protected:
  // Bound and filled as showing it would fill it; the form stays hidden, so closing it does not
  // wait on the display.
  void Open(TCustomDictionary& dictionary) {
    Spell.BindDialogCtrl(&Form, &dictionary);
    Form.OnShow(&Form);
  }
  void ShowPairs() {
    Form.PageControl->SetActivePage(Form.AutoCorrectWordsSheet);
    Form.PageControl->OnChange(Form.PageControl);
  }

  TCustomDictionary Words;
  TCustomDictionaryEditDialog Form{nullptr};
};

TEST_F(EditDialogTest, TypingAListedWordSelectsItAndOnlyDeleteIsUsable) {
  for (const char* word : {"alpha", "beta", "gamma"}) Words.AddIgnore(word);
  Open(Words);
  EXPECT_EQ(Form.IgnoreList->Items().Count(), 3);
  Form.IgnoreEdit->SetText("beta");
  EXPECT_EQ(Form.IgnoreList->ItemIndex(), Form.IgnoreList->Items().IndexOf("beta"));
  EXPECT_FALSE(Form.AddIgnoreButton->Enabled());
  EXPECT_TRUE(Form.DeleteIgnoreButton->Enabled());
  Form.IgnoreEdit->SetText("delta");
  EXPECT_EQ(Form.IgnoreList->ItemIndex(), -1);
  EXPECT_TRUE(Form.AddIgnoreButton->Enabled());
  EXPECT_FALSE(Form.DeleteIgnoreButton->Enabled());
  Form.AddIgnoreButton->Click();
  EXPECT_TRUE(Words.HasIgnore("delta"));
  EXPECT_EQ(Form.IgnoreList->Items().Count(), 4);
}

TEST_F(EditDialogTest, AWordHeldAsAnotherKindOfEntryCannotBeAdded) {
  Words.AddIgnore("kept");
  Words.AddExclude("banned");
  Words.AddAutoCorrect("teh", "the");
  Open(Words);
  struct Case {
    const char* word;
    bool addedUsable, excludedUsable;
  };
  for (const Case& c : {Case{"banned", false, false}, Case{"kept", false, false}, Case{"teh", false, false},
                        Case{"fresh", true, true}}) {
    SCOPED_TRACE(c.word);
    Form.IgnoreEdit->SetText(c.word);
    Form.ExcludeEdit->SetText(c.word);
    EXPECT_EQ(Form.AddIgnoreButton->Enabled(), c.addedUsable);
    EXPECT_EQ(Form.AddExcludeButton->Enabled(), c.excludedUsable);
  }
}

TEST_F(EditDialogTest, DeletingTheLastWordSelectsTheNewLastWord) {
  for (const char* word : {"alpha", "beta", "gamma"}) Words.AddIgnore(word);
  Open(Words);
  Form.IgnoreEdit->SetText("gamma");
  Form.DeleteIgnoreButton->Click();
  EXPECT_FALSE(Words.HasIgnore("gamma"));
  EXPECT_EQ(Form.IgnoreList->Items().Count(), 2);
  EXPECT_EQ(Form.IgnoreEdit->Text(), "beta");
  EXPECT_EQ(Form.IgnoreList->ItemIndex(), 1);
}

TEST_F(EditDialogTest, SessionDictionaryShowsTheCommandNamesAndNoExcludedWords) {
  Open(Spell.SessionDictionary());
  EXPECT_EQ(Form.Caption(), "Words added with Ignore All / Change All");
  EXPECT_EQ(Form.AddedWordsSheet->Caption(), "&Ignore All");
  EXPECT_EQ(Form.AutoCorrectWordsSheet->Caption(), "&Change All");
  EXPECT_FALSE(Form.ExcludedWordsSheet->TabVisible());
}

TEST_F(EditDialogTest, WithoutADictionaryTheDialogClosesAtOnce) {
  // Shown modally, the form ends its own loop as cancelled before the user could act.
  Spell.BindDialogCtrl(&Form, nullptr);
  EXPECT_EQ(Form.ShowModal(), mrCancel);
  EXPECT_FALSE(Form.Visible());
  // The component's way in returns the same way and leaves no form behind.
  const int owned = Spell.ComponentCount();
  Spell.EditCustomDictionaryDialog(nullptr);
  EXPECT_EQ(Spell.ComponentCount(), owned);
}

TEST_F(EditDialogTest, NewReplacementOfAFocusedPairChangesItInPlace) {
  Words.AddAutoCorrect("teh", "the");
  Words.AddAutoCorrect("adn", "and");
  Open(Words);
  ShowPairs();
  ASSERT_EQ(Form.AutoCorrectList->ItemCount(), 2);
  Form.ReplaceEdit->SetText("teh");
  ASSERT_NE(Form.AutoCorrectList->ItemFocused(), nullptr);
  EXPECT_EQ(Form.AutoCorrectList->ItemFocused()->Caption(), "teh");
  EXPECT_TRUE(Form.DeleteAutoCorrectButton->Enabled());
  EXPECT_FALSE(Form.AddAutoCorrectButton->Enabled());
  Form.WithEdit->SetText("then");
  std::string replacement;
  EXPECT_TRUE(Words.FindAutoCorrect("teh", replacement));
  EXPECT_EQ(replacement, "then");
  EXPECT_EQ(Form.AutoCorrectList->ItemCount(), 2);
  EXPECT_EQ(Form.AutoCorrectList->ItemFocused()->SubItems().Get(0), "then");
}

TEST_F(EditDialogTest, ClearingTheReplacementOfAPairKeepsThePair) {
  Words.AddAutoCorrect("teh", "the");
  Open(Words);
  ShowPairs();
  Form.ReplaceEdit->SetText("teh");
  Form.WithEdit->SetText("");
  std::string replacement;
  EXPECT_TRUE(Words.FindAutoCorrect("teh", replacement)) << "the pair is not lost";
  EXPECT_EQ(replacement, "the") << "and no empty replacement is stored";
  EXPECT_EQ(Form.AutoCorrectList->ItemCount(), 1);
  EXPECT_FALSE(Form.AddAutoCorrectButton->Enabled());
}

TEST_F(EditDialogTest, PairsAreAddedAndDeletedThroughTheButtons) {
  Words.AddAutoCorrect("adn", "and");
  Words.AddIgnore("kept");
  Open(Words);
  ShowPairs();
  Form.ReplaceEdit->SetText("kept");
  Form.WithEdit->SetText("keep");
  EXPECT_FALSE(Form.AddAutoCorrectButton->Enabled()) << "an added word gets no pair";
  Form.ReplaceEdit->SetText("recieve");
  EXPECT_TRUE(Form.AddAutoCorrectButton->Enabled());
  Form.WithEdit->SetText("receive");
  Form.AddAutoCorrectButton->Click();
  std::string replacement;
  EXPECT_TRUE(Words.FindAutoCorrect("recieve", replacement));
  EXPECT_EQ(Form.AutoCorrectList->ItemCount(), 2);
  Form.ReplaceEdit->SetText("adn");
  Form.DeleteAutoCorrectButton->Click();
  EXPECT_FALSE(Words.FindAutoCorrect("adn", replacement));
  EXPECT_EQ(Form.AutoCorrectList->ItemCount(), 1);
  ASSERT_NE(Form.AutoCorrectList->ItemFocused(), nullptr);
  EXPECT_EQ(Form.AutoCorrectList->ItemFocused()->Caption(), "recieve");
}

// A custom dictionary holds words of the dictionary's language: the dialog shows them, and hands what
// is typed to the dictionary, in that language's letters whatever language the dialog speaks, while its
// own captions keep the component's language. An English component edits a Russian dictionary in
// Cyrillic (code page 1251), a Russian one an English dictionary in accented Latin letters (1252).
TEST_F(EditDialogTest, EntriesShowAndGoBackInTheLettersOfTheDictionarysLanguage) {
  ASSERT_EQ(InterfaceCodePage(), TCodePage::cpWestern);
  SaveMainDictionary(Folder.File("Russian.adm"), "Russian", {"\xEC\xE0\xEC\xE0"}, 0x0419);
  // A word as the dictionary holds it and as the dialog shows it.
  struct Word {
    std::string held;
    std::wstring shown;
  };
  struct Case {
    const char* what;
    Lang language;
    const char* dictionary;
    Word added, wrong, right, excluded, typed;
  };
  const Case cases[] = {
      {"english_component_russian_words",
       Lang::ltEnglish,
       "Russian.adm",
       {"\xEC\xE0\xEC\xE0", L"\u043C\u0430\u043C\u0430"},
       {"\xF0\xEC\xF3", L"\u0440\u043C\u0443"},
       {"\xF0\xE0\xEC\xF3", L"\u0440\u0430\u043C\u0443"},
       {"\xEC\xFB\xEB\xEE", L"\u043C\u044B\u043B\u043E"},
       {"\xF0\xE0\xEC\xE0", L"\u0440\u0430\u043C\u0430"}},
      {"russian_component_english_words",
       Lang::ltRussian,
       "Little.adm",
       {"caf\xE9", L"caf\u00E9"},
       {"naive", L"naive"},
       {"na\xEFve", L"na\u00EFve"},
       {"d\xE9j\xE0", L"d\u00E9j\u00E0"},
       {"gar\xE7on", L"gar\u00E7on"}},
  };
  const auto listBoxText = [](TWinControl& list, int index) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(list.Handle(), LB_GETTEXTLEN, index, 0)) + 1,
                      L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(list.Handle(), LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
    return text;
  };
  const auto listViewText = [](TWinControl& list, int index, int column) {
    wchar_t text[64] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageW(list.Handle(), LVM_GETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
    return std::wstring(text);
  };
  const auto type = [](TWinControl& field, const std::wstring& text) {
    SetWindowTextW(field.Handle(), text.c_str());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVerbaSpell3 spell;
    SetUpAnotherSpell(spell, c.what, c.dictionary);
    spell.UILanguage = c.language;
    TCustomDictionary words;
    words.AddIgnore(c.added.held);
    words.AddAutoCorrect(c.wrong.held, c.right.held);
    words.AddExclude(c.excluded.held);
    TCustomDictionaryEditDialog form(nullptr);
    // As the component shows it: in its own language's code page.
    form.SetTextCodePage(LanguageCodePage(c.language));
    spell.BindDialogCtrl(&form, &words);
    form.Show();
    wintest::Pump();
    EXPECT_EQ(wintest::WideWindowText(form.AddIgnoreButton->Handle()),
              CodePageTextToWide(Text(stAdd, c.language), LanguageCodePage(c.language)));

    ASSERT_EQ(form.IgnoreList->Items().Count(), 1);
    EXPECT_EQ(listBoxText(*form.IgnoreList, 0), c.added.shown);
    type(*form.IgnoreEdit, c.typed.shown);
    ASSERT_TRUE(form.AddIgnoreButton->Enabled());
    form.AddIgnoreButton->Click();
    EXPECT_TRUE(words.HasIgnore(c.typed.held));
    type(*form.IgnoreEdit, c.added.shown);
    ASSERT_TRUE(form.DeleteIgnoreButton->Enabled()) << "the shown word is found in the dictionary";
    form.DeleteIgnoreButton->Click();
    EXPECT_FALSE(words.HasIgnore(c.added.held));
    ASSERT_EQ(form.IgnoreList->Items().Count(), 1);
    EXPECT_EQ(listBoxText(*form.IgnoreList, 0), c.typed.shown);

    form.PageControl->SetActivePage(form.AutoCorrectWordsSheet);
    form.PageControl->OnChange(form.PageControl);
    ASSERT_EQ(form.AutoCorrectList->ItemCount(), 1);
    EXPECT_EQ(listViewText(*form.AutoCorrectList, 0, 0), c.wrong.shown);
    EXPECT_EQ(listViewText(*form.AutoCorrectList, 0, 1), c.right.shown);
    type(*form.ReplaceEdit, c.wrong.shown);
    EXPECT_EQ(wintest::WideWindowText(form.WithEdit->Handle()), c.right.shown);
    type(*form.WithEdit, c.typed.shown);
    std::string replacement;
    EXPECT_TRUE(words.FindAutoCorrect(c.wrong.held, replacement));
    EXPECT_EQ(replacement, c.typed.held);
    EXPECT_EQ(listViewText(*form.AutoCorrectList, 0, 1), c.typed.shown);
    wintest::Pump();
    EXPECT_FALSE(SaveWindowShot(form.Handle(), "dictionary_edit_dialog_" + std::string(c.what)).empty());

    form.PageControl->SetActivePage(form.ExcludedWordsSheet);
    form.PageControl->OnChange(form.PageControl);
    ASSERT_EQ(form.ExcludeList->Items().Count(), 1);
    EXPECT_EQ(listBoxText(*form.ExcludeList, 0), c.excluded.shown);
    form.Hide();
  }
}

}  // namespace

namespace {

TEST_F(SpellDialogTest, ProgramFontsGoToCaptionsAndToListsAndFieldsAsAsked) {
  Spell.UILanguageFontControls.SetName("Arial");
  Spell.UILanguageFontText.SetName("Courier New");
  struct Case {
    bool useFonts, useTextFont;
    std::string captions, lists;
  };
  const std::string standard = TFont::DefaultName;
  for (const Case& c : {Case{true, true, "Arial", "Courier New"}, Case{true, false, "Arial", "Arial"},
                        Case{false, true, standard, standard}}) {
    SCOPED_TRACE(c.lists);
    Spell.UILanguageUseFonts = c.useFonts;
    TSpellDialog dialog(nullptr);
    Spell.ApplyUIFonts(&dialog, c.useTextFont);
    EXPECT_EQ(dialog.IgnoreButton->Font().Name(), c.captions);
    EXPECT_EQ(dialog.NotFoundText->Font().Name(), c.captions);
    EXPECT_EQ(dialog.SuggestionsListbox->Font().Name(), c.lists);
    EXPECT_EQ(dialog.ReplaceWithEdit->Font().Name(), c.lists);
  }
}

}  // namespace
