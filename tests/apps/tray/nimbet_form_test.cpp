// The tray program's main window in the test's own process: its settings, its options window and the word
// tools it runs on the clipboard and on the program in front.
#include "apps/tray/frm_vantry.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/editor/managed_reference_modules.h"
#include "apps/tray/auto_run.h"
#include "apps/tray/frm_about.h"
#include "apps/tray/sa_key_codes.h"
#include "apps/tray/tray_busy_guard.h"
#include "base/scoped_value.h"
#include "common/language_table.h"
#include "common/win/app_dir.h"
#include "common/win/app_language.h"
#include "reference/win/thes_dialog.h"
#include "reference/win/wl_form.h"
#include "tests/support/win/foreign_program.h"
#include "tests/support/win/interface_languages.h"
#include "tests/support/win/interface_texts.h"
#include "tests/support/win/keyboard_input.h"
#include "tests/support/win/layout_check.h"
#include "tests/support/win/mouse.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/clipboard.h"
#include "win/help_window.h"
#include "win/registry.h"
#include "win/timer.h"

namespace {

// Picks an item of a list combo as the user's click in its list does.
void PickItem(TComboBox& combo, const std::string& text) {
  combo.SetItemIndex(combo.Items().IndexOf(text));
  SendMessageA(GetParent(combo.Handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo.Handle()), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo.Handle()));
}

std::string StoredText(const std::string& key, const std::string& name) {
  TRegistry registry;
  if (!registry.OpenKeyReadOnly(key) || !registry.ValueExists(name)) return "<missing>";
  return registry.ReadString(name);
}

std::int32_t StoredInteger(const std::string& name) {
  TRegistry registry;
  registry.OpenKeyReadOnly(VantrySettingsKey);
  return registry.ReadInteger(name);
}

class NimbetFormTest : public testing::Test {
 protected:
  NimbetFormTest() { Clipboard().Clear(); }
  ~NimbetFormTest() override {
    Form.reset();
    Application.OnIdle = nullptr;
    Application.ResetTerminated();
    wintest::Pump();
  }

  void Start() { Form = std::make_unique<TfrmVantry>(nullptr); }
  // A restart: the window of the program that ends goes first.
  void Restart() {
    Form.reset();
    Start();
  }

  // Shows the options window; `user` acts in it once it waits for input and must close it.
  void WithOptions(const std::function<void(TfrmVantry&)>& user) {
    bool shown = false;
    wintest::WhenIdle([&] {
      shown = true;
      user(*Form);
    });
    Form->ShowOptions();
    EXPECT_TRUE(shown) << "the options window did not open";
  }

  const THotKeyControls& Controls(TVantryAction action) { return Form->HotKeyControls[ActionSlot(action)]; }
  TSaHotKeyItem Registered(TVantryAction action) {
    const int id = Form->HotKeyId(action);
    return id < 0 ? TSaHotKeyItem{} : Form->SaSysHotKey1->GetHotKey(id);
  }

  wintest::TRegistrySandbox Registry;
  wintest::TWatchdog Watchdog;
  std::unique_ptr<TfrmVantry> Form;
};

