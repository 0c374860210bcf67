// The real editor on a display with a window manager, typed at through the display as a user types:
// the keyboard is back on the page whenever a window the editor opened closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/apps/editor/desktop_session.h"
#include "tests/apps/editor/display_input.h"
#include "tests/apps/editor/editor_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"

namespace {

std::string SavedText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class EditorKeyboardTest : public desktop_session::TDesktopTest {
 protected:
  void TypeAfterEachWindow(bool managed);
};

// Each dialog, message box and word-tool window is opened and closed with keys, and a letter typed
// right after it closed, without a click, must reach the document; with the windows managed by the
// window manager or not.
TEST_F(EditorKeyboardTest, TypingRightAfterAWindowClosesReachesThePage) {
  for (const bool managed : {false, true}) {
    const desktop_session::TManagedWindows windows(managed);
    TypeAfterEachWindow(managed);
  }
}

void EditorKeyboardTest::TypeAfterEachWindow(bool managed) {
  const std::string mode = managed ? "managed" : "unmanaged";
  const std::string path = Folder.File("typed-" + mode + ".txt");
  desktop_session::TEditorOnDocument editor(path, "recieve ");
  desktop_session::ClickPage(editor);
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
    desktop_session::ReadWindow(shown);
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
    desktop_session::ClickPage(editor);
  }
}

// The print preview opens where and as large as the user left the last one.
TEST_F(EditorKeyboardTest, PrintPreviewReopensWhereItWasLeft) {
  const desktop_session::TManagedWindows windows(false);
  desktop_session::TEditorOnDocument editor(Folder.File("previewed.txt"), "a page to preview");
  desktop_session::ClickPage(editor);
  display_input::Keys("alt+f v");
  const HWND first = editor.WaitForForm("Print-Preview");
  ASSERT_NE(first, nullptr);
  desktop_session::ReadWindow(first);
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
  desktop_session::ReadWindow(second);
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

namespace {

// Every way a page closes leaves the keyboard in the editor of the page shown after it: a letter typed
// at once, without a click, lands in that page and Ctrl+S saves it.
TEST_F(EditorKeyboardTest, TypingRightAfterAPageClosesReachesThePageShown) {
  const desktop_session::TManagedWindows windows(true);
  const std::string base = Folder.File("base.txt");
  const std::string closed = Folder.File("closed.txt");
  std::ofstream(closed, std::ios::binary) << "closed ";
  desktop_session::TEditorOnDocument editor(base, "base ");
  {
    // A second start hands its document over: the page to close after the question.
    TEditorProcess second("\"" + closed + "\"");
    ASSERT_EQ(second.WaitForExit(), 0u);
  }
  editor.Settle();
  desktop_session::ClickPage(editor);
  // The page tabs' row, where a right click opens their pop-up menu.
  const auto tabsPopup = [&editor] {
    RECT page{};
    GetWindowRect(GetParent(GetParent(editor.ActiveEditor())), &page);
    display_input::RunOnHost("xdotool mousemove " + std::to_string(page.left + 20) + " " +
                             std::to_string(page.top + 10) + " click 3");
  };
  struct TCase {
    const char* Name;
    const char* Keys;      // typed on the page to close
    bool RightClickTabs;   // then the tabs' pop-up menu is opened
    const char* MoreKeys;  // and these keys pressed
  };
  const TCase cases[] = {
      {"the question answered Yes", "y ctrl+F4", false, "y"},
      {"Ctrl+F4 without a question", "ctrl+n ctrl+F4", false, ""},
      {"the question answered No", "ctrl+n q ctrl+F4", false, "n"},
      {"the question answered Cancel", "q ctrl+F4", false, "Escape"},
      {"File, Close", "ctrl+n alt+f", false, "c"},
      {"Close All cancelled at a changed page", "q ctrl+n ctrl+shift+F4", false, "Escape"},
      {"the tabs' pop-up menu", "ctrl+n", true, "c"},
  };
  long typed = 0;
  for (const TCase& c : cases) {
    display_input::Keys(c.Keys);
    editor.Settle();
    if (c.RightClickTabs) {
      tabsPopup();
      editor.Settle();
    }
    if (*c.MoreKeys != 0) {
      // As a user reads the question or the menu before answering it.
      Sleep(600);
      display_input::Keys(c.MoreKeys);
    }
    editor.Settle();
    std::string tabs;
    for (const std::string& tab : editor.TabCaptions()) tabs += "[" + tab + "]";
    ASSERT_EQ(editor.ActiveTabCaption().rfind("base.txt", 0), 0u) << c.Name << ": " << tabs;
    display_input::Keys("x ctrl+s");
    editor.Settle();
    ++typed;
    const std::string saved = SavedText(base);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), 'x'), typed) << c.Name << ": " << saved;
    typed = std::count(saved.begin(), saved.end(), 'x');
    desktop_session::ClickPage(editor);
  }
  EXPECT_EQ(SavedText(closed), "closed y") << "Yes saved the page it closed";
}

