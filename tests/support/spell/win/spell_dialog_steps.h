#pragma once

#include "base/win/windows_api.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/scoped_value.h"
#include "spell/configuration_dialog_ctrl.h"
#include "spell/win/spell_dialog.h"
#include "win/application.h"
#include "win/message_box.h"

// Input a user gives, posted to the windows so the program's own message loop (the check's wait,
// a modal dialog's or a menu's loop) handles it the way it handles the real keyboard and mouse.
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

// The user's side of a spelling check, for a fixture to take in: while a check waits on the
// spelling dialog, each step of the test runs from the application's idle event once the dialog
// shows the word the step expects (a dialog showing another word fails the test and cancels the
// check), and message boxes are recorded and answered Yes, or OK where they ask nothing.
class TSpellDialogSteps {
 public:
  struct TStep {
    std::string Word;
    std::function<void(TSpellDialog&)> Action;
  };

  virtual ~TSpellDialogSteps() = default;

  std::deque<TStep> Steps;
  std::vector<std::string> Prompted;  // the words the dialog showed, in order
  std::vector<std::string> Boxes;     // the texts of the message boxes, in order

 protected:
  // The spelling dialog of the check; null while there is none.
  virtual TSpellDialog* ShownDialog() const = 0;

  // Runs `check`, which waits on the dialog, with the steps; every step must have run.
  void RunWithSteps(const std::function<void()>& check) {
    TMessageBoxOverride boxes([this](HWND, const std::string& text, const std::string&, unsigned flags) {
      Boxes.push_back(text);
      return (flags & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
    });
    const TScopedValue idle(Application.OnIdle,
                            TApplication::TIdleEvent([this](TObject*, bool&) { RunStep(); }));
    PostMessageA(Application.Handle(), WM_NULL, 0, 0);
    check();
    EXPECT_TRUE(Steps.empty()) << Steps.size() << " steps never ran, the next for " << Steps.front().Word;
  }

 private:
  void RunStep() {
    TSpellDialog* dialog = ShownDialog();
    if (Steps.empty() || dialog == nullptr || !dialog->Visible()) return;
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
};
