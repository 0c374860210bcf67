#include "reference/thesaurus3_base.h"

#include <gtest/gtest.h>

#include "base/exception.h"
#include "spell/string_parser.h"
#include "tests/reference/thesaurus_fixture.h"

namespace {

using Words = std::vector<std::string>;
using TF = TThesaurusFixture;

Words HeadWords(const TThesaurusContextList& contexts) {
  Words words;
  for (const auto& context : contexts) words.push_back(context->HeadWord);
  return words;
}

// "happy" has an adjective context (list 3), a noun context (list 1) and two general (kind 0) ones:
// "Merry", whose head word is in its list 3, and "content", whose head word is in no list.
TThesaurusModel HappyModel() {
  TThesaurusModel model = TF::Model();
  model.Masters.push_back(TF::Master({"glad", "happy", "cheerful"}, 3));
  model.Masters.push_back(TF::Master({"joy", "happiness"}, 1));
  TThesaurusModel::TMaster merry;
  merry.HeadWord = "Merry";
  merry.Lists[0] = {"jolly"};
  merry.Lists[2] = {"merry", "gay"};
  model.Masters.push_back(merry);
  TThesaurusModel::TMaster content;
  content.HeadWord = "content";
  content.Lists[0] = {"a"};
  content.Lists[1] = {"b", "c", "d"};
  content.Lists[2] = {"e", "f", "g"};
  model.Masters.push_back(content);
  model.Words["happy"] = {TF::Ref(0, 3), TF::Ref(1, 1), TF::Ref(2, 0), TF::Ref(3, 0)};
  model.Words["joy"] = {TF::Ref(1, 1)};
  return model;
}

// Everything the component and its dialog do, in order.
using TLog = std::vector<std::string>;

class TRecordingCtrl : public TComponent, public TThesaurusDialogBinding {
 public:
  TRecordingCtrl(TComponent* owner, TLog& log) : TComponent(owner), Log(log) {}
  void Bind(TThesaurus3Base& Thesaurus) override {
    Bound = &Thesaurus;
    Log.push_back("bind");
  }
  void PromptLookup(const std::string& Word, const TThesaurusContextList& Contexts) override {
    Log.push_back("ctrl lookup " + Word + " " + std::to_string(Contexts.size()));
  }
  void PromptContext(const TStrings& Words) override { Log.push_back("ctrl context " + Words.CommaText()); }

  TLog& Log;
  TThesaurus3Base* Bound = nullptr;
};

// A dialog whose "user" acts by a script while it is open.
class TScriptedForm : public TComponent, public TThesaurusDialogForm {
 public:
  TScriptedForm(TComponent* owner, TLog& log) : TComponent(owner), Log(log) {}
  TComponent& FormComponent() override { return *this; }
  void SetHelp(const std::string& File, std::int32_t Context) override {
    HelpFile = File;
    HelpContext = Context;
  }
  std::function<void(TObject*)>& ShowHandler() override { return OnShow; }
  void CenterOnOwner() override { Log.push_back("center"); }
  void PlaceNearRect(const TScreenRect& R) override {
    Log.push_back("place " + std::to_string(R.Left) + "," + std::to_string(R.Bottom));
  }
  void ShowModal() override {
    Log.push_back("show");
    if (OnShow) OnShow(this);
    if (Script) Script();
  }
  void CloseModal(bool Ok) override { Log.push_back(Ok ? "close ok" : "close cancel"); }
  void Release() override { Log.push_back("release"); }

  TLog& Log;
  std::function<void()> Script;
  std::string HelpFile;
  std::int32_t HelpContext = 0;
  std::function<void(TObject*)> OnShow;
};

class TTestThesaurus : public TThesaurus3Base {
 public:
  using TThesaurus3Base::TThesaurus3Base;

  void CreateDialog() override {
    Log.push_back("create");
    if (!WithDialog) return;
    auto* form = new TScriptedForm(this, Log);
    form->Script = [this] {
      if (Script) Script(*this);
    };
    new TRecordingCtrl(form, Log);
    DialogForm = form;
  }
  std::int32_t BeginHourglass() override {
    Log.push_back("hourglass");
    return 42;
  }
  void RestoreCursor(std::int32_t Saved) override { Log.push_back("cursor " + std::to_string(Saved)); }

