// The real Nimbet.exe, started and driven from outside as the system and a user do: its settings read back
// with Wine's reg tool, second starts, a squatter on its shared name and clicks on its tray icon posted as
// the shell posts them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/win/windows_api.h"
#include "tests/apps/editor/display_input.h"
#include "tests/apps/tray/nimbet_process.h"
#include "tests/support/win/foreign_program.h"
#include "tests/support/win/keyboard_input.h"
#include "tests/support/win/run_program.h"
#include "tests/support/win/win_test_support.h"

namespace {

using namespace nimbet_process;

class NimbetProgramTest : public testing::Test {
 protected:
  NimbetProgramTest() { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Quillmere\\Nimbet"); }
  ~NimbetProgramTest() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Quillmere\\Nimbet"); }

  static void StoreValue(const char* name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Quillmere\\Nimbet\\Options", 0, nullptr, 0, KEY_WRITE,
                    nullptr, &key, nullptr);
    RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
  }
  static void StoreNumber(const char* name, DWORD value) {
    StoreValue(name, REG_DWORD, &value, sizeof value);
  }
  static void StoreText(const char* name, const std::string& text) {
    StoreValue(name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
  }
  static void StoreClicks(DWORD single, DWORD twice) {
    StoreNumber("OnSingleClick", single);
    StoreNumber("OnDblCLick", twice);
  }

  wintest::TDisplayLock Display;
};

TEST_F(NimbetProgramTest, TheFirstStartWritesEveryDefault) {
  TNimbetProcess nimbet;
  ASSERT_NE(nimbet.MainWindow(), nullptr);
  EXPECT_FALSE(IsWindowVisible(nimbet.MainWindow())) << "nothing shows at start";
  const std::string listed = Output(std::string("reg query ") + SettingsKey);
  const std::vector<std::string> expected = {
      "SpellApp HotKey    REG_SZ    Alt+Ctrl+F7",
      "SpellAppAll HotKey    REG_SZ    Alt+Ctrl+F3",
      "ThesApp HotKey    REG_SZ    Alt+Ctrl+F8",
      "Editor HotKey    REG_SZ    Alt+Ctrl+F5",
      "SpellClip HotKey    REG_SZ    Alt+Ctrl+F10",
      "ThesClip HotKey    REG_SZ    Alt+Ctrl+F11",
      "DefClip HotKey    REG_SZ    Alt+Ctrl+F9",
      "DefApp HotKey    REG_SZ    Alt+Ctrl+F6",
      "InstantSpell HotKey    REG_SZ    Alt+Ctrl+F12",
      "OnSingleClick    REG_DWORD    0x1",
      "OnDblCLick    REG_DWORD    0x2",
      "QuoteCharacters    REG_SZ    >",
      "IgnorePrefix    REG_SZ    '",
      "IgnoreSuffix    REG_SZ    ';'s;.",
      "Stay Resident    REG_SZ    20",
      "SilentSpellMode    REG_DWORD    0x0",
  };
  for (const std::string& line : expected)
    EXPECT_NE(listed.find(line), std::string::npos) << line << "\n" << listed;
}

TEST_F(NimbetProgramTest, ASecondStartEndsAtOnceAndTouchesNothing) {
  TNimbetProcess first;
  HWND running = first.MainWindow();
  ASSERT_NE(running, nullptr);
  // What the second start finds missing it must not write.
  RegDeleteKeyValueA(HKEY_CURRENT_USER, "Software\\Quillmere\\Nimbet\\Options", "IgnorePrefix");
  TNimbetProcess second;
  EXPECT_EQ(second.WaitForExit(10000), 0U);
  EXPECT_EQ(WindowOf(second.ProcessId(), "TfrmVantry"), nullptr);
  EXPECT_EQ(Output(std::string("reg query ") + SettingsKey + " /v IgnorePrefix").find("REG_SZ"),
            std::string::npos);
  EXPECT_EQ(first.WaitForExit(0), static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_TRUE(IsWindow(running));
}

TEST_F(NimbetProgramTest, ASquatterOnTheSharedNameCannotKeepTheProgramFromStarting) {
  struct TCase {
    const char* Why;
    DWORD Size;
    std::vector<unsigned char> Bytes;
  };
  const DWORD self = GetCurrentProcessId();
  std::vector<unsigned char> notUs(24, 0);
  notUs[0] = 0x40;                              // a module handle
  notUs[8] = 0x10;                              // a window handle
  std::memcpy(&notUs[16], &self, sizeof self);  // a live process that is not the program
  notUs[20] = 24;                               // the record's size
  for (const TCase& c : {TCase{"too small to hold the record", 8, {1, 2, 3, 4, 5, 6, 7, 8}},
                         TCase{"a record naming another program", 24, notUs}}) {
    HANDLE squatter =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, c.Size, "Nimbet.exe");
    ASSERT_NE(squatter, nullptr);
    void* view = MapViewOfFile(squatter, FILE_MAP_WRITE, 0, 0, c.Size);
    std::memcpy(view, c.Bytes.data(), c.Bytes.size());
    TNimbetProcess nimbet;
    EXPECT_NE(nimbet.MainWindow(), nullptr) << c.Why;
    EXPECT_EQ(nimbet.WaitForExit(0), static_cast<DWORD>(STILL_ACTIVE)) << c.Why;
    UnmapViewOfFile(view);
    CloseHandle(squatter);
  }
}

// The shell tells the icon's window of a button going down (and of a second one for a double click); the
// program runs the click action stored for it.
TEST_F(NimbetProgramTest, ClicksOnTheTrayIconRunTheirStoredActions) {
  struct TCase {
    DWORD Single, Twice;
    bool DoubleClick;
    bool OptionsShow;
  };
  for (const TCase& c :
       {TCase{OptionsAction, NoAction, false, true}, TCase{OptionsAction, NoAction, true, false},
        TCase{NoAction, OptionsAction, true, true}, TCase{NoAction, OptionsAction, false, false}}) {
    StoreClicks(c.Single, c.Twice);
    TNimbetProcess nimbet;
    nimbet.PostToTray(WM_LBUTTONDOWN);
    if (c.DoubleClick) nimbet.PostToTray(WM_LBUTTONDBLCLK);
    // A single click is told apart from a double click after 400 ms.
    HWND shown = nimbet.WaitForOptions(c.OptionsShow ? 5000 : 1500);
    EXPECT_EQ(shown != nullptr, c.OptionsShow) << c.Single << " " << c.Twice << " " << c.DoubleClick;
    if (shown != nullptr) PostMessageA(shown, WM_CLOSE, 0, 0);
  }
}

// The page the program's help window shows, once it starts with `title`; what it shows otherwise.
std::string WaitForHelpPage(DWORD process, const std::string& title) {
  std::string page;
  for (int attempt = 0; attempt < 200 && !page.starts_with(title + "\r\n"); ++attempt) {
    Sleep(50);
    DWORD owner = 0;
    HWND help = FindWindowA(nullptr, "Nimbet Help");
    if (help != nullptr && GetWindowThreadProcessId(help, &owner) && owner == process) {
      // Another process's control gives its text only to WM_GETTEXT.
      char text[4096] = {};
      DWORD_PTR answer = 0;
      SendMessageTimeoutA(FindWindowExA(help, nullptr, "Edit", nullptr), WM_GETTEXT, sizeof text,
                          reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &answer);
      page = text;
    }
  }
  return page;
}

// The options window's Help button, and F1 pressed in the window, open the program's own help file at
// the options page, also when the program was started from another folder.
TEST_F(NimbetProgramTest, TheOptionsHelpButtonAndF1ShowTheOptionsPageOfTheHelp) {
  struct TCase {
    const char* Name;
    void (*Ask)(HWND options);
  };
  const TCase cases[] = {
      {"Help button",
       [](HWND options) { PostMessageA(ChildOf(options, "Button", "&Help"), BM_CLICK, 0, 0); }},
      {"F1",
       [](HWND options) {
         SetForegroundWindow(options);
         PressCombination({}, {VK_F1});
       }},
  };
  StoreClicks(OptionsAction, NoAction);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TNimbetProcess nimbet(std::filesystem::temp_directory_path().string());
    nimbet.PostToTray(WM_LBUTTONDOWN);
    HWND options = nimbet.WaitForOptions(5000);
    ASSERT_NE(options, nullptr);
    ASSERT_NE(ChildOf(options, "Button", "&Help"), nullptr);
    c.Ask(options);
    const std::string page = WaitForHelpPage(nimbet.ProcessId(), "Options");
    EXPECT_TRUE(page.starts_with("Options\r\n")) << page;
    EXPECT_NE(page.find("Hotkeys"), std::string::npos);
    PostMessageA(options, WM_CLOSE, 0, 0);
  }
}

// Whether another program's window shows (or is hidden) within the time.
bool BecomesVisible(HWND window, bool visible, DWORD milliseconds = 5000) {
  const DWORD start = GetTickCount();
  while ((IsWindowVisible(window) != FALSE) != visible) {
    if (GetTickCount() - start >= milliseconds) return false;
    Sleep(50);
  }
  return true;
}

// The program lives in the tray: minimising its options window hides the window there instead of
// leaving it on the desktop as an icon, and a click on the tray icon brings it back at its size.
TEST_F(NimbetProgramTest, MinimisingTheOptionsWindowHidesItInTheTrayAndAClickBringsItBack) {
  StoreClicks(OptionsAction, NoAction);
  TNimbetProcess nimbet;
  nimbet.PostToTray(WM_LBUTTONDOWN);
  HWND shown = nimbet.WaitForOptions(5000);
  ASSERT_NE(shown, nullptr);
  PostMessageA(shown, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(BecomesVisible(shown, false)) << "the minimised window stays on the desktop";
  nimbet.PostToTray(WM_LBUTTONDOWN);
  EXPECT_TRUE(BecomesVisible(shown, true)) << "a click on the icon does not bring the window back";
  EXPECT_FALSE(IsIconic(shown));
  PostMessageA(shown, WM_CLOSE, 0, 0);
}

// The thesaurus's hot key pressed on the display's keyboard while notepad or wordpad is in front with a
// word selected as each selects one, the blank after it included (Ctrl+Shift+Right in notepad, a double
// click in wordpad): the program looks the word up in its dialog, and the word the user chose takes the
// selected word's place while the blank stays.
TEST_F(NimbetProgramTest, TheThesaurusHotKeyReplacesTheWordSelectedInFront) {
  // The X server keeps Ctrl+Alt with an F-key for itself, as the README tells users.
  StoreText("ThesApp HotKey", "Shift+Ctrl+F8");
  TNimbetProcess nimbet;
  ASSERT_NE(nimbet.MainWindow(), nullptr);
  struct TCase {
    const char* Program;
    std::vector<std::string> CommandLines;
    const char* ClassName;
    int SelStart, SelEnd;
    const char* After;
  };
  const TCase cases[] = {
      {"notepad, the word alone", {"notepad.exe"}, "Edit", 10, 15, "I am very glad today."},
      {"notepad, the word and its blank", {"notepad.exe"}, "Edit", 10, 16, "I am very glad today."},
      {"wordpad, the word and its blank", WordpadCommandLines(), "RichEdit20W", 10, 16,
       "I am very glad today."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Program);
    TForeignProgram program(c.CommandLines);
    HWND edit = program.FindControl(c.ClassName);
    ASSERT_NE(edit, nullptr);
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("I am very happy today."));
    // A click in the program gives it the keyboard, as the user does before selecting.
    RECT area{};
    GetWindowRect(edit, &area);
    display_input::Click(area.right - 40, area.bottom - 40);
    SendMessageA(edit, EM_SETSEL, c.SelStart, c.SelEnd);
    display_input::Keys("ctrl+shift+F8");
    HWND dialog = WaitForCaption(nimbet.ProcessId(), "Thesaurus");
    ASSERT_NE(dialog, nullptr) << "no thesaurus dialog";
    HWND replaceWith = ChildOf(dialog, "Edit", "", "ComboBox");
    HWND replace = ChildOf(dialog, "Button", "&Replace");
    ASSERT_NE(replaceWith, nullptr);
    ASSERT_NE(replace, nullptr);
    SendMessageA(replaceWith, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("glad"));
    SendMessageA(GetParent(replaceWith), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(replaceWith), EN_CHANGE),
                 reinterpret_cast<LPARAM>(replaceWith));
    PostMessageA(replace, BM_CLICK, 0, 0);
    EXPECT_EQ(WaitForText(edit, c.After), c.After);
  }
}

