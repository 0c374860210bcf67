// The thesaurus component's own dialog over the shipped thesaurus, driven by clicks and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/ansi_string.h"
#include "reference/thesaurus_file.h"
#include "reference/thesaurus_ui_text.h"
#include "reference/win/thes_dialog.h"
#include "reference/win/thesaurus3.h"
#include "tests/support/string_items.h"
#include "tests/support/win/dialog_driver.h"
#include "tests/support/win/interface_languages.h"
#include "tests/support/win/mouse.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/interface_text.h"
#include "win/memo.h"
#include "win/screen.h"

namespace {

using wintest::PressKey;
using Words = std::vector<std::string>;
using enum TThesaurusDialogCommand;

const std::string kShippedThesaurus = KESTO_DATA_DIR "/Thesaurus.adt";

class TTestThesaurus : public TThesaurus3 {
 public:
  using TThesaurus3::TThesaurus3;
  TThesDialog& Dialog() const { return *dynamic_cast<TThesDialog*>(DialogForm); }
};

Words Rows(TListView& list, int column = 0) {
  Words rows;
  for (int i = 0; i < list.ItemCount(); ++i) {
    TListItem* item = list.Item(i);
    rows.push_back(column == 0 ? item->Caption() : item->SubItems().Get(column - 1));
  }
  return rows;
}

int SelectedRow(TListView& list) {
  TListItem* item = list.Selected();
  return item != nullptr ? item->Index() : -1;
}

// The shipped file as the component reads it: the contexts of a word and the list each shows.
struct TExpected {
  Words HeadWords, KindNames;
  std::vector<Words> Shown;
};

TExpected Expected(const std::string& word) {
  TThesaurus3Base thesaurus;
  thesaurus.SetFilename(kShippedThesaurus);
  TExpected expected;
  thesaurus.OnPromptLookup = [&](TObject*, const std::string&, const TThesaurusContextList& contexts) {
    for (std::size_t i = 0; i < contexts.size(); ++i) {
      expected.HeadWords.push_back(contexts[i]->HeadWord);
      expected.KindNames.push_back(contexts[i]->KindName);
      thesaurus.SelectContext(static_cast<int>(i));
    }
  };
  thesaurus.OnPromptContext = [&](TObject*, const TStrings& words) {
    Words shown;
    for (int i = 0; i < words.Count(); ++i) shown.push_back(words.Get(i));
    expected.Shown.push_back(shown);
  };
  std::string replacement;
  thesaurus.LookupWord(word, replacement);
  return expected;
}

// A key press as the system delivers it: to the focused window, or to the dialog itself when a
// button that had the focus was disabled by what it did.
void Press(TThesDialog& dialog, wintest::TKey key) {
  PressKey(key, GetFocus() != nullptr ? GetFocus() : dialog.Handle());
}

class ThesaurusDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(GetFileAttributesA(kShippedThesaurus.c_str()), INVALID_FILE_ATTRIBUTES)
        << kShippedThesaurus << " was not built";
    Thesaurus.SetFilename(kShippedThesaurus);
  }
  void TearDown() override {
    Application.OnIdle = nullptr;
    Application.ResetTerminated();
    wintest::Pump();
  }

  // Looks a word up; `user` acts in the dialog once it waits for input and must close it.
  std::string Lookup(const std::string& word, std::function<void(TThesDialog&)> user) {
    bool shown = false;
    wintest::WhenIdle([&] {
      shown = true;
      user(Thesaurus.Dialog());
    });
    std::string replacement = "unchanged";
    Thesaurus.LookupWord(word, replacement);
    EXPECT_TRUE(shown) << "no dialog for \"" << word << "\"";
    return replacement;
  }

  wintest::TWatchdog Watchdog;
  TTestThesaurus Thesaurus;
};

