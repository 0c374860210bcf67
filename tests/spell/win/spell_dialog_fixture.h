#pragma once

#include "base/win/windows_api.h"

#include <gtest/gtest.h>

#include <string>

#include "spell/configuration_dialog_ctrl.h"
#include "spell/win/check_win_control.h"
#include "spell/win/spell_dialog.h"
#include "spell/win/verba_spell3.h"
#include "spell/win/win_spell_platform.h"
#include "tests/support/spell/adm_fixture.h"
#include "tests/support/spell/spell_test_folder.h"
#include "tests/support/spell/win/spell_dialog_steps.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"
#include "win/application.h"

// A spelling component with its dialogs over a temporary folder (its configuration in an ini file
// there, one small English main dictionary, the active custom dictionary "Test.adu"), and a real
// multi-line edit control to check, with the user's side of the check's dialog.
class SpellDialogTest : public testing::Test, public TSpellDialogSteps {
 protected:
  SpellDialogTest() {
    SaveMainDictionary(Folder.File("Little.adm"), "Little English",
                       {"the", "quick", "brown", "fox", "jumped", "over", "lazy", "dog", "and", "cat", "sat",
                        "on", "mat", "word", "words", "a", "is", "this"});
    Spell.Platform = &WinSpellPlatform();
    UseTestFolder(Spell, Folder);
    TStringList main;
    main.Add("Little.adm");
    Spell.SetConfigDefaultMain(main);
    Spell.OnShowEndMessage = [this](TObject*) { ++EndMessages; };
  }

  ~SpellDialogTest() override {
    Application.OnIdle = nullptr;
    if (Window) DestroyWindow(Window);
    Application.ProcessMessages();
    Application.ResetTerminated();
  }

  // An edit control on a top-level window of its own at (Left, Top) of the screen. The window stays
  // hidden: the control answers all the same, and a hidden window goes without waiting on the display.
  HWND MakeEdit(const std::string& text, int left = 40, int top = 40, int width = 420, int height = 120) {
    Window = CreateWindowExA(0, "STATIC", "checked text", WS_POPUP, left, top, width, height, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    Edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, width,
                           height, Window, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowTextA(Edit, text.c_str());
    return Edit;
  }

  std::string EditText() const {
    char buffer[4096] = {};
    GetWindowTextA(Edit, buffer, sizeof buffer);
    return buffer;
  }

  // Sets up another component over the folder: its configuration in a file of its own (Name.cfg), and
  // the main dictionary of the folder it checks with.
  void SetUpAnotherSpell(TVerbaSpell3& spell, const std::string& name, const std::string& mainDictionary) {
    spell.Platform = &WinSpellPlatform();
    spell.SetConfigStorage(TConfigStorage::csFile);
    spell.SetConfigFilename(Folder.File(name + ".cfg"));
    spell.SetConfigDictionaryDir(Spell.ConfigDictionaryDir());
    TStringList main;
    main.Add(mainDictionary);
    spell.SetConfigDefaultMain(main);
  }

  TSpellDialog* Dialog() const { return dynamic_cast<TSpellDialog*>(Spell.SpellDialogForm); }
  TSpellDialog* ShownDialog() const override { return Dialog(); }

  // Runs the steps while the check of the edit control waits on the dialog.
  void Check(std::int32_t mode = TVerbaSpell3Base::cmWholeText) {
    const wintest::TWatchdog watchdog(kWatchdogMs);
    RunWithSteps([&] { CheckWinControl(Spell, Edit, mode); });
  }

  static constexpr UINT kWatchdogMs = 20000;

  TTempFolder Folder;
  TVerbaSpell3 Spell;
  HWND Window = nullptr;
  HWND Edit = nullptr;
  int EndMessages = 0;
};
