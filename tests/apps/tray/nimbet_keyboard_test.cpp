// The real Nimbet.exe and spell library on a display with a window manager, working on Wine's notepad and
// wordpad, typed at through the display as a user types, without a click to help: every window a word tool
// opens takes the keys at once, and when it is done the program the user worked in has them back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/win/windows_api.h"
#include "tests/apps/editor/display_input.h"
#include "tests/apps/tray/nimbet_process.h"
#include "tests/support/win/foreign_program.h"
#include "tests/support/win/win_test_support.h"
#include "win/clipboard.h"

namespace {

using namespace nimbet_process;

constexpr char NimbetKey[] = "Software\\Quillmere\\Nimbet";
constexpr char OptionsKey[] = "Software\\Quillmere\\Nimbet\\Options";
constexpr char WineProgramsKey[] = "Software\\Wine\\AppDefaults";

// The window manager frames, places and focuses the programs' windows, as on a user's desktop, while this
// lives.
class TManagedPrograms {
 public:
  TManagedPrograms() {
    for (const char* program : Programs)
      RegSetKeyValueA(HKEY_CURRENT_USER,
                      (std::string(WineProgramsKey) + "\\" + program + "\\X11 Driver").c_str(), "Managed",
                      REG_SZ, "Y", 2);
  }
  ~TManagedPrograms() {
    for (const char* program : Programs)
      RegDeleteTreeA(HKEY_CURRENT_USER, (std::string(WineProgramsKey) + "\\" + program).c_str());
  }
  TManagedPrograms(const TManagedPrograms&) = delete;
  TManagedPrograms& operator=(const TManagedPrograms&) = delete;

 private:
  static constexpr const char* Programs[] = {"Nimbet.exe", "notepad.exe", "wordpad.exe"};
};

// Hot keys the display passes on (it keeps Ctrl+Alt with an F-key to itself), pressed with xdotool's names.
struct THotKey {
  const char* Setting;
  const char* Keys;
};
constexpr THotKey SpellApp{"SpellApp HotKey", "ctrl+shift+F7"};
constexpr THotKey SpellAppAll{"SpellAppAll HotKey", "ctrl+shift+F3"};
constexpr THotKey ThesApp{"ThesApp HotKey", "ctrl+shift+F8"};
constexpr THotKey DefApp{"DefApp HotKey", "ctrl+shift+F6"};

// One of Wine's programs in front with a text and a selection in its editing control.
struct TFrontProgram {
  const char* Name;
  std::vector<std::string> CommandLines;
  const char* ControlClass;
};

class NimbetKeyboardTest : public testing::Test {
 protected:
  NimbetKeyboardTest() {
    RegDeleteTreeA(HKEY_CURRENT_USER, NimbetKey);
    for (const THotKey& key : {SpellApp, SpellAppAll, ThesApp, DefApp})
      RegSetKeyValueA(HKEY_CURRENT_USER, OptionsKey, key.Setting, REG_SZ, HotKeyText(key).c_str(),
                      static_cast<DWORD>(HotKeyText(key).size() + 1));
    EXPECT_EQ(wintest::RunRegsvr32("", "Lexivet.dll"), 0U);
  }
  ~NimbetKeyboardTest() override { RegDeleteTreeA(HKEY_CURRENT_USER, NimbetKey); }

  // The setting's text of a hot key: "Ctrl+Shift+F7" for xdotool's "ctrl+shift+F7".
  static std::string HotKeyText(const THotKey& key) {
    std::string text = key.Keys;
    for (std::size_t start = 0; start < text.size();) {
      text[start] = static_cast<char>(toupper(static_cast<unsigned char>(text[start])));
      const std::size_t plus = text.find('+', start);
      if (plus == std::string::npos) break;
      start = plus + 1;
    }
    return text;
  }

  static void SetSilentMode(bool silent) {
    const DWORD value = silent ? 1 : 0;
    RegSetKeyValueA(HKEY_CURRENT_USER, OptionsKey, "SilentSpellMode", REG_DWORD, &value, sizeof value);
  }

  // Puts the text and selection in the control and gives its program the keyboard as the user does, with
  // the window manager.
  static void WorkIn(HWND control, const std::string& text, int start, int end) {
    SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(control, EM_SETSEL, static_cast<WPARAM>(start), end);
    display_input::RunOnHost("xdotool search --name '^" + TextOf(GetAncestor(control, GA_ROOT)) +
                             "$' windowactivate --sync");
  }

