#include <utility>

#include "tests/spell/win/spell_dialog_fixture.h"

namespace {

using spelltest::PostClick;
using spelltest::PostKey;
using spelltest::PostText;

// A whole check of an edit control answered through the dialog's buttons and keys, modal and not.
class WholeCheckTest : public SpellDialogTest, public testing::WithParamInterface<bool> {};

TEST_P(WholeCheckTest, ButtonsAndKeysAnswerEveryPromptAndTheTextEndsAsAnswered) {
  Spell.DialogShowModal = GetParam();
  MakeEdit("the qick brown fox jumpd over the lazzy dog and the qick cat");
  Steps = {
      {"qick", [](TSpellDialog& d) { PostClick(d.ChangeButton->Handle()); }},
      {"jumpd", [](TSpellDialog& d) { PostClick(d.IgnoreAllButton->Handle()); }},
      {"lazzy", [](TSpellDialog& d) { PostClick(d.AddButton->Handle()); }},
      // Undo takes the word back out of the custom dictionary and asks about it again.
      {"qick",
       [](TSpellDialog& d) {
         EXPECT_TRUE(d.UndoButton->Enabled());
         PostClick(d.UndoButton->Handle());
       }},
      {"lazzy",
       [](TSpellDialog& d) {
         // A replacement typed over the suggestion, then Alt+H, the accelerator of "C&hange".
         HWND field = d.ReplaceWithEdit->Handle();
         SendMessageA(field, EM_SETSEL, 0, -1);
         PostText(field, "lazy");
         PostKey(field, 'H', true);
       }},
      {"qick", [](TSpellDialog& d) { PostKey(d.ReplaceWithEdit->Handle(), VK_ESCAPE); }},
  };
  Check();
  EXPECT_EQ(EditText(), "the quick brown fox jumpd over the lazy dog and the qick cat");
  EXPECT_TRUE(Spell.CheckCancelled);
  EXPECT_EQ(EndMessages, 0) << "no end message after Cancel";
  EXPECT_TRUE(Spell.SessionDictionary().HasIgnore("jumpd"));
  EXPECT_EQ(Spell.SpellDialogForm, nullptr);
  EXPECT_FALSE(Spell.Checking());
}

INSTANTIATE_TEST_SUITE_P(ModalAndNot, WholeCheckTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Modal" : "NonModal";
                         });

// Each word comes with its first suggestion selected in the replacement field, so typing replaces
// it, and Enter is Change.
TEST_F(SpellDialogTest, TheOfferedWordIsSelectedAndEnterChangesToIt) {
  MakeEdit("the qick fox jumpd over the dog");
  const auto offeredAndEnter = [](TSpellDialog& d) {
    EXPECT_TRUE(d.ChangeButton->Default());
    EXPECT_EQ(d.ReplaceWithEdit->SelStart(), 0);
    EXPECT_EQ(d.ReplaceWithEdit->SelLength(), static_cast<int>(d.ReplaceWithEdit->Text().size()));
    PostKey(d.ReplaceWithEdit->Handle(), VK_RETURN);
  };
  Steps = {{"qick", offeredAndEnter}, {"jumpd", offeredAndEnter}};
  Check();
  EXPECT_EQ(EditText(), "the quick fox jumped over the dog");
}

TEST_F(SpellDialogTest, AddedWordStaysInTheCustomDictionaryAndChangeAllReachesLaterWords) {
  MakeEdit("teh mta and teh zork");
  Steps = {
      {"teh",
       [](TSpellDialog& d) {
         d.ReplaceWithEdit->SetText("the");
         PostClick(d.ChangeAllButton->Handle());
       }},
      {"mta", [](TSpellDialog& d) { PostClick(d.ChangeButton->Handle()); }},
      {"zork", [](TSpellDialog& d) { PostClick(d.AddButton->Handle()); }},
  };
  Check();
  EXPECT_EQ(EditText(), "the mat and the zork");
  EXPECT_FALSE(Spell.CheckCancelled);
  EXPECT_EQ(EndMessages, 1);
  auto custom = Spell.OpenCustomDictionary("Test.adu");
  ASSERT_NE(custom, nullptr);
  EXPECT_TRUE(custom->HasIgnore("zork"));
}