TEST_F(ThesaurusDialogTest, ClicksPickAMeaningAndAWordThatReplaceReturns) {
  const TExpected happy = Expected("happy");
  ASSERT_EQ(happy.HeadWords.size(), 4u);
  ASSERT_EQ(happy.Shown[2], (Words{"glad", "willing"}));
  Thesaurus.HelpFile = "Suite.hlp";
  Thesaurus.HelpCtxThesaurusDialog = 42;
  const std::string result = Lookup("happy", [&](TThesDialog& d) {
    EXPECT_EQ(Screen.Cursor(), crDefault) << "the hourglass lasts until the dialog is on screen";
    EXPECT_EQ(d.HelpFile, "Suite.hlp");
    EXPECT_EQ(d.HelpContext, 42);
    EXPECT_EQ(d.Caption(), "Thesaurus: American English");
    EXPECT_EQ(d.LookedUpLabel->Caption(), "Looked &Up:");
    EXPECT_EQ(Items(d.LookupCombo->Items()), Words{"happy"});
    EXPECT_EQ(Rows(*d.ContextLV), happy.HeadWords);
    EXPECT_EQ(Rows(*d.ContextLV, 1), happy.KindNames);
    EXPECT_EQ(SelectedRow(*d.ContextLV), 0);
    EXPECT_EQ(Rows(*d.WordList), happy.Shown[0]);
    EXPECT_TRUE(d.WordList->Focused()) << "the word list has the focus first";
    EXPECT_FALSE(d.PreviousButton->Enabled());

    mouse::ClickRow(*d.ContextLV, 2);
    EXPECT_EQ(SelectedRow(*d.ContextLV), 2);
    EXPECT_EQ(Rows(*d.WordList), happy.Shown[2]);
    EXPECT_EQ(d.ReplaceEdit->Text(), "");
    EXPECT_FALSE(d.ReplaceButton->Enabled());

    mouse::ClickRow(*d.WordList, 1);
    EXPECT_EQ(d.ReplaceEdit->Text(), "willing");
    EXPECT_TRUE(d.LookupButton->Enabled());
    EXPECT_TRUE(d.ReplaceButton->Enabled());
    EXPECT_FALSE(SaveWindowShot(d.Handle(), "thesaurus_dialog").empty());
    mouse::Click(*d.ReplaceButton);
  });
  EXPECT_EQ(result, "willing");
  EXPECT_EQ(Thesaurus.ResultWord, "willing");
  EXPECT_FALSE(Thesaurus.ThesaurusFile().IsLoaded());
}

TEST_F(ThesaurusDialogTest, KeysLookUpWordsAndStepBackThroughTheHistory) {
  // The second look-up takes the first word after the top row that is not "glad" itself, in the
  // first of glad's meanings that has one (a meaning it shares with another word lists it),
  // whichever meaning and word the file ranks there; the top rows need no scrolling to be clicked.
  // The dialog offers no word as its own replacement: a top row "glad" leaves the edit empty.
  const TExpected glad = Expected("glad");
  const auto notGlad = [](const std::string& word) { return word != "glad"; };
  const auto withOtherWord = std::find_if(glad.Shown.begin(), glad.Shown.end(), [&](const Words& words) {
    return !words.empty() && std::any_of(words.begin() + 1, words.end(), notGlad);
  });
  ASSERT_NE(withOtherWord, glad.Shown.end());
  const Words& meaning = *withOtherWord;
  const std::string topReplacement = notGlad(meaning[0]) ? meaning[0] : "";
  const int meaningRow = static_cast<int>(withOtherWord - glad.Shown.begin());
  const auto after = std::find_if(meaning.begin() + 1, meaning.end(), notGlad);
  const std::string& next = *after;
  const int nextRow = static_cast<int>(after - meaning.begin());
  const std::string result = Lookup("happy", [&](TThesDialog& d) {
    mouse::ClickRow(*d.ContextLV, 2);
    mouse::ClickRow(*d.WordList, 0);
    ASSERT_EQ(d.ReplaceEdit->Text(), "glad");
    PressKey({'L', false, true});  // Alt+L: Lookup
    EXPECT_EQ(Items(d.LookupCombo->Items()), (Words{"glad", "happy"}));
    EXPECT_EQ(Rows(*d.ContextLV), glad.HeadWords);
    EXPECT_TRUE(d.PreviousButton->Enabled());

    mouse::ClickRow(*d.ContextLV, meaningRow);
    ASSERT_EQ(Rows(*d.WordList), meaning);
    mouse::ClickRow(*d.WordList, nextRow);
    EXPECT_EQ(d.ReplaceEdit->Text(), next);
    mouse::ClickRow(*d.WordList, 0);
    EXPECT_EQ(d.ReplaceEdit->Text(), topReplacement);
    mouse::ClickRow(*d.WordList, nextRow);
    mouse::Click(*d.LookupButton);
    EXPECT_EQ(Items(d.LookupCombo->Items()), (Words{next, "glad", "happy"}));

    Press(d, {'P', false, true});  // Alt+P: Previous
    EXPECT_EQ(Items(d.LookupCombo->Items()), (Words{"glad", "happy"}));
    EXPECT_TRUE(d.PreviousButton->Enabled());
    Press(d, {'P', false, true});
    EXPECT_EQ(Items(d.LookupCombo->Items()), Words{"happy"});
    EXPECT_EQ(d.LookupCombo->Text(), "happy");
    EXPECT_FALSE(d.PreviousButton->Enabled());
    Press(d, {VK_ESCAPE});
  });
  EXPECT_EQ(result, "");
  EXPECT_EQ(Thesaurus.ResultWord, "");
}