  TThesaurusDialogForm* OpenDialog() const { return DialogForm; }

  TLog Log;
  bool WithDialog = true;
  std::function<void(TTestThesaurus&)> Script;
};

class Thesaurus3BaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Thesaurus.SetFilename(Fixture.Write("happy.adt", HappyModel()));
    Thesaurus.OnPromptLookup = [this](TObject* Sender, const std::string& Word,
                                      const TThesaurusContextList& List) {
      EXPECT_EQ(Sender, &Thesaurus);
      Thesaurus.Log.push_back("lookup " + Word + " " + std::to_string(List.size()));
    };
    Thesaurus.OnPromptContext = [this](TObject*, const TStrings& Words) {
      Thesaurus.Log.push_back("context " + Words.CommaText());
    };
    Thesaurus.OnBeforeChange = [this](TObject*) { Thesaurus.Log.push_back("before change"); };
  }

  TThesaurusFixture Fixture;
  TTestThesaurus Thesaurus;
};

TEST_F(Thesaurus3BaseTest, LookupWordRunsOneModalCycleAndReturnsTheChosenWord) {
  Thesaurus.HelpFile = "thes.hlp";
  Thesaurus.HelpCtxThesaurusDialog = 17;
  Thesaurus.Script = [](TTestThesaurus& t) {
    const auto& form = dynamic_cast<TScriptedForm&>(*t.OpenDialog());
    t.Log.push_back("help " + form.HelpFile + " " + std::to_string(form.HelpContext));
    t.SelectContext(0);
    t.ReplaceWith("glad");
  };
  std::string replacement = "old";
  Thesaurus.LookupWord("happy", replacement);
  EXPECT_EQ(replacement, "glad");
  EXPECT_EQ(Thesaurus.ResultWord, "glad");
  EXPECT_EQ(Thesaurus.Log,
            (TLog{"hourglass", "create", "bind", "center", "show", "lookup happy 4", "ctrl lookup happy 4",
                  "cursor 42", "help thes.hlp 17", "context glad,happy,cheerful",
                  "ctrl context glad,happy,cheerful", "close ok", "release", "cursor 42"}));
  // The file was loaded for this look-up only.
  EXPECT_FALSE(Thesaurus.ThesaurusFile().IsLoaded());
}

TEST_F(Thesaurus3BaseTest, ClosingWithoutReplacementReturnsNothing) {
  Thesaurus.Script = [](TTestThesaurus& t) { t.CloseDialog(); };
  std::string replacement = "old";
  Thesaurus.LookupWord("happy", replacement);
  EXPECT_EQ(replacement, "");
  EXPECT_EQ(Thesaurus.ResultWord, "");
  EXPECT_NE(std::find(Thesaurus.Log.begin(), Thesaurus.Log.end(), "close cancel"), Thesaurus.Log.end());
}

TEST_F(Thesaurus3BaseTest, EmptyWordOpensTheDialogWhereAnotherWordCanBeLookedUp) {
  Thesaurus.Script = [](TTestThesaurus& t) {
    t.LookupInDialog("joy");
    t.ReplaceWith("delight");
  };
  std::string replacement;
  Thesaurus.LookupWord("", replacement);
  EXPECT_EQ(replacement, "delight");
  const TLog expected{"lookup  0", "ctrl lookup  0", "lookup joy 1", "ctrl lookup joy 1"};
  TLog lookups;
  for (const auto& line : Thesaurus.Log)
    if (line.find("lookup") != std::string::npos) lookups.push_back(line);
  EXPECT_EQ(lookups, expected);
}