TEST_F(SpellDialogTest, RepeatedWordIsShownOnceForReplacementAndChangeDeletesTheSecond) {
  MakeEdit("the cat sat sat on the mat");
  Steps = {{"sat sat", [](TSpellDialog& d) {
              EXPECT_EQ(d.NotFoundText->Caption(), "Repeated Word:");
              EXPECT_EQ(d.ReplaceWithEdit->Text(), "sat");
              EXPECT_FALSE(d.IgnoreAllButton->Enabled());
              EXPECT_FALSE(d.AddButton->Enabled());
              EXPECT_TRUE(d.IgnoreButton->Enabled());
              EXPECT_TRUE(d.ChangeButton->Enabled());
              PostClick(d.ChangeButton->Handle());
            }}};
  Check();
  EXPECT_EQ(EditText(), "the cat sat on the mat");
}

TEST_F(SpellDialogTest, WordWithoutSuggestionsLeavesChangeUnusableUntilAReplacementIsTyped) {
  MakeEdit("zzqxw");
  Steps = {{"zzqxw", [](TSpellDialog& d) {
              EXPECT_FALSE(d.SuggestionsListbox->Enabled());
              EXPECT_EQ(d.SuggestionsListbox->Items().Get(0), "(no suggestions)");
              EXPECT_FALSE(d.ChangeButton->Enabled());
              EXPECT_FALSE(d.ChangeAllButton->Enabled());
              d.ReplaceWithEdit->SetText("word");
              EXPECT_TRUE(d.ChangeButton->Enabled());
              PostClick(d.ChangeButton->Handle());
            }}};
  Check();
  EXPECT_EQ(EditText(), "word");
}

TEST_F(SpellDialogTest, CommandsTheProgramHidesOrDisablesStayOffTheDialog) {
  TSpellDialogCommands visible = AllSpellDialogCommands, enabled = AllSpellDialogCommands;
  visible.Exclude(TSpellDialogCommand::sdcOptions);
  visible.Exclude(TSpellDialogCommand::sdcChangeAll);
  enabled.Exclude(TSpellDialogCommand::sdcIgnoreAll);
  Spell.CommandsVisible = visible;
  Spell.CommandsEnabled = enabled;
  MakeEdit("mta");
  Steps = {{"mta", [](TSpellDialog& d) {
              EXPECT_FALSE(d.OptionsButton->Visible());
              EXPECT_FALSE(d.ChangeAllButton->Visible());
              EXPECT_TRUE(d.ChangeButton->Visible());
              EXPECT_EQ(d.UndoButton->Top(), d.OptionsButton->Top())
                  << "Undo takes the Options button's place";
              EXPECT_FALSE(d.IgnoreAllButton->Enabled());
              PostClick(d.CancelButton->Handle());
            }}};
  Check();
  EXPECT_TRUE(Spell.CheckCancelled);
}

TEST_F(SpellDialogTest, WithoutAnActiveCustomDictionaryAddAndAutoCorrectAreUnusable) {
  Spell.ConfigDefaultActiveCustom = "";
  MakeEdit("mta");
  Steps = {{"mta", [](TSpellDialog& d) {
              EXPECT_FALSE(d.AddButton->Enabled());
              EXPECT_FALSE(d.AutoCorrectButton->Enabled());
              PostClick(d.IgnoreButton->Handle());
            }}};
  Check();
  EXPECT_EQ(EditText(), "mta");
}

}  // namespace

namespace {

TEST_F(SpellDialogTest, ProgramsOwnFormIsPromptedAndHandedBackOrMayBeFreedWhileTheCheckWaits) {
  std::vector<std::string> calls;
  TSpellDialog* supplied = nullptr;
  Spell.OnCreateSpellDialog = [&](TObject*, TComponent*& form, bool create) {
    calls.push_back(create ? "create" : "dispose");
    if (create) {
      supplied = new TSpellDialog(nullptr);
      form = supplied;
    } else {
      delete form;
      form = nullptr;
    }
  };
  MakeEdit("the mta");
  Steps = {{"mta", [](TSpellDialog& d) { PostClick(d.ChangeButton->Handle()); }}};
  Check();
  EXPECT_EQ(EditText(), "the mat");
  EXPECT_EQ(calls, (std::vector<std::string>{"create", "dispose"}));

  calls.clear();
  SetWindowTextA(Edit, "the mta and zork");
  Steps = {{"mta", [](TSpellDialog& d) { PostClick(d.ChangeButton->Handle()); }},
           // The program frees its form in the middle of the check.
           {"zork", [&](TSpellDialog&) { delete supplied; }}};
  Check();
  EXPECT_EQ(EditText(), "the mat and zork");
  EXPECT_TRUE(Spell.CheckCancelled) << "a check that lost its dialog ends as cancelled";
  EXPECT_EQ(Spell.SpellDialogForm, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"create"}));
}

}  // namespace