// The spelling hot key pressed while notepad is in front with a misspelled word selected: the running
// program checks it through the spell library, whose dialog the user answers, and the correction replaces
// the word.
TEST_F(NimbetProgramTest, TheSpellingHotKeyCorrectsTheWordSelectedInNotepad) {
  ASSERT_EQ(wintest::RunRegsvr32("", "Lexivet.dll"), 0U);
  // The library's end-of-check message would wait for an answer of its own.
  StoreNumber("SilentSpellMode", 1);
  TNimbetProcess nimbet;
  ASSERT_NE(nimbet.MainWindow(), nullptr);
  TForeignProgram notepad = TForeignProgram::Notepad();
  HWND edit = notepad.FindControl("Edit");
  ASSERT_NE(edit, nullptr);
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("I recieve it."));
  SendMessageA(edit, EM_SETSEL, 2, 9);
  SetForegroundWindow(GetAncestor(edit, GA_ROOT));
  PressCombination({VK_CONTROL, VK_MENU}, {VK_F7});
  HWND change = nullptr;
  for (int attempt = 0; attempt < 200 && change == nullptr; ++attempt) {
    change = ButtonOfProcess(nimbet.ProcessId(), "C&hange");
    if (change == nullptr) Sleep(50);
  }
  ASSERT_NE(change, nullptr) << "no spelling dialog";
  PostMessageA(change, BM_CLICK, 0, 0);
  EXPECT_EQ(WaitForText(edit, "I receive it."), "I receive it.");
}

