#include "reference/thesaurus_dialog_ctrl.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/reference/thesaurus_fixture.h"

namespace {

using TF = TThesaurusFixture;
using TLog = std::vector<std::string>;

// "happy" has one adjective context; "joy" one noun context.
TThesaurusModel SmallModel() {
  TThesaurusModel model = TF::Model();
  model.Masters.push_back(TF::Master({"glad", "happy", "cheerful"}, 3));
  model.Masters.push_back(TF::Master({"joy", "delight"}, 1));
  model.Words["happy"] = {TF::Ref(0, 3)};
  model.Words["joy"] = {TF::Ref(1, 1)};
  return model;
}

// A dialog form that owns a real controller; its "user" acts by a script while it is open.
class TScriptedDialog : public TComponent, public TThesaurusDialogForm {
 public:
  explicit TScriptedDialog(TComponent* owner) : TComponent(owner), Ctrl(new TThesaurusDialogCtrl(this)) {}
  TComponent& FormComponent() override { return *this; }
  void SetHelp(const std::string&, std::int32_t) override {}
  std::function<void(TObject*)>& ShowHandler() override { return OnShow; }
  void CenterOnOwner() override {}
  void PlaceNearRect(const TScreenRect&) override {}
  void ShowModal() override {
    if (OnShow) OnShow(this);
    if (Script) Script(*Ctrl);
  }
  void CloseModal(bool Ok) override { Closed.push_back(Ok ? "ok" : "cancel"); }
  void Release() override {}

  TThesaurusDialogCtrl* Ctrl;
  std::function<void(TThesaurusDialogCtrl&)> Script;
  std::function<void(TObject*)> OnShow;
  TLog Closed;
};

class TDialogThesaurus : public TThesaurus3Base {
 public:
  using TThesaurus3Base::TThesaurus3Base;
  void CreateDialog() override { DialogForm = Dialog; }
  TScriptedDialog* Dialog = nullptr;
};

class ThesaurusDialogCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Thesaurus.SetFilename(Fixture.Write("small.adt", SmallModel()));
    Thesaurus.Dialog = &Dialog;
    Ctrl.OnActivate = [this](TObject* Sender) {
      EXPECT_EQ(Sender, &Ctrl);
      Log.push_back("activate");
    };
    Ctrl.OnPromptLookup = [this](TObject* Sender, const std::string& Word,
                                 const TThesaurusContextList& List) {
      EXPECT_EQ(Sender, &Ctrl);
      Log.push_back("lookup " + Word + " " + std::to_string(List.size()));
    };
    Ctrl.OnPromptContext = [this](TObject*, const TStrings& Words) {
      Log.push_back("context " + Words.CommaText());
    };
  }

  TThesaurusFixture Fixture;
  TDialogThesaurus Thesaurus;
  TScriptedDialog Dialog{nullptr};
  TThesaurusDialogCtrl& Ctrl = *Dialog.Ctrl;
  TLog Log;
};

TEST_F(ThesaurusDialogCtrlTest, UnboundControllerDoesNothing) {
  std::string text = "old";
  Ctrl.GetString(tsClose, text);
  EXPECT_EQ(text, "");
  Ctrl.SelectContext(0);
  Ctrl.Lookup("joy");
  Ctrl.Replace("glad");
  Ctrl.DoubleClick("joy");
  Ctrl.Close();
  EXPECT_EQ(Ctrl.BoundThesaurus(), nullptr);
  EXPECT_TRUE(Log.empty());
  EXPECT_EQ(Thesaurus.ResultWord, "");
  EXPECT_FALSE(Thesaurus.ThesaurusFile().IsLoaded());
  EXPECT_EQ(Ctrl.Version(), "3.00.00");
}

TEST_F(ThesaurusDialogCtrlTest, BindingCopiesTheCommandSetsOnceAndKeepsTheFirstComponent) {
  Thesaurus.CommandsEnabled = {TThesaurusDialogCommand::tdcReplace, TThesaurusDialogCommand::tdcClose};
  Thesaurus.CommandsVisible = {TThesaurusDialogCommand::tdcClose};
  Ctrl.Bind(Thesaurus);
  EXPECT_EQ(Ctrl.BoundThesaurus(), &Thesaurus);
  EXPECT_EQ(Ctrl.CommandsEnabled, Thesaurus.CommandsEnabled);
  EXPECT_EQ(Ctrl.CommandsVisible, Thesaurus.CommandsVisible);
  TThesaurus3Base other;
  Ctrl.Bind(other);
  EXPECT_EQ(Ctrl.BoundThesaurus(), &Thesaurus);
  EXPECT_EQ(Log, TLog{"activate"});
}

TEST_F(ThesaurusDialogCtrlTest, ControllerForgetsAComponentThatGoesAway) {
  auto other = std::make_unique<TThesaurus3Base>();
  Ctrl.Bind(*other);
  other.reset();
  EXPECT_EQ(Ctrl.BoundThesaurus(), nullptr);
  Ctrl.Close();
}