TEST_F(NimbetFormTest, StartingReadsTheDefaultsWithoutRunningTheCheckBoxesClicks) {
  {
    TRegistry run;
    run.OpenKey(AutoRunKey, true);
    run.WriteString(AutoRunValue, "left by an earlier version");
  }
  Start();
  EXPECT_EQ(StoredText(AutoRunKey, AutoRunValue), "left by an earlier version")
      << "loading never rewrites autorun";
  EXPECT_TRUE(Form->chkAutoRun->Checked());
  EXPECT_FALSE(Form->Visible()) << "the main window never shows at start";
  EXPECT_EQ(StoredText(VantrySettingsKey, "ThesClip HotKey"), "Alt+Ctrl+F11");
  EXPECT_EQ(StoredText(VantrySettingsKey, "Stay Resident"), "20");
  EXPECT_EQ(StoredInteger("OnDblCLick"), moThesaurusClipBoard);
  const TSaHotKeyItem thesaurus = Registered(vaThesClip);
  EXPECT_EQ(thesaurus.Flags, hkCtrl | hkAlt);
  EXPECT_EQ(thesaurus.KeyIndex, KeyNameToIndex("F11"));
  EXPECT_EQ(thesaurus.Registered, 1);
  EXPECT_EQ(Form->SysTrayIcon95->State(), tsDisabled);
  EXPECT_EQ(Form->SysTrayIcon95->Hint(), "Kestoria");
  EXPECT_TRUE(Form->SysTrayIcon95->AutoPopup);
  EXPECT_TRUE(Form->SysTrayIcon95->Active());
}

// The look-ups' holders read the minutes as the editor's do: the decimal text stored before the start,
// 60 when there is none; the minutes the program hands the spell library keep its own default of 20.
TEST_F(NimbetFormTest, TheLookUpsKeepTheirDataForTheStoredDecimalMinutes) {
  struct TCase {
    const char* Stored;
    std::uint32_t HolderMinutes;
    std::int32_t LibraryMinutes;
  };
  const TCase cases[] = {{nullptr, 60, 20}, {"30", 30, 30}, {"$30", 60, 20}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Stored != nullptr ? c.Stored : "(missing)");
    Form.reset();
    TRegistry registry;
    registry.OpenKey(VantrySettingsKey, true);
    if (c.Stored != nullptr)
      registry.WriteString("Stay Resident", c.Stored);
    else
      registry.DeleteValue("Stay Resident");
    Start();
    const std::uint32_t interval = TObjectManager::IntervalFor(c.HolderMinutes);
    EXPECT_EQ(Form->ManagedThesaurus().UnloadTimer().Interval(), interval);
    EXPECT_EQ(Form->ManagedDefinitions().UnloadTimer().Interval(), interval);
    EXPECT_EQ(Form->Settings().StayResidentMinutes, c.LibraryMinutes);
  }
}

// F1 in any of the program's windows and the options window's Help button ask for the help file beside
// the program, whatever file an earlier request named.
TEST_F(NimbetFormTest, HelpRequestsNameTheHelpFileBesideTheProgram) {
  Start();
  std::vector<std::pair<std::string, ULONG_PTR>> requests;
  const THelpSystemOverride help([&](HWND, const std::string& file, unsigned command, ULONG_PTR data) {
    EXPECT_EQ(command, static_cast<unsigned>(HELP_CONTEXT));
    requests.emplace_back(file, data);
    return true;
  });
  const TScopedValue<std::string> file(Application.HelpFile, "Other.hlp");
  EXPECT_TRUE(Application.HelpContext(TfrmVantry::MenuHelpContext));
  Application.HelpFile = "Other.hlp";
  Form->bbtnHelp->Click();
  const std::string beside = AppDir() + "Nimbet.hlp";
  EXPECT_EQ(requests, (std::vector<std::pair<std::string, ULONG_PTR>>{
                          {beside, TfrmVantry::MenuHelpContext}, {beside, TfrmVantry::OptionsHelpContext}}));
}

