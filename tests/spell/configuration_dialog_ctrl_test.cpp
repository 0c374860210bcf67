#include "spell/configuration_dialog_ctrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/platform_services.h"
#include "tests/spell/spell_component_fixture.h"

namespace {

// A spelling form as the component sees it: a component that owns a controller. Its "user" answers
// each prompt the controller reports with the next command of a script.
class TScriptedSpellForm : public TComponent {
 public:
  explicit TScriptedSpellForm(TComponent* Owner)
      : TComponent(Owner), Ctrl(new TConfigurationDialogCtrl(this)) {
    Ctrl->OnConfigurationAvailable = [this](TObject*) { Log.push_back("available"); };
    Ctrl->OnPromptWord = [this](TObject*, const std::string& Word, bool Repeated) {
      Log.push_back((Repeated ? "repeated " : "prompt ") + Word);
      if (Script.empty()) return;
      auto command = std::move(Script.front());
      Script.erase(Script.begin());
      command(*Ctrl);
    };
  }

  TConfigurationDialogCtrl* Ctrl;
  std::vector<std::function<void(TConfigurationDialogCtrl&)>> Script;
  std::vector<std::string> Log;
};

struct DialogCtrl : testing::Test, TSpellComponentFixture {
  DialogCtrl() { MakeMain("American.adm", {"the", "cat", "sat"}); }
};

TEST_F(DialogCtrl, UnboundControllerAnswersNothingAndDoesNothing) {
  TScriptedSpellForm form(nullptr);
  TConfigurationDialogCtrl& ctrl = *form.Ctrl;
  EXPECT_EQ(ctrl.GetString(stSpelling), "");
  EXPECT_EQ(ctrl.MainDictionaryFiles().Count(), 0);
  EXPECT_TRUE(ctrl.UseExcludeWords());
  EXPECT_FALSE(ctrl.CanUndo());
  EXPECT_EQ(ctrl.ActiveCustomDictionary(), nullptr);
  std::vector<int> helped;
  THelpOverride help([&helped](int context) {
    helped.push_back(context);
    return true;
  });
  ctrl.Change("x");
  ctrl.Cancel();
  ctrl.HelpSpellDialog();
  EXPECT_TRUE(helped.empty());
  EXPECT_TRUE(form.Log.empty());
}

TEST_F(DialogCtrl, BoundControllerCarriesPromptsAndAnswersOfACheck) {
  TScriptedSpellForm form(nullptr);
  Spell.OnCreateSpellDialog = [&form](TObject*, TComponent*& spellForm, bool create) {
    spellForm = create ? &form : nullptr;
  };
  Spell.UIType = TSpellUI::suiDialog;
  Spell.EndMessage = TSpellEndMessage::emNever;
  // The component binds the first controller its form owns when it shows the form.
  Spell.OnSpellDialogShow = [&form, this](TObject*) { form.Ctrl->Bind(&Spell); };
  Spell.OnPromptWord = [&form](TObject*, const std::string& word, bool repeated) {
    form.Ctrl->OnPromptWord(form.Ctrl, word, repeated);
  };
  form.Script = {[](TConfigurationDialogCtrl& ctrl) { ctrl.Change("cat"); },
                 [](TConfigurationDialogCtrl& ctrl) { ctrl.Undo(); },
                 [](TConfigurationDialogCtrl& ctrl) { ctrl.IgnoreAll(); }};
  // The Undo at "zat" takes the change of "kat" back; the last prompt goes unanswered.
  std::string text = "the kat zat";
  Spell.CheckString(text);
  EXPECT_EQ(form.Log,
            (std::vector<std::string>{"available", "prompt kat", "prompt zat", "prompt kat", "prompt zat"}));
  EXPECT_EQ(text, "the kat zat");
  EXPECT_TRUE(Spell.SessionDictionary().HasIgnore("kat"));
  EXPECT_TRUE(Spell.CheckCancelled);
}

TEST_F(DialogCtrl, HelpGoesToTheApplicationsContextHelpWithTheDialogsContext) {
  TScriptedSpellForm form(nullptr);
  form.Ctrl->Bind(&Spell);
  Spell.HelpCtxSpellDialog = 11;
  Spell.HelpCtxConfigDialog = 12;
  Spell.HelpCtxDictionariesDialog = 13;
  Spell.HelpCtxDictionaryEditDialog = 14;
  std::vector<int> helped;
  THelpOverride help([&helped](int context) {
    helped.push_back(context);
    return true;
  });
  form.Ctrl->HelpSpellDialog();
  form.Ctrl->HelpConfigDialog();
  form.Ctrl->HelpDictionariesDialog();
  form.Ctrl->HelpDictionaryEditDialog();
  EXPECT_EQ(helped, (std::vector<int>{11, 12, 13, 14}));
}

TEST_F(DialogCtrl, AFormThatOutlivesItsComponentIsUnbound) {
  TScriptedSpellForm form(nullptr);
  {
    TVerbaSpell3Base other;
    form.Ctrl->Bind(&other);
    EXPECT_EQ(form.Ctrl->SpellComponent, &other);
    form.Ctrl->Bind(&Spell);  // a form serves one component for its whole life
    EXPECT_EQ(form.Ctrl->SpellComponent, &other);
  }
  EXPECT_EQ(form.Ctrl->SpellComponent, nullptr);
  EXPECT_EQ(form.Ctrl->Configuration, nullptr);
  EXPECT_EQ(FindDialogCtrl(&form), form.Ctrl);
}

}  // namespace
