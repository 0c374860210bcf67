#pragma once

#include "win/windows_api.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/scoped_value.h"
#include "spell/configuration_dialog_ctrl.h"
#include "spell/win/check_win_control.h"
#include "spell/win/spell_dialog.h"
#include "spell/win/verba_spell3.h"
#include "spell/win/win_spell_platform.h"
#include "tests/support/spell/adm_fixture.h"
#include "tests/support/spell/spell_test_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"
#include "win/application.h"
#include "win/message_box.h"

// Input a user gives, posted to the windows so the program's own message loop (the check's wait,
// a modal dialog's loop) handles it the way it handles the real keyboard and mouse.
namespace spelltest {

inline void PostClick(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  const LPARAM point = MAKELPARAM(r.right / 2, r.bottom / 2);
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageA(window, WM_LBUTTONUP, 0, point);
}

// A key press; with Alt the keyboard state holds Alt until the messages are translated.
inline void PostKey(HWND window, WORD key, bool alt = false) {
  const UINT scan = MapVirtualKeyA(key, 0);
  const LPARAM flags = 1 | (static_cast<LPARAM>(scan) << 16) | (alt ? (1 << 29) : 0);
  PostMessageA(window, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, flags);
  PostMessageA(window, alt ? WM_SYSKEYUP : WM_KEYUP, key, flags | (1u << 30) | (1u << 31));
}

inline void PostText(HWND window, const std::string& text) {
  for (char c : text) PostKey(window, static_cast<WORD>(VkKeyScanA(c) & 0xFF));
}

}  // namespace spelltest

// A spelling component with its dialogs over a temporary folder (its configuration in an ini file
// there, one small English main dictionary, the active custom dictionary "Test.adu"), and a real
// multi-line edit control to check. Steps of a test run from the application's idle event, each
// once the spelling dialog shows the word the step expects.
class SpellDialogTest : public testing::Test {
 protected:
  struct TStep {
    std::string Word;
    std::function<void(TSpellDialog&)> Action;
  };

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

  TSpellDialog* Dialog() const { return dynamic_cast<TSpellDialog*>(Spell.SpellDialogForm); }

  // Runs the steps while the check waits; a dialog showing another word than the next step
  // expects fails the test and cancels the check.
  void Check(std::int32_t mode = TVerbaSpell3Base::cmWholeText) {
    const wintest::TWatchdog watchdog(kWatchdogMs);
    TMessageBoxOverride boxes([this](HWND, const std::string& text, const std::string&, unsigned flags) {
      Boxes.push_back(text);
      return (flags & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
    });
    const TScopedValue idle(Application.OnIdle,
                            TApplication::TIdleEvent([this](TObject*, bool&) { RunStep(); }));
    PostMessageA(Application.Handle(), WM_NULL, 0, 0);
    CheckWinControl(Spell, Edit, mode);
    EXPECT_TRUE(Steps.empty()) << Steps.size() << " steps never ran, the next for " << Steps.front().Word;
  }

  void RunStep() {
    TSpellDialog* dialog = Dialog();
    if (Steps.empty() || dialog == nullptr || !dialog->Visible() || Busy_) return;
    TStep step = std::move(Steps.front());
    Steps.pop_front();
    const std::string shown = dialog->NotFoundEdit->Text();
    if (shown != step.Word) {
      ADD_FAILURE() << "the dialog shows \"" << shown << "\" where \"" << step.Word << "\" was expected";
      Steps.clear();
      dialog->DialogControl->Cancel();
      return;
    }
    Prompted.push_back(shown);
    step.Action(*dialog);
    PostMessageA(Application.Handle(), WM_NULL, 0, 0);
  }

  static constexpr UINT kWatchdogMs = 20000;

  TTempFolder Folder;
  TVerbaSpell3 Spell;
  HWND Window = nullptr;
  HWND Edit = nullptr;
  std::deque<TStep> Steps;
  std::vector<std::string> Prompted;
  std::vector<std::string> Boxes;
  int EndMessages = 0;

 private:
  bool Busy_ = false;
};