TEST_F(Thesaurus3BaseTest, LookupAtAParserPositionFindsAndReplacesTheWholeWordThere) {
  struct Case {
    const char* Text;
    std::int32_t Position;  // 1-based, as string parsers count
    const char* Choice;     // empty: the dialog is closed
    const char* LookedUp;
    const char* After;
  };
  const Case cases[] = {
      {"I am happy today", 8, "glad", "happy", "I am glad today"},
      {"I am happy today", 6, "glad", "happy", "I am glad today"},
      {"so happy", 8, "cheerful", "happy", "so cheerful"},
      {"happy", 1, "glad", "happy", "glad"},
      {"I am happy today", 5, "glad", "happy", "I am glad today"},
      {"I am happy today", 8, "", "happy", "I am happy today"},
      {"such joy!", 7, "delight", "joy", "such delight!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + " @" + std::to_string(c.Position));
    Thesaurus.Log.clear();
    Thesaurus.Script = [&](TTestThesaurus& t) { c.Choice[0] ? t.ReplaceWith(c.Choice) : t.CloseDialog(); };
    std::string text = c.Text;
    TStringParser parser;
    parser.AttachTo(&text);
    parser.MoveTo(c.Position, 0, TControlParser::mkPosition);
    EXPECT_TRUE(Thesaurus.LookupParser(&parser));
    EXPECT_EQ(text, c.After);
    const std::string lookedUp = "lookup " + std::string(c.LookedUp);
    EXPECT_TRUE(std::any_of(Thesaurus.Log.begin(), Thesaurus.Log.end(),
                            [&](const std::string& line) { return line.starts_with(lookedUp); }));
    const bool changed =
        std::find(Thesaurus.Log.begin(), Thesaurus.Log.end(), "before change") != Thesaurus.Log.end();
    EXPECT_EQ(changed, c.Choice[0] != 0);
  }
}

TEST_F(Thesaurus3BaseTest, LookupParserNeedsAParserAndAWord) {
  std::string text = "  ...  ";
  TStringParser parser;
  parser.AttachTo(&text);
  EXPECT_FALSE(Thesaurus.LookupParser(nullptr));
  EXPECT_FALSE(Thesaurus.LookupParser(&parser));
  EXPECT_TRUE(Thesaurus.Log.empty());
}

// A parser that knows where its word is on the screen.
class TPlacedParser : public TStringParser {
 public:
  void SelectionScreenRect(TScreenRect& R) override { R = TScreenRect{100, 200, 140, 216}; }
};

TEST_F(Thesaurus3BaseTest, DialogGoesBesideTheWordOrCentredForAGivenWord) {
  Thesaurus.Script = [](TTestThesaurus& t) { t.CloseDialog(); };
  std::string text = "happy";
  TPlacedParser parser;
  parser.AttachTo(&text);
  Thesaurus.LookupParser(&parser);
  EXPECT_NE(std::find(Thesaurus.Log.begin(), Thesaurus.Log.end(), "place 100,216"), Thesaurus.Log.end());
  Thesaurus.Log.clear();
  std::string replacement;
  Thesaurus.LookupWord("happy", replacement);
  EXPECT_NE(std::find(Thesaurus.Log.begin(), Thesaurus.Log.end(), "center"), Thesaurus.Log.end());
}

TEST_F(Thesaurus3BaseTest, SelectContextShowsTheListOfTheContextsKind) {
  struct Case {
    int Index;
    const char* Shown;  // empty: nothing is shown
  };
  const Case cases[] = {
      {0, "glad,happy,cheerful"},  // adjective: list 3
      {1, "joy,happiness"},        // noun: list 1
      {2, "merry,gay"},            // general, head word "Merry" found in list 3 whatever its case
      {3, "b,c,d"},                // general, head word in no list: the longest, lowest-numbered
      {4, ""},
      {-1, ""},
  };
  Thesaurus.WithDialog = false;
  Thesaurus.OnPromptLookup = [&](TObject*, const std::string&, const TThesaurusContextList&) {
    for (const Case& c : cases) {
      Thesaurus.Log.clear();
      Thesaurus.SelectContext(c.Index);
      EXPECT_EQ(Thesaurus.Log, c.Shown[0] ? TLog{"context " + std::string(c.Shown)} : TLog{}) << c.Index;
    }
  };
  std::string replacement;
  Thesaurus.LookupWord("happy", replacement);
}

TEST_F(Thesaurus3BaseTest, SortedListsSortsContextsByHeadWordAndTheShownList) {
  Thesaurus.SortedLists = true;
  Thesaurus.WithDialog = false;
  Words heads;
  Thesaurus.OnPromptLookup = [&](TObject*, const std::string&, const TThesaurusContextList& List) {
    heads = HeadWords(List);
    Thesaurus.SelectContext(2);  // "glad" after sorting
  };
  std::string replacement;
  Thesaurus.LookupWord("happy", replacement);
  EXPECT_EQ(heads, (Words{"Merry", "content", "glad", "joy"}));
  EXPECT_NE(std::find(Thesaurus.Log.begin(), Thesaurus.Log.end(), "context cheerful,glad,happy"),
            Thesaurus.Log.end());
}

TEST_F(Thesaurus3BaseTest, WithoutADialogTheEventsCarryTheLookupAndMayChooseTheReplacement) {
  Thesaurus.WithDialog = false;
  Thesaurus.OnPromptLookup = [&](TObject*, const std::string& Word, const TThesaurusContextList& List) {
    Thesaurus.Log.push_back("lookup " + Word);
    Thesaurus.ReplaceWith(List.front()->WordLists[2].Get(2));
  };
  std::string text = "a happy day";
  TStringParser parser;
  parser.AttachTo(&text);
  parser.MoveTo(4, 0, TControlParser::mkPosition);
  EXPECT_TRUE(Thesaurus.LookupParser(&parser));
  EXPECT_EQ(text, "a cheerful day");
  EXPECT_EQ(Thesaurus.Log, (TLog{"hourglass", "create", "lookup happy", "cursor 42", "before change"}));
}

TEST_F(Thesaurus3BaseTest, DoubleClickFollowsTheChosenAction) {
  struct Case {
    TDialogDoubleClickAction Action;
    const char* Result;
    bool LookedUp;
  };
  const Case cases[] = {
      {TDialogDoubleClickAction::dcaLookup, "", true},
      {TDialogDoubleClickAction::dcaReplace, "joy", false},
      {TDialogDoubleClickAction::dcaNone, "", false},
  };
  for (const Case& c : cases) {
    Thesaurus.DoubleClickAction = c.Action;
    Thesaurus.Log.clear();
    Thesaurus.Script = [](TTestThesaurus& t) { t.DoubleClickWord("joy"); };
    std::string replacement;
    Thesaurus.LookupWord("happy", replacement);
    EXPECT_EQ(replacement, c.Result);
    const bool lookedUp =
        std::find(Thesaurus.Log.begin(), Thesaurus.Log.end(), "lookup joy 1") != Thesaurus.Log.end();
    EXPECT_EQ(lookedUp, c.LookedUp);
  }
}

TEST_F(Thesaurus3BaseTest, ADialogHandedOverByTheEventIsGivenBackToIt) {
  TLog formLog;
  TScriptedForm form(nullptr, formLog);
  form.Script = [&] { Thesaurus.ReplaceWith("glad"); };
  form.OnShow = [&](TObject*) { formLog.push_back("own show"); };
  std::vector<std::pair<TThesaurusDialogForm*, bool>> calls;
  Thesaurus.OnCreateThesaurusDialog = [&](TObject*, TThesaurusDialogForm*& Form, bool Create) {
    calls.emplace_back(Form, Create);
    if (Create) Form = &form;
  };
  std::string replacement;
  Thesaurus.LookupWord("happy", replacement);
  EXPECT_EQ(replacement, "glad");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], std::make_pair(static_cast<TThesaurusDialogForm*>(nullptr), true));
  EXPECT_EQ(calls[1], std::make_pair(static_cast<TThesaurusDialogForm*>(&form), false));
  EXPECT_EQ(std::count(Thesaurus.Log.begin(), Thesaurus.Log.end(), "create"), 0);
  EXPECT_EQ(std::count(formLog.begin(), formLog.end(), "release"), 0);
  // The form's own show handler runs after the look-up is prompted, and is put back afterwards.
  EXPECT_EQ(formLog, (TLog{"center", "show", "own show", "close ok"}));
  formLog.clear();
  form.OnShow(&form);
  EXPECT_EQ(formLog, TLog{"own show"});
}