// Help opened from the options window does not outlive it, however the window is closed.
TEST_F(NimbetFormTest, TheHelpWindowClosesWithTheOptionsWindow) {
  Start();
  const auto helpShowing = [] {
    return ProgramHelpWindow().HandleAllocated() && IsWindowVisible(ProgramHelpWindow().Handle());
  };
  for (bool closeBox : {false, true}) {
    WithOptions([&](TfrmVantry& f) {
      f.bbtnHelp->Click();
      EXPECT_TRUE(helpShowing()) << "the help file beside the program did not open";
      if (closeBox) {
        SendMessageW(f.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
      } else {
        f.bbtnCancel->Click();
      }
    });
    EXPECT_FALSE(helpShowing()) << (closeBox ? "close box" : "Cancel");
  }
}

TEST_F(NimbetFormTest, AutorunIsWrittenOnlyByAClickQuotedForTheUser) {
  Start();
  EXPECT_FALSE(Form->chkAutoRun->Checked());
  EXPECT_EQ(StoredText(AutoRunKey, AutoRunValue), "<missing>");
  mouse::Click(*Form->chkAutoRun);
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  EXPECT_EQ(StoredText(AutoRunKey, AutoRunValue), "\"" + std::string(path) + "\"");
  {
    TRegistry machine(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(machine.OpenKeyReadOnly(AutoRunKey) && machine.ValueExists(AutoRunValue))
        << "the machine's key is left alone";
  }
  mouse::Click(*Form->chkAutoRun);
  EXPECT_EQ(StoredText(AutoRunKey, AutoRunValue), "<missing>");
}

TEST_F(NimbetFormTest, OptionsChangesAreStoredAndUsedAfterARestart) {
  Start();
  WithOptions([&](TfrmVantry& f) {
    const THotKeyControls& thesaurus = Controls(vaThesClip);
    mouse::Click(*thesaurus.Alt);
    mouse::Click(*thesaurus.Shift);
    PickItem(*thesaurus.Key, "Num +");
    PickItem(*f.cboSingle, "Options");
    PickItem(*f.cboDouble, "None");
    mouse::Click(*f.bbtnOK);
  });
  EXPECT_EQ(StoredText(VantrySettingsKey, "ThesClip HotKey"), "Shift+Ctrl+Num +");
  EXPECT_EQ(StoredInteger("OnSingleClick"), moOpenPreferences);
  EXPECT_EQ(StoredInteger("OnDblCLick"), moNoAction);
  Restart();
  const TSaHotKeyItem thesaurus = Registered(vaThesClip);
  EXPECT_EQ(thesaurus.Flags, hkCtrl | hkShift);
  EXPECT_EQ(thesaurus.KeyIndex, KeyNameToIndex("Num +"));
  EXPECT_EQ(thesaurus.Registered, 1);
  EXPECT_EQ(Form->Settings().SingleClick, moOpenPreferences);
  // The new combination, pressed on the keyboard, runs the tool.
  Clipboard().SetAsText("happy");
  bool looked = false;
  wintest::WhenIdle([&] {
    TThesDialog* dialog = wintest::FindForm<TThesDialog>(true);
    ASSERT_NE(dialog, nullptr);
    looked = true;
    dialog->Close();
  });
  PressCombination({VK_CONTROL, VK_SHIFT}, {VK_ADD});
  for (int round = 0; round < 20 && !looked; ++round) {
    wintest::Pump();
    Sleep(50);
  }
  EXPECT_TRUE(looked);
  Application.OnIdle = nullptr;
  // The window shows what was stored.
  WithOptions([&](TfrmVantry& f) {
    EXPECT_TRUE(Controls(vaThesClip).Shift->Checked());
    EXPECT_FALSE(Controls(vaThesClip).Alt->Checked());
    EXPECT_EQ(Controls(vaThesClip).Key->Text(), "Num +");
    EXPECT_EQ(f.cboSingle->Text(), "Options");
    f.Close();
  });
}

TEST_F(NimbetFormTest, CancelAndTheCloseBoxKeepThePreviousHotKeys) {
  Start();
  for (bool closeBox : {false, true}) {
    WithOptions([&](TfrmVantry& f) {
      PickItem(*Controls(vaDefClip).Key, "Q");
      mouse::Click(*Controls(vaDefClip).Win);
      if (closeBox) {
        SendMessageA(f.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
      } else {
        mouse::Click(*f.bbtnCancel);
      }
    });
    EXPECT_EQ(StoredText(VantrySettingsKey, "DefClip HotKey"), "Alt+Ctrl+F9");
    EXPECT_EQ(Registered(vaDefClip).KeyIndex, KeyNameToIndex("F9")) << closeBox;
    EXPECT_EQ(Registered(vaDefClip).Flags, hkCtrl | hkAlt) << closeBox;
    EXPECT_FALSE(Controls(vaDefClip).Win->Checked()) << "the window shows the kept key again";
  }
}

TEST_F(NimbetFormTest, AHotKeyTheSystemRefusesIsShownBesideIt) {
  // Another program holds the thesaurus's combination.
  HWND holder = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(RegisterHotKey(holder, 1, MOD_ALT | MOD_CONTROL, VK_F11));
  Start();
  EXPECT_EQ(Registered(vaThesClip).Registered, 0);
  EXPECT_EQ(Registered(vaDefClip).Registered, 1);
  WithOptions([&](TfrmVantry& f) {
    // The window opens on the page of the refused key.
    EXPECT_EQ(f.nbkPages->PageIndex(), 4);
    EXPECT_TRUE(Controls(vaThesClip).Refused->Visible());
    EXPECT_NE(Controls(vaThesClip).Refused->Caption().find("refused"), std::string::npos);
    EXPECT_FALSE(Controls(vaDefClip).Refused->Visible());
    // OK keeps the window open on the page of the refused key.
    f.tvNav->SetSelected(f.tvNav->Items().GetFirstNode());
    mouse::Click(*f.bbtnOK);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.nbkPages->PageIndex(), 4);
    wintest::ExpectGoodLayout(f, {"Nimbet options", "English", {}}, "refused");
    // Another key is taken at once.
    PickItem(*Controls(vaThesClip).Key, "F2");
    mouse::Click(*f.bbtnOK);
  });
  EXPECT_EQ(Registered(vaThesClip).Registered, 1);
  EXPECT_FALSE(Controls(vaThesClip).Refused->Visible());
  UnregisterHotKey(holder, 1);
  DestroyWindow(holder);
}

// The languages in which the window has texts of its own, English aside.
const std::vector<std::string> OwnTextLanguages = {"German",     "Danish",  "Dutch",
                                                   "French",     "Italian", "Brazilian Portuguese",
                                                   "Portuguese", "Spanish", "Swedish"};

// The wordings languages share with English in the options window: each is the language's own.
const std::vector<wintest::TSharedWording> NimbetSharedWordings = {
    {"Ctrl", OwnTextLanguages, "a key's name, as every key text of the suite shows it"},
    {"Alt", OwnTextLanguages, "a key's name, as every key text of the suite shows it"},
    {"Shift", OwnTextLanguages, "a key's name, as every key text of the suite shows it"},
    {"Win", OwnTextLanguages, "a key's name, as every key text of the suite shows it"},
    {"Options", {"French"}, "the French word for options"},
    {"OK", OwnTextLanguages, "the button reads OK in every language"},
    {"Divudur Ezeri", OwnTextLanguages, "the name of the spelling window"},
    {"Editor",
     {"Brazilian Portuguese", "Danish", "Dutch", "German", "Italian", "Portuguese", "Spanish"},
     "the languages' word for the editor"},
    {"Help", {"Dutch"}, "Dutch calls help \"Help\""},
    {"Spelling", {"Dutch"}, "the Dutch word for spelling"},
    {"Thesaurus", {"German"}, "the German name of a thesaurus"},
    {"General", {"Spanish"}, "the Spanish word for general"},
};

// Each page in every language: the entries of the tree, depth shown by indent, and the window; every
// text of the window has a wording of its own in each language but English.
TEST_F(NimbetFormTest, TheOptionsTreeAndEveryPageLookRightInEveryLanguage) {
  Start();
  WithOptions([&](TfrmVantry& f) {
    std::vector<std::string> tree;
    for (int i = 0; i < f.tvNav->Items().Count(); ++i) {
      const TTreeNode& node = *f.tvNav->Items().Item(i);
      tree.push_back(std::string(node.Level() * 2, ' ') + node.Text());
    }
    EXPECT_EQ(tree, (std::vector<std::string>{"General", "Hotkeys", "  Definitions Dictionary", "  Spelling",
                                              "  Thesaurus", "  Editor", "  Divudur Ezeri", "Mouse Options",
                                              "Character Options"}));
    EXPECT_EQ(f.cboSingle->Items().Count(), MouseActionCount);
    // Every text of the window and its tree, in each language.
    std::map<std::string, std::vector<std::string>> texts;
    for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language) {
      const std::string name = wintest::kInterfaceLanguageNames[language];
      // Chosen in the window's own list, which then names the languages in the one chosen.
      for (const TLanguageRow& row : LanguageTable)
        if (static_cast<std::size_t>(row.SpellLanguage) == language)
          ApplyLanguage(row.LangID, f.LanguageComboBox);
      texts[name] = wintest::InterfaceTextsOf(f);
      for (int i = 0; i < f.tvNav->Items().Count(); ++i)
        texts[name].push_back(f.tvNav->Items().Item(i)->Text());
      // The three languages whose pictures are looked at show every page; the others the pages with the
      // longest texts.
      const bool everyPage = name == "English" || name == "German" || name == "Russian";
      for (int i = 0; i < f.tvNav->Items().Count(); ++i) {
        TTreeNode* node = f.tvNav->Items().Item(i);
        if (!everyPage && node->Data != 0 && node->Data != 7) continue;
        f.tvNav->SetSelected(node);
        wintest::Pump();
        EXPECT_EQ(f.nbkPages->PageIndex(), node->Data);
        EXPECT_EQ(f.pnlCaption->Caption(), node->Text());
        // The first page's only list is the languages': each of their names shows whole in it.
        const bool listItemsFit = node->Data == 0;
        wintest::ExpectGoodLayout(f, {"Nimbet options", name, {}, listItemsFit},
                                  "page" + std::to_string(node->Data));
      }
      // The click actions read as the tray menu's items that run the same.
      if (name == "English") {
        std::vector<std::string> actions;
        for (int i = 0; i < f.cboSingle->Items().Count(); ++i) actions.push_back(f.cboSingle->Items()[i]);
        EXPECT_EQ(actions, (std::vector<std::string>{"None", "Spell Check ClipBoard", "Thesaurus ClipBoard",
                                                     "Definitions ClipBoard", "Editor", "Divudur Ezeri",
                                                     "Spelling Options", "Options"}));
      }
      if (name == "German") {
        EXPECT_EQ(f.Caption(), "Optionen");
        EXPECT_EQ(f.pmtPreferences->Caption, "&Optionen");
        EXPECT_EQ(f.cboSingle->Items()[0], "Keine");
        EXPECT_EQ(f.cboDouble->Text(), "Thesaurus f\xFCr Zwischenablage") << "the choice stays";
      }
    }
    ApplyLanguage(LanguageTable[0].LangID, nullptr);
    for (const auto& [name, translated] : texts) {
      // Russian shows the English texts: the window has none of its own in it.
      if (name == "English" || name == "Russian") continue;
      EXPECT_EQ(translated.size(), texts.at("English").size()) << name;
      EXPECT_EQ(wintest::UntranslatedTexts(texts.at("English"), translated, name, NimbetSharedWordings),
                std::vector<std::string>{})
          << name;
    }
    f.Close();
  });
}

TEST_F(NimbetFormTest, AboutShowsTheProgramsNameAndVersion) {
  Start();
  bool seen = false;
  wintest::WhenIdle([&] {
    TfrmAbout* about = wintest::FindForm<TfrmAbout>(true);
    ASSERT_NE(about, nullptr);
    seen = true;
    EXPECT_EQ(about->lblAppTitle->Caption(), "Kestoria v4.0");
    EXPECT_TRUE(about->imgAppGlyph->Visible());
    EXPECT_FALSE(about->lblCompany->Visible());
    EXPECT_FALSE(SaveWindowShot(about->Handle(), "nimbet_about").empty());
    about->Close();
  });
  Form->pmtAbout->Click();
  EXPECT_TRUE(seen);
}

// A word tool runs once however often its key comes while it runs, with the icon busy meanwhile, and the
// program is idle again after it.
TEST_F(NimbetFormTest, AHotKeyWhileAToolRunsIsDroppedAndTheIconShowsTheWork) {
  Start();
  Clipboard().SetAsText("  happy ");
  int dialogs = 0;
  const std::function<void()> answer = [&] {
    TThesDialog* dialog = wintest::FindForm<TThesDialog>(true);
    ASSERT_NE(dialog, nullptr);
    ++dialogs;
    EXPECT_EQ(dialog->LookupCombo->Text(), "happy") << "blanks around the clipboard's word are cut";
    EXPECT_EQ(Form->SysTrayIcon95->State(), tsAnimated);
    EXPECT_EQ(Form->SysTrayIcon95->Hint(), BusyTrayHint);
    EXPECT_FALSE(Form->SysTrayIcon95->AutoPopup);
    // The second press comes while the dialog waits.
    PostMessageA(Form->Handle(), TfrmVantry::WM_HOTKEY_ACTION, 0, Form->HotKeyId(vaThesClip));
    wintest::Pump();
    dialog->ReplaceEdit->SetText("glad");
    mouse::Click(*dialog->ReplaceButton);
  };
  wintest::WhenIdle(answer);
  PostMessageA(Form->Handle(), TfrmVantry::WM_HOTKEY_ACTION, 0, Form->HotKeyId(vaThesClip));
  wintest::Pump();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(Clipboard().AsText(), "glad");
  EXPECT_EQ(Form->SysTrayIcon95->State(), tsDisabled);
  EXPECT_EQ(Form->SysTrayIcon95->Hint(), IdleTrayHint);
  EXPECT_TRUE(Form->SysTrayIcon95->AutoPopup);
}

TEST_F(NimbetFormTest, DefinitionsOfALongClipboardTextOpenWithAnEmptyWord) {
  Start();
  struct TCase {
    std::string Clipboard;
    std::string LookedUp;
  };
  for (const TCase& c : {TCase{"dog", "dog"}, TCase{std::string(60, 'a'), ""}}) {
    Clipboard().SetAsText(c.Clipboard);
    bool seen = false;
    wintest::WhenIdle([&] {
      TWLForm* window = wintest::FindForm<TWLForm>(true);
      ASSERT_NE(window, nullptr);
      seen = true;
      EXPECT_EQ(window->KeyWord->Text(), c.LookedUp);
      EXPECT_EQ(Form->SysTrayIcon95->State(), tsAnimated);
      window->Close();
    });
    Form->DefinitionsClipboard();
    EXPECT_TRUE(seen);
    EXPECT_EQ(Clipboard().AsText(), c.Clipboard) << "closed without a choice, the clipboard stays";
    EXPECT_EQ(Form->SysTrayIcon95->State(), tsDisabled);
  }
}

// Another program in front: the selected word is looked up and the chosen one pasted over it, and the
// clipboard keeps the picture it held. Nothing selected looks up and pastes nothing.
TEST_F(NimbetFormTest, TheThesaurusReplacesTheWordSelectedInWordpad) {
  Start();
  TForeignProgram wordpad(WordpadCommandLines());
  HWND edit = wordpad.FindControl("RichEdit20W");
  ASSERT_NE(edit, nullptr);
  Clipboard().Open();
  Clipboard().Clear();
  Clipboard().SetAsHandle(CF_BITMAP, CreateBitmap(4, 4, 1, 1, nullptr));
  Clipboard().Close();
  const DWORD before = TClipboard::SequenceNumber();
  struct TCase {
    int SelStart, SelEnd;
    bool DialogShows;
    std::string After;
  };
  // A word selected with the blank after it looks up the word and keeps the blank.
  for (const TCase& c : {TCase{2, 2, false, "a happy day"}, TCase{2, 7, true, "a glad day"},
                         TCase{2, 8, true, "a glad day"}}) {
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("a happy day"));
    SendMessageA(edit, EM_SETSEL, c.SelStart, c.SelEnd);
    SetForegroundWindow(GetAncestor(edit, GA_ROOT));
    SetFocus(edit);
    wintest::Pump();
    bool shown = false;
    wintest::WhenIdle([&] {
      TThesDialog* dialog = wintest::FindForm<TThesDialog>(true);
      if (dialog == nullptr) return;
      shown = true;
      EXPECT_EQ(dialog->LookupCombo->Text(), "happy");
      dialog->ReplaceEdit->SetText("glad");
      mouse::Click(*dialog->ReplaceButton);
    });
    Form->ThesAppAction();
    Application.OnIdle = nullptr;
    wintest::Pump();
    EXPECT_EQ(shown, c.DialogShows) << c.After;
    EXPECT_EQ(ControlText(edit), c.After);
    EXPECT_TRUE(Clipboard().HasFormat(CF_BITMAP)) << "the picture survives";
    EXPECT_FALSE(Clipboard().HasText());
  }
  EXPECT_NE(TClipboard::SequenceNumber(), before);
}

