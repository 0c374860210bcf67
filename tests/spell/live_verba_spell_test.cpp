#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/spell/live_test_editor.h"
#include "tests/support/spell/adm_fixture.h"
#include "tests/support/spell/fake_spell_platform.h"
#include "tests/support/spell/spell_test_folder.h"
#include "tests/support/temp_folder.h"

namespace {

using Option = TSpellOption;

// A live component over a temporary folder with one small English main dictionary, bound to a
// test editor.
class LiveSpellTest : public testing::Test {
 protected:
  LiveSpellTest() {
    SaveMainDictionary(Folder.File("Main.adm"), "Main",
                       {"the", "cat", "sat", "on", "mat", "receive", "deceive", "recipe", "and"});

    Spell.Platform = &Platform;
    UseTestFolder(Spell, Folder);
    Spell.ConfigDefaultActiveCustom = "";
    Spell.ConfigData().EnsureLoaded();
    Spell.ConfigData().MainDictionaries().Clear();
    Spell.ConfigData().MainDictionaries().Add("Main.adm");
  }

  void UseCustomDictionary() {
    Spell.ConfigData().SetActiveCustom("User.adu");
    ASSERT_NE(Spell.ActiveCustomDictionary(), nullptr);
  }

  void SetStoredOption(Option option, bool on) {
    TSpellOptions options = Spell.ConfigData().GetOptions();
    options.Set(option, on);
    Spell.ConfigData().SetOptions(options);
  }

  // The captions of a menu, submenus as "caption[items]", disabled entries in parentheses.
  static std::string Layout(const std::vector<TLiveMenuItem>& items) {
    std::string text;
    for (const TLiveMenuItem& item : items) {
      if (!text.empty()) text += " | ";
      text += item.Enabled ? item.Caption : "(" + item.Caption + ")";
      if (!item.Items.empty()) text += "[" + Layout(item.Items) + "]";
    }
    return text;
  }