TEST_F(ThesaurusDialogTest, WordsAlreadyLookedUpMoveToTheTopAndTheCurrentWordIsSelected) {
  Lookup("good", [&](TThesDialog& d) {
    // The current word stands in the list of the first meaning: it is selected, nothing offered.
    TListItem* current = d.WordList->Selected();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Caption(), "good");
    EXPECT_TRUE(current->Focused());
    EXPECT_EQ(d.ReplaceEdit->Text(), "");
    EXPECT_FALSE(d.LookupButton->Enabled());
    // Soon after, the list scrolls the word to its middle.
    const DWORD start = GetTickCount();
    while (d.Timer->Running() && GetTickCount() - start < 2000) Application.HandleMessage();
    EXPECT_FALSE(d.Timer->Running());
    const TRect row = current->DisplayRect(drBounds);
    EXPECT_GT(d.WordList->TopItem()->Index(), 0);
    // The list scrolls by whole rows.
    EXPECT_NEAR(row.Top, d.WordList->ClientHeight() / 2, 2 * row.Height());

    d.ReplaceEdit->SetFocus();
    wintest::TypeText("happy");
    EXPECT_TRUE(d.LookupButton->Enabled());
    mouse::Click(*d.LookupButton);
    ASSERT_EQ(Items(d.LookupCombo->Items()), (Words{"happy", "good"}));
    // Picking the older word in the history looks it up again and brings it to the top.
    Press(d, {'U', false, true});  // Alt+U: the history
    EXPECT_TRUE(d.LookupCombo->Focused());
    PressKey({VK_DOWN});
    EXPECT_EQ(Items(d.LookupCombo->Items()), (Words{"good", "happy"}));
    EXPECT_EQ(Rows(*d.ContextLV), Expected("good").HeadWords);
    mouse::Click(*d.CloseButton);
  });
}

TEST_F(ThesaurusDialogTest, NothingFoundShowsTheNotFoundRowAndATypedWordCanBeLookedUp) {
  for (const char* word : {"xyzzyq", ""}) {
    SCOPED_TRACE(word);
    const std::string result = Lookup(word, [&](TThesDialog& d) {
      EXPECT_EQ(Rows(*d.ContextLV), Words{"(not found)"});
      EXPECT_FALSE(d.ContextLV->Enabled());
      EXPECT_EQ(d.WordList->ItemCount(), 0);
      EXPECT_EQ(Items(d.LookupCombo->Items()), *word ? Words{word} : Words{});
      EXPECT_FALSE(d.LookupButton->Enabled());

      mouse::Click(*d.ReplaceEdit);
      wintest::TypeText("glad");
      mouse::Click(*d.LookupButton);
      EXPECT_TRUE(d.ContextLV->Enabled());
      EXPECT_EQ(Rows(*d.ContextLV), Expected("glad").HeadWords);
      EXPECT_EQ(d.LookupCombo->Text(), "glad");
      mouse::Click(*d.CloseButton);
    });
    EXPECT_EQ(result, "");
  }
}