// Without the library registered the clipboard's spelling key ends in the suite's error box naming the
// library, and the program goes on idle: its next key shows the box again instead of being dropped.
TEST_F(NimbetProgramTest, AMissingLibraryShowsTheErrorBoxAndTheProgramGoesOn) {
  ASSERT_EQ(wintest::RunRegsvr32("/u ", "Lexivet.dll"), 0U);
  TNimbetProcess nimbet;
  ASSERT_NE(nimbet.MainWindow(), nullptr);
  OpenClipboard(nullptr);
  EmptyClipboard();
  HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 16);
  std::memcpy(GlobalLock(text), "Thier words.", 13);
  GlobalUnlock(text);
  SetClipboardData(CF_TEXT, text);
  CloseClipboard();
  for (int press = 0; press < 2; ++press) {
    PressCombination({VK_CONTROL, VK_MENU}, {VK_F10});
    HWND box = WaitForCaption(nimbet.ProcessId(), "Kestoria");
    ASSERT_NE(box, nullptr) << "no error box, press " << press;
    char shown[512] = {};
    GetDlgItemTextA(box, 0xFFFF, shown, sizeof shown);
    EXPECT_NE(std::string(shown).find("Lexivet.dll"), std::string::npos) << shown;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    for (int attempt = 0; attempt < 100 && IsWindow(box); ++attempt) Sleep(50);
  }
  EXPECT_EQ(nimbet.WaitForExit(0), static_cast<DWORD>(STILL_ACTIVE));
}

}  // namespace