TEST_F(Thesaurus3BaseTest, MissingFileMeansNoDialogAndAnUnchangedReplacement) {
  // A path to a missing file is not taken: the component keeps its earlier file.
  Thesaurus.SetFilename(Fixture.Folder.File("missing.adt"));
  EXPECT_TRUE(Thesaurus.ThesaurusFile().FilePath().ends_with("happy.adt"));

  TTestThesaurus fresh;
  fresh.SetFilename(Fixture.Folder.File("missing.adt"));
  std::string replacement = "keep";
  fresh.LookupWord("happy", replacement);
  EXPECT_EQ(replacement, "keep");
  EXPECT_EQ(fresh.Log, (TLog{"hourglass", "cursor 42"}));
}

TEST_F(Thesaurus3BaseTest, FileLoadedBeforeStaysLoaded) {
  Thesaurus.Script = [](TTestThesaurus& t) {
    EXPECT_TRUE(t.ThesaurusFile().IsLoaded());
    t.CloseDialog();
  };
  std::string replacement;
  Thesaurus.ThesaurusFile().SetLoaded(true);
  Thesaurus.LookupWord("happy", replacement);
  EXPECT_TRUE(Thesaurus.ThesaurusFile().IsLoaded());
  Thesaurus.ThesaurusFile().SetLoaded(false);
  Thesaurus.LookupWord("happy", replacement);
  EXPECT_FALSE(Thesaurus.ThesaurusFile().IsLoaded());
}

