// The real editor on a display with a window manager, typed at through the display as a user types:
// the keyboard is back on the page whenever a window the editor opened closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/apps/editor/display_input.h"
#include "tests/apps/editor/editor_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"

namespace {

std::string SavedText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whether the window manager manages the editor's windows (frames, places and focuses them, as on a
// user's desktop) or leaves them to Wine, for as long as it lives; the display's own choice after.
class TManagedWindows {
 public:
  explicit TManagedWindows(bool managed) {
    const char* value = managed ? "Y" : "N";
    RegSetKeyValueA(HKEY_CURRENT_USER, Key, "Managed", REG_SZ, value, 2);
  }
  ~TManagedWindows() { RegDeleteTreeA(HKEY_CURRENT_USER, Program); }
  TManagedWindows(const TManagedWindows&) = delete;
  TManagedWindows& operator=(const TManagedWindows&) = delete;

 private:
  static constexpr char Program[] = "Software\\Wine\\AppDefaults\\KestoEditor.exe";
  static constexpr char Key[] = "Software\\Wine\\AppDefaults\\KestoEditor.exe\\X11 Driver";
};

class EditorKeyboardTest : public ::testing::Test {
 protected:
  EditorKeyboardTest() { TEditorProcess::ClearSettings(); }
  ~EditorKeyboardTest() override { TEditorProcess::ClearSettings(); }

  // A click into the page's empty space below the text, as a user gives it the keyboard.
  static void ClickPage(TEditorProcess& editor) {
    RECT page{};
    GetWindowRect(editor.ActiveEditor(), &page);
    display_input::Click(page.right - 40, page.bottom - 40);
    editor.Settle();
  }

  // As a user reads a window before closing it: until its control has the keyboard, and a moment
  // more. Where Wine places the windows itself, it stamps each request for the display's keyboard
  // with a clock that can lag by tenths of a second, and the display discards a request stamped
  // earlier than the last one it took: a hand-over that soon after the window's own last request
  // could be lost whatever the program does, while one made later is lost only if the program hid
  // the window before handing the keyboard on.
  static void ReadWindow(HWND window) {
    constexpr int ReadingMilliseconds = 600;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    for (int attempt = 0; attempt < 100; ++attempt) {
      if (GetGUIThreadInfo(thread, &info) && (info.hwndFocus == window || IsChild(window, info.hwndFocus)))
        break;
      Sleep(20);
    }
    Sleep(ReadingMilliseconds);
  }

  void TypeAfterEachWindow(bool managed);

  const wintest::TDisplayLock Display;
  const display_input::TWindowManager WindowManager;
  TTempFolder Folder;
};

// Each dialog, message box and word-tool window is opened and closed with keys, and a letter typed
// right after it closed, without a click, must reach the document; with the windows managed by the
// window manager or not.
TEST_F(EditorKeyboardTest, TypingRightAfterAWindowClosesReachesThePage) {
  for (const bool managed : {false, true}) {
    const TManagedWindows windows(managed);
    TypeAfterEachWindow(managed);
  }
}

void EditorKeyboardTest::TypeAfterEachWindow(bool managed) {
  const std::string mode = managed ? "managed" : "unmanaged";
  const std::string path = Folder.File("typed-" + mode + ".txt");
  std::ofstream(path, std::ios::binary) << "recieve ";
  TEditorProcess editor("\"" + path + "\"");
  editor.Window();
  ClickPage(editor);
  struct TCase {
    const char* Name;
    const char* OpenKeys;
    const char* Title;  // a window's caption start, or null for a dialog of the system's class
    bool OpensActive;   // the window takes the keyboard as it opens
  };
  const TCase cases[] = {
      {"About", "alt+h a", "About", false},
      {"Paragraph", "alt+m p p", "Paragraph", false},
      {"Thesaurus", "F8", "Thesaurus", false},
      {"Definitions", "F9", "Definitions", false},
      {"Spelling", "F7", "Spell", false},
      {"Print Preview", "alt+f v", "Print-Preview", true},
      {"Save As", "ctrl+shift+alt+s", nullptr, false},
      // A page modified by the letter asks before it closes.
      {"a question", "y ctrl+F4", nullptr, false},
  };
  long typed = 0;
  for (const TCase& c : cases) {
    // The system's own dialogs hide before they activate their owner, with nothing of the program
    // in between; where the window manager leaves the windows to Wine, it takes the keyboard then.
    if (!managed && c.Title == nullptr) continue;
    display_input::Keys(c.OpenKeys);
    const HWND shown = c.Title != nullptr ? editor.WaitForForm(c.Title) : editor.WaitForDialog();
    ASSERT_NE(shown, nullptr) << mode << ", " << c.Name;
    ReadWindow(shown);
    if (c.OpensActive) {
      EXPECT_EQ(GetForegroundWindow(), shown) << mode << ", " << c.Name << " opens active";
    }
    display_input::Keys("Escape");
    editor.Settle();
    ASSERT_FALSE(IsWindowVisible(shown)) << mode << ", " << c.Name << ": Escape closes it";
    display_input::Keys("x ctrl+s");
    editor.Settle();
    ++typed;
    const std::string saved = SavedText(path);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), 'x'), typed) << mode << ", " << c.Name << ": " << saved;
    typed = std::count(saved.begin(), saved.end(), 'x');
    // As the user would, once the keys went nowhere.
    ClickPage(editor);
  }
}

// The print preview opens where and as large as the user left the last one.
TEST_F(EditorKeyboardTest, PrintPreviewReopensWhereItWasLeft) {
  const TManagedWindows windows(false);
  const std::string path = Folder.File("previewed.txt");
  std::ofstream(path, std::ios::binary) << "a page to preview";
  TEditorProcess editor("\"" + path + "\"");
  editor.Window();
  ClickPage(editor);
  display_input::Keys("alt+f v");
  const HWND first = editor.WaitForForm("Print-Preview");
  ASSERT_NE(first, nullptr);
  ReadWindow(first);
  constexpr RECT kLeft{120, 90, 120 + 480, 90 + 520};
  SetWindowPos(first, nullptr, kLeft.left, kLeft.top, kLeft.right - kLeft.left, kLeft.bottom - kLeft.top,
               SWP_NOZORDER);
  editor.Settle();
  display_input::Keys("Escape");
  editor.Settle();
  ASSERT_FALSE(IsWindowVisible(first));
  display_input::Keys("alt+f v");
  const HWND second = editor.WaitForForm("Print-Preview");
  ASSERT_NE(second, nullptr);
  ReadWindow(second);
  RECT bounds{};
  GetWindowRect(second, &bounds);
  EXPECT_EQ(bounds.left, kLeft.left);
  EXPECT_EQ(bounds.top, kLeft.top);
  EXPECT_EQ(bounds.right, kLeft.right);
  EXPECT_EQ(bounds.bottom, kLeft.bottom);
  display_input::Keys("Escape");
  editor.Settle();
}

}  // namespace
