#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/win/windows_api.h"
#include "tests/apps/editor/display_input.h"
#include "tests/apps/editor/editor_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"

// What the tests of the real editor on a display share: the editor started on a document the test
// wrote, and, with a window manager, the session itself, whether the manager manages the editor's
// windows, a click into the page and the pause a user takes to read a window.
namespace desktop_session {

// A test of the real editor on a display with a window manager, as on a user's desktop: the display
// to itself with the manager on it, the editor's first start (its settings removed before and after)
// and a folder for the documents it opens.
class TDesktopTest : public ::testing::Test {
 protected:
  TDesktopTest() { TEditorProcess::ClearSettings(); }
  ~TDesktopTest() override { TEditorProcess::ClearSettings(); }

  const wintest::TDisplayLock Display;
  const display_input::TWindowManager WindowManager;
  TTempFolder Folder;
};

// The editor started on a document as the test wrote it: `text` is written to the file at `path`,
// the program started on it (in `folder` when one is given) and its main window waited for.
class TEditorOnDocument : public TEditorProcess {
 public:
  TEditorOnDocument(const std::string& path, const std::string& text, const std::string& folder = {})
      : TEditorProcess(WrittenArgument(path, text), folder) {
    Window();
  }

 private:
  // The file is complete before the program starts; its path is quoted as a command line names it.
  static std::string WrittenArgument(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return "\"" + path + "\"";
  }
};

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

// A click into the page's empty space below the text, as a user gives it the keyboard.
inline void ClickPage(TEditorProcess& editor) {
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
inline void ReadWindow(HWND window) {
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

}  // namespace desktop_session