TEST_F(Thesaurus3BaseTest, SecondLookupFromInsideTheDialogIsRefused) {
  std::string inner = "keep";
  Thesaurus.Script = [&](TTestThesaurus& t) {
    t.LookupWord("joy", inner);
    t.CloseDialog();
  };
  std::string replacement;
  Thesaurus.LookupWord("happy", replacement);
  EXPECT_EQ(inner, "keep");
  EXPECT_EQ(std::count(Thesaurus.Log.begin(), Thesaurus.Log.end(), "create"), 1);
}

TEST_F(Thesaurus3BaseTest, AFailedLookupRestoresEverythingForTheNextOne) {
  const std::string good(TThesaurusImage(HappyModel()).View());
  std::string damaged = good;
  const TF::TImageAreas areas(damaged);
  TF::Poke32(damaged, areas.Nodes, ThesaurusFormat::LinkOffsetMask);  // the root's entry lies outside
  Thesaurus.SetFilename(Fixture.Write("damaged.adt", damaged));
  Thesaurus.Script = [](TTestThesaurus& t) { t.ReplaceWith("glad"); };
  std::string replacement = "keep";
  EXPECT_THROW(Thesaurus.LookupWord("happy", replacement), EReadError);
  EXPECT_EQ(replacement, "keep");
  EXPECT_EQ(Thesaurus.Log, (TLog{"hourglass", "cursor 42"}));
  EXPECT_FALSE(Thesaurus.ThesaurusFile().IsLoaded());

  // An exception from inside the open dialog disposes of it as well.
  Thesaurus.SetFilename(Fixture.Write("good.adt", good));
  Thesaurus.Log.clear();
  Thesaurus.Script = [](TTestThesaurus&) { throw EReadError("Stream read error"); };
  EXPECT_THROW(Thesaurus.LookupWord("happy", replacement), EReadError);
  EXPECT_EQ(Thesaurus.Log.back(), "cursor 42");
  EXPECT_NE(std::find(Thesaurus.Log.begin(), Thesaurus.Log.end(), "release"), Thesaurus.Log.end());

  Thesaurus.Script = [](TTestThesaurus& t) { t.ReplaceWith("glad"); };
  Thesaurus.LookupWord("happy", replacement);
  EXPECT_EQ(replacement, "glad");
}

TEST_F(Thesaurus3BaseTest, PropertiesStartAtTheirDefaults) {
  TThesaurus3Base thesaurus;
  EXPECT_EQ(thesaurus.Filename(), "%AppDir%\\Calvent.adt");
  EXPECT_EQ(thesaurus.Version(), "3.00.00");
  EXPECT_FALSE(thesaurus.SortedLists);
  EXPECT_EQ(thesaurus.DoubleClickAction, TDialogDoubleClickAction::dcaLookup);
  EXPECT_EQ(thesaurus.UILanguage, TThesaurusLanguageType::ltEnglish);
  EXPECT_EQ(thesaurus.CommandsEnabled, AllThesaurusDialogCommands);
  EXPECT_TRUE(thesaurus.CommandsVisible.Has(TThesaurusDialogCommand::tdcClose));
  TParsingEngine* engine = &thesaurus.ParsingEngine();
  thesaurus.ReplaceParsingEngine(nullptr);
  EXPECT_EQ(&thesaurus.ParsingEngine(), engine);
  static_cast<TThesaurusLanguageTarget&>(thesaurus).SetUILanguage(TThesaurusLanguageType::ltDanish);
  EXPECT_EQ(thesaurus.UILanguage, TThesaurusLanguageType::ltDanish);
}

}  // namespace
