// The definitions component and its look-up window over the shipped database, driven by clicks and
// keys.
#include "reference/win/word_lens.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "base/scoped_value.h"
#include "common/win/app_language.h"
#include "reference/win/def_edit.h"
#include "reference/wl_error.h"
#include "tests/support/string_items.h"
#include "tests/support/win/interface_languages.h"
#include "tests/support/win/layout_check.h"
#include "tests/support/win/mouse.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/clipboard.h"
#include "win/registry.h"
#include "win/screen.h"

namespace {

using wintest::PressKey;
using Words = std::vector<std::string>;

const std::string kShippedDefinitions = KESTO_DATA_DIR "/Definitions.kdd";

template <typename T>
std::vector<T*> ControlsOf(TWinControl& parent) {
  std::vector<T*> found;
  for (int i = 0; i < parent.ControlCount(); ++i)
    if (auto* control = dynamic_cast<T*>(parent.Controls(i))) found.push_back(control);
  return found;
}

// The bold captions of the definitions: a headword's group, or the not-found notice.
Words Headings(TWLForm& form) {
  Words headings;
  for (TLabel* label : ControlsOf<TLabel>(*form.Defs))
    if (dynamic_cast<TSenseNumberLabel*>(label) == nullptr) headings.push_back(label->Caption());
  return headings;
}

Words Numbers(TWLForm& form) {
  Words numbers;
  for (TSenseNumberLabel* label : ControlsOf<TSenseNumberLabel>(*form.Defs))
    numbers.push_back(label->Caption());
  return numbers;
}

TSenseNumberLabel& Number(TWLForm& form, int sense) {
  for (TSenseNumberLabel* label : ControlsOf<TSenseNumberLabel>(*form.Defs))
    if (label->Tag == sense) return *label;
  throw std::runtime_error("no number for sense " + std::to_string(sense));
}

Words Tabs(TWLForm& form) {
  return Items(form.ViewTabs->Tabs());
}

std::string SelectedTab(TWLForm& form) {
  const int index = form.ViewTabs->TabIndex();
  return index < 0 ? "" : form.ViewTabs->Tabs().Get(index);
}

void ClickTab(TWLForm& form, const std::string& caption) {
  const int index = form.ViewTabs->Tabs().IndexOf(caption);
  ASSERT_GE(index, 0) << caption;
  RECT r{};
  form.ViewTabs->Perform(TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
  mouse::ClickAt(*form.ViewTabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// The down part-of-speech buttons, by their sections.
std::vector<int> DownButtons(TWLForm& form) {
  std::vector<int> down;
  for (TSpeedButton* button : {form.NounButton, form.VerbButton, form.AdjButton, form.AdvButton})
    if (button->Down()) down.push_back(static_cast<int>(button->Tag));
  return down;
}

std::vector<int> EnabledButtons(TWLForm& form) {
  std::vector<int> enabled;
  for (TSpeedButton* button : {form.NounButton, form.VerbButton, form.AdjButton, form.AdvButton})
    if (button->Enabled()) enabled.push_back(static_cast<int>(button->Tag));
  return enabled;
}

const std::string kDefinitionsWindow = "Definitions window";

void StoreLanguage(int langID) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(std::string(LanguageKey) + "\\" + LanguageOptionsKey, true));
  registry.WriteString(LanguageCodeValue, std::to_string(langID));
}

class WordLensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(GetFileAttributesA(kShippedDefinitions.c_str()), INVALID_FILE_ATTRIBUTES)
        << kShippedDefinitions << " was not built";
    StoreLanguage(0x0409);
    Lens.SetDatabaseFile(kShippedDefinitions);
    Expected.SetFileName(kShippedDefinitions);
  }
  void TearDown() override {
    Application.OnIdle = nullptr;
    Application.ResetTerminated();
    wintest::Pump();
  }

  // Shows the window; `user` acts in it once it waits for input and must close it.
  bool Run(std::function<void(TWLForm&)> user) {
    bool shown = false;
    wintest::WhenIdle([&] {
      shown = true;
      user(*Lens.Form);
    });
    const bool ok = Lens.Execute();
    EXPECT_TRUE(shown) << "the window did not open";
    return ok;
  }

  TWordLookup& Look(const std::string& word) {
    Expected.Lookup(word);
    return *Expected.Result;
  }