// Definitions of the word selected in wordpad: closed without a choice, nothing is pasted and the
// clipboard keeps what it held; a chosen entry replaces the word.
TEST_F(NimbetFormTest, DefinitionsOfTheWordSelectedInWordpadPasteOnlyAChoice) {
  Start();
  TForeignProgram wordpad(WordpadCommandLines());
  HWND edit = wordpad.FindControl("RichEdit20W");
  ASSERT_NE(edit, nullptr);
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("a dog barks"));
  Clipboard().SetAsText("the user's own text");
  for (bool choose : {false, true}) {
    SendMessageA(edit, EM_SETSEL, 2, 5);
    SetForegroundWindow(GetAncestor(edit, GA_ROOT));
    SetFocus(edit);
    wintest::Pump();
    bool shown = false;
    std::string chosen = "dog";
    wintest::WhenIdle([&] {
      TWLForm* window = wintest::FindForm<TWLForm>(true);
      ASSERT_NE(window, nullptr);
      shown = true;
      EXPECT_EQ(window->KeyWord->Text(), "dog");
      if (!choose) {
        window->Close();
        return;
      }
      ASSERT_GT(window->Synonyms->Items().Count(), 0);
      chosen = window->Synonyms->Items().Get(0);
      mouse::ClickItem(*window->Synonyms, 0);
      mouse::Click(*window->CopyButton);
    });
    Form->DefAppAction();
    Application.OnIdle = nullptr;
    wintest::Pump();
    EXPECT_TRUE(shown);
    EXPECT_EQ(ControlText(edit), "a " + chosen + " barks") << choose;
    EXPECT_EQ(Clipboard().AsText(), "the user's own text");
  }
}

TEST_F(NimbetFormTest, TheEditorActionStartsTheEditorProgram) {
  Start();
  Form->RunAction(vaEditor);
  HWND editor = nullptr;
  for (int attempt = 0; attempt < 200 && editor == nullptr; ++attempt) {
    editor = FindWindowA("TfrmKestoEditor", nullptr);
    if (editor == nullptr) Sleep(50);
  }
  ASSERT_NE(editor, nullptr) << "the editor did not start";
  DWORD process = 0;
  GetWindowThreadProcessId(editor, &process);
  HANDLE running = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, process);
  PostMessageA(editor, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(running, 10000) != WAIT_OBJECT_0) TerminateProcess(running, 0);
  CloseHandle(running);
}

}  // namespace