namespace {

TEST_F(SpellDialogTest, NonModalDialogStaysOpenBetweenTheSelectionAndTheRest) {
  MakeEdit("zork the mta");
  SendMessageA(Edit, EM_SETSEL, 9, 12);
  TSpellDialog* first = nullptr;
  Steps = {{"mta",
            [&](TSpellDialog& d) {
              first = &d;
              PostClick(d.IgnoreButton->Handle());
            }},
           {"zork", [&](TSpellDialog& d) {
              EXPECT_EQ(&d, first) << "the same dialog, still open";
              PostClick(d.IgnoreButton->Handle());
            }}};
  Check(TVerbaSpell3Base::cmSelectionThenRest);
  EXPECT_EQ(Boxes,
            (std::vector<std::string>{
                "The selection has been checked.  Would you like to check the remainder of the document?"}));
  EXPECT_EQ(EndMessages, 1) << "one end message for the whole check";
  EXPECT_EQ(Spell.SpellDialogForm, nullptr);
  EXPECT_FALSE(Spell.CheckCancelled);
}

}  // namespace

namespace {

TEST_F(SpellDialogTest, OptionsOpenedFromTheDialogLeaveTheCheckAtTheSameWord) {
  MakeEdit("the mta");
  Steps = {{"mta", [](TSpellDialog& d) { PostClick(d.OptionsButton->Handle()); }},
           {"mta",
            [](TSpellDialog& d) {
              auto* options = dynamic_cast<TForm*>(d.DialogControl->FindComponent("LexivetConfigDialog"));
              ASSERT_NE(options, nullptr) << "the options dialog is open over the spelling dialog";
              options->SetModalResult(mrOk);
            }},
           {"mta", [](TSpellDialog& d) { PostClick(d.ChangeButton->Handle()); }}};
  Check();
  EXPECT_EQ(EditText(), "the mat");
  EXPECT_FALSE(Spell.CheckCancelled);
}

}  // namespace

namespace {

// The editor closes a document whose non-modal check waits at the dialog: the program frees the
// component, and the call that started the check returns without touching it again.
TEST_F(SpellDialogTest, FreeingTheComponentWhileItsNonModalCheckWaitsEndsTheCall) {
  auto* spell = new TVerbaSpell3(nullptr);
  spell->Platform = &WinSpellPlatform();
  spell->SetConfigStorage(TConfigStorage::csFile);
  spell->SetConfigFilename(Folder.File("Spell.cfg"));
  spell->SetConfigID("Test");
  spell->SetConfigDictionaryDir(Spell.ConfigDictionaryDir());
  spell->SetConfigDefaultMain(Spell.ConfigDefaultMain());
  spell->EndMessage = TSpellEndMessage::emNever;
  MakeEdit("the mta and zork");
  std::vector<std::string> events;
  spell->OnCompleteCheck = [&events](TObject* Sender) {
    events.push_back(static_cast<TVerbaSpell3Base*>(Sender)->CheckCancelled ? "cancelled" : "complete");
  };
  const TScopedValue idle(
      Application.OnIdle, TApplication::TIdleEvent([&](TObject*, bool&) {
        auto* dialog = dynamic_cast<TSpellDialog*>(spell != nullptr ? spell->SpellDialogForm : nullptr);
        if (dialog == nullptr || !dialog->Visible()) return;
        events.push_back("shown " + dialog->NotFoundEdit->Text());
        delete std::exchange(spell, nullptr);
      }));
  const UINT_PTR watchdog = SetTimer(nullptr, 0, kWatchdogMs, [](HWND, UINT, UINT_PTR, DWORD) {
    ADD_FAILURE() << "the check did not end in time";
    PostQuitMessage(1);
  });
  PostMessageA(Application.Handle(), WM_NULL, 0, 0);
  CheckWinControl(*spell, Edit, TVerbaSpell3Base::cmWholeText);
  KillTimer(nullptr, watchdog);
  EXPECT_EQ(spell, nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"shown mta", "cancelled"}));
  EXPECT_EQ(EditText(), "the mta and zork");
}

}  // namespace