  TTempFolder Folder;
  TFakeSpellPlatform Platform;
  TTestLiveSpell Spell;
  TTestEditor Editor;
};

TEST_F(LiveSpellTest, MenuLayoutFollowsOptionsSuggestionsAndTheActiveCustomDictionary) {
  const TSpellPopupOptions all = TTestLiveSpell::DefaultLiveMenuOptions;
  TSpellPopupOptions noReplace = all;
  noReplace.Exclude(TSpellPopupOption::spReplace);
  struct Case {
    const char* name;
    std::string word;
    TSpellPopupOptions options;
    bool custom;
    std::string layout;
  };
  const std::vector<Case> cases = {
      {"one suggestion, no custom dictionary", "mst", all, false,
       "mat | - | I&gnore | &Ignore All | (&Add) | - | &Change All[mat] | &Spelling ..."},
      {"one suggestion, custom dictionary", "mst", all, true,
       "mat | - | I&gnore | &Ignore All | &Add | - | &Change All[mat] | A&uto Correct[mat] | &Spelling ..."},
      {"no suggestions", "zzzzqx", all, true,
       "((no suggestions)) | - | I&gnore | &Ignore All | &Add | - | &Spelling ..."},
      {"without replace there are no suggestions anywhere", "mst", noReplace, true,
       "I&gnore | &Ignore All | &Add | - | &Spelling ..."},
      {"only the dialog", "mst", TSpellPopupOptions{TSpellPopupOption::spDialog}, true, "- | &Spelling ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Spell.ConfigData().SetActiveCustom(c.custom ? "User.adu" : "");
    std::string word = c.word;
    Spell.Menu.Shown.clear();
    EXPECT_EQ(Spell.LivePopupMenu(&Editor, c.options, 5, 6, word), lcNone);
    ASSERT_EQ(Spell.Menu.Shown.size(), 1u);
    EXPECT_EQ(Layout(Spell.Menu.Shown[0].Items), c.layout);
    EXPECT_EQ(word, c.word) << "a dismissed menu changes nothing";
  }
}

TEST_F(LiveSpellTest, MenuOffersAtMostFiveSuggestionsAsLiteralEntries) {
  for (const char* word : {"cap", "car", "can", "cab", "cad", "caw", "cay"})
    Spell.SessionDictionary().AddIgnore(word);
  std::string word = "cax";
  Spell.LivePopupMenu(&Editor, TTestLiveSpell::DefaultLiveMenuOptions, 0, 0, word);
  const auto& items = Spell.Menu.Shown.at(0).Items;
  int suggestions = 0;
  for (const TLiveMenuItem& item : items)
    if (item.Tag == lcReplace) {
      ++suggestions;
      EXPECT_TRUE(item.Literal) << item.Caption;
    }
  EXPECT_EQ(suggestions, LiveMenuSuggestions);
  for (const TLiveMenuItem& item : items) EXPECT_FALSE(item.Literal && item.Tag != lcReplace) << item.Caption;
}

TEST_F(LiveSpellTest, EachChoiceTeachesTheDictionariesAndAnswersItsCode) {
  struct Case {
    const char* choice;
    bool custom;
    std::int32_t answer;
    std::string word;  // Word after the call
  };
  const std::vector<Case> cases = {
      {"mat", true, lcReplace, "mat"},
      {"&Change All/mat", true, lcChangeAll, "mat"},
      {"A&uto Correct/mat", true, lcAutoCorrect, "mat"},
      {"&Add", true, lcAdd, "mst"},
      {"&Add", false, lcNone, "mst"},
      {"&Ignore All", false, lcIgnoreAll, "mst"},
      {"I&gnore", false, lcIgnore, "mst"},
      {"&Spelling ...", false, lcDialog, "mst"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    Spell.SessionDictionary().Clear();
    Spell.ConfigData().SetActiveCustom(c.custom ? "User.adu" : "");
    if (Spell.ActiveCustomDictionary()) Spell.ActiveCustomDictionary()->Clear();
    Spell.Menu.Choices = {c.choice};
    std::string word = "mst";
    EXPECT_EQ(Spell.LivePopupMenu(&Editor, TTestLiveSpell::DefaultLiveMenuOptions, 0, 0, word), c.answer);
    EXPECT_EQ(word, c.word);
    std::string replacement;
    EXPECT_EQ(Spell.SessionDictionary().FindAutoCorrect("mst", replacement), c.answer == lcChangeAll);
    EXPECT_EQ(Spell.SessionDictionary().HasIgnore("mst"), c.answer == lcIgnoreAll);
    TCustomDictionary* custom = Spell.ActiveCustomDictionary();
    EXPECT_EQ(custom && custom->HasIgnore("mst"), c.answer == lcAdd);
    EXPECT_EQ(custom && custom->FindAutoCorrect("mst", replacement), c.answer == lcAutoCorrect);
  }
}

TEST_F(LiveSpellTest, EmptyWordOrAMenuAlreadyOpenIsRefusedWithoutAMenu) {
  std::string empty;
  EXPECT_EQ(Spell.LivePopupMenu(&Editor, TTestLiveSpell::DefaultLiveMenuOptions, 0, 0, empty), lcNone);
  EXPECT_TRUE(Spell.Menu.Shown.empty());

  std::int32_t inner = -1;
  Spell.Menu.OnPopup = [&] {
    Spell.Menu.OnPopup = nullptr;
    std::string word = "mst";
    inner = Spell.LivePopupMenu(&Editor, TTestLiveSpell::DefaultLiveMenuOptions, 0, 0, word);
  };
  Spell.Menu.Choices = {"I&gnore"};
  std::string word = "mst";
  EXPECT_EQ(Spell.LivePopupMenu(&Editor, TTestLiveSpell::DefaultLiveMenuOptions, 0, 0, word), lcIgnore);
  EXPECT_EQ(inner, lcNone);
  EXPECT_EQ(Spell.Menu.Shown.size(), 1u);
  EXPECT_FALSE(Spell.PopupBusy);
}

TEST_F(LiveSpellTest, OptionsDialogOffersTheTwoLiveOptions) {
  EXPECT_TRUE(Spell.ConfigAvailableOptions.Has(Option::soLiveSpelling));
  EXPECT_TRUE(Spell.ConfigAvailableOptions.Has(Option::soLiveCorrect));
  EXPECT_FALSE(Spell.ConfigAvailableOptions.Has(Option::soHTML));
}

TEST(LiveSpellStartTest, AttachingBeforeTheOptionsAreLoadedStartsEachFeatureOnce) {
  TTempFolder folder;
  TFakeSpellPlatform platform;
  TTestLiveSpell spell;
  spell.Platform = &platform;
  UseTestFolder(spell, folder);
  TTestEditor editor;
  // Reading the stored options loads them here, and the load itself starts the features.
  spell.AttachLiveControl(&editor);
  EXPECT_EQ(spell.Calls, (std::vector<std::string>{"start spelling", "start correct"}));
}

TEST_F(LiveSpellTest, FeaturesRunOnlyWithAControlAndFollowTheStoredOptions) {
  SetStoredOption(Option::soLiveCorrect, false);
  EXPECT_FALSE(Spell.LiveSpellingRunning());
  Spell.AttachLiveControl(&Editor);
  EXPECT_TRUE(Spell.LiveSpellingRunning());
  EXPECT_FALSE(Spell.LiveCorrectRunning());
  EXPECT_EQ(Spell.Calls, (std::vector<std::string>{"start spelling"}));

  Spell.AttachLiveControl(&Editor);
  EXPECT_EQ(Spell.Calls.size(), 1u) << "attaching the same control changes nothing";

  // The options dialog switches the stored options; the features follow at once.
  SetStoredOption(Option::soLiveSpelling, false);
  SetStoredOption(Option::soLiveCorrect, true);
  EXPECT_FALSE(Spell.LiveSpellingRunning());
  EXPECT_TRUE(Spell.LiveCorrectRunning());
  EXPECT_EQ(Spell.Calls, (std::vector<std::string>{"start spelling", "stop spelling", "start correct"}));
}

TEST_F(LiveSpellTest, WithoutLiveSpellingOptionsThePropertiesDecide) {
  Spell.AttachLiveControl(&Editor);
  Spell.SetLiveSpellingOptions(false);
  EXPECT_TRUE(Spell.LiveSpellingRunning());
  SetStoredOption(Option::soLiveSpelling, false);
  EXPECT_TRUE(Spell.LiveSpellingRunning()) << "the stored option has no say";
  Spell.SetLiveSpelling(false);
  Spell.SetLiveCorrect(false);
  EXPECT_FALSE(Spell.LiveSpellingRunning());
  EXPECT_FALSE(Spell.LiveCorrectRunning());
  // Back to the stored options: live spelling is off there, live correct on.
  Spell.SetLiveSpellingOptions(true);
  EXPECT_FALSE(Spell.LiveSpellingRunning());
  EXPECT_TRUE(Spell.LiveCorrectRunning());
}

TEST_F(LiveSpellTest, ControlThatGoesAwayStopsTheFeaturesWithoutBeingTouched) {
  auto editor = std::make_unique<TTestEditor>();
  Spell.AttachLiveControl(editor.get());
  Spell.Calls.clear();
  editor.reset();
  EXPECT_EQ(Spell.LiveControl(), nullptr);
  EXPECT_FALSE(Spell.LiveSpellingRunning());
  EXPECT_FALSE(Spell.ControlGoing());
  EXPECT_EQ(Spell.Calls,
            (std::vector<std::string>{"stop spelling (control going)", "stop correct (control going)"}));
}

TEST_F(LiveSpellTest, TypingMarksMisspelledWordsAndCorrectsWordsWithAPair) {
  UseCustomDictionary();
  Spell.ActiveCustomDictionary()->AddAutoCorrect("teh", "the");
  Spell.ActiveCustomDictionary()->AddExclude("sat");
  std::vector<std::string> finished;
  Editor.OnWordFinished = [&](TTestEditor& editor, std::size_t start, std::size_t end) {
    finished.push_back(editor.Text.substr(start, end - start));
  };
  Spell.AttachLiveControl(&Editor);
  Editor.Type("teh cat sat on teh mta.");
  EXPECT_EQ(Editor.Text, "the cat sat on the mta.");
  EXPECT_EQ(finished, (std::vector<std::string>{"the", "cat", "sat", "on", "the", "mta"}))
      << "the editor's own handler still runs, after the correction";
  Editor.Paint();
  EXPECT_EQ(Editor.Marked, (std::vector<std::string>{"sat", "mta"})) << "excluded words are marked too";

  Spell.UseExcludeWords = false;
  EXPECT_TRUE(Spell.IsLiveWordCorrect("sat"));
  SetStoredOption(Option::soLiveCorrect, false);
  Editor.Type(" teh");
  Editor.Type(" ");
  EXPECT_EQ(Editor.Text, "the cat sat on the mta. teh ") << "live correct is off";
}

TEST_F(LiveSpellTest, RightClickOnAMarkedWordOffersSuggestionsBelowItAndReplacesIt) {
  Editor.Text = "the cst sat";
  Spell.AttachLiveControl(&Editor);
  ASSERT_EQ(Editor.Marked, (std::vector<std::string>{"cst"}));
  Spell.Menu.Choices = {"cat"};
  Editor.RightClick(5);
  ASSERT_EQ(Spell.Menu.Shown.size(), 1u);
  const auto& shown = Spell.Menu.Shown[0];
  EXPECT_EQ(shown.Owner, &Editor);
  EXPECT_EQ(shown.X, TTestEditor::ScreenLeft + 4 * TTestEditor::CharWidth) << "at the word's left edge";
  EXPECT_EQ(shown.Y, TTestEditor::ScreenTop + TTestEditor::LineHeight) << "just below the word";
  EXPECT_EQ(Editor.Text, "the cat sat");
  EXPECT_TRUE(Editor.Marked.empty());
}

TEST_F(LiveSpellTest, ChangeAllFromTheMenuReplacesTheWordSilentlyInALaterCheck) {
  Editor.Text = "the cst sat";
  Spell.AttachLiveControl(&Editor);
  Spell.Menu.Choices = {"&Change All/cat"};
  Editor.RightClick(4);
  EXPECT_EQ(Spell.Choices, (std::vector<std::int32_t>{lcChangeAll}));
  EXPECT_EQ(Editor.Text, "the cat sat");

  std::string later = "a cst on the mat";
  Spell.CheckString(later);
  EXPECT_EQ(later, "a cat on the mat");
}

TEST_F(LiveSpellTest, SpellingEntryChecksTheControlWithTheDialogWithoutEndMessageBelowTheWord) {
  Editor.Text = "the cst sat";
  Spell.AttachLiveControl(&Editor);
  Spell.EndMessage = TSpellEndMessage::emAlways;
  Spell.DialogInitialPos = TSpellDialogInitialPos::ipAvoidControl;
  std::vector<std::string> prompted;
  Spell.OnPromptWord = [&](TObject*, const std::string& word, bool) {
    prompted.push_back(word);
    Spell.Change("cat");
  };
  Spell.Menu.Choices = {"&Spelling ..."};
  Editor.RightClick(4);
  EXPECT_EQ(Spell.Choices, (std::vector<std::int32_t>{lcDialog}));
  ASSERT_EQ(Spell.CheckedWith.size(), 1u);
  EXPECT_EQ(Spell.CheckedWith[0].EndMessage, TSpellEndMessage::emNever);
  EXPECT_EQ(Spell.CheckedWith[0].Position, TSpellDialogInitialPos::ipUnderSelection);
  EXPECT_EQ(Spell.EndMessage, TSpellEndMessage::emAlways) << "restored after the check";
  EXPECT_EQ(Spell.DialogInitialPos, TSpellDialogInitialPos::ipAvoidControl);
  EXPECT_EQ(prompted, (std::vector<std::string>{"cst"}));
  EXPECT_EQ(Editor.Text, "the cat sat");
}

TEST_F(LiveSpellTest, SecondWordMenuWhileOneRunsAnswersNothing) {
  Editor.Text = "cst";
  Spell.AttachLiveControl(&Editor);
  std::int32_t inner = -1;
  Spell.Menu.OnPopup = [&] {
    Spell.Menu.OnPopup = nullptr;
    TTestEditorParser parser;
    std::string word = "cst";
    inner = Spell.LiveWordMenu(parser, word);
  };
  Editor.RightClick(1);
  EXPECT_EQ(inner, lcNone);
  EXPECT_EQ(Spell.Menu.Shown.size(), 1u);
}

}  // namespace
