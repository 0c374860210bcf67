// The real editor on a display with a window manager: the status bar's last panel, which shows the
// hint of what the mouse points at (a page's hint is its file), after documents are opened with the
// keys while the mouse rests on the page.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/apps/editor/desktop_session.h"
#include "tests/apps/editor/display_input.h"
#include "tests/apps/editor/editor_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"

namespace {

class StatusFilePanelTest : public desktop_session::TDesktopTest {
 protected:
  const desktop_session::TManagedWindows Managed{true};
};

std::string FilePanel(TEditorProcess& editor) {
  const std::vector<std::string> texts = editor.StatusTexts();
  return texts.empty() ? std::string() : texts.back();
}

// Opens the Open dialog with `keys`, types the file's path into it and presses Enter.
void OpenWithKeys(TEditorProcess& editor, const std::string& keys, const std::string& path) {
  display_input::Keys(keys);
  const HWND dialog = editor.WaitForDialog();
  ASSERT_NE(dialog, nullptr) << keys << " shows the Open dialog";
  desktop_session::ReadWindow(dialog);
  display_input::RunOnHost("xdotool type --delay 20 '" + path + "'");
  display_input::Keys("Return");
  for (int attempt = 0; attempt < 100 && IsWindowVisible(dialog); ++attempt) Sleep(50);
  editor.Settle();
}

// The page shown after each open is under the mouse where the page clicked was: the panel names its
// file at once, before any key or mouse move.
TEST_F(StatusFilePanelTest, NamesTheDocumentJustOpenedAtOnce) {
  for (const char* name : {"first.txt", "second.txt", "third.txt"})
    std::ofstream(Folder.File(name), std::ios::binary) << "the text of " << name;
  TEditorProcess editor;
  editor.Window();
  desktop_session::ClickPage(editor);
  const struct {
    const char* How;
    const char* Keys;
    const char* Name;
  } cases[] = {
      {"File > Open into the new window's empty page", "alt+f o", "first.txt"},
      {"Ctrl+O with a page open", "ctrl+o", "second.txt"},
      {"File > Open with two pages open", "alt+f o", "third.txt"},
      {"Ctrl+O of a document already open", "ctrl+o", "first.txt"},
  };
  for (const auto& c : cases) {
    const std::string path = Folder.File(c.Name);
    OpenWithKeys(editor, c.Keys, path);
    EXPECT_EQ(editor.ActiveTabCaption(), c.Name) << c.How;
    EXPECT_EQ(FilePanel(editor), path) << c.How;
  }
}

}  // namespace
