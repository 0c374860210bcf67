// The real editor on a display with a window manager: windows the user could lose. The find and
// replace dialogs stay above the main window when the user clicks into the text, and asking for one
// again brings it to the front with the keys in its text field.
#include <gtest/gtest.h>

#include <string>

#include "tests/apps/editor/desktop_session.h"
#include "tests/apps/editor/display_input.h"
#include "tests/apps/editor/editor_process.h"
#include "tests/apps/editor/window_pixels.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/dialog_driver.h"
#include "tests/support/win/win_test_support.h"
#include "win/shell.h"
#include "win/windows_shell_api.h"

namespace {

// The share of a window's client area that the screen shows in the dialogs' face colour: near all
// of it where the dialog shows, little where the white page covers it.
double FaceShare(HWND window) {
  const TPixels shown = ReadShown(window);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const DWORD faceBits =
      (static_cast<DWORD>(GetRValue(face)) << 16) | (GetGValue(face) << 8) | GetBValue(face);
  int inFace = 0;
  int probed = 0;
  constexpr int Step = 4;
  for (int y = 0; y < shown.Height; y += Step)
    for (int x = 0; x < shown.Width; x += Step, ++probed)
      if ((shown.Bits[static_cast<std::size_t>(y * shown.Width + x)] & 0xFFFFFF) == faceBits) ++inFace;
  return probed > 0 ? static_cast<double>(inFace) / probed : 0.0;
}

std::string FieldText(HWND dialog) {
  constexpr int FindTextField = 0x0480;
  char text[256] = {};
  SendMessageTimeoutA(GetDlgItem(dialog, FindTextField), WM_GETTEXT, sizeof text,
                      reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, nullptr);
  return text;
}

class EditorLostWindowsTest : public desktop_session::TDesktopTest {
 protected:
  const desktop_session::TManagedWindows Managed{true};
};

// Each dialog is used, moved over the page and the text clicked beside it: it still shows above the
// main window. Its key then brings it to the front, active, its text field taking what is typed.
TEST_F(EditorLostWindowsTest, FindAndReplaceStayAboveTheWindowAndComeBackToTheFront) {
  desktop_session::TEditorOnDocument editor(Folder.File("searched.txt"), "one two one three");
  desktop_session::ClickPage(editor);
  const struct {
    const char* Keys;
    const char* Title;
    const char* Used;  // typed into the dialog once it shows
  } cases[] = {
      {"ctrl+f", "Find", "t w o Return"},
      {"ctrl+h", "Replace", "o n e Tab 1 alt+a"},
  };
  for (const auto& c : cases) {
    display_input::Keys(c.Keys);
    const HWND dialog = editor.WaitForForm(c.Title);
    ASSERT_NE(dialog, nullptr) << c.Title;
    desktop_session::ReadWindow(dialog);
    display_input::Keys(c.Used);
    editor.Settle();
    // A message box the search may show is answered.
    if (HWND box = editor.WaitForDialog(); box != nullptr && box != dialog) display_input::Keys("Return");
    RECT page{};
    GetWindowRect(editor.ActiveEditor(), &page);
    SetWindowPos(dialog, nullptr, page.left + 20, page.top + 20, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    editor.Settle();
    desktop_session::ClickPage(editor);
    Sleep(300);
    EXPECT_GT(FaceShare(dialog), 0.5)
        << c.Title << " shows above the main window after a click into the text";

    display_input::Keys(c.Keys);
    editor.Settle();
    desktop_session::ReadWindow(dialog);
    EXPECT_EQ(display_input::ActiveWindowTitle(), TEditorProcess::WindowText(dialog))
        << c.Title << " is active";
    EXPECT_GT(FaceShare(dialog), 0.5) << c.Title << " shows in front";
    display_input::Keys("z");
    editor.Settle();
    EXPECT_EQ(FieldText(dialog), "z") << c.Title << ": its text field takes the keys";
    display_input::Keys("Escape");
    editor.Settle();
  }
}

// Save As for a page whose file is gone says so before its dialog opens, and for one whose folder went
// too, names the folder and proposes the name in the user's documents folder: Enter saves it there,
// never among the files of the folder the program runs in.
TEST_F(EditorLostWindowsTest, SaveAsSaysTheFileOrFolderIsGoneAndProposesTheDocumentsFolder) {
  const std::string documents = SpecialFolderPath(CSIDL_PERSONAL);
  ASSERT_FALSE(documents.empty());
  const struct {
    const char* Folder;
    bool FolderGone;
  } cases[] = {{"kept", false}, {"removed", true}};
  for (const auto& c : cases) {
    const std::string folder = Folder.File(c.Folder);
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string path = folder + "\\letter.txt";
    desktop_session::TEditorOnDocument editor(path, "a letter", Folder.Path());
    DeleteFileA(path.c_str());
    if (c.FolderGone) RemoveDirectoryA(folder.c_str());
    display_input::Keys("ctrl+shift+alt+s");
    const std::string told = editor.Answer(IDOK);
    EXPECT_NE(told.find(c.FolderGone ? folder : path), std::string::npos) << c.Folder << ": " << told;
    EXPECT_NE(told.find(c.FolderGone ? "folder" : "file"), std::string::npos) << c.Folder << ": " << told;
    const HWND dialog = editor.WaitForDialog();
    ASSERT_NE(dialog, nullptr) << c.Folder;
    const std::string proposed = (c.FolderGone ? documents : folder) + "\\letter";
    wintest::PressButton(dialog, IDOK);
    editor.Settle();
    const std::string saved = TEditorProcess::WindowText(editor.Window());
    EXPECT_TRUE(saved.starts_with(proposed + ".")) << c.Folder << ": " << saved;
    EXPECT_NE(GetFileAttributesA(saved.c_str()), INVALID_FILE_ATTRIBUTES) << saved;
    if (saved.starts_with(documents)) DeleteFileA(saved.c_str());
  }
}

}  // namespace