TEST_F(ThesaurusDialogTest, CommandSetsHideAndDisableTheirParts) {
  Thesaurus.CommandsVisible = {tdcPrevious, tdcLookup, tdcReplace, tdcClose};
  Thesaurus.CommandsEnabled = {tdcLookedUp, tdcPrevious, tdcLookup, tdcClose};
  Lookup("happy", [&](TThesDialog& d) {
    EXPECT_FALSE(d.LookupCombo->Visible());
    EXPECT_FALSE(d.LookedUpLabel->Visible());
    // The contexts take the history's place and grow by its height.
    EXPECT_EQ(d.ContextsLabel->Top(), 8);
    EXPECT_EQ(d.ContextLV->Top(), 24);
    EXPECT_EQ(d.ContextLV->Height(), 105 + 48);
    mouse::ClickRow(*d.WordList, 0);
    EXPECT_FALSE(d.ReplaceEdit->Text().empty());
    EXPECT_TRUE(d.LookupButton->Enabled());
    EXPECT_FALSE(d.ReplaceButton->Enabled());
    PressKey({VK_ESCAPE});
  });

  Thesaurus.CommandsVisible = {tdcLookedUp, tdcReplace};
  Thesaurus.CommandsEnabled = AllThesaurusDialogCommands;
  Lookup("happy", [&](TThesDialog& d) {
    EXPECT_TRUE(d.LookupCombo->Visible());
    EXPECT_EQ(d.ContextLV->Top(), 72);
    EXPECT_FALSE(d.PreviousButton->Visible());
    EXPECT_FALSE(d.LookupButton->Visible());
    EXPECT_TRUE(d.ReplaceButton->Visible());
    EXPECT_FALSE(d.CloseButton->Visible());
    d.Close();
  });
}

TEST_F(ThesaurusDialogTest, TextsFollowTheInterfaceLanguageAndTheGetStringEvent) {
  struct Case {
    TThesaurusLanguageType Language;
    const char* Caption;
    const char* Close;
    const char* Previous;
  };
  const Case cases[] = {
      {TThesaurusLanguageType::ltDanish, "Synonymordbogen: American English", "&Luk", "&Forrige"},
      {TThesaurusLanguageType::ltGerman, "Thesaurus: American English",
       "&Schlie\xDF"
       "en",
       "&Vorherige"},
  };
  for (const Case& c : cases) {
    Thesaurus.UILanguage = c.Language;
    Lookup("xyzzyq", [&](TThesDialog& d) {
      EXPECT_EQ(d.Caption(), c.Caption);
      EXPECT_EQ(d.CloseButton->Caption(), c.Close);
      EXPECT_EQ(d.PreviousButton->Caption(), c.Previous);
      EXPECT_EQ(Rows(*d.ContextLV), Words{ThesaurusUIText(tsNotFound, c.Language)});
      d.Close();
    });
  }
  // The parts of speech of the contexts found speak the language too.
  Thesaurus.UILanguage = TThesaurusLanguageType::ltGerman;
  Lookup("happy", [&](TThesDialog& d) {
    ASSERT_GT(d.ContextLV->ItemCount(), 0);
    EXPECT_EQ(d.ContextLV->Item(0)->SubItems().Get(0), "Adjektiv");
    d.Close();
  });
  Thesaurus.UILanguage = TThesaurusLanguageType::ltEnglish;
  Thesaurus.OnGetString = [](TObject*, TThesaurusLanguageString Id, std::string& Text) {
    if (Id == tsReplace) Text = "&Take";
  };
  Lookup("happy", [&](TThesDialog& d) {
    EXPECT_EQ(d.ReplaceButton->Caption(), "&Take");
    mouse::ClickRow(*d.WordList, 1);
    const std::string chosen = d.ReplaceEdit->Text();
    PressKey({'T', false, true});
    EXPECT_EQ(Thesaurus.ResultWord, chosen);
  });
}