// A window the user opens is the active one: the window manager draws its title bar active, the keys
// typed go to it, and once it closes they go to the page again, without a click anywhere. The
// thesaurus and the character table are answered by typing; the others are closed with Escape.
TEST_F(EditorKeyboardTest, AWindowTheUserOpensIsActiveAndTakesTheKeys) {
  const desktop_session::TManagedWindows windows(true);
  const std::string path = Folder.File("answered.txt");
  desktop_session::TEditorOnDocument editor(path, "happy recieve ");
  struct TCase {
    const char* Name;
    const char* OpenKeys;
    const char* Title;       // the window's caption start
    const char* AnswerKeys;  // typed into the window; they close it
    const char* Saved;       // the page as saved once an "x" is typed at its end
    const char* Picture;     // a shot of the screen showing the window, or null
  };
  const TCase cases[] = {
      {"Thesaurus", "ctrl+Home F8", "Thesaurus", "alt+w ctrl+a g l a d alt+r", "glad recieve x",
       "KestoEditor-active-thesaurus"},
      {"Insert Character", "alt+i i", "Insert", "Tab Q alt+i", "glad recieve xQx",
       "KestoEditor-active-insert-character"},
      {"Definitions", "F9", "Definitions", "Escape", "glad recieve xQxx", nullptr},
      {"Spelling", "F7", "Spell", "Escape", "glad recieve xQxxx", nullptr},
      {"Find", "ctrl+f", "Find", "Escape", "glad recieve xQxxxx", nullptr},
      {"Replace", "ctrl+h", "Replace", "Escape", "glad recieve xQxxxxx", nullptr},
      {"Print Preview", "alt+f v", "Print-Preview", "Escape", "glad recieve xQxxxxxx", nullptr},
      {"Paragraph", "alt+m p p", "Paragraph", "Escape", "glad recieve xQxxxxxxx", nullptr},
      {"Options", "alt+o g", "Options", "Escape", "glad recieve xQxxxxxxxx", nullptr},
      {"Spelling Options", "alt+o p", "Spelling Options", "Escape", "glad recieve xQxxxxxxxxx", nullptr},
      {"the custom dictionaries", "alt+o d", "Dictionaries", "Escape", "glad recieve xQxxxxxxxxxx", nullptr},
      {"About", "alt+h a", "About", "Escape", "glad recieve xQxxxxxxxxxxx", nullptr},
  };
  for (const TCase& c : cases) {
    display_input::Keys(c.OpenKeys);
    const HWND shown = editor.WaitForForm(c.Title);
    ASSERT_NE(shown, nullptr) << c.Name;
    desktop_session::ReadWindow(shown);
    EXPECT_EQ(display_input::ActiveWindowTitle(), TEditorProcess::WindowText(shown))
        << c.Name << " opens active";
    EXPECT_EQ(GetForegroundWindow(), shown) << c.Name << " opens active";
    if (c.Picture != nullptr) SaveWindowShot(GetDesktopWindow(), c.Picture);
    display_input::Keys(c.AnswerKeys);
    editor.Settle();
    ASSERT_FALSE(IsWindowVisible(shown)) << c.Name << ": the keys typed into it close it";
    display_input::Keys("ctrl+End x ctrl+s");
    editor.Settle();
    EXPECT_EQ(SavedText(path), c.Saved) << c.Name;
  }
}

}  // namespace