  // A visible window of the process whose caption starts with `caption` and that holds a button with the
  // caption `button` (any window when empty), once it shows; null when none does in time.
  static HWND WaitForWindow(DWORD process, const std::string& caption, const std::string& button) {
    struct TSearch {
      DWORD Process;
      const std::string* Caption;
      const std::string* Button;
      HWND Found;
    };
    for (int attempt = 0; attempt < 200; ++attempt) {
      TSearch search{process, &caption, &button, nullptr};
      EnumWindows(
          [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<TSearch*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != s.Process || !IsWindowVisible(window) || !TextOf(window).starts_with(*s.Caption) ||
                (!s.Button->empty() && ChildOf(window, "Button", *s.Button) == nullptr))
              return TRUE;
            s.Found = window;
            return FALSE;
          },
          reinterpret_cast<LPARAM>(&search));
      if (search.Found != nullptr) return search.Found;
      Sleep(50);
    }
    return nullptr;
  }

  // As a user reads a window before answering it: until the window manager shows it active and it has the
  // keyboard, five seconds at most.
  static void ReadWindow(HWND window) {
    for (int attempt = 0; attempt < 50; ++attempt) {
      GUITHREADINFO info{};
      info.cbSize = sizeof info;
      if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndActive == window &&
          display_input::ActiveWindowTitle() == TextOf(window))
        return;
      Sleep(50);
    }
  }

  // As a user waits for a tool to finish before typing on: until the control holds `text` with the
  // selection from `start` to `end` and its program shows active, five seconds at most.
  static void WaitUntilBack(HWND control, const std::string& text, int start, int end) {
    const HWND program = GetAncestor(control, GA_ROOT);
    for (int attempt = 0; attempt < 50; ++attempt) {
      const auto selection = static_cast<DWORD>(SendMessageA(control, EM_GETSEL, 0, 0));
      if (ControlText(control) == text && LOWORD(selection) == start && HIWORD(selection) == end &&
          GetForegroundWindow() == program && display_input::ActiveWindowTitle() == TextOf(program))
        return;
      Sleep(50);
    }
  }

  // Waits until the window is gone or hidden; false when it stays.
  static bool Closes(HWND window) {
    for (int attempt = 0; attempt < 200 && IsWindow(window) && IsWindowVisible(window); ++attempt) Sleep(50);
    return !IsWindow(window) || !IsWindowVisible(window);
  }

  const wintest::TDisplayLock Display;
  const TManagedPrograms Managed;
  const display_input::TWindowManager WindowManager;
};