// Buttons whose captions need more than their design width in a language keep the least gap
// between them, the middle pair included: German "Nachschlagen" and "Ersetzen" once stood 1 px
// apart, each pair having taken the room between the halves of the form.
TEST_F(ThesaurusDialogTest, ButtonsKeepTheirGapInEveryLanguage) {
  for (int language = 0; language < ThesaurusLanguageCount; ++language) {
    Thesaurus.UILanguage = static_cast<TThesaurusLanguageType>(language);
    SetInterfaceCodePage(wintest::InterfaceCodePageOf(static_cast<std::size_t>(language)));
    Lookup("happy", [&](TThesDialog& d) {
      SCOPED_TRACE(wintest::kInterfaceLanguageNames[static_cast<std::size_t>(language)]);
      const TButton* row[] = {d.PreviousButton, d.LookupButton, d.ReplaceButton, d.CloseButton};
      for (std::size_t i = 1; i < std::size(row); ++i)
        EXPECT_GE(row[i]->Left() - (row[i - 1]->Left() + row[i - 1]->Width()), TThesDialog::ButtonGap)
            << row[i - 1]->Caption() << " | " << row[i]->Caption();
      for (const TControl* control :
           {static_cast<const TControl*>(d.CloseButton), static_cast<const TControl*>(d.WordList),
            static_cast<const TControl*>(d.ReplaceEdit)})
        EXPECT_LE(control->Left() + control->Width(), d.ClientWidth() - 7) << control->Name();
      d.Close();
    });
  }
  SetInterfaceCodePage(static_cast<int>(GetACP()));
}

// A program on a Western system that sets only the component's language, as the library's clients
// do, sees the dialog's Russian texts as Cyrillic, its parts of speech included.
TEST_F(ThesaurusDialogTest, ARussianComponentShowsCyrillicInAWesternProgram) {
  ASSERT_EQ(InterfaceCodePage(), TCodePage::cpWestern);
  Thesaurus.UILanguage = TThesaurusLanguageType::ltRussian;
  const auto russian = [](TThesaurusLanguageString id) {
    return CodePageTextToWide(ThesaurusUIText(id, TThesaurusLanguageType::ltRussian), TCodePage::cpCyrillic);
  };
  Lookup("happy", [&](TThesDialog& d) {
    const std::pair<TButton*, TThesaurusLanguageString> buttons[] = {{d.PreviousButton, tsPrevious},
                                                                     {d.LookupButton, tsLookup},
                                                                     {d.ReplaceButton, tsReplace},
                                                                     {d.CloseButton, tsClose}};
    for (const auto& [button, id] : buttons)
      EXPECT_EQ(wintest::WideWindowText(button->Handle()), russian(id)) << button->Name();
    wchar_t kind[32] = {};
    LVITEMW item{};
    item.iSubItem = 1;
    item.pszText = kind;
    item.cchTextMax = 32;
    SendMessageW(d.ContextLV->Handle(), LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(std::wstring(kind), L"\u043F\u0440\u0438\u043B.") << "the part of speech of \"happy\"";
    EXPECT_FALSE(SaveWindowShot(d.Handle(), "thesaurus_dialog_russian_component").empty());
    d.Close();
  });
}

TEST_F(ThesaurusDialogTest, WordAtTheCaretOfAnEditControlIsLookedUpAndReplaced) {
  TForm form(nullptr);
  form.SetBounds(100, 100, 400, 200);
  auto* memo = new TMemo(&form);
  memo->SetParent(&form);
  memo->SetBounds(8, 8, 300, 100);
  memo->SetText("I am so happy today");
  form.Show();
  memo->SetFocus();
  memo->SetSelStart(10);  // inside "happy"
  wintest::WhenIdle([&] {
    TThesDialog& d = Thesaurus.Dialog();
    EXPECT_EQ(Items(d.LookupCombo->Items()), Words{"happy"});
    // The dialog stands below the word, left-aligned with it.
    POINT word{0, 0};
    ClientToScreen(memo->Handle(), &word);
    EXPECT_GT(d.Top(), word.y);
    mouse::ClickRow(*d.ContextLV, 2);
    mouse::ClickRow(*d.WordList, 0);
    mouse::Click(*d.ReplaceButton);
  });
  EXPECT_TRUE(Thesaurus.LookupWinControl(memo->Handle()));
  EXPECT_EQ(memo->Text(), "I am so glad today");

  EXPECT_FALSE(Thesaurus.LookupWinControl(nullptr));
  EXPECT_FALSE(Thesaurus.LookupWinControl(reinterpret_cast<HWND>(static_cast<std::intptr_t>(0x7FFF0))));
  form.Hide();
}

TEST_F(ThesaurusDialogTest, MissingFileShowsNoDialog) {
  TTestThesaurus missing;
  missing.SetFilename(KESTO_DATA_DIR "/NoSuchThesaurus.adt");
  std::string replacement = "unchanged";
  missing.LookupWord("happy", replacement);
  EXPECT_EQ(replacement, "unchanged");
}

}  // namespace
