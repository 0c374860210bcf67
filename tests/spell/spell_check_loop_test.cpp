#include <gtest/gtest.h>

#include "spell/edit_distance.h"
#include "spell/number_word.h"
#include "tests/spell/spell_component_fixture.h"
#include "tests/support/spell/fake_config_owner.h"

namespace {

const std::vector<std::string> kLoopWords = {"the", "cat",   "sat", "on",   "mat", "dog", "and",     "ran",
                                             "to",  "house", "met", "then", "saw", "did", "receive", "smith"};

struct CheckLoop : testing::Test, TSpellComponentFixture {
  CheckLoop() { MakeMain("American.adm", kLoopWords); }

  // The active custom dictionary as another program would read it from disk.
  std::unique_ptr<TCustomDictionary> DiskCustom() {
    auto dictionary = std::make_unique<TCustomDictionary>();
    dictionary->SetFilename(Folder.File("Test.adu"));
    return dictionary;
  }
};

TEST_F(CheckLoop, ParagraphsCheckedEndToEndWithEveryKindOfAnswer) {
  {
    auto custom = DiskCustom();
    custom->AddAutoCorrect("recieve", "receive");
  }
  std::string text =
      "The cat sat on teh mat.\r\n"
      "A dgo and a dgo ran to the the house.\r\n"
      "Zorblat met Zorblat and Qwix. Then blorp saw flib, then flib.\r\n"
      "Blarg did recieve Wugg.\r\n";
  Answer("teh", ChangeTo("the"));
  Answer("dgo", [](TVerbaSpell3Base& spell) { spell.ChangeAll("dog"); });
  Answer("the the", [](TVerbaSpell3Base& spell) { spell.DeleteRepeated(); });
  Answer("Zorblat", [](TVerbaSpell3Base& spell) { spell.IgnoreAll(); });
  Answer("Qwix", [](TVerbaSpell3Base& spell) { spell.Add(); });
  Answer("blorp", IgnoreIt);
  Answer("flib", [](TVerbaSpell3Base& spell) { spell.Undo(); });  // takes back the Ignore of "blorp"
  Answer("blorp", ChangeTo("blob"));
  Answer("flib", [](TVerbaSpell3Base& spell) { spell.AutoCorrect("flab"); });
  Answer("Blarg", IgnoreIt);
  // One Undo takes back the silent replacement of "recieve" and the answer before it.
  Answer("Wugg", [](TVerbaSpell3Base& spell) { spell.Undo(); });
  Answer("Blarg", IgnoreIt);
  Answer("Wugg", IgnoreIt);

  Spell.CheckString(text);

  EXPECT_EQ(text,
            "The cat sat on the mat.\r\n"
            "A dog and a dog ran to the house.\r\n"
            "Zorblat met Zorblat and Qwix. Then blob saw flab, then flab.\r\n"
            "Blarg did receive Wugg.\r\n");
  const std::vector<std::string> expected = {
      "prompt:teh",    "before change",    "replace:the/0",     "prompt:dgo",     "replace:dog/1",
      "replace:dog/2", "repeated:the the", "replace:the/0",     "prompt:Zorblat", "skip:11",
      "prompt:Qwix",   "skip:12",          "prompt:blorp",      "skip:10",        "prompt:flib",
      "prompt:blorp",  "replace:blob/0",   "prompt:flib",       "replace:flab/2", "replace:flab/2",
      "prompt:Blarg",  "skip:10",          "replace:receive/2", "prompt:Wugg",    "replace:recieve/3",
      "prompt:Blarg",  "skip:10",          "replace:receive/2", "prompt:Wugg",    "skip:10",
      "complete"};
  EXPECT_EQ(Events, expected);
  EXPECT_TRUE(Script.empty());
  EXPECT_FALSE(Spell.Checking());

  // The dictionaries were saved when the check released them; the user's own pair survived the Undo.
  auto custom = DiskCustom();
  EXPECT_TRUE(custom->HasIgnore("Qwix"));
  std::string replacement;
  EXPECT_TRUE(custom->FindAutoCorrect("flib", replacement));
  EXPECT_EQ(replacement, "flab");
  EXPECT_TRUE(custom->FindAutoCorrect("recieve", replacement));
  EXPECT_FALSE(custom->HasIgnore("Zorblat"));  // Ignore All lasts for the session only
  EXPECT_TRUE(Spell.SessionDictionary().HasIgnore("Zorblat"));
}

TEST_F(CheckLoop, UndoOfCommandsPutsTextAndDictionariesBack) {
  std::string text = "one two three four ";
  Answer("one", [](TVerbaSpell3Base& spell) { spell.ChangeAll("uno"); });
  Answer("two", [](TVerbaSpell3Base& spell) { spell.AutoCorrect("dos"); });
  Answer("three", [](TVerbaSpell3Base& spell) { spell.Add(); });
  Answer("four", [](TVerbaSpell3Base& spell) { spell.Undo(); });
  Answer("three", [](TVerbaSpell3Base& spell) { spell.Undo(); });
  Answer("two", [](TVerbaSpell3Base& spell) { spell.Undo(); });
  Answer("one", [](TVerbaSpell3Base& spell) { spell.Cancel(); });
  Spell.CheckString(text);
  EXPECT_EQ(text, "one two three four ");
  std::string replacement;
  EXPECT_FALSE(Spell.SessionDictionary().FindAutoCorrect("one", replacement));
  EXPECT_FALSE(Spell.ActiveCustomDictionary()->FindAutoCorrect("two", replacement));
  EXPECT_FALSE(Spell.ActiveCustomDictionary()->HasIgnore("three"));
  EXPECT_TRUE(Spell.CheckCancelled);
  EXPECT_EQ(Events.back(), "complete:cancelled");
}

TEST_F(CheckLoop, SilentReplacementIsUndoneAsAChangeThatKeepsEveryPair) {
  std::string text = "wrng wrng blorp ";
  std::vector<std::string> undo;
  Spell.OnParserUndoLast = [&undo](TObject*, std::int32_t phase, TSpellAction action, std::int32_t) {
    undo.push_back(std::to_string(phase) + "/" + std::to_string(action));
  };
  // The session pair made by Change All replaces the second "wrng" silently.
  Answer("wrng", [](TVerbaSpell3Base& spell) { spell.ChangeAll("wrong"); });
  Answer("blorp", [](TVerbaSpell3Base& spell) { spell.Undo(); });
  Answer("wrng", [](TVerbaSpell3Base& spell) { spell.Cancel(); });
  Spell.CheckString(text);

  EXPECT_EQ(text, "wrng wrng blorp ");
  const std::vector<std::string> expected = {"prompt:wrng",     "before change", "replace:wrong/1",
                                             "replace:wrong/2", "prompt:blorp",  "replace:wrng/3",
                                             "replace:wrng/4",  "prompt:wrng",   "complete:cancelled"};
  EXPECT_EQ(Events, expected);
  // Recorded, then undone newest first: the silent replacement is a Change (2), the answer a Change All (3).
  EXPECT_EQ(undo, (std::vector<std::string>{"0/3", "0/2", "1/2", "2/2", "1/3", "2/3"}));
}

TEST_F(CheckLoop, MaxUndoLimitsTheRecordsKept) {
  struct TCase {
    std::int32_t MaxUndo;
    std::vector<std::string> Prompts;  // an Undo with nothing left to undo is refused: the check then ends
    const char* Text;
  };
  const TCase cases[] = {
      {0, {"prompt:one", "prompt:two", "prompt:three", "prompt:four"}, "ONE TWO THREE four "},
      {2,
       {"prompt:one", "prompt:two", "prompt:three", "prompt:four", "prompt:three", "prompt:two"},
       "ONE two three four "},
      {-1,
       {"prompt:one", "prompt:two", "prompt:three", "prompt:four", "prompt:three", "prompt:two",
        "prompt:one"},
       "one two three four "},
  };
  const auto undo = [](TVerbaSpell3Base& spell) { spell.Undo(); };
  for (const TCase& c : cases) {
    Spell.MaxUndo = c.MaxUndo;
    Events.clear();
    Script.clear();
    std::string text = "one two three four ";
    Answer("one", ChangeTo("ONE"));
    Answer("two", ChangeTo("TWO"));
    Answer("three", ChangeTo("THREE"));
    Answer("four", [&c](TVerbaSpell3Base& spell) {
      EXPECT_EQ(spell.CanUndo(), c.MaxUndo != 0);
      spell.Undo();
    });
    Answer("three", undo);
    Answer("two", undo);
    Answer("one", [](TVerbaSpell3Base& spell) { spell.Cancel(); });
    Spell.CheckString(text);
    EXPECT_EQ(Prompts(), c.Prompts) << c.MaxUndo;
    EXPECT_EQ(text, c.Text) << c.MaxUndo;
  }
}

TEST_F(CheckLoop, RepeatedWordsStopOnlyWhenOneBlankSeparatesThem) {
  struct TCase {
    const char* Text;
    bool Stops;
  };
  for (const TCase& c : {TCase{"the cat the the mat ", true}, TCase{"the  the mat ", false},
                         TCase{"the\r\nthe mat ", false}, TCase{"then the mat ", false}}) {
    Events.clear();
    std::string text = c.Text;
    Answer("the the", [](TVerbaSpell3Base& spell) { spell.DeleteRepeated(); });
    Spell.CheckString(text);
    EXPECT_EQ(Prompts().size(), c.Stops ? 1u : 0u) << c.Text;
    if (c.Stops) {
      EXPECT_EQ(text, "the cat the mat ");
    }
    Script.clear();
  }
  // Commands that a repeated word refuses change nothing.
  std::string text = "cat cat ";
  Answer("cat cat", [](TVerbaSpell3Base& spell) {
    spell.Change("dog");
    spell.IgnoreAll();
    spell.Add();
    spell.IgnoreRepeated();
  });
  Spell.CheckString(text);
  EXPECT_EQ(text, "cat cat ");
  EXPECT_FALSE(Spell.CheckCancelled);
}

TEST_F(CheckLoop, StoredOptionsWithNoBitSetTurnRepeatedWordsOff) {
  SafeSaveFile(Folder.File("Spell.cfg"),
               "[Test]\r\n_FirstRun=+\r\n_Main_count=1\r\n_Main_0=American.adm\r\n");
  std::string text = "the the cat ";
  Spell.CheckString(text);
  EXPECT_TRUE(Prompts().empty());
  EXPECT_EQ(Events.back(), "complete");
}

TEST_F(CheckLoop, AutoCorrectFirstOnlyWithoutRepeatedWordDetection) {
  Spell.ConfigData().EnsureLoaded();
  Spell.ActiveCustomDictionary()->AddAutoCorrect("cat", "dog");
  Spell.UseAutoCorrectFirst = true;
  std::string text = "the cat ";
  Spell.CheckString(text);
  EXPECT_EQ(text, "the cat ");
  SetOptions(TSpellOptions{});
  Spell.CheckString(text);
  EXPECT_EQ(text, "the dog ");
}

TEST_F(CheckLoop, WordTestsBeyondTheDictionaries) {
  struct TCase {
    const char* Word;
    bool Correct;
  };
  const TCase cases[] = {
      {"3.14", true},     {"-12", true},    {"1e5", true},     {"1.5E-3", true},  {".5", true},
      {"x", true},        {"\xE9", true},   {"Smith's", true}, {"smith'S", true}, {"inf", false},
      {"nan", false},     {"0x1p3", false}, {"1e", false},     {"1,5", false},    {"Jones's", false},
      {"cat's's", false}, {"xyz", false},   {"12abc", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(Spell.IsWordCorrect(c.Word), c.Correct) << c.Word;
}

TEST_F(CheckLoop, PossessivesNeedAnEnglishDictionary) {
  MakeMain("Other.adm", {"smith"}, 0x0407);
  UseMain({"Other.adm"});
  EXPECT_FALSE(Spell.IsWordCorrect("Smith's"));
  EXPECT_TRUE(Spell.IsWordCorrect("Smith"));
}

TEST(NumberWord, FollowsTheDecimalSeparatorOfTheUser) {
  EXPECT_TRUE(IsNumberWord("3,14", ','));
  EXPECT_FALSE(IsNumberWord("3.14", ','));
  EXPECT_FALSE(IsNumberWord("", '.'));
  EXPECT_FALSE(IsNumberWord("+", '.'));
  EXPECT_FALSE(IsNumberWord("1e+", '.'));
  EXPECT_TRUE(IsNumberWord("+7.", '.'));
}

TEST_F(CheckLoop, ExcludedWordsStopUnlessTheyHaveAPair) {
  Spell.ConfigData().EnsureLoaded();
  Spell.ActiveCustomDictionary()->AddExclude("cat");
  Spell.ActiveCustomDictionary()->AddExclude("mat");
  Spell.SessionDictionary().AddAutoCorrect("mat", "rug");
  Spell.OnWordCheck = [this](TObject*, const std::string& word, TWordCheckType& state,
                             std::string& replacement) {
    Events.push_back("check:" + word + "=" + std::to_string(state) + replacement);
  };
  std::string text = "cat mat ";
  Answer("cat", IgnoreIt);
  Spell.CheckString(text);
  EXPECT_EQ(text, "cat rug ");
  EXPECT_EQ(Events[0], "check:cat=1");
  EXPECT_EQ(Prompts(), std::vector<std::string>{"prompt:cat"});
  EXPECT_EQ(Events[3], "check:mat=2rug");

  Spell.UseExcludeWords = false;
  Events.clear();
  text = "cat mat ";
  Spell.CheckString(text);
  EXPECT_EQ(text, "cat mat ");
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(CheckLoop, SilentCheckWithoutAnAnswerEndsAsCancelled) {
  std::string text = "the wrng cat wrng ";
  Spell.SynchronousCheck = false;  // a string is always checked to the end of the call
  Spell.CheckString(text);
  EXPECT_EQ(Events, (std::vector<std::string>{"prompt:wrng", "complete:cancelled"}));
  EXPECT_FALSE(Spell.Checking());
  EXPECT_FALSE(Spell.SynchronousCheck);
  EXPECT_EQ(Platform.Waits, 0);
}

TEST_F(CheckLoop, SpellingFormAnswersThroughTheMessageQueue) {
  TComponent form;
  Spell.UIType = TSpellUI::suiDialog;
  Spell.EndMessage = TSpellEndMessage::emNever;
  Spell.OnCreateSpellDialog = [&form](TObject*, TComponent*& spellForm, bool create) {
    spellForm = create ? &form : nullptr;
  };
  // The form shows the word and waits for the user, whose clicks come in as messages.
  Spell.OnPromptWord = [this](TObject*, const std::string& word, bool) {
    Events.push_back("prompt:" + word);
    Platform.Queue.push_back([] {});  // a message that is no answer
    Platform.Queue.push_back([this, word] { Spell.Change(word == "wrng" ? "wrong" : "done"); });
  };
  std::string text = "the wrng cat wrngg ";
  Spell.CheckString(text);
  EXPECT_EQ(text, "the wrong cat done ");
  EXPECT_EQ(Events.back(), "complete");
  EXPECT_EQ(Platform.Waits, 4);
  EXPECT_EQ(Spell.SpellDialogForm, nullptr);

  // The application ends while the form waits: the check ends as cancelled.
  Spell.OnPromptWord = [this](TObject*, const std::string& word, bool) {
    Events.push_back("prompt:" + word);
  };
  Events.clear();
  text = "wrng ";
  Spell.CheckString(text);
  EXPECT_EQ(Events, (std::vector<std::string>{"prompt:wrng", "complete:cancelled"}));
  EXPECT_FALSE(Spell.Checking());
}

// The engine asks the scanning rules only where one of them can skip: the mark-up rule at "<", and
// a program's own rule, which does not say, at every character.
TEST_F(CheckLoop, ScanningRulesSkipWhereverTheyCan) {
  struct TCommentIgnore : TParserIgnore {
    bool IsScanningRule() const override { return true; }
    bool SkipAtChar(char Ch, TControlParser& Parser) override {
      if (Ch != '#') return false;
      while (Parser.CurrentChar() != '\r' && Parser.MoveNext()) {
      }
      return true;
    }
    bool SkipAfterWord(std::string_view, TControlParser&) override { return false; }
    bool IgnoresWord(std::string_view, TControlParser&) override { return false; }
  };
  Spell.OnAddCustomIgnore = [](TObject* sender) {
    static_cast<TVerbaSpell3Base*>(sender)->AddParserIgnore(std::make_unique<TCommentIgnore>());
  };
  SetOptions(TSpellOptions{TSpellOption::soHTML});
  std::string text = "<zzb>the</zzb> cat #yyq zzq\r\nsat qwx ";
  Answer("qwx", IgnoreIt);
  Spell.CheckString(text);
  EXPECT_EQ(Events, (std::vector<std::string>{"prompt:qwx", "skip:10", "complete"}));
}

TEST_F(CheckLoop, EndMessageFollowsTheSettingAndCountsWords) {
  Spell.UIType = TSpellUI::suiDialog;
  Spell.EndMessageWordCount = true;
  std::string text = "the cat sat ";
  Spell.CheckString(text);
  EXPECT_EQ(Platform.Shown,
            std::vector<std::string>{"Spelling: The spelling check is complete.\r\n\r\nWords checked: 3"});

  Platform.Shown.clear();
  text = "the wrng ";
  Answer("wrng", [](TVerbaSpell3Base& spell) { spell.Cancel(); });
  Spell.CheckString(text);
  EXPECT_TRUE(Platform.Shown.empty());

  Spell.UILanguage = TSpellLanguageType::ltGerman;
  Spell.EndMessageWordCount = false;
  Spell.OnGetString = [](TObject*, TSpellLanguageString id, std::string& value) {
    if (id == stSpelling)
      value =
          "Pr\xFC"
          "fung";
  };
  text = "cat ";
  Spell.CheckString(text);
  EXPECT_EQ(Platform.Shown, std::vector<std::string>{"Pr\xFC"
                                                     "fung: Die Rechtschreibpr\xFC"
                                                     "fung ist abgeschlossen."});
}

// The count is of the words the text holds: a word the check reads again (the dialog coming back after
// the user worked elsewhere, an Undo) is not counted twice, and text a change took out or put in moves
// what was counted with it.
TEST_F(CheckLoop, WordsCheckedCountsEachWordOfTheTextOnce) {
  Spell.UIType = TSpellUI::suiDialog;
  Spell.EndMessageWordCount = true;
  const auto resume = [](TVerbaSpell3Base& spell) { spell.ResumeCheck(); };
  const auto undo = [](TVerbaSpell3Base& spell) { spell.Undo(); };
  const auto deleteRepeated = [](TVerbaSpell3Base& spell) { spell.DeleteRepeated(); };
  struct TCase {
    const char* Text;
    std::vector<TAnswer> Answers;
    int Words;
  };
  const TCase cases[] = {
      {"recieve ", {{"recieve", resume}, {"recieve", ChangeTo("receive")}}, 1},
      {"the cat wrng sat on the mat ", {{"wrng", resume}, {"wrng", resume}, {"wrng", ChangeTo("ran")}}, 7},
      {"teh cat sat ", {{"teh", ChangeTo("the big")}}, 3},
      {"the wrng cat blorp sat ",
       {{"wrng", IgnoreIt}, {"blorp", undo}, {"wrng", IgnoreIt}, {"blorp", IgnoreIt}},
       5},
      {"a the the cat sat ", {{"the the", deleteRepeated}}, 5},
      {"wrng\r\nthe cat\r\nblorp ", {{"wrng", resume}, {"wrng", IgnoreIt}, {"blorp", IgnoreIt}}, 4},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    Platform.Shown.clear();
    Script.assign(c.Answers.begin(), c.Answers.end());
    std::string text = c.Text;
    Spell.CheckString(text);
    EXPECT_TRUE(Script.empty());
    EXPECT_EQ(Platform.Shown, std::vector<std::string>{"Spelling: The spelling check is complete.\r\n\r\n"
                                                       "Words checked: " +
                                                       std::to_string(c.Words)});
  }
}

// A string with a selection of its own, as an editor would have.
class TEditorSelectionParser : public TStringParser {
 public:
  TEditorSelectionParser(std::int32_t start, std::int32_t end) : Start_(start), End_(end) {}
  void CaretXY(std::int32_t& X, std::int32_t& Y) override {
    X = Start_;
    Y = 0;
  }
  void SelectionXY(std::int32_t& StartX, std::int32_t& StartY, std::int32_t& EndX,
                   std::int32_t& EndY) override {
    StartX = Start_;
    EndX = End_;
    StartY = EndY = 0;
  }

 private:
  std::int32_t Start_;
  std::int32_t End_;
};

TEST_F(CheckLoop, SelectionThenRestGoesOnRightBehindTheCorrectedSelection) {
  Spell.UIType = TSpellUI::suiDialog;
  Spell.EndMessage = TSpellEndMessage::emAlways;
  Spell.EndCursorPosition = TSpellEndPosition::epNoModify;
  // "teh cat" is selected (positions 1 to 8); its correction is two characters longer.
  std::string text = "teh cat wrng dog ";
  auto* parser = new TEditorSelectionParser(1, 8);
  parser->AttachTo(&text);
  Answer("teh", ChangeTo("these"));
  Answer("wrng", ChangeTo("wrong"));
  Spell.CheckParser(parser, TVerbaSpell3Base::cmSelectionThenRest);
  EXPECT_EQ(text, "these cat wrong dog ");
  EXPECT_EQ(Prompts(), (std::vector<std::string>{"prompt:teh", "prompt:wrng"}));
  EXPECT_EQ(Platform.Questions.size(), 1u);
  EXPECT_EQ(Platform.Shown.size(), 1u);  // one end message for the three parts
  EXPECT_FALSE(Spell.CheckCancelled);

  // Declining the rest counts as cancelled.
  Platform.AnswerYes = false;
  Spell.EndMessage = TSpellEndMessage::emExceptCancel;
  Platform.Shown.clear();
  Events.clear();
  text = "teh cat wrng dog ";
  parser = new TEditorSelectionParser(1, 8);
  parser->AttachTo(&text);
  Answer("teh", ChangeTo("the"));
  Spell.CheckParser(parser, TVerbaSpell3Base::cmSelectionThenRest);
  EXPECT_EQ(text, "the cat wrng dog ");
  EXPECT_TRUE(Spell.CheckCancelled);
  EXPECT_TRUE(Platform.Shown.empty());
}

TEST_F(CheckLoop, SelectionThenRestWithoutSelectionWrapsAroundTheCaret) {
  Spell.UIType = TSpellUI::suiDialog;
  Spell.EndMessage = TSpellEndMessage::emAlways;
  std::string text = "wrnga cat wrngb dog ";
  auto* parser = new TEditorSelectionParser(7, 7);
  parser->AttachTo(&text);
  Answer("wrngb", IgnoreIt);
  Answer("wrnga", IgnoreIt);
  Spell.CheckParser(parser, TVerbaSpell3Base::cmSelectionThenRest);
  EXPECT_EQ(Prompts(), (std::vector<std::string>{"prompt:wrngb", "prompt:wrnga"}));
  EXPECT_EQ(Platform.Shown.size(), 1u);
  EXPECT_TRUE(Platform.Questions.empty());
  // A cancel in the first part skips the second.
  Events.clear();
  parser = new TEditorSelectionParser(7, 7);
  parser->AttachTo(&text);
  Answer("wrngb", [](TVerbaSpell3Base& spell) { spell.Cancel(); });
  Spell.CheckParser(parser, TVerbaSpell3Base::cmSelectionThenRest);
  EXPECT_EQ(Prompts(), (std::vector<std::string>{"prompt:wrngb"}));
}

TEST_F(CheckLoop, SuggestionsAreRankedCutAndMapped) {
  MakeMain("Ranks.adm", {"cart", "care", "cast", "cat", "coat", "chat", "at", "act"});
  UseMain({"Ranks.adm"});
  TStringList list;
  Spell.MaxSuggestions = 3;
  Spell.GetSuggestions("caat", list);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Get(0), "cat");
  for (int i = 1; i < list.Count(); ++i)
    EXPECT_LE(EditDistance(list.Get(i - 1), "caat"), EditDistance(list.Get(i), "caat"));
  // Each entry carries its distance, so a caller can rank or cut the list further.
  for (int i = 0; i < list.Count(); ++i)
    EXPECT_EQ(SuggestionDistance(list, i), EditDistance(list.Get(i), "caat")) << list.Get(i);

  // A mapping pair is the one suggestion.
  {
    TCustomDictionary mapping;
    mapping.SetFilename(Folder.File("Map.adu"));
    mapping.AddAutoCorrect("caat", "kitty");
  }
  Spell.SetMappingDictionaryName("Map.adu");
  Spell.GetSuggestions("caat", list);
  EXPECT_EQ(Items(list), std::vector<std::string>{"kitty"});
}

TEST_F(CheckLoop, TheBestMainDictionaryMovesToTheFront) {
  MakeMain("First.adm", {"alpha"});
  MakeMain("Second.adm", {"beta", "gamma"});
  UseMain({"First.adm", "Second.adm"});
  const auto firstName = [this] { return ExtractFileName(Spell.MainDicts().front()->FileName()); };
  Spell.InMainDictionaries("alpha");
  Spell.InMainDictionaries("beta");
  Spell.PromoteBestMainDictionary();
  EXPECT_EQ(firstName(), "First.adm");  // a tie keeps the order
  Spell.InMainDictionaries("gamma");
  Spell.PromoteBestMainDictionary();
  EXPECT_EQ(firstName(), "Second.adm");
}

// The end message runs a message loop: the spelling dialog may be activated there (which resumes a
// check from the caret) and a command may arrive. The check still ends once, as it ended.
TEST_F(CheckLoop, ACheckEndsOnceWhatEverArrivesWhileItsEndMessageIsUp) {
  Spell.UIType = TSpellUI::suiDialog;
  int endMessages = 0;
  Spell.OnShowEndMessage = [&](TObject*) {
    // Bounded, so that a check that does end again shows it without running away.
    if (++endMessages > 3) return;
    Spell.ResumeCheck();
    Spell.Ignore();
    Spell.Cancel();
  };
  std::string text = "the wrng cat ";
  Answer("wrng", ChangeTo("ran"));
  Spell.CheckString(text);
  EXPECT_EQ(endMessages, 1);
  EXPECT_EQ(Events, (std::vector<std::string>{"prompt:wrng", "before change", "replace:ran/0", "complete"}));
  EXPECT_FALSE(Spell.CheckCancelled);
  EXPECT_EQ(text, "the ran cat ");
}

TEST_F(CheckLoop, CommandsOutsideACheckDoNothing) {
  Spell.Ignore();
  Spell.Change("x");
  Spell.Undo();
  Spell.Cancel();
  Spell.ResumeCheck();
  EXPECT_TRUE(Events.empty());
  EXPECT_FALSE(Spell.CheckCancelled);
}

}  // namespace