// A word tool runs on the selection of notepad and of wordpad, answered with keys only, and a letter typed
// right after it lands in the program: the spelling checks with and without their closing message, the
// thesaurus and the definitions.
TEST_F(NimbetKeyboardTest, TypingRightAfterEachWordToolLandsInTheProgramInFront) {
  struct TCase {
    const char* Name;
    THotKey Key;
    bool Silent;
    // The window the tool opens, by its caption and a button it holds.
    const char* Caption;
    const char* Button;
    // The key that answers it: Enter changes the word, Escape closes the window without a choice.
    const char* Answer;
    // A check that ran to its end says so in a message, answered with Enter.
    bool EndMessage;
    // What the control holds after the tool, the selection given back to it.
    const char* Result;
  };
  const TCase cases[] = {
      {"SpellApp", SpellApp, false, "Spelling", "C&hange", "Return", true, "I receive it."},
      {"SpellApp, silent", SpellApp, true, "Spelling", "C&hange", "Return", false, "I receive it."},
      {"SpellAppAll", SpellAppAll, false, "Spelling", "C&hange", "Return", true, "I receive it."},
      {"SpellAppAll, silent", SpellAppAll, true, "Spelling", "C&hange", "Return", false, "I receive it."},
      {"ThesApp", ThesApp, false, "Thesaurus", "", "Escape", false, "I recieve it."},
      {"DefApp", DefApp, false, "", "&Close", "Escape", false, "I recieve it."},
  };
  const TFrontProgram programs[] = {{"notepad", {"notepad.exe"}, "Edit"},
                                    {"wordpad", WordpadCommandLines(), "RichEdit20W"}};
  for (const bool silent : {false, true}) {
    SetSilentMode(silent);
    TNimbetProcess nimbet;
    ASSERT_NE(nimbet.MainWindow(), nullptr);
    for (const TFrontProgram& program : programs) {
      TForeignProgram front(program.CommandLines);
      HWND control = front.FindControl(program.ControlClass);
      ASSERT_NE(control, nullptr);
      const std::string title = TextOf(GetAncestor(control, GA_ROOT));
      for (const TCase& c : cases) {
        if (c.Silent != silent) continue;
        SCOPED_TRACE(std::string(c.Name) + " in " + program.Name);
        WorkIn(control, "I recieve it.", 2, 9);
        display_input::Keys(c.Key.Keys);
        HWND tool = WaitForWindow(nimbet.ProcessId(), c.Caption, c.Button);
        ASSERT_NE(tool, nullptr) << "the tool's window did not open";
        ReadWindow(tool);
        display_input::Keys(c.Answer);
        if (c.EndMessage) {
          HWND end = WaitForWindow(nimbet.ProcessId(), "Spelling", "OK");
          ASSERT_NE(end, nullptr) << "no closing message";
          ReadWindow(end);
          display_input::Keys("Return");
          EXPECT_TRUE(Closes(end)) << "Enter does not close the closing message";
        }
        EXPECT_TRUE(Closes(tool)) << "the tool's window stays";
        WaitUntilBack(control, c.Result, 2, 9);
        // The letter replaces the selection given back.
        display_input::Keys("Z");
        EXPECT_EQ(WaitForText(control, "I Z it."), "I Z it.");
        EXPECT_EQ(display_input::ActiveWindowTitle(), title) << "the program's title shows it inactive";
      }
    }
  }
}

// A click on the tray icon that checks the clipboard (the first click action) opens the spelling dialog
// with the keys: Escape cancels the check.
TEST_F(NimbetKeyboardTest, TheSpellingDialogAClickOnTheTrayIconOpensTakesTheKeys) {
  Clipboard().SetAsText("Thier words.");
  TNimbetProcess nimbet;
  nimbet.PostToTray(WM_LBUTTONDOWN);
  HWND dialog = WaitForWindow(nimbet.ProcessId(), "Spelling", "C&hange");
  ASSERT_NE(dialog, nullptr);
  ReadWindow(dialog);
  display_input::Keys("Escape");
  EXPECT_TRUE(Closes(dialog)) << "Escape does not reach the dialog";
}

// The Divudur Ezeri window takes the letters typed as it opens, and asks to save them in a box captioned as
// every box of the suite.
TEST_F(NimbetKeyboardTest, DivudurEzeriTakesTheKeysAtOnceAndAsksToSaveUnderTheSuitesName) {
  constexpr THotKey InstantSpell{"InstantSpell HotKey", "ctrl+shift+F12"};
  RegSetKeyValueA(HKEY_CURRENT_USER, OptionsKey, InstantSpell.Setting, REG_SZ,
                  HotKeyText(InstantSpell).c_str(), static_cast<DWORD>(HotKeyText(InstantSpell).size() + 1));
  TNimbetProcess nimbet;
  ASSERT_NE(nimbet.MainWindow(), nullptr);
  TForeignProgram notepad = TForeignProgram::Notepad();
  WorkIn(notepad.FindControl("Edit"), "", 0, 0);
  display_input::Keys(InstantSpell.Keys);
  HWND window = WaitForWindow(nimbet.ProcessId(), "Divudur Ezeri", "");
  ASSERT_NE(window, nullptr);
  ReadWindow(window);
  display_input::Keys("T y p e d space a t space o n c e ctrl+a ctrl+c");
  std::string copied;
  for (int attempt = 0; attempt < 100 && copied != "Typed at once"; ++attempt) {
    Sleep(50);
    copied = Clipboard().AsText();
  }
  EXPECT_EQ(copied, "Typed at once");
  display_input::Keys("alt+F4");
  HWND question = WaitForWindow(nimbet.ProcessId(), "", "&Yes");
  ASSERT_NE(question, nullptr) << "closing asks nothing";
  EXPECT_EQ(TextOf(question), "Kestoria");
  ReadWindow(question);
  display_input::Keys("n");
  EXPECT_TRUE(Closes(window));
}

}  // namespace