TEST_F(ThesaurusDialogCtrlTest, DialogCommandsReachTheComponentAndItsAnswersComeBack) {
  Thesaurus.UILanguage = TThesaurusLanguageType::ltDanish;
  std::string caption, close;
  Dialog.Script = [&](TThesaurusDialogCtrl& ctrl) {
    ctrl.GetString(tsCaption, caption);
    ctrl.GetString(tsClose, close);
    ctrl.SelectContext(0);
    ctrl.Lookup("joy");
    ctrl.SelectContext(0);
    ctrl.DoubleClick("happy");
    ctrl.Replace("delight");
  };
  std::string replacement;
  Thesaurus.LookupWord("happy", replacement);
  EXPECT_EQ(caption, "Synonymordbogen: Test");
  EXPECT_EQ(close, "&Luk");
  EXPECT_EQ(Log, (TLog{"activate", "lookup happy 1", "context glad,happy,cheerful", "lookup joy 1",
                       "context joy,delight", "lookup happy 1"}));
  EXPECT_EQ(replacement, "delight");
  EXPECT_EQ(Dialog.Closed, TLog{"ok"});
}

TEST_F(ThesaurusDialogCtrlTest, DoubleClickFollowsTheComponentsAction) {
  struct Case {
    TDialogDoubleClickAction Action;
    TLog Expected;
    const char* Replacement;
  };
  const Case cases[] = {
      {TDialogDoubleClickAction::dcaLookup, {"lookup joy 1"}, ""},
      {TDialogDoubleClickAction::dcaReplace, {}, "joy"},
      {TDialogDoubleClickAction::dcaNone, {}, ""},
  };
  for (const Case& c : cases) {
    Thesaurus.DoubleClickAction = c.Action;
    TLog seen;
    Dialog.Script = [&](TThesaurusDialogCtrl& ctrl) {
      Log.clear();
      ctrl.DoubleClick("joy");
      seen = Log;
    };
    std::string replacement;
    Thesaurus.LookupWord("happy", replacement);
    EXPECT_EQ(seen, c.Expected) << static_cast<int>(c.Action);
    EXPECT_EQ(replacement, c.Replacement) << static_cast<int>(c.Action);
  }
}

TEST_F(ThesaurusDialogCtrlTest, CloseEndsTheDialogWithoutAReplacement) {
  Dialog.Script = [](TThesaurusDialogCtrl& ctrl) { ctrl.Close(); };
  std::string replacement = "old";
  Thesaurus.LookupWord("happy", replacement);
  EXPECT_EQ(replacement, "");
  EXPECT_EQ(Dialog.Closed, TLog{"cancel"});
}

// The component's texts: the column of UILanguage, changed by OnGetString, the caption named.
TEST(Thesaurus3BaseGetString, TextsFollowTheLanguageTheEventAndTheFilesName) {
  TThesaurusFixture fixture;
  TThesaurus3Base thesaurus;
  thesaurus.SetFilename(fixture.Write("small.adt", SmallModel()));
  thesaurus.ThesaurusFile().SetLoaded(true);
  struct Case {
    TThesaurusLanguageType Language;
    TThesaurusLanguageString Id;
    const char* Expected;
  };
  const Case cases[] = {
      {TThesaurusLanguageType::ltEnglish, tsCaption, "Thesaurus: Test"},
      {TThesaurusLanguageType::ltDanish, tsCaption, "Synonymordbogen: Test"},
      {TThesaurusLanguageType::ltSwedish, tsPrevious,
       "&F\xF6reg\xE5"
       "ende"},
      {TThesaurusLanguageType::ltEnglish, tsNotFound, "(not found)"},
      {TThesaurusLanguageType::ltEnglish, 9, ""},
  };
  for (const Case& c : cases) {
    thesaurus.UILanguage = c.Language;
    std::string text;
    thesaurus.GetString(c.Id, text);
    EXPECT_EQ(text, c.Expected) << int(c.Id);
  }

  thesaurus.UILanguage = TThesaurusLanguageType::ltEnglish;
  TLog asked;
  thesaurus.OnGetString = [&](TObject* Sender, TThesaurusLanguageString Id, std::string& Text) {
    EXPECT_EQ(Sender, &thesaurus);
    asked.push_back(std::to_string(Id) + " " + Text);
    Text = "[%name%] " + Text + " %name%";
  };
  std::string caption, close;
  thesaurus.GetString(tsCaption, caption);
  thesaurus.GetString(tsClose, close);
  EXPECT_EQ(asked, (TLog{"0 Thesaurus: %name%", "7 &Close"}));
  // Only the caption is named, and only its first placeholder.
  EXPECT_EQ(caption, "[Test] Thesaurus: %name% %name%");
  EXPECT_EQ(close, "[%name%] &Close %name%");
}

}  // namespace
