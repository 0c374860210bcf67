// The real Nimbet.exe and spell library on a display with a window manager, working on Wine's notepad and
// wordpad, typed at through the display as a user types, without a click to help: every window a word tool
// opens takes the keys at once, and when it is done the program the user worked in has them back.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>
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
  // Wine's shell (explorer) shows the tray icons in a window of its own; a shell reads the setting as it
  // starts.
  static constexpr const char* Programs[] = {"Nimbet.exe", "notepad.exe", "wordpad.exe", "explorer.exe"};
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

// A desktop of the window station for one test, with a shell of its own. The shell starts when a program
// first shows a window there, so it reads the settings the test made before: its tray is framed and
// activated by the window manager, as on a user's desktop. The display's own shell started with the test
// program, before the test could make its windows managed.
class TOwnDesktop {
 public:
  TOwnDesktop() : Desktop_(CreateDesktopA(Name, nullptr, nullptr, 0, GENERIC_ALL, nullptr)) {}
  ~TOwnDesktop() {
    if (Desktop_ != nullptr) CloseDesktop(Desktop_);
  }
  TOwnDesktop(const TOwnDesktop&) = delete;
  TOwnDesktop& operator=(const TOwnDesktop&) = delete;

  // Runs `body` on a thread of the desktop, whose window searches see the desktop's windows.
  void Run(const std::function<void()>& body) const {
    ASSERT_NE(Desktop_, nullptr) << "no desktop (error " << GetLastError() << ")";
    std::thread([&] {
      if (SetThreadDesktop(Desktop_)) {
        body();
      } else {
        ADD_FAILURE() << "the test cannot work on its desktop (error " << GetLastError() << ")";
      }
    }).join();
  }

  static constexpr char Name[] = "KestoShellTray";

 private:
  HDESK Desktop_;
};

// The shell's tray, once it shows its icons and the window manager has placed it where the display
// shows it: its client area's top left corner (Windows' view) lies where the display's window of the
// tray lies (a framed window) or where its frame's does (a window without a frame); null when it does
// not show within ten seconds.
HWND PlacedShellTray() {
  constexpr DWORD Patience = 10000;
  for (const DWORD start = GetTickCount(); GetTickCount() - start < Patience;) {
    const HWND tray = FindWindowA(nullptr, "Wine System Tray");
    if (tray != nullptr && IsWindowVisible(tray)) {
      const std::string file = display_input::HostFileName("tray-place");
      // The display keeps the window of the first shell's tray too, out of sight.
      display_input::RunOnHost(
          "xwininfo -id $(xdotool search --onlyvisible --name '^Wine System Tray$' | head -n 1) | "
          "awk '/Absolute upper-left/{print $4}' > " +
          file);
      int x = -1;
      int y = -1;
      if (FILE* read = std::fopen(("Z:" + file).c_str(), "rb")) {
        if (std::fscanf(read, "%d %d", &x, &y) != 2) x = -1;
        std::fclose(read);
      }
      DeleteFileA(("Z:" + file).c_str());
      RECT frame{};
      GetWindowRect(tray, &frame);
      POINT client{0, 0};
      ClientToScreen(tray, &client);
      if ((x == client.x && y == client.y) || (x == frame.left && y == frame.top)) return tray;
    }
    Sleep(50);
  }
  return nullptr;
}

// A click of the pointer on the program's icon in the shell's tray, each button the tray takes for a click
// action (the right one opens the menu), opens the clipboard check's spelling dialog with the keys: Escape
// cancels the check. Which window the window manager activates after the click on the shell's window was
// a race the dialog often lost, so each button clicks a few times.
TEST_F(NimbetKeyboardTest, TheSpellingDialogAPointerClickOnTheTrayIconOpensTakesTheKeys) {
  Clipboard().SetAsText("Thier words.");
  const TOwnDesktop desktop;
  desktop.Run([] {
    TNimbetProcess nimbet({}, TOwnDesktop::Name);
    ASSERT_NE(nimbet.MainWindow(), nullptr);
    const HWND tray = PlacedShellTray();
    ASSERT_NE(tray, nullptr) << "the shell shows no tray";
    // The tray shows its icons as squares of its client area's height, the first at the left.
    RECT client{};
    GetClientRect(tray, &client);
    POINT icon{client.bottom / 2, client.bottom / 2};
    ClientToScreen(tray, &icon);
    constexpr int Attempts = 4;
    for (const char* button : {"1", "2"}) {
      for (int attempt = 0; attempt < Attempts; ++attempt) {
        SCOPED_TRACE(std::string("button ") + button + ", click " + std::to_string(attempt + 1));
        display_input::RunOnHost("xdotool mousemove " + std::to_string(icon.x) + " " +
                                 std::to_string(icon.y) + " click " + button);
        HWND dialog = WaitForWindow(nimbet.ProcessId(), "Spelling", "C&hange");
        ASSERT_NE(dialog, nullptr);
        ReadWindow(dialog);
        display_input::Keys("Escape");
        ASSERT_TRUE(Closes(dialog)) << "Escape does not reach the dialog";
        // The check is over, and the tray takes clicks again, once the library's windows are gone.
        for (int wait = 0; wait < 100 && WaitForCaption(nimbet.ProcessId(), "Spelling", 0) != nullptr; ++wait)
          Sleep(50);
      }
    }
  });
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