  wintest::TRegistrySandbox Sandbox;
  wintest::TWatchdog Watchdog;
  TWordLens Lens;
  TWLDatabase Expected;
};

TEST_F(WordLensTest, ClicksPickASenseAndASynonymThatReplaceReturns) {
  Lens.LookupWord = "dog";
  const Words allSynonyms = Items(Look("dog").Synonyms);
  const bool ok = Run([&](TWLForm& f) {
    EXPECT_EQ(f.KeyWord->Text(), "dog");
    EXPECT_EQ(Headings(f), (Words{"Noun: dog", "Verb: dog (dogged,dogging)"}));
    EXPECT_EQ(Numbers(f), (Words{"1.", "2.", "3.", "4.", "5.", "6.", "7.", "1."}));
    EXPECT_EQ(EnabledButtons(f), (std::vector<int>{0, 1}));
    EXPECT_TRUE(DownButtons(f).empty());
    EXPECT_EQ(Tabs(f), (Words{"Synonyms", "Parts", "Type of", "Types", "Part of"}));
    EXPECT_EQ(SelectedTab(f), "Synonyms");
    EXPECT_EQ(Items(f.Synonyms->Items()), allSynonyms);
    EXPECT_FALSE(f.SearchButton->Enabled());
    EXPECT_FALSE(f.CopyButton->Enabled());

    // The number of the fourth noun sense ("someone who is morally reprehensible").
    TSenseNumberLabel& fourth = Number(f, 3);
    mouse::Click(fourth);
    EXPECT_EQ(f.HighlightedLabel, &fourth);
    EXPECT_EQ(fourth.Font().Color(), f.HighlightColor);
    EXPECT_EQ(fourth.Memo->Font().Color(), f.HighlightColor);
    EXPECT_EQ(f.Database->Result->SelectedSense, 3);
    EXPECT_EQ(Tabs(f), (Words{"Synonyms", "Type of", "Types"}));
    ASSERT_EQ(Items(f.Synonyms->Items()), (Words{"blackguard", "bounder", "cad", "heel", "hound"}));

    mouse::ClickItem(*f.Synonyms, 2);
    EXPECT_TRUE(f.CopyButton->Enabled());
    EXPECT_FALSE(SaveWindowShot(f.Handle(), "definitions_window").empty());
    mouse::Click(*f.CopyButton);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(Lens.GetResult(), "cad");
  EXPECT_EQ(Lens.LookupWord, "dog");
  EXPECT_EQ(Lens.Form, nullptr) << "freed on close";
}

TEST_F(WordLensTest, KeysLookUpAWordFilterItsPartsOfSpeechAndSelectASense) {
  const bool ok = Run([&](TWLForm& f) {
    EXPECT_EQ(f.KeyWord->Text(), "");
    EXPECT_EQ(f.Defs->ControlCount(), 0);
    EXPECT_TRUE(f.KeyWord->Focused());
    wintest::TypeText("kitten");
    EXPECT_TRUE(f.SearchButton->Enabled());
    PressKey({VK_RETURN});
    EXPECT_EQ(Headings(f), (Words{"Noun: kitten", "Verb: kitten"}));
    TWordLookup& result = *f.Database->Result;

    struct TStep {
      char Key;
      std::vector<int> Down;
      std::uint8_t Selected;
    };
    const TStep steps[] = {
        {'V', {1}, 0x2},  // verbs only
        {'V', {}, 0x3},   // up again: everything
        {'N', {0}, 0x1},
        {'V', {1}, 0x2},  // the other button of the group comes up
    };
    for (const TStep& step : steps) {
      PressKey({static_cast<WORD>(step.Key), false, true});
      EXPECT_EQ(DownButtons(f), step.Down) << step.Key;
      EXPECT_EQ(result.PartsOfSpeech, step.Selected) << step.Key;
    }
    // The verb sense has no synonyms of its own: no tab is chosen.
    EXPECT_EQ(Tabs(f), (Words{"Derived", "Type of"}));
    EXPECT_EQ(SelectedTab(f), "");

    // Enter in the noun's definition selects that sense, though only verbs were shown.
    mouse::Click(*f.FirstMemo);
    EXPECT_EQ(f.FocusedMemo, f.FirstMemo);
    PressKey({VK_RETURN});
    EXPECT_EQ(f.HighlightedLabel, f.FirstMemo->SenseLabel);
    EXPECT_EQ(result.SelectedSense, 0);
    EXPECT_TRUE(DownButtons(f).empty());
    EXPECT_EQ(SelectedTab(f), "Synonyms");
    EXPECT_EQ(Items(f.Synonyms->Items()), Words{"kitty"});
    // Down on the last line of a definition goes on to the next one.
    PressKey({VK_DOWN});
    EXPECT_EQ(f.FocusedMemo, f.LastMemo);
    PressKey({VK_UP});
    EXPECT_EQ(f.FocusedMemo, f.FirstMemo);
    PressKey({VK_TAB});
    EXPECT_TRUE(f.ViewTabs->Focused());
    mouse::Click(*f.FirstMemo);
    PressKey({VK_TAB, true});
    EXPECT_TRUE(f.KeyWord->Focused());
    PressKey({VK_ESCAPE});
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(Lens.LookupWord, "kitten");
}

TEST_F(WordLensTest, WordNotFoundOffersNearbyWordsThatCanBeLookedUp) {
  Lens.LookupWord = "xyzzyq";
  const bool ok = Run([&](TWLForm& f) {
    EXPECT_EQ(Headings(f), Words{"Word not found: xyzzyq"});
    ASSERT_EQ(ControlsOf<TLabel>(*f.Defs).size(), 1u);
    EXPECT_TRUE(ControlsOf<TLabel>(*f.Defs)[0]->Font().Style() & fsBold);
    EXPECT_EQ(f.Synonyms->Items().Count(), 2 * TWLForm::NearbyWordCount + 1);
    ASSERT_GE(f.Synonyms->ItemIndex(), 0);
    EXPECT_EQ(f.Synonyms->Items().Get(f.Synonyms->ItemIndex()), "Y") << "the first word after the one asked";
    EXPECT_TRUE(EnabledButtons(f).empty());
    EXPECT_TRUE(Tabs(f).empty());
    EXPECT_FALSE(f.PreviousBut->Enabled());

    const int yacht = f.Synonyms->Items().IndexOf("yacht");
    ASSERT_GE(yacht, 0);
    mouse::DoubleClickItem(*f.Synonyms, yacht);
    EXPECT_EQ(f.KeyWord->Text(), "yacht");
    EXPECT_EQ(Headings(f), (Words{"Noun: yacht", "Verb: yacht"}));
    EXPECT_EQ(Items(f.KeyWord->Items()), Words{"yacht"}) << "only words that were found are kept";

    // An empty word empties the definitions and lists the words around the last one.
    PressKey({'O', false, true});
    PressKey({VK_END});
    for (int i = 0; i < 5; ++i) PressKey({VK_BACK});
    PressKey({VK_RETURN});
    EXPECT_EQ(f.Defs->ControlCount(), 0);
    EXPECT_EQ(f.Synonyms->Items().Get(f.Synonyms->ItemIndex()), "yacht");
    mouse::Click(*f.CloseButton);
  });
  EXPECT_FALSE(ok);
}

TEST_F(WordLensTest, WordWithoutSynonymsOpensOnItsTypeOfTab) {
  Lens.LookupWord = "zebra";
  Run([&](TWLForm& f) {
    EXPECT_EQ(Tabs(f), (Words{"Type of", "Types", "Part of"}));
    EXPECT_EQ(SelectedTab(f), "Type of");
    EXPECT_EQ(Items(f.Synonyms->Items()), (Words{"equid", "equine"}));
    ClickTab(f, "Types");
    EXPECT_EQ(f.CurrentRelation, rlTypes);
    EXPECT_EQ(Items(f.Synonyms->Items()), Items(Look("zebra").RelatedWordsOf(rlTypes)));
    // Enter on a word of the list looks it up.
    const int mountain = f.Synonyms->Items().IndexOf("mountain zebra");
    ASSERT_GE(mountain, 0);
    mouse::ClickItem(*f.Synonyms, mountain);
    PressKey({VK_RETURN});
    EXPECT_EQ(f.KeyWord->Text(), "mountain zebra");
    EXPECT_EQ(Headings(f), Words{"Noun: mountain zebra"});
    PressKey({VK_ESCAPE}, f.Handle());
  });

  // Or, as the program may ask, a double-click returns the word.
  Lens.ListDblClickAction = ldcReturnWord;
  Lens.LookupWord = "zebra";
  const bool ok = Run([&](TWLForm& f) { mouse::DoubleClickItem(*f.Synonyms, 1); });
  EXPECT_TRUE(ok);
  EXPECT_EQ(Lens.GetResult(), "equine");
}

TEST_F(WordLensTest, WiderDefinitionsAreBuiltAgainWithTheSelectedSenseStillHighlighted) {
  Lens.LookupWord = "dog";
  Run([&](TWLForm& f) {
    MINMAXINFO limits{};
    SendMessageA(f.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, 5 * f.SearchButton->Width());
    EXPECT_EQ(limits.ptMinTrackSize.y, f.MinTrackLines * f.SearchButton->Height());

    mouse::Click(Number(f, 3));
    mouse::ClickItem(*f.Synonyms, 0);
    const int lines = f.FirstMemo->LineCount();
    const int defsWidth = f.Defs->Width();
    // As the user drags the frame.
    SetWindowPos(f.Handle(), nullptr, 0, 0, f.Width() + 200, f.Height() + 50, SWP_NOMOVE | SWP_NOZORDER);
    wintest::Pump();
    EXPECT_EQ(f.Defs->Width(), defsWidth + 200);
    EXPECT_EQ(f.DefsWidth, f.Defs->Width());
    EXPECT_LT(f.FirstMemo->LineCount(), lines) << "the first definition wraps less";
    ASSERT_NE(f.HighlightedLabel, nullptr);
    EXPECT_EQ(f.HighlightedLabel->Tag, 3);
    EXPECT_EQ(f.HighlightedLabel->Font().Color(), f.HighlightColor);
    EXPECT_TRUE(f.CopyButton->Enabled()) << "a word of the list is still selected";
    // The buttons stay at the bottom of the tabs.
    EXPECT_EQ(f.CloseButton->Top() + f.CloseButton->Height(), f.ViewTabs->Top() + f.ViewTabs->Height());
    PressKey({VK_ESCAPE}, f.Handle());
  });
}

TEST_F(WordLensTest, PartOfSpeechButtonsAndSenseNumbersChooseTheSelectedSenses) {
  Lens.LookupWord = "dog";
  Run([&](TWLForm& f) {
    TWordLookup& result = *f.Database->Result;
    mouse::Click(*f.VerbButton);
    EXPECT_EQ(DownButtons(f), std::vector<int>{1});
    EXPECT_EQ(result.PartsOfSpeech, 0x2);
    EXPECT_GT(f.SectionTop[1], 0);
    EXPECT_EQ(f.Defs->VertScrollBar().Position(),
              std::min(f.SectionTop[1], f.Defs->VertScrollBar().Range() - f.Defs->ClientHeight()));
    mouse::Click(*f.VerbButton);
    EXPECT_TRUE(DownButtons(f).empty());
    EXPECT_EQ(result.PartsOfSpeech, 0x3);

    mouse::Click(*f.VerbButton);
    // A noun sense's number while only verbs are selected: all again, buttons up, that sense.
    mouse::Click(Number(f, 0));
    EXPECT_TRUE(DownButtons(f).empty());
    EXPECT_EQ(EnabledButtons(f), (std::vector<int>{0, 1}));
    EXPECT_EQ(result.SelectedSense, 0);
    EXPECT_EQ(result.PartsOfSpeech, 0x3);
    // The same number again: all senses of those parts of speech.
    mouse::Click(Number(f, 0));
    EXPECT_EQ(f.HighlightedLabel, nullptr);
    EXPECT_EQ(result.SelectedSense, -1);
    EXPECT_EQ(Number(f, 0).Font().Color(), f.Defs->Font().Color());

    // The wheel scrolls the definitions, two lines a notch.
    f.Defs->VertScrollBar().SetPosition(0);
    SendMessageA(f.FirstMemo->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(f.Defs->VertScrollBar().Position(), 2 * f.Defs->VertScrollBar().Increment);
    PressKey({VK_ESCAPE}, f.Handle());
  });
}

TEST_F(WordLensTest, DoubleClickOnAWordOfADefinitionLooksUpTheBareWord) {
  Lens.LookupWord = "dog";
  Run([&](TWLForm& f) {
    TDefEdit& memo = *f.FirstMemo;
    const std::string text = memo.Text();
    const std::size_t at = text.find("(probably");
    ASSERT_NE(at, std::string::npos) << text;
    const LRESULT point = memo.Perform(EM_POSFROMCHAR, at + 2, 0);
    mouse::DoubleClickAt(memo, LOWORD(point) + 1, HIWORD(point) + 3);
    EXPECT_EQ(f.KeyWord->Text(), "probably");
    EXPECT_EQ(Headings(f), Words{"Adverb: probably"});
    EXPECT_TRUE(f.KeyWord->Focused());
    EXPECT_TRUE(f.PreviousBut->Enabled());
    PressKey({VK_ESCAPE});
  });
  EXPECT_EQ(Lens.LookupWord, "probably");
}

TEST_F(WordLensTest, PreviousStepsBackThroughTheWordsLookedUp) {
  Lens.LookupWord = "dog";
  Run([&](TWLForm& f) {
    for (const char* word : {"cat", "kitten"}) {
      PressKey({'O', false, true});  // Alt+O: the word box
      PressKey({VK_HOME});
      PressKey({VK_END, true});
      wintest::TypeText(word);
      PressKey({VK_RETURN});
    }
    EXPECT_EQ(Items(f.KeyWord->Items()), (Words{"dog", "cat", "kitten"}));
    mouse::Click(*f.PreviousBut);
    EXPECT_EQ(f.KeyWord->Text(), "cat");
    EXPECT_EQ(Headings(f)[0], "Noun: cat");
    EXPECT_TRUE(f.PreviousBut->Enabled());
    mouse::Click(*f.PreviousBut);
    EXPECT_EQ(f.KeyWord->Text(), "dog");
    EXPECT_FALSE(f.PreviousBut->Enabled());
    PressKey({VK_ESCAPE});
  });
}

TEST_F(WordLensTest, ReplaceCanCopyToTheClipboardAndLeaveTheWindowOpen) {
  Lens.LookupWord = "dogs";
  Lens.CopyClickAction = cbpCopyClipboard;
  TObject* copySender = nullptr;
  Lens.OnCopyClick = [&](TObject* Sender) { copySender = Sender; };
  const bool ok = Run([&](TWLForm& f) {
    ClickTab(f, "Type of");
    const int starred = f.Synonyms->Items().IndexOf("disagreeable woman*");
    ASSERT_GE(starred, 0) << "a word without a plural is marked";
    mouse::ClickItem(*f.Synonyms, starred);
    mouse::Click(*f.CopyButton);
    EXPECT_EQ(copySender, &f);
    EXPECT_EQ(Clipboard().AsText(), "disagreeable woman");
    EXPECT_TRUE(f.Visible());
    PressKey({VK_ESCAPE}, f.Handle());
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(Lens.GetResult(), "disagreeable woman") << "the word selected when the window closed";
}

TEST_F(WordLensTest, LanguageOfTheSuiteTranslatesTheCaptionsAndSwitchesThemLive) {
  StoreLanguage(0x0407);
  Lens.CopyButtonCaption = "&Take";
  Lens.Caption = "Definitions";
  Run([&](TWLForm& f) {
    EXPECT_EQ(f.Caption(), "Definitions");
    EXPECT_EQ(f.LookupLab->Caption(), "Na&chschlagen:");
    EXPECT_EQ(f.CloseButton->Caption(),
              "&Schlie\xDF"
              "en");
    EXPECT_EQ(f.NounButton->Caption(), "&Gegenstandswort");
    EXPECT_EQ(f.CopyButton->Caption(), "&Take");
    ApplyLanguage(0x0406, nullptr);
    EXPECT_EQ(f.LookupLab->Caption(), "Sl\xE5 &op:");
    EXPECT_EQ(f.SearchButton->Caption(), "&Sl\xE5 op");
    EXPECT_EQ(f.HelpButton->Caption(), "&Hj\xE6lp");
    EXPECT_EQ(f.CopyButton->Caption(), "&Take");
    EXPECT_EQ(f.HelpButton->Hint,
              "Open Help file|Open Help file on the Definitions Dictionary topic (Alt+H)");
    PressKey({VK_ESCAPE}, f.Handle());
  });
}

// The headings, the relation tabs and the not-found notice are built by the window, not set once:
// they follow the language like its captions, and a translated tab still selects its relation.
TEST_F(WordLensTest, HeadingsTabsAndNotFoundNoticeFollowTheLanguage) {
  StoreLanguage(0x0407);
  Lens.LookupWord = "dog";
  Run([&](TWLForm& f) {
    EXPECT_EQ(Headings(f)[0], "Substantiv: dog");
    mouse::Click(Number(f, 3));
    EXPECT_EQ(Tabs(f), (Words{"Synonyme", "Art von", "Arten"}));
    ClickTab(f, "Art von");
    EXPECT_EQ(f.CurrentRelation, rlTypeOf);
    EXPECT_EQ(SelectedTab(f), "Art von");
    wintest::ExpectGoodLayout(f, {kDefinitionsWindow, "German", {}}, "type-of");

    ApplyLanguage(0x0C0A, nullptr);
    EXPECT_EQ(Headings(f)[0], "Sustantivo: dog");
    EXPECT_EQ(Tabs(f), (Words{"Sin\xF3nimos", "Tipo de", "Tipos"}));
    EXPECT_EQ(SelectedTab(f), "Tipo de") << "the relation shown stays";
    EXPECT_EQ(f.HighlightedLabel, &Number(f, 3)) << "the selected sense stays";
    wintest::ExpectGoodLayout(f, {kDefinitionsWindow, "Spanish", {}}, "type-of");

    f.LookUpWord("qwzx");
    EXPECT_EQ(Headings(f), (Words{"Palabra no encontrada: qwzx"}));
    wintest::ExpectGoodLayout(f, {kDefinitionsWindow, "Spanish", {}}, "not-found");
    ApplyLanguage(0x0407, nullptr);
    EXPECT_EQ(Headings(f), (Words{"Wort nicht gefunden: qwzx"}));
    wintest::ExpectGoodLayout(f, {kDefinitionsWindow, "German", {}}, "not-found");
    ApplyLanguage(0x0409, nullptr);
    PressKey({VK_ESCAPE}, f.Handle());
  });
}

TEST_F(WordLensTest, WindowWithDefinitionsAndTabsFitsInEveryLanguage) {
  Lens.LookupWord = "dog";
  Run([&](TWLForm& f) {
    mouse::Click(Number(f, 3));
    for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language) {
      const TLanguageRow& row = LanguageTable[language];
      ApplyLanguage(row.LangID, nullptr);
      const char* name = wintest::kInterfaceLanguageNames[static_cast<std::size_t>(row.SpellLanguage)];
      wintest::ExpectGoodLayout(f, {kDefinitionsWindow, name, {}});
    }
    ApplyLanguage(0x0409, nullptr);
    PressKey({VK_ESCAPE}, f.Handle());
  });
}

// A language whose captions widen the button panel narrows the definitions pane: its lines follow
// the pane instead of keeping their old width, cut at the right ("descended fro").
TEST_F(WordLensTest, DefinitionLinesFollowThePaneWhenTheLanguageWidensTheButtons) {
  Lens.LookupWord = "dog";
  Run([&](TWLForm& f) {
    const int defsWidth = f.Defs->Width();
    ApplyLanguage(0x0407, nullptr);
    wintest::Pump();
    ASSERT_LT(f.Defs->Width(), defsWidth) << "German captions widen the button panel";
    EXPECT_EQ(f.DefsWidth, f.Defs->Width());
    ASSERT_GT(f.Defs->ControlCount(), 0);
    for (int i = 0; i < f.Defs->ControlCount(); ++i) {
      const TControl& line = *f.Defs->Controls(i);
      EXPECT_LE(line.Left() + line.Width(), f.Defs->ClientWidth()) << line.Caption();
    }
    PressKey({VK_ESCAPE}, f.Handle());
  });
}

TEST_F(WordLensTest, ComponentSettingsReachTheWindowBeforeItIsShown) {
  Lens.LookupWord = "dog";
  Lens.FontSize = 12;
  Lens.MatchPartOfSpeech = false;
  Lens.TryDerivedForms = false;
  bool executed = false;
  Lens.OnExecute = [&](TObject* Sender) {
    executed = true;
    EXPECT_EQ(Sender, &Lens);
    EXPECT_FALSE(Lens.Form->Visible());
    EXPECT_EQ(Headings(*Lens.Form)[0], "Noun: dog") << "the word is looked up before";
  };
  Run([&](TWLForm& f) {
    EXPECT_TRUE(executed);
    EXPECT_EQ(f.Defs->Font().Size(), 12);
    EXPECT_EQ(f.Synonyms->Font().Size(), 12);
    EXPECT_EQ(f.FirstMemo->Font().Size(), 12);
    EXPECT_EQ(GetWindowLongPtrA(f.Handle(), GWL_STYLE) & WS_MINIMIZEBOX, 0);
    EXPECT_TRUE(f.Database->HoldOptions);
    EXPECT_FALSE(f.Database->MatchPartOfSpeech());
    EXPECT_FALSE(f.Database->TryDerivedForms());
    PressKey({VK_ESCAPE}, f.Handle());
  });
}

TEST_F(WordLensTest, HelpOpensAtTheWindowsTopicAndTheRelationsTopic) {
  std::vector<int> topics;
  const TScopedValue<std::function<bool(int)>> help(Application.OnHelp, [&](int context) {
    topics.push_back(context);
    return false;  // as when there is no help file: nothing is said
  });
  Lens.LookupWord = "dog";
  Run([&](TWLForm& f) {
    mouse::Click(*f.HelpButton);
    // What the system sends when F1 is pressed on the tabs' word list.
    HELPINFO info{};
    info.cbSize = sizeof(info);
    info.iContextType = HELPINFO_WINDOW;
    info.hItemHandle = f.Synonyms->Handle();
    SendMessageA(f.Handle(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    PressKey({VK_ESCAPE}, f.Handle());
  });
  EXPECT_EQ(topics, (std::vector<int>{TWLForm::HelpContextWindow, TWLForm::HelpContextRelations}));
}

TEST_F(WordLensTest, DefinitionsShareOfTheHeightDecidesWhatIsBuilt) {
  struct Case {
    int Percent;
    bool Memos;
    bool TabsFilled;
  };
  for (const Case c : {Case{0, false, true}, Case{100, true, false}, Case{-5, false, true}}) {
    SCOPED_TRACE(c.Percent);
    Lens.DefinitionsHeightPercent = c.Percent;
    Lens.LookupWord = "dog";
    Run([&](TWLForm& f) {
      EXPECT_EQ(!ControlsOf<TDefEdit>(*f.Defs).empty(), c.Memos);
      EXPECT_EQ(!Tabs(f).empty(), c.TabsFilled);
      EXPECT_EQ(f.Synonyms->Items().Count() > 0, c.TabsFilled);
      if (!c.Memos) {
        EXPECT_EQ(f.ViewTabs->Top(), f.Defs->Top()) << "the tabs start under the word box";
      }
      PressKey({VK_ESCAPE}, f.Handle());
    });
  }
}

TEST_F(WordLensTest, WindowPlacementIsRememberedBetweenCalls) {
  Run([&](TWLForm& f) {
    EXPECT_EQ(f.Width(), TWordLens::DefaultWinWidth);
    EXPECT_EQ(f.Height(), TWordLens::DefaultWinHeight);
    f.SetBounds(f.Left(), f.Top(), 600, 420);
    PressKey({VK_ESCAPE}, f.Handle());
  });
  EXPECT_EQ(Lens.WinWidth, 600);
  EXPECT_EQ(Lens.WinHeight, 420);
  Run([&](TWLForm& f) {
    const TRect work = Screen.MonitorFromWindow(f.Handle()).WorkareaRect;
    EXPECT_EQ(f.Width(), 600);
    EXPECT_EQ(f.ViewTabs->Left() + f.ViewTabs->Width(), f.ClientWidth() - f.RightPanel->Width())
        << "laid out for the remembered size";
    EXPECT_EQ(f.Left(), work.Left + (work.Width() - 600) / 2) << "centred";
    PressKey({VK_ESCAPE}, f.Handle());
  });
  Lens.SetWinLeft(100);
  EXPECT_FALSE(Lens.ScreenCentered);
  Run([&](TWLForm& f) {
    EXPECT_EQ(f.Left(), 100);
    EXPECT_EQ(f.Top(), Lens.WinTop());
    PressKey({VK_ESCAPE}, f.Handle());
  });
}

TEST_F(WordLensTest, KeptWindowKeepsItsHistory) {
  Lens.FreeOnClose = false;
  Lens.LookupWord = "dog";
  TWLForm* first = nullptr;
  Run([&](TWLForm& f) {
    first = &f;
    PressKey({VK_ESCAPE}, f.Handle());
  });
  ASSERT_EQ(Lens.Form, first);
  Lens.LookupWord = "cat";
  Run([&](TWLForm& f) {
    EXPECT_EQ(&f, first);
    EXPECT_EQ(Items(f.KeyWord->Items()), (Words{"dog", "cat"}));
    mouse::ClickItem(*f.Synonyms, 0);
    PressKey({VK_ESCAPE}, f.Handle());
  });
  // The open window answers while it exists; once destroyed from outside, the word it left.
  const std::string picked = Lens.GetResult();
  EXPECT_FALSE(picked.empty());
  delete Lens.Form;
  EXPECT_EQ(Lens.Form, nullptr);
  EXPECT_TRUE(Lens.FormGone);
  EXPECT_EQ(Lens.GetResult(), picked);
}

TEST_F(WordLensTest, DatabaseErrorsReachTheCallerAndTheWindowGoes) {
  TWordLens broken;
  broken.SetDatabaseFile(KESTO_DATA_DIR "/NoSuchDefinitions.kdd");
  broken.LookupWord = "dog";
  EXPECT_ANY_THROW(broken.Execute());
  EXPECT_EQ(broken.Form, nullptr);

  {
    const TWLDatabaseOpen open(*Lens.Database);
    try {
      Lens.SetDatabaseFile(KESTO_DATA_DIR "/Other.kdd");
      ADD_FAILURE() << "the open file was replaced";
    } catch (const EWLError& error) {
      EXPECT_STREQ(error.what(), "Cannot change open database file");
    }
  }
}

TEST(WLForm, CaptionsInEveryLanguageOfTheDispatcher) {
  TWLForm form(nullptr);
  struct Row {
    TControl* Control;
    std::array<const char*, 10>
        Texts;  // English, Danish, Dutch, French, German, Italian, pt-BR, pt-PT, es, sv
  };
  const Row rows[] = {
      {form.LookupLab,
       {"L&ookup:", "Sl\xE5 &op:", "V&erwijz:", "R&echercher:", "Na&chschlagen:", "C&erca:", "C&onsultar:",
        "C&onsultar:", "R&eferencia:", "S&l\xE5 upp:"}},
      {form.AdvButton,
       {"A&dverbs", "A&dverbium", "Adve&rb", "A&dverbe", "A&dverb", "Avve&rbio", "A&dv\xE9rbio",
        "A&dv\xE9rbio", "Adver&bio", "A&dverb"}},
      {form.CloseButton,
       {"&Close", "&Luk", "&Sluiten", "&Fermer",
        "&Schlie\xDF"
        "en",
        "C&hiudi", "&Fechar", "&Fechar", "&Cerrar", "S&t\xE4ng"}},
  };
  ASSERT_EQ(form.siLangDispatcher1->NumOfLanguages(), 10);
  for (int language = 1; language <= 10; ++language) {
    form.siLangDispatcher1->SetActiveLanguage(language);
    for (const Row& row : rows)
      EXPECT_EQ(row.Control->Caption(), row.Texts[static_cast<std::size_t>(language - 1)]) << language;
    EXPECT_EQ(form.Caption(), "WordLens thesaurus/dictionary") << "the window's own caption stays";
  }
}

TEST(WLForm, HighlightColourStandsOutFromTheWindowAndItsText) {
  const COLORREF white = RGB(255, 255, 255), black = 0, navy = RGB(0, 0, 128), yellow = RGB(255, 255, 0);
  struct Case {
    COLORREF Window, WindowText, Highlight, HighlightText;
    TColor Expected;
  };
  const Case cases[] = {
      {white, black, navy, white, clHighlight},
      {navy, white, navy, white, clHighlightText},  // the highlight is the window's colour
      {navy, white, navy, navy, clWindowText},      // ... and so is the highlight's text
      {white, navy, navy, black, clHighlightText},  // the highlight is the text's colour
      {white, navy, navy, white, clYellow},         // ... and its text the window's
      {yellow, navy, navy, yellow, clHighlight},    // ... on a yellow window nothing is better
  };
  for (const Case& c : cases)
    EXPECT_EQ(TWLForm::ChooseHighlightColor(c.Window, c.WindowText, c.Highlight, c.HighlightText),
              c.Expected);
}

}  // namespace
