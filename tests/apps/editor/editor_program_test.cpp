// The real editor program, started and driven from outside: the command line, a second start
// handing its document over, editing and saving files, the questions when pages or the program
// close, and the recent-files list across restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/apps/editor/display_input.h"
#include "tests/apps/editor/editor_process.h"
#include "tests/apps/editor/font_lists.h"
#include "tests/apps/editor/stored_language.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/dialog_driver.h"
#include "tests/support/win/keyboard_input.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"

namespace {

using TNames = std::vector<std::string>;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string Setting(const std::string& section, const std::string& name) {
  char value[1024] = {};
  DWORD size = sizeof value;
  const std::string key = "Software\\Quillmere\\KestoEditor\\" + section;
  if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS)
    return "(missing)";
  return value;
}

void SetSetting(const std::string& section, const std::string& name, const std::string& value) {
  const std::string key = "Software\\Quillmere\\KestoEditor\\" + section;
  RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), name.c_str(), REG_SZ, value.c_str(),
                  static_cast<DWORD>(value.size() + 1));
}

class EditorProgramTest : public ::testing::Test {
 protected:
  EditorProgramTest() { TEditorProcess::ClearSettings(); }
  ~EditorProgramTest() override { TEditorProcess::ClearSettings(); }

  std::string Document(const std::string& name, const std::string& text) {
    const std::string path = Folder.File(name);
    WriteFile(path, text);
    return path;
  }
  static std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

  const wintest::TDisplayLock Display;
  TTempFolder Folder;
};

TEST_F(EditorProgramTest, StartsWithTheDocumentOfTheCommandLineOrANewPage) {
  const std::string letter =
      Document("letter.rtf", "{\\rtf1\\ansi Dear Ann,\\par thanks for the apples.\\par}");
  {
    TEditorProcess editor(Quoted(letter));
    EXPECT_EQ(editor.TabCaptions(), TNames{"letter.rtf"});
    EXPECT_FALSE(SaveWindowShot(editor.Window(), "KestoEditor-letter").empty());
  }
  {
    TEditorProcess editor;
    EXPECT_EQ(editor.TabCaptions(), TNames{"untitled1"});
  }
  {
    TEditorProcess editor(Quoted(Folder.File("missing.rtf")));
    const std::string text = editor.Answer(IDOK);
    EXPECT_NE(text.find("missing.rtf' does not exist"), std::string::npos) << text;
    EXPECT_TRUE(editor.TabCaptions().empty());
  }
}

// A second start hands its document to the running copy and ends: a relative name arrives as the
// full path of the second start's folder, and a path longer than an atom holds arrives whole.
TEST_F(EditorProgramTest, ASecondStartHandsItsDocumentToTheRunningCopy) {
  Document("first.txt", "first");
  Document("relative.txt", "by a relative name");
  // Longer than the 255 characters an atom holds, within the 259 a path may have.
  std::string deep = Folder.Path();
  while (deep.size() < 200) deep += "\\a-folder-of-some-length";
  std::filesystem::create_directories(deep);
  const std::string longPath = deep + "\\" + std::string(253 - deep.size(), 'n') + ".txt";
  WriteFile(longPath, "far away");
  ASSERT_EQ(ReadFile(longPath), "far away");
  ASSERT_EQ(longPath.size(), 258u);

  TEditorProcess running(Quoted(Folder.File("first.txt")));
  running.Window();
  {
    TEditorProcess second("relative.txt", Folder.Path());
    EXPECT_EQ(second.WaitForExit(), 0u);
  }
  {
    TEditorProcess third(Quoted(longPath));
    EXPECT_EQ(third.WaitForExit(), 0u);
  }
  {
    TEditorProcess fourth;
    EXPECT_EQ(fourth.WaitForExit(), 0u) << "a start without a document only brings the copy forward";
  }
  running.Settle();
  const std::string longName = longPath.substr(longPath.find_last_of('\\') + 1);
  TNames expected = {"first.txt", longName, "relative.txt"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(running.TabCaptions(), expected);
}

// The RTF file is saved through the File menu, the text file with Ctrl+S.
// Windows of the editor's class that are not the editor are passed over: one that gives another
// answer, and one whose thread hangs. With several copies allowed, a start never looks.
TEST_F(EditorProgramTest, AStartPassesOverImpostorsAndWithSeveralCopiesAllowedOpensItsOwnWindow) {
  WNDCLASSA impostorClass{};
  impostorClass.lpfnWndProc = DefWindowProcA;
  impostorClass.hInstance = GetModuleHandleA(nullptr);
  impostorClass.lpszClassName = "tfrmKESTOeditor";
  RegisterClassA(&impostorClass);
  HWND impostor = CreateWindowExA(0, "tfrmKESTOeditor", "impostor", WS_OVERLAPPED, 0, 0, 50, 50, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
  // A window of a thread that stops handling messages once the window is made.
  HANDLE made = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  struct THung {
    HANDLE Made;
    HANDLE Release;
  } hung{made, release};
  HANDLE thread = CreateThread(
      nullptr, 0,
      [](LPVOID data) -> DWORD {
        auto& events = *static_cast<THung*>(data);
        HWND window = CreateWindowExA(0, "tfrmKESTOeditor", "hung", WS_OVERLAPPED, 0, 0, 50, 50, nullptr,
                                      nullptr, GetModuleHandleA(nullptr), nullptr);
        SetEvent(events.Made);
        WaitForSingleObject(events.Release, INFINITE);
        DestroyWindow(window);
        return 0;
      },
      &hung, 0, nullptr);
  WaitForSingleObject(made, 5000);
  {
    TEditorProcess first;
    EXPECT_NE(first.Window(), nullptr);
    EXPECT_TRUE(first.Running());
  }
  SetEvent(release);
  WaitForSingleObject(thread, 5000);
  for (HANDLE handle : {thread, made, release}) CloseHandle(handle);
  DestroyWindow(impostor);

  SetSetting("Options", "MultipleInstance", "1");
  TEditorProcess first;
  first.Window();
  TEditorProcess second;
  EXPECT_NE(second.Window(), nullptr);
  EXPECT_TRUE(second.Running());
}

TEST_F(EditorProgramTest, EditedFilesAreSavedInTheirOwnFormatAndReopen) {
  const std::string rtf = Document("notes.rtf", "{\\rtf1\\ansi Shopping\\par}");
  const std::string txt = Document("plain.txt", "Plain words\r\n");
  for (const std::string& path : {rtf, txt}) {
    {
      TEditorProcess editor(Quoted(path));
      editor.Window();
      editor.Type("Fresh ");
      const std::string name = path.substr(path.find_last_of('\\') + 1);
      EXPECT_EQ(editor.ActiveTabCaption(), name + "*");
      if (path == rtf) {
        editor.Keys({VK_MENU}, {'F'});
        editor.Keys({}, {'S'});
      } else {
        editor.Keys({VK_CONTROL}, {'S'});
      }
      EXPECT_EQ(editor.ActiveTabCaption(), name);
      editor.Close();
      EXPECT_EQ(editor.WaitForExit(), 0u);
    }
    const std::string saved = ReadFile(path);
    EXPECT_NE(saved.find("Fresh "), std::string::npos) << saved;
    EXPECT_EQ(saved.starts_with("{\\rtf"), path == rtf) << saved;
    {
      TEditorProcess editor(Quoted(path));
      EXPECT_EQ(editor.TabCaptions().size(), 1u);
      editor.Close();
      EXPECT_EQ(editor.WaitForExit(), 0u) << "a page just opened is not modified";
    }
  }
}

// Closing the program (Alt+F4), or the page alone (Ctrl+F4), with a modified page: Cancel keeps it,
// No closes it and leaves the file, Yes saves it, and a Yes whose save fails (the file held open by
// another program) keeps the page with its text.
TEST_F(EditorProgramTest, ClosingAsksAboutAModifiedPageAndLosesNothing) {
  const std::string path = Document("draft.txt", "Draft\r\n");
  struct TCase {
    const char* What;
    int Answer;
    bool Locked;
    bool Closes;
    bool Saved;
  };
  const TCase cases[] = {
      {"cancel", IDCANCEL, false, false, false},
      {"no", IDNO, false, true, false},
      {"yes", IDYES, false, true, true},
      {"yes, but the write fails", IDYES, true, false, false},
  };
  for (const bool wholeProgram : {true, false}) {
    for (const TCase& c : cases) {
      const std::string what = std::string(wholeProgram ? "exit, " : "close page, ") + c.What;
      WriteFile(path, "Draft\r\n");
      TEditorProcess editor(Quoted(path));
      editor.Window();
      editor.Type("More ");
      HANDLE lock = c.Locked ? CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                             : INVALID_HANDLE_VALUE;
      if (wholeProgram) {
        editor.Keys({VK_MENU}, {VK_F4});
      } else {
        editor.Keys({VK_CONTROL}, {VK_F4});
      }
      EXPECT_EQ(editor.Answer(c.Answer), "File: draft.txt*, has changed. Save now?") << what;
      if (c.Locked) {
        const std::string failure = editor.Answer(IDOK);
        EXPECT_NE(failure.find("could not be written"), std::string::npos) << failure;
      }
      if (wholeProgram) {
        EXPECT_EQ(editor.WaitForExit(c.Closes ? 10000 : 1000) != STILL_ACTIVE, c.Closes) << what;
      } else {
        editor.Settle();
        EXPECT_EQ(editor.TabCaptions().empty(), c.Closes) << what;
      }
      if (lock != INVALID_HANDLE_VALUE) CloseHandle(lock);
      EXPECT_EQ(ReadFile(path).find("More ") != std::string::npos, c.Saved) << what;
      if (!c.Closes) {
        EXPECT_EQ(editor.ActiveTabCaption(), "draft.txt*") << what;
      }
    }
  }
}

// Save As proposes the start of an untitled page's text and adds the chosen filter's extension to a
// name typed without one: the first filter writes RTF.
TEST_F(EditorProgramTest, SaveAsProposesANameAndAddsTheFiltersExtension) {
  TEditorProcess editor;
  editor.Window();
  editor.Type("Letter to Ann: apples");
  editor.Keys({VK_CONTROL, VK_SHIFT, VK_MENU}, {'S'});
  HWND dialog = editor.WaitForDialog();
  ASSERT_NE(dialog, nullptr) << "no save dialog";
  constexpr int FileNameBox = 0x47C;
  EXPECT_EQ(wintest::ControlText(dialog, FileNameBox), "Letter to Ann");
  wintest::SetControlText(dialog, FileNameBox, Folder.File("letter"));
  wintest::PressButton(dialog, IDOK);
  editor.Settle();
  EXPECT_EQ(editor.TabCaptions(), TNames{"letter.rtf"});
  const std::string saved = ReadFile(Folder.File("letter.rtf"));
  EXPECT_TRUE(saved.starts_with("{\\rtf")) << saved;
  EXPECT_NE(saved.find("Letter to Ann: apples"), std::string::npos) << saved;
}

// The name typed over the proposed one is the file written, whether it is shorter, as long or longer
// than the proposal, typed with its folder or without one (the dialog's folder, here the program's).
TEST_F(EditorProgramTest, SaveAsWritesTheTypedNameWhateverItsLength) {
  // The name proposed is cut at sixty characters, longer than a short path.
  const std::string text = "The quick brown fox jumped over the lazy dog and on and on it went";
  const std::string proposed = text.substr(0, 60);
  const std::string elsewhere = "C:\\users\\Public\\mydoc.rtf";
  struct TCase {
    const char* Name;
    std::string Typed;
    std::string Saved;  // a path, or a name in the dialog's folder (the program's)
  };
  const TCase cases[] = {
      {"shorter", "mydoc.rtf", "mydoc.rtf"},
      {"as long", proposed.substr(0, 56) + ".rtf", proposed.substr(0, 56) + ".rtf"},
      {"longer", proposed + " again", proposed + " again.rtf"},
      {"longer, with its folder", Folder.File(proposed + " twice.rtf"), proposed + " twice.rtf"},
      // Last: the dialog starts in the folder it saved into before.
      {"shorter, in another folder", elsewhere, elsewhere},
  };
  for (const TCase& c : cases) {
    TEditorProcess editor({}, Folder.Path());
    editor.Window();
    editor.Type(text);
    editor.Keys({VK_CONTROL, VK_SHIFT, VK_MENU}, {'S'});
    HWND dialog = editor.WaitForDialog();
    ASSERT_NE(dialog, nullptr) << c.Name;
    constexpr int FileNameBox = 0x47C;
    EXPECT_EQ(wintest::ControlText(dialog, FileNameBox), proposed) << c.Name;
    wintest::SetControlText(dialog, FileNameBox, c.Typed);
    wintest::PressButton(dialog, IDOK);
    editor.Settle();
    const std::string path = c.Saved.find('\\') == std::string::npos ? Folder.File(c.Saved) : c.Saved;
    EXPECT_EQ(editor.TabCaptions(), TNames{path.substr(path.find_last_of('\\') + 1)}) << c.Name;
    EXPECT_NE(ReadFile(path).find(text), std::string::npos) << c.Name;
  }
  DeleteFileA(elsewhere.c_str());
}

// Logging off asks about a modified page as Exit does: Cancel keeps the session from ending and the
// page as it is, Yes saves it and lets the session end.
TEST_F(EditorProgramTest, LoggingOffAsksAboutAModifiedPage) {
  const std::string path = Document("draft.txt", "draft");
  TEditorProcess editor(Quoted(path));
  const HWND window = editor.Window();
  editor.Keys({VK_CONTROL}, {VK_END});
  editor.Type(" two");
  struct TCase {
    int Answer;
    LRESULT MayEnd;
    const char* Saved;
  };
  for (const TCase& c : {TCase{IDCANCEL, FALSE, "draft"}, TCase{IDYES, TRUE, "draft two"}}) {
    DWORD_PTR mayEnd = 2;
    std::thread session(
        [&] { SendMessageTimeoutA(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, 0, 20000, &mayEnd); });
    EXPECT_EQ(editor.Answer(c.Answer), "File: draft.txt*, has changed. Save now?");
    session.join();
    EXPECT_EQ(mayEnd, static_cast<DWORD_PTR>(c.MayEnd)) << c.Answer;
    EXPECT_EQ(ReadFile(path), c.Saved) << c.Answer;
    EXPECT_TRUE(editor.Running());
  }
}

// Close frees the page it asked about, though a file handed over by a second start became the
// active page while the question showed.
TEST_F(EditorProgramTest, CloseFreesThePageItAskedAboutWhateverOpenedMeanwhile) {
  const std::string asked = Document("asked.txt", "asked");
  const std::string arriving = Document("arriving.txt", "arriving");
  TEditorProcess running(Quoted(asked));
  running.Window();
  running.Type("!");
  running.Keys({VK_CONTROL}, {VK_F4});
  ASSERT_NE(running.WaitForDialog(), nullptr) << "no question";
  {
    TEditorProcess second(Quoted(arriving));
    EXPECT_EQ(second.WaitForExit(), 0u);
  }
  EXPECT_EQ(running.Answer(IDNO), "File: asked.txt*, has changed. Save now?");
  running.Settle();
  EXPECT_EQ(running.TabCaptions(), TNames{"arriving.txt"});
}

// A file that reads only in part since it was opened: Reload shows the part as a new document, so
// a Save can never write the part over the whole file.
TEST_F(EditorProgramTest, ReloadingAFileThatNowReadsInPartKeepsTheFileSafe) {
  const std::string path = Document("whole.rtf", "{\\rtf1\\ansi the whole text\\par}");
  TEditorProcess editor(Quoted(path));
  editor.Window();
  const std::string damaged = "{\\rtf1\\ansi the whole";
  WriteFile(path, damaged);
  editor.Keys({}, {VK_F5});
  EXPECT_EQ(editor.Answer(IDOK),
            "Only part of " + path + " could be read. The part read is shown as a new document.");
  editor.Settle();
  EXPECT_EQ(editor.TabCaptions(), TNames{"untitled1*"});
  editor.Keys({VK_CONTROL}, {'S'});
  if (HWND saveAs = editor.WaitForDialog()) PostMessageA(saveAs, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(ReadFile(path), damaged);
}

// An untitled page: Yes and then cancelling the save dialog keeps the program running.
TEST_F(EditorProgramTest, CancellingTheSaveDialogAfterYesKeepsThePage) {
  TEditorProcess editor;
  editor.Window();
  editor.Type("Unsaved thoughts");
  editor.Close();
  EXPECT_EQ(editor.Answer(IDYES), "File: untitled1*, has changed. Save now?");
  HWND dialog = editor.WaitForDialog();
  ASSERT_NE(dialog, nullptr) << "no save dialog";
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(editor.WaitForExit(1000), static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_EQ(editor.TabCaptions(), TNames{"untitled1*"});
}

// Twelve files closed one session and the list read back by the next: the order survives Wine
// listing "F10" and "F11" before "F2".
TEST_F(EditorProgramTest, RecentFilesKeepTheirOrderPastTenEntriesAcrossRestarts) {
  SetSetting("Options", "MRU Limit", "20");
  TNames paths;
  for (int n = 0; n < 12; ++n) paths.push_back(Document("file" + std::to_string(n) + ".txt", "text"));
  {
    TEditorProcess editor(Quoted(paths[0]));
    editor.Window();
    for (int n = 1; n < 12; ++n) {
      TEditorProcess second(Quoted(paths[static_cast<std::size_t>(n)]));
      second.WaitForExit();
    }
    editor.Settle();
    ASSERT_EQ(editor.TabCaptions().size(), 12u);
    editor.Close();
    ASSERT_EQ(editor.WaitForExit(), 0u);
  }
  // Closing asks the last page first, so the first file ends up newest.
  TNames stored;
  for (int n = 0; n < 12; ++n) stored.push_back(Setting("MRU Items", "F" + std::to_string(n)));
  EXPECT_EQ(stored, paths);
  {
    TEditorProcess editor;
    editor.Window();
    editor.Close();
    ASSERT_EQ(editor.WaitForExit(), 0u);
  }
  TNames again;
  for (int n = 0; n < 12; ++n) again.push_back(Setting("MRU Items", "F" + std::to_string(n)));
  EXPECT_EQ(again, paths);
}

TEST_F(EditorProgramTest, TheStartUpTimeShowsInTheCaptionWhenAsked) {
  SetSetting("Options", "DEBUG_LoadingTime", "1");
  TEditorProcess editor;
  char caption[256] = {};
  GetWindowTextA(editor.Window(), caption, sizeof caption);
  // The time is known once the program has nothing left to do.
  for (int attempt = 0; attempt < 100 && std::string(caption).find(" - Loading time") == std::string::npos;
       ++attempt) {
    Sleep(50);
    GetWindowTextA(editor.Window(), caption, sizeof caption);
  }
  // After the name of the document shown.
  EXPECT_TRUE(std::string(caption).starts_with("untitled1 - Loading time:  ")) << caption;
  EXPECT_TRUE(std::string(caption).ends_with(" sec.")) << caption;
}

// F8 and F9 open the thesaurus and the definitions on the word at the caret; closing them changes
// nothing.
TEST_F(EditorProgramTest, TheWordToolsOpenOnTheWordAtTheCaret) {
  TEditorProcess editor(Quoted(Document("mood.txt", "happy days")));
  editor.Window();
  struct TCase {
    WORD Key;
    const char* Title;
  };
  for (const TCase& c : {TCase{VK_F8, "Thesaurus"}, TCase{VK_F9, "Definitions Dictionary"}}) {
    editor.Keys({}, {c.Key});
    HWND tool = editor.WaitForForm(c.Title);
    ASSERT_NE(tool, nullptr) << c.Title;
    EXPECT_TRUE(TEditorProcess::ShowsText(tool, "happy")) << c.Title;
    EXPECT_FALSE(SaveWindowShot(tool, std::string("KestoEditor-") + c.Title).empty());
    PostMessageA(tool, WM_CLOSE, 0, 0);
    editor.Settle();
  }
  EXPECT_EQ(editor.ActiveTabCaption(), "mood.txt");

  // A word chosen in the thesaurus replaces the word at the caret.
  editor.Keys({}, {VK_F8});
  HWND thesaurus = editor.WaitForForm("Thesaurus");
  ASSERT_NE(thesaurus, nullptr);
  HWND replaceWith = FindWindowExA(thesaurus, nullptr, "Edit", nullptr);
  ASSERT_NE(replaceWith, nullptr);
  SendMessageA(replaceWith, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("cheerful"));
  SendMessageA(thesaurus, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(replaceWith), EN_CHANGE),
               reinterpret_cast<LPARAM>(replaceWith));
  HWND replace = FindWindowExA(thesaurus, nullptr, "Button", "&Replace");
  ASSERT_NE(replace, nullptr);
  PostMessageA(replace, BM_CLICK, 0, 0);
  editor.Settle();
  EXPECT_EQ(editor.ActiveTabCaption(), "mood.txt*");
  editor.Keys({VK_CONTROL}, {'S'});
  EXPECT_EQ(ReadFile(Folder.File("mood.txt")).substr(0, 13), "cheerful days");
}

// Insert, Insert Character: "é" chosen twice and "©" once from the table go in at the caret, and
// the document saves with them.
TEST_F(EditorProgramTest, InsertCharacterPutsTheChosenCharactersAtTheCaret) {
  TEditorProcess editor(Quoted(Document("note.txt", "")));
  editor.Window();
  editor.Type("Caf");
  editor.Keys({VK_MENU}, {'I'});
  editor.Keys({}, {'I'});
  HWND table = editor.WaitForForm("Insert");
  ASSERT_NE(table, nullptr);
  HWND grid = FindWindowExA(table, nullptr, "TStringGrid", nullptr);
  HWND select = FindWindowExA(table, nullptr, "Button", "&Select");
  HWND insert = FindWindowExA(table, nullptr, "Button", "&Insert");
  ASSERT_TRUE(grid != nullptr && select != nullptr && insert != nullptr);
  // Cells of 16 by 17 pixels with a grid line after each.
  auto choose = [&](int column, int row, int times) {
    wintest::ClickAt(grid, column * 17 + 8, row * 18 + 8);
    editor.Settle();
    for (int n = 0; n < times; ++n) SendMessageA(select, BM_CLICK, 0, 0);
  };
  choose(9, 6, 2);  // 233, e acute
  choose(9, 4, 1);  // 169, copyright sign
  EXPECT_FALSE(SaveWindowShot(table, "KestoEditor-insert-character").empty());
  PostMessageA(insert, BM_CLICK, 0, 0);
  editor.Settle();
  EXPECT_FALSE(IsWindow(table));
  EXPECT_EQ(editor.ActiveTabCaption(), "note.txt*");
  editor.Keys({VK_CONTROL}, {'S'});
  const std::string saved = ReadFile(Folder.File("note.txt"));
  EXPECT_TRUE(saved.starts_with("Caf\xE9\xE9\xA9") || saved.starts_with("Caf\xC3\xA9\xC3\xA9\xC2\xA9"))
      << saved;
}

// The status bar follows the caret through the keys: its line, column and position, and the typing
// mode the Insert key switches.
// Whether the RTF switches the control word on: the word with no number or with one other than 0.
bool SwitchesOn(const std::string& rtf, const std::string& word) {
  const std::string control = "\\" + word;
  for (std::size_t at = rtf.find(control); at != std::string::npos; at = rtf.find(control, at + 1)) {
    const std::size_t end = at + control.size();
    const char next = end < rtf.size() ? rtf[end] : ' ';
    if (std::isalpha(static_cast<unsigned char>(next)) == 0 && next != '0') return true;
  }
  return false;
}

// Attribute changes made through the menus reach Undo: the text made bold by Format, Font, Bold and
// the paragraph indented by Format, Paragraph, Indent are each taken back by Edit, Undo.
TEST_F(EditorProgramTest, FormatChangesFromTheMenusAreUndoneFromTheEditMenu) {
  const std::string path = Document("list.rtf", "{\\rtf1\\ansi Shopping\\par}");
  TEditorProcess editor(Quoted(path));
  editor.Window();
  const struct {
    const char* What;
    WORD SubMenu;
    WORD Item;
    const char* Control;
  } changes[] = {{"Format, Font, Bold", 'F', 'B', "b"}, {"Format, Paragraph, Indent", 'P', 'I', "li"}};
  for (const auto& change : changes) {
    editor.Keys({VK_CONTROL}, {'A'});
    editor.Keys({VK_MENU}, {'M'});
    editor.Keys({}, {change.SubMenu});
    editor.Keys({}, {change.Item});
    editor.Keys({VK_CONTROL}, {'S'});
    EXPECT_TRUE(SwitchesOn(ReadFile(path), change.Control)) << change.What << ": " << ReadFile(path);
    // Undo, the first item of the Edit menu, is the one chosen when the menu opens from the keyboard.
    editor.Keys({VK_MENU}, {'E'});
    editor.Keys({}, {VK_RETURN});
    editor.Keys({VK_CONTROL}, {'S'});
    EXPECT_FALSE(SwitchesOn(ReadFile(path), change.Control)) << change.What << " undone: " << ReadFile(path);
  }
  editor.Close();
  EXPECT_EQ(editor.WaitForExit(), 0u);
}

TEST_F(EditorProgramTest, TheStatusBarFollowsTheCaret) {
  TEditorProcess editor(Quoted(Document("lines.txt", "one\r\ntwo three\r\n")));
  editor.Window();
  TNames shown = editor.StatusTexts();
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(TNames(shown.begin(), shown.begin() + 4), (TNames{"Ln 1", "Col 1", "Pos 1", "Ins"}));
  editor.Keys({}, {VK_DOWN, VK_END});
  shown = editor.StatusTexts();
  // The first line's end counts as a position.
  EXPECT_EQ(TNames(shown.begin(), shown.begin() + 3), (TNames{"Ln 2", "Col 10", "Pos 14"}));
  editor.Keys({}, {VK_INSERT});
  EXPECT_EQ(editor.StatusTexts()[3], "Ovr");
  EXPECT_FALSE(SaveWindowShot(editor.Window(), "KestoEditor-status-bar").empty());
}

// The face the system draws a font name with: the name itself when the font is installed, else the
// installed face that stands in for it.
std::string FaceDrawnFor(const std::string& name) {
  LOGFONTA wanted{};
  lstrcpynA(wanted.lfFaceName, name.c_str(), LF_FACESIZE);
  const HFONT font = CreateFontIndirectA(&wanted);
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(screen, font);
  char face[LF_FACESIZE] = {};
  GetTextFaceA(screen, sizeof face, face);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  return face;
}

// Format, Font... opens on the font and size at the caret; a font the system lacks opens on the
// installed face that stands in for it, at the caret's size.
TEST_F(EditorProgramTest, TheFontDialogOpensOnTheFontAndSizeAtTheCaret) {
  const std::string path = Document("faces.rtf",
                                    "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Serif;}{\\f1 Nowhere Grotesk;}}"
                                    "\\f0\\fs32 serif \\f1\\fs28 missing\\par}");
  TEditorProcess editor(Quoted(path));
  editor.Window();
  struct TCase {
    int WordsRight;
    std::string Face;
    const char* Size;
  };
  const TCase cases[] = {{0, "DejaVu Serif", "16"}, {1, FaceDrawnFor("Nowhere Grotesk"), "14"}};
  constexpr int FaceList = 0x470;  // the dialog's face and size boxes
  constexpr int SizeList = 0x472;
  for (const TCase& c : cases) {
    editor.Keys({VK_CONTROL}, {VK_HOME});
    for (int n = 0; n < c.WordsRight; ++n) editor.Keys({VK_CONTROL}, {VK_RIGHT});
    editor.Keys({}, {VK_RIGHT});
    // The Format menu's "Font" and "Format Styles" share their key: the first is picked, Enter opens it.
    editor.Keys({VK_MENU}, {'M'});
    editor.Press({}, {'F', VK_RETURN, 'F'});
    const HWND dialog = editor.WaitForDialog();
    ASSERT_NE(dialog, nullptr) << c.Face;
    char face[LF_FACESIZE] = {};
    char size[16] = {};
    GetDlgItemTextA(dialog, FaceList, face, sizeof face);
    GetDlgItemTextA(dialog, SizeList, size, sizeof size);
    EXPECT_EQ(face, c.Face);
    EXPECT_STREQ(size, c.Size) << c.Face;
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    editor.Settle();
  }
}

// OK in the font dialog without a change changes nothing: a face the machine lacks stays the
// document's, though the dialog showed the face it is drawn with, and the page stays unmodified.
TEST_F(EditorProgramTest, TheFontDialogsOkWithoutAChangeKeepsTheDocumentsFont) {
  const std::string original = "{\\rtf1\\ansi{\\fonttbl{\\f0 Nowhere Grotesk;}}\\f0\\fs20 missing face\\par}";
  const std::string path = Document("kept.rtf", original);
  TEditorProcess editor(Quoted(path));
  editor.Window();
  editor.Keys({VK_CONTROL}, {VK_HOME});
  editor.Keys({VK_CONTROL, VK_SHIFT}, {VK_RIGHT});
  // The Format menu's "Font" and "Format Styles" share their key: the first is picked, Enter opens it.
  editor.Keys({VK_MENU}, {'M'});
  editor.Press({}, {'F', VK_RETURN});
  const HWND dialog = editor.WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  editor.Answer(IDOK);
  editor.Settle();
  EXPECT_EQ(editor.ActiveTabCaption(), "kept.rtf") << "OK without a change modifies nothing";
  editor.Keys({VK_CONTROL}, {'S'});
  const std::string saved = ReadFile(path);
  EXPECT_NE(saved.find("Nowhere Grotesk"), std::string::npos) << saved;
  EXPECT_EQ(saved.find(FaceDrawnFor("Nowhere Grotesk")), std::string::npos) << saved;
}

// The Open dialog's file types say that a web page opens as plain text, so nobody expects it laid out.
TEST_F(EditorProgramTest, TheOpenDialogSaysWebPagesOpenAsText) {
  TEditorProcess editor;
  editor.Window();
  editor.Keys({VK_CONTROL}, {'O'});
  const HWND dialog = editor.WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  constexpr int FileTypes = 0x470;
  const HWND types = GetDlgItem(dialog, FileTypes);
  std::vector<std::wstring> shown;
  const auto count = static_cast<int>(SendMessageW(types, CB_GETCOUNT, 0, 0));
  for (int item = 0; item < count; ++item) {
    wchar_t text[256] = {};
    SendMessageW(types, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text));
    shown.emplace_back(text);
  }
  EXPECT_NE(std::find(shown.begin(), shown.end(), L"HTML as Plain Text (*.htm)"), shown.end())
      << ::testing::PrintToString(shown);
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  editor.Settle();
}

// Download Dictionaries on a machine without a browser: the shell takes the address and its browser
// launcher then finds no browser; the user is told the browser could not be started rather than
// seeing nothing.
TEST_F(EditorProgramTest, DownloadDictionariesWithoutABrowserSaysSo) {
  constexpr char BrowserKey[] = "Software\\Wine\\WineBrowser";
  RegSetKeyValueA(HKEY_CURRENT_USER, BrowserKey, "Browsers", REG_SZ, "kesto-no-such-browser",
                  sizeof "kesto-no-such-browser");
  TEditorProcess editor;
  editor.Window();
  editor.Keys({VK_MENU}, {'T'});
  editor.Press({}, {'W'});
  const std::string said = editor.Answer(IDOK);
  RegDeleteTreeA(HKEY_CURRENT_USER, BrowserKey);
  EXPECT_NE(said.find("Web browser could not be started"), std::string::npos) << said;
}

// Help, About shows the editor's About box (see the picture); OK closes it and the program goes on.
TEST_F(EditorProgramTest, TheHelpMenuShowsTheAboutBox) {
  TEditorProcess editor;
  editor.Window();
  editor.Keys({VK_MENU}, {'H'});
  editor.Keys({}, {'A'});
  HWND about = editor.WaitForForm("About");
  ASSERT_NE(about, nullptr);
  EXPECT_FALSE(SaveWindowShot(about, "KestoEditor-about").empty());
  HWND ok = FindWindowExA(about, nullptr, "Button", "&OK");
  ASSERT_NE(ok, nullptr);
  PostMessageA(ok, BM_CLICK, 0, 0);
  editor.Settle();
  EXPECT_FALSE(IsWindow(about)) << "OK closes the box";
  EXPECT_TRUE(editor.Running());
}

// The caption and the program's title (which message boxes carry) name the active document, with a
// notice in the interface language when its file reads only; they follow the page shown.
TEST_F(EditorProgramTest, TheCaptionNamesTheActiveDocumentAndItsReadOnlyFile) {
  const std::string locked = Document("locked.txt", "do not touch");
  SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY);
  struct TCase {
    const char* Language;
    int LangID;
    std::string Notice;
  };
  const TCase cases[] = {
      {"English", 1033, " [Read-Only]"},
      {"German", 1031, " [Schreibgesch\xFCtzt]"},
      // No Russian texts of its own: the English notice.
      {"Russian", 1049, " [Read-Only]"},
  };
  for (const TCase& c : cases) {
    const TStoredLanguage language(c.LangID);
    TEditorProcess editor(Quoted(locked));
    const HWND window = editor.Window();
    EXPECT_EQ(TEditorProcess::WindowText(window), locked + c.Notice) << c.Language;
    EXPECT_FALSE(
        SaveWindowShot(window, std::string("KestoEditor-read-only-caption-") + c.Language, true).empty());
    // Save on a read-only file says so, under the program's title.
    editor.Keys({VK_CONTROL}, {'S'});
    const HWND box = editor.WaitForDialog();
    ASSERT_NE(box, nullptr) << c.Language;
    EXPECT_EQ(TEditorProcess::WindowText(box), locked + c.Notice) << c.Language;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    editor.Settle();
    if (HWND saveAs = editor.WaitForDialog()) PostMessageA(saveAs, WM_COMMAND, IDCANCEL, 0);
    editor.Settle();
    editor.Keys({VK_CONTROL}, {'N'});
    EXPECT_EQ(TEditorProcess::WindowText(window), "untitled1") << c.Language;
    editor.Keys({VK_CONTROL, VK_SHIFT}, {VK_F4});
    EXPECT_EQ(TEditorProcess::WindowText(window), "KestoEditor") << c.Language;
  }
  SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Every dialog, box and word-tool window gives the keyboard back to the page it came from: a letter
// typed right after it closed, without a click, goes into the document.
TEST_F(EditorProgramTest, TypingRightAfterADialogClosesReachesThePage) {
  const std::string path = Document("typed.txt", "recieve ");
  TEditorProcess editor(Quoted(path));
  editor.Window();
  editor.Keys({VK_CONTROL}, {VK_END});
  struct TCase {
    const char* Name;
    std::function<void()> Open;
    const char* Title;  // a window's caption start, or null for a dialog of the system's class
  };
  const TCase cases[] = {
      {"About", [&] { editor.Keys({VK_MENU}, {'H'}), editor.Press({}, {'A'}); }, "About"},
      {"Paragraph",
       [&] {
         editor.Keys({VK_MENU}, {'M'});
         editor.Keys({}, {'P'});
         editor.Keys({}, {'P'});
       },
       "Paragraph"},
      {"Save As",
       [&] {
         editor.Keys({VK_CONTROL, VK_SHIFT, VK_MENU}, {'S'});
       },
       nullptr},
      {"a question", [&] { editor.Keys({VK_CONTROL}, {VK_F4}); }, nullptr},
      {"Thesaurus", [&] { editor.Keys({}, {VK_F8}); }, "Thesaurus"},
      {"Definitions", [&] { editor.Keys({}, {VK_F9}); }, "Definitions"},
      {"Spelling", [&] { editor.Keys({}, {VK_F7}); }, "Spell"},
  };
  std::ptrdiff_t typed = 0;
  for (const TCase& c : cases) {
    // The page is modified from the first letter on, so Ctrl+F4 asks.
    c.Open();
    const HWND shown = c.Title != nullptr ? editor.WaitForForm(c.Title) : editor.WaitForDialog();
    ASSERT_NE(shown, nullptr) << c.Name;
    editor.Press({}, {VK_ESCAPE});
    editor.Settle();
    ASSERT_FALSE(IsWindowVisible(shown)) << c.Name << ": Escape closes it";
    GUITHREADINFO keyboard{};
    keyboard.cbSize = sizeof keyboard;
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(editor.Window(), nullptr), &keyboard));
    EXPECT_EQ(keyboard.hwndActive, editor.Window()) << c.Name;
    EXPECT_EQ(keyboard.hwndFocus, editor.ActiveEditor()) << c.Name;
    editor.Press({}, {'X'});
    editor.Settle();
    ++typed;
  }
  editor.Keys({VK_CONTROL}, {'S'});
  // The spelling check leaves its last word selected, which the last letter replaces.
  const std::string saved = ReadFile(path);
  EXPECT_EQ(std::count(saved.begin(), saved.end(), 'x'), typed) << saved;
}

// The text of the page the editor's help window shows.
std::string HelpPageText(HWND help) {
  // Another process's control gives its text only to WM_GETTEXT.
  char text[4096] = {};
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(FindWindowExA(help, nullptr, "Edit", nullptr), WM_GETTEXT, sizeof text,
                      reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &answer);
  return text;
}

bool WaitForHelpPage(HWND help, const std::string& title) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (HelpPageText(help).starts_with(title + "\r\n")) return true;
    Sleep(50);
  }
  return false;
}

// Started from another folder, the program still finds its own help file beside it.
TEST_F(EditorProgramTest, HelpShowsTheContentsAndF1InTheOptionsShowsTheirPage) {
  TEditorProcess editor({}, Folder.Path());
  editor.Window();
  editor.Keys({VK_MENU}, {'H'});
  editor.Keys({}, {'C'});
  HWND help = editor.WaitForForm("KestoEditor Help");
  ASSERT_NE(help, nullptr) << "Help, Contents shows the help window";
  EXPECT_TRUE(WaitForHelpPage(help, "KestoEditor Help")) << HelpPageText(help);
  EXPECT_NE(HelpPageText(help).find("General Options"), std::string::npos);
  EXPECT_FALSE(SaveWindowShot(help, "KestoEditor-help").empty());

  editor.Keys({VK_MENU}, {'O'});
  editor.Keys({}, {'G'});
  HWND options = editor.WaitForForm("Options");
  ASSERT_NE(options, nullptr);
  SetForegroundWindow(options);
  PressCombination({}, {VK_F1});
  EXPECT_TRUE(WaitForHelpPage(help, "Options")) << HelpPageText(help);
  EXPECT_EQ(editor.ShownForm("KestoEditor Help"), help) << "the same window shows the page";
  PostMessageA(options, WM_CLOSE, 0, 0);
  editor.Settle();
}

// Each page checks while the user types: a misspelled word is marked (see the picture).
TEST_F(EditorProgramTest, TypingMarksAMisspelledWord) {
  TEditorProcess editor(Quoted(Document("typed.txt", "")));
  editor.Window();
  editor.Type("I recieve letters every day ");
  EXPECT_FALSE(SaveWindowShot(editor.Window(), "KestoEditor-live-spelling").empty());
}

// Ctrl+Shift+P and the Options menu open the spelling options, the Options menu the custom
// dictionaries; Escape closes each, and the editor is as it was.
TEST_F(EditorProgramTest, TheSpellingOptionsAndDictionariesOpenFromTheirCommands) {
  TEditorProcess editor;
  editor.Window();
  struct TCommand {
    std::initializer_list<WORD> Held;
    std::initializer_list<WORD> Pressed;
    WORD MenuKey;  // the key of the Options menu's item, or 0
    const char* Title;
    const char* Picture;
  };
  const TCommand commands[] = {
      {{VK_CONTROL, VK_SHIFT}, {'P'}, 0, "Spelling Options", "KestoEditor-spelling-options"},
      {{VK_MENU}, {'O'}, 'P', "Spelling Options", "KestoEditor-spelling-options-menu"},
      {{VK_MENU}, {'O'}, 'D', "Dictionaries", "KestoEditor-custom-dictionaries"}};
  for (const TCommand& command : commands) {
    editor.Keys(command.Held, command.Pressed);
    if (command.MenuKey != 0) editor.Keys({}, {command.MenuKey});
    HWND dialog = editor.WaitForForm(command.Title);
    ASSERT_NE(dialog, nullptr) << command.Picture;
    EXPECT_FALSE(SaveWindowShot(dialog, command.Picture).empty());
    editor.Press({}, {VK_ESCAPE});
    editor.Settle();
    EXPECT_FALSE(IsWindowVisible(dialog)) << command.Picture << ": Escape closes it";
    if (IsWindowVisible(dialog)) PostMessageA(dialog, WM_CLOSE, 0, 0);
    editor.Settle();
    EXPECT_TRUE(editor.Running());
  }
  EXPECT_EQ(editor.TabCaptions(), TNames{"untitled1"});
}

// F7 checks the page with the spelling dialog, which stays open beside the editor; closing the page
// or the program meanwhile waits until the check has ended, so no editor goes under a running check.
TEST_F(EditorProgramTest, AClosePageOrExitDuringASpellingCheckWaitsForItsEnd) {
  for (const bool wholeProgram : {false, true}) {
    TEditorProcess editor(Quoted(Document("spelt.txt", "I recieve letters")));
    editor.Window();
    editor.Keys({}, {VK_F7});
    HWND dialog = editor.WaitForForm("Spell");
    ASSERT_NE(dialog, nullptr) << "no spelling dialog";
    EXPECT_FALSE(SaveWindowShot(dialog, "KestoEditor-spelling").empty());
    if (wholeProgram) {
      editor.Close();
    } else {
      editor.Keys({VK_CONTROL}, {VK_F4});
    }
    editor.Settle();
    EXPECT_EQ(editor.TabCaptions(), TNames{"spelt.txt"}) << "the page stays while the check runs";
    EXPECT_TRUE(editor.Running());
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    editor.Settle();
    if (wholeProgram) {
      EXPECT_EQ(editor.WaitForExit(), 0u);
    } else {
      EXPECT_TRUE(editor.TabCaptions().empty()) << "the page closes once the check has ended";
    }
  }
}

// The registry as a first start leaves it: every setting under its stored name (the new-document
// names padded with blanks), the document type with its quoted Open command; a stored placement off
// the screen and minimised comes back on the screen and shown.
TEST_F(EditorProgramTest, SettingsAndTheDocumentTypeAreStoredAndAPlacementIsFittedToTheScreen) {
  SetSetting("Options", "Left", "-5000");
  SetSetting("Options", "Top", "90000");
  SetSetting("Options", "Width", "300000");
  SetSetting("Options", "Height", "400");
  SetSetting("Options", "State", "1");
  {
    TEditorProcess editor;
    HWND window = editor.Window();
    EXPECT_FALSE(IsIconic(window));
    RECT bounds{};
    GetWindowRect(window, &bounds);
    RECT workArea{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    EXPECT_GE(bounds.left, workArea.left);
    EXPECT_LE(bounds.right, workArea.right);
    EXPECT_LE(bounds.bottom, workArea.bottom);
    EXPECT_EQ(bounds.bottom - bounds.top, 400);
    editor.Close();
    ASSERT_EQ(editor.WaitForExit(), 0u);
  }
  EXPECT_EQ(Setting("Options", "NewDocumentDefaultPageWidth   "), "12240");
  EXPECT_EQ(Setting("Options", "DEBUG_LoadingTime"), "(missing)") << "the start-up time is never stored";
  EXPECT_EQ(Setting("Options", "NewDocumentDefaultBottomMargin"), "720");
  EXPECT_EQ(Setting("Options", "MeasurementUnitsEnglish       "), "1");
  EXPECT_EQ(Setting("Options", "MRU Limit"), "9");
  EXPECT_EQ(Setting("Options", "State"), "0");

  char command[1024] = {};
  DWORD size = sizeof command;
  ASSERT_EQ(RegGetValueA(HKEY_CLASSES_ROOT, "KestoEditor\\Shell\\Open\\Command", nullptr, RRF_RT_REG_SZ,
                         nullptr, command, &size),
            ERROR_SUCCESS);
  const std::string program = TEditorProcess::ProgramFolder() + "\\KestoEditor.exe";
  EXPECT_EQ(std::string(command), "\"" + program + "\" \"%1\"");
}

// Options, General Options: the settings the user changes (the status bar, the recent-files limit,
// metric units, the quote characters, the interface language) are stored when OK is pressed and
// used at the next start; an extension associated there opens in the editor.
TEST_F(EditorProgramTest, OptionsAreStoredAtOnceAndUsedAfterARestart) {
  const TStoredLanguage english(1033);
  static constexpr char Extension[] = ".kestooptions";
  static constexpr char TrayOptions[] = "SOFTWARE\\Quillmere\\Nimbet\\Options";
  // The quote characters and the association live in keys other tests share: gone however this ends.
  struct TSharedKeys {
    TSharedKeys() { Clear(); }
    ~TSharedKeys() { Clear(); }
    static void Clear() {
      RegDeleteKeyValueA(HKEY_CURRENT_USER, TrayOptions, "QuoteCharacters");
      RegDeleteTreeA(HKEY_CLASSES_ROOT, Extension);
    }
  } const sharedKeys;
  {
    TEditorProcess editor;
    editor.Window();
    editor.Keys({VK_MENU}, {'O'});
    editor.Keys({}, {'G'});
    HWND options = editor.WaitForForm("Options");
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(SaveWindowShot(options, "KestoEditor-options").empty());
    auto control = [options](const std::string& text) {
      HWND found = TEditorProcess::Control(options, text);
      EXPECT_NE(found, nullptr) << text;
      return found;
    };
    SendMessageA(control("Status&bar Visible"), BM_CLICK, 0, 0);
    SendMessageA(control("10"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("5"));
    SendMessageA(control("&Metric"), BM_CLICK, 0, 0);
    SendMessageA(control(">"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(">#"));

    PostMessageA(control("&Associate..."), BM_CLICK, 0, 0);
    HWND input = editor.WaitForForm("File Type Input");
    ASSERT_NE(input, nullptr);
    SendMessageA(FindWindowExA(input, nullptr, "Edit", nullptr), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(Extension));
    PostMessageA(FindWindowExA(input, nullptr, "Button", nullptr), BM_CLICK, 0, 0);
    editor.Settle();
    bool listed = false;
    for (HWND list = nullptr;
         (list = FindWindowExA(GetParent(control("&Associate...")), list, "ListBox", nullptr));)
      listed = listed || SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(Extension)) != LB_ERR;
    EXPECT_TRUE(listed) << "the list shows the new association";

    // French, Swedish and then German from the language list: the dialog follows at once, and the
    // list names the language chosen in that language.
    HWND languages = control("English (United States)");
    ASSERT_NE(languages, nullptr);
    const struct {
      int Item;
      const char* Name;
      const char* Cancel;
    } chosen[] = {{3,
                   "Fran\xE7"
                   "ais (France)",
                   "Annuler"},
                  {9, "Svenska", "Avbryt"},
                  {4, "Deutsch (Deutschland)", "Abbrechen"}};
    for (const auto& language : chosen) {
      SendMessageA(languages, CB_SETCURSEL, language.Item, 0);
      SendMessageA(GetParent(languages), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(languages), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(languages));
      EXPECT_TRUE(TEditorProcess::ShowsText(options, language.Cancel)) << language.Name;
      EXPECT_EQ(TFontLists::Text(languages), language.Name);
    }
    SendMessageA(control("O&K"), BM_CLICK, 0, 0);
    editor.Settle();
    EXPECT_FALSE(IsWindow(options));
    EXPECT_EQ(Setting("Options", "StatusBar_Visible"), "0") << "stored before the window closes";
    EXPECT_EQ(Setting("Options", "MRU Limit"), "4");
    EXPECT_EQ(Setting("Options", "MeasurementUnitsEnglish       "), "0");
    editor.Close();
    ASSERT_EQ(editor.WaitForExit(), 0u);
  }
  char value[256] = {};
  DWORD size = sizeof value;
  ASSERT_EQ(
      RegGetValueA(HKEY_CURRENT_USER, TrayOptions, "QuoteCharacters", RRF_RT_REG_SZ, nullptr, value, &size),
      ERROR_SUCCESS);
  EXPECT_STREQ(value, ">#");
  size = sizeof value;
  ASSERT_EQ(RegGetValueA(HKEY_CLASSES_ROOT, Extension, nullptr, RRF_RT_REG_SZ, nullptr, value, &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(value, "KestoEditor");
  size = sizeof value;
  ASSERT_EQ(RegGetValueA(HKEY_CURRENT_USER, "Software\\Quillmere\\Language\\Options", "Language Code",
                         RRF_RT_REG_SZ, nullptr, value, &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(value, "1031");

  TEditorProcess editor;
  HWND window = editor.Window();
  EXPECT_FALSE(IsWindowVisible(FindWindowExA(window, nullptr, "msctls_statusbar32", nullptr)));
  editor.Keys({VK_MENU}, {'O'});
  editor.Keys({}, {'P'});
  HWND options = editor.WaitForForm("Optionen");
  ASSERT_NE(options, nullptr) << "the dialog opens in the stored language";
  EXPECT_TRUE(TEditorProcess::ShowsText(options, "5"));
  EXPECT_TRUE(TEditorProcess::ShowsText(options, ">#"));
  HWND metric = TEditorProcess::Control(options, "Me&trisch");
  ASSERT_NE(metric, nullptr);
  EXPECT_EQ(SendMessageA(metric, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_FALSE(SaveWindowShot(options, "KestoEditor-options-german").empty());
  PostMessageA(options, WM_CLOSE, 0, 0);
  editor.Settle();
}

// File, Page Setup opens the page dialog on the active page: OK without a change leaves the page as
// it was, Landscape and OK turn the page and mark it modified, and the saved file keeps it.
TEST_F(EditorProgramTest, PageSetupChangesTheActivePagesLayout) {
  TEditorProcess editor(Quoted(Document("page.rtf", "{\\rtf1 one page}")));
  editor.Window();
  struct TCase {
    bool Landscape;
    const char* Caption;
  };
  for (const TCase& c : {TCase{false, "page.rtf"}, TCase{true, "page.rtf*"}}) {
    editor.Keys({VK_MENU}, {'F'});
    editor.Keys({}, {'G'});
    HWND dialog = editor.WaitForForm("Page Layout");
    ASSERT_NE(dialog, nullptr);
    if (c.Landscape) {
      HWND landscape = TEditorProcess::Control(dialog, "&Landscape");
      ASSERT_NE(landscape, nullptr);
      PostMessageA(landscape, BM_CLICK, 0, 0);
      editor.Settle();
      EXPECT_FALSE(SaveWindowShot(dialog, "KestoEditor-page-setup").empty());
    }
    HWND ok = TEditorProcess::Control(dialog, "OK");
    ASSERT_NE(ok, nullptr);
    PostMessageA(ok, BM_CLICK, 0, 0);
    editor.Settle();
    EXPECT_FALSE(IsWindow(dialog)) << "OK closes the dialog";
    EXPECT_EQ(editor.ActiveTabCaption(), c.Caption);
  }
  editor.Keys({VK_CONTROL}, {'S'});
  EXPECT_NE(ReadFile(Folder.File("page.rtf")).find("\\landscape"), std::string::npos);
}

// File, Print Preview shows the active page as it prints; closing it leaves the page as it was.
// Without a page neither page command can be chosen.
TEST_F(EditorProgramTest, PrintPreviewShowsTheActivePageAndLeavesItAsItWas) {
  TEditorProcess editor(Quoted(Document("preview.txt", "a page to preview")));
  editor.Window();
  editor.Keys({VK_MENU}, {'F'});
  editor.Keys({}, {'V'});
  HWND preview = editor.WaitForForm("Print-Preview");
  ASSERT_NE(preview, nullptr);
  editor.Settle();
  EXPECT_FALSE(SaveWindowShot(preview, "KestoEditor-print-preview").empty());
  PostMessageA(preview, WM_CLOSE, 0, 0);
  editor.Settle();
  EXPECT_FALSE(IsWindow(preview));
  EXPECT_EQ(editor.TabCaptions(), TNames{"preview.txt"});

  // A chosen command would say that no file is open; a disabled one does nothing.
  editor.Keys({VK_CONTROL}, {VK_F4});
  editor.Settle();
  ASSERT_EQ(editor.TabCaptions(), TNames{});
  for (const WORD command : {'G', 'V'}) {
    editor.Keys({VK_MENU}, {'F'});
    editor.Keys({}, {command});
    editor.Settle();
    EXPECT_EQ(editor.ShownForm(""), nullptr) << static_cast<char>(command);
  }
}

// The suite's interface language reaches the rich-text component's dialogs the editor opens: with
// German chosen the page dialog shows its German captions.
TEST_F(EditorProgramTest, ThePageDialogSpeaksTheInterfaceLanguage) {
  const TStoredLanguage german(1031);
  TEditorProcess editor;
  editor.Window();
  // The menu bar speaks German too: the File menu is "&Datei".
  editor.Keys({VK_MENU}, {'D'});
  editor.Keys({}, {'R'});  // "Seite ein&richten"
  HWND dialog = editor.WaitForForm("Seite einrichten");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(TEditorProcess::ShowsText(dialog, "Q&uerformat"));
  EXPECT_TRUE(TEditorProcess::ShowsText(dialog, "Abbrechen"));
  EXPECT_FALSE(SaveWindowShot(dialog, "KestoEditor-page-setup-german").empty());
  PostMessageA(dialog, WM_CLOSE, 0, 0);
  editor.Settle();
  EXPECT_EQ(editor.TabCaptions(), TNames{"untitled1"});
}

// The Edit, Format and Insert commands from their menus and keys, each once on a paragraph of its
// own in a real RTF document: the saved file carries each paragraph's attribute or text.
TEST_F(EditorProgramTest, MenuCommandsAndTheirKeysFormatTheSavedDocument) {
  struct TStep {
    std::function<void(TEditorProcess&)> Press;
    const char* Expected;  // in the paragraph's RTF, before its word
  };
  const auto ctrl = [](WORD key) {
    return [key](TEditorProcess& editor) { editor.Keys({VK_CONTROL}, {key}); };
  };
  // Format, Paragraph, then the item's letter.
  const auto paragraph = [](WORD key) {
    return [key](TEditorProcess& editor) {
      editor.Keys({VK_MENU}, {'M'});
      editor.Keys({}, {'P', key});
    };
  };
  const std::vector<TStep> steps = {
      {ctrl('B'), "\\b"},          {ctrl('I'), "\\i"},         {ctrl('U'), "\\ul"},
      {paragraph('C'), "\\qc"},    {paragraph('R'), "\\qr"},   {paragraph('J'), "\\qj"},
      {paragraph('I'), "\\li720"}, {ctrl(VK_F10), "\\li1080"}, {ctrl('E'), "\\qc"},
  };
  std::string text = "{\\rtf1\\ansi ";
  for (std::size_t n = 0; n < steps.size(); ++n) text += "word" + std::to_string(n) + "\\par ";
  text += "last\\par}";
  const std::string path = Document("styles.rtf", text);
  {
    TEditorProcess editor(Quoted(path));
    editor.Window();
    for (const TStep& step : steps) {
      editor.Keys({VK_SHIFT}, {VK_END});
      step.Press(editor);
      editor.Keys({}, {VK_DOWN, VK_HOME});
    }
    // Edit, Delete on the last paragraph's word, then Insert, Date/Time's fifth form in its place.
    editor.Keys({VK_CONTROL}, {VK_END});
    editor.Keys({}, {VK_UP, VK_HOME});
    editor.Keys({VK_SHIFT}, {VK_END});
    editor.Keys({VK_MENU}, {'E'});
    editor.Keys({}, {'E'});
    editor.Keys({VK_MENU}, {'I'});
    editor.Keys({}, {'D', '5'});
    EXPECT_FALSE(SaveWindowShot(editor.Window(), "KestoEditor-formatted-by-menus").empty());
    editor.Keys({VK_CONTROL}, {'S'});
    EXPECT_EQ(editor.ActiveTabCaption(), "styles.rtf");
    editor.Close();
    EXPECT_EQ(editor.WaitForExit(), 0u);
  }
  const std::string saved = ReadFile(path);
  std::size_t from = 0;
  for (std::size_t n = 0; n < steps.size(); ++n) {
    const std::size_t word = saved.find("word" + std::to_string(n), from);
    ASSERT_NE(word, std::string::npos) << n << ": " << saved;
    // The control word whole: "\\b" is not "\\bin", "\\li72" not "\\li720".
    const std::string before = saved.substr(from, word - from) + " ";
    const std::string expected = steps[n].Expected;
    std::size_t at = before.find(expected);
    while (at != std::string::npos && std::isalnum(static_cast<unsigned char>(before[at + expected.size()])))
      at = before.find(expected, at + 1);
    EXPECT_NE(at, std::string::npos) << "paragraph " << n << " lacks " << expected << ": " << before;
    from = word;
  }
  EXPECT_EQ(saved.find("last"), std::string::npos) << saved;
  SYSTEMTIME now;
  GetLocalTime(&now);
  EXPECT_NE(saved.find(", " + std::to_string(now.wYear)), std::string::npos) << "the date went in: " << saved;
}

// What the screen shows in a rectangle of it, row by row, as colours.
std::vector<COLORREF> ScreenPixels(int left, int top, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY);
  GdiFlush();
  std::vector<COLORREF> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const auto* source = static_cast<const DWORD*>(bits);
  for (std::size_t n = 0; n < pixels.size(); ++n)
    pixels[n] = RGB(GetRValue(source[n] >> 16), GetRValue(source[n] >> 8), GetRValue(source[n]));
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The buttons with drop-downs on the real program's bars whose arrows are enabled: the Open button's
// while there are recent files, then the colour bar's Font Color and Highlight Color, top row first
// and left to right, found as a user finds them: by the small arrow right of each picture, a
// triangle of five, three and one pixels in the colour of button texts, on the bars at the top of
// the window (and not in a list's field).
// Each rectangle holds the picture and the arrow.
class TColourDropDowns {
 public:
  static constexpr std::size_t FontColor = 0;
  static constexpr std::size_t HighlightColor = 1;

  // The arrows show once the program has painted its bars with a page open, which may take a moment.
  // `before` is the number of enabled drop-downs before the colours'.
  explicit TColourDropDowns(TEditorProcess& editor, std::size_t before = 0)
      : Editor_(editor), Window_(editor.Window()), Before_(before) {
    for (int attempt = 0; attempt < 100 && !Found(); ++attempt) {
      if (attempt > 0) Sleep(50);
      FindArrows();
    }
  }

  bool Found() const { return Buttons_.size() == Before_ + 2; }

  // Opens a colour drop-down with a click on its arrow and takes entry `entry` with the keyboard:
  // entry 0 is Automatic or None, entries 1 to 16 the colours of the list (behind the highlight
  // list's "(None)").
  void Choose(std::size_t button, int entry) {
    if (button == HighlightColor && entry > 0) ++entry;
    Open(Before_ + button);
    for (int n = 0; n <= entry; ++n) PostMessageA(Window_, WM_KEYDOWN, VK_DOWN, 1);
    PostMessageA(Window_, WM_KEYDOWN, VK_RETURN, 1);
    Editor_.Settle();
  }

  // Opens the drop-down of the arrow (0 the first found) with a click on it.
  void Open(std::size_t arrowIndex) {
    POINT arrow{Buttons_[arrowIndex].left + 29, Buttons_[arrowIndex].top + 11};
    const HWND panel = WindowFromPoint(arrow);
    ScreenToClient(panel, &arrow);
    PostMessageA(panel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(arrow.x, arrow.y));
    PostMessageA(panel, WM_LBUTTONUP, 0, MAKELPARAM(arrow.x, arrow.y));
    HWND menu = nullptr;
    for (int attempt = 0; attempt < 100 && menu == nullptr; ++attempt) {
      menu = FindWindowA("#32768", nullptr);
      if (menu == nullptr || !IsWindowVisible(menu)) {
        menu = nullptr;
        Sleep(50);
      }
    }
    ASSERT_NE(menu, nullptr) << "the drop-down opened";
  }

  // Clicks the button itself, which gives the selection its list's colour.
  void Press(std::size_t button) {
    POINT face{Buttons_[Before_ + button].left + 11, Buttons_[Before_ + button].top + 11};
    const HWND panel = WindowFromPoint(face);
    ScreenToClient(panel, &face);
    PostMessageA(panel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(face.x, face.y));
    PostMessageA(panel, WM_LBUTTONUP, 0, MAKELPARAM(face.x, face.y));
    Editor_.Settle();
  }

 private:
  void FindArrows() {
    Buttons_.clear();
    RECT client{};
    GetClientRect(Window_, &client);
    POINT origin{0, 0};
    ClientToScreen(Window_, &origin);
    const int width = client.right;
    const int height = std::min(static_cast<int>(client.bottom), BarsHeight);
    const std::vector<COLORREF> pixels = ScreenPixels(origin.x, origin.y, width, height);
    const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    const auto inked = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < width && y < height &&
             pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)] == ink;
    };
    // A list's own arrow is drawn in its window; the bars' arrows stand on the bar.
    const auto inAList = [&](int x, int y) {
      char name[32] = {};
      GetClassNameA(WindowFromPoint(POINT{origin.x + x, origin.y + y}), name, sizeof name);
      return std::string(name) == "ComboBox";
    };
    // Each line of the triangle inked, and nothing beside it or above and below it.
    const auto arrowAt = [&](int x, int y) {
      for (int line = 0; line < 3; ++line) {
        const int half = 2 - line;
        for (int dx = -half; dx <= half; ++dx)
          if (!inked(x + dx, y + line)) return false;
        if (inked(x - half - 1, y + line) || inked(x + half + 1, y + line)) return false;
      }
      return !inked(x, y - 1) && !inked(x, y + 3) && !inAList(x, y);
    };
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (arrowAt(x, y))
          Buttons_.push_back(RECT{origin.x + x - ArrowCentre, origin.y + y - ArrowTop,
                                  origin.x + x - ArrowCentre + ButtonWidth,
                                  origin.y + y - ArrowTop + ButtonHeight});
    std::sort(Buttons_.begin(), Buttons_.end(),
              [](const RECT& a, const RECT& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
  }

  TEditorProcess& Editor_;
  HWND Window_;
  std::size_t Before_;
  // The bars' rows, the manager's and the Format bar. The middle of the arrow's widest line stands this far
  // right of the picture's left edge and this far below the button's top; picture and arrow are this wide and
  // high.
  static constexpr int BarsHeight = 54;
  static constexpr int ArrowCentre = 29;
  static constexpr int ArrowTop = 10;
  static constexpr int ButtonWidth = 35;
  static constexpr int ButtonHeight = 23;

  std::vector<RECT> Buttons_;
};

// Selects the document's word number `word` (0 the first) from the keyboard, as a user does.
void SelectWord(TEditorProcess& editor, int word) {
  editor.Keys({VK_CONTROL}, {VK_HOME});
  for (int n = 0; n < word; ++n) editor.Keys({VK_CONTROL}, {VK_RIGHT});
  editor.Keys({VK_CONTROL, VK_SHIFT}, {VK_RIGHT});
}

// Fourteen recent files: each entry of the Open button's drop-down is reached by a key of its own,
// and so is each of the list's commands.
TEST_F(EditorProgramTest, RecentFilesAndTheListsCommandsKeepTheirKeysApart) {
  SetSetting("Options", "MRU Limit", "20");
  TNames paths;
  for (int n = 0; n < 14; ++n) {
    paths.push_back(Document("file" + std::to_string(n) + ".txt", "text"));
    SetSetting("MRU Items", "F" + std::to_string(n), paths.back());
  }
  TEditorProcess editor;
  editor.Window();
  TColourDropDowns dropDowns(editor, 1);
  ASSERT_TRUE(dropDowns.Found());
  // Past the digits, A and B, the thirteenth entry takes D, as Clear MRU List keeps C.
  dropDowns.Open(0);
  editor.Keys({}, {'D'});
  // The program starts with a new page of its own.
  EXPECT_EQ(editor.TabCaptions(), (TNames{"file12.txt", "untitled1"}));
  dropDowns.Open(0);
  editor.Keys({}, {'C'});
  editor.Close();
  ASSERT_EQ(editor.WaitForExit(), 0u);
  // The list was cleared; closing the program entered the page it still showed.
  EXPECT_EQ(Setting("MRU Items", "F0"), paths[12]);
  EXPECT_EQ(Setting("MRU Items", "F1"), "(missing)");
}

// A pick from the size list applies at once; typed sizes apply on Enter or when the field is left,
// kept within 1 to 250, and the field shows the size applied; Undo takes it back. A pick from the
// name list applies that font.
TEST_F(EditorProgramTest, TheFontListsApplyAPickAtOnceAndTypedTextOnEnterOrLeaving) {
  const std::string path =
      Document("sizes.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 one two three four\\par}");
  TEditorProcess editor(Quoted(path));
  const HWND window = editor.Window();
  TFontLists lists(editor);
  const HWND sizes = lists.WithText("10");
  const HWND names = lists.WithText("Arial");
  ASSERT_NE(sizes, nullptr) << lists.Texts();
  ASSERT_NE(names, nullptr) << lists.Texts();
  const auto sizeOf = [&](const std::string& word) {
    editor.Keys({VK_CONTROL}, {'S'});
    const std::string saved = ReadFile(path);
    const std::size_t at = saved.rfind("\\fs", saved.find(word));
    return at == std::string::npos ? std::string("none")
                                   : saved.substr(at, saved.find_first_of(" \\", at + 1) - at);
  };

  SelectWord(editor, 0);
  EXPECT_EQ(lists.Pick(sizes, 4), "16");  // 10, 11, 12, 14, 16
  EXPECT_EQ(sizeOf("one"), "\\fs32");

  SelectWord(editor, 1);
  lists.Type(sizes, {'2', '4'});
  EXPECT_EQ(sizeOf("two"), "\\fs20") << "typing alone applies nothing";
  EXPECT_EQ(TFontLists::Text(sizes), "24");
  lists.Type(sizes, {'2', '4', VK_RETURN});
  EXPECT_EQ(sizeOf("two"), "\\fs48");

  SelectWord(editor, 2);
  lists.Type(sizes, {'3', '0', '0'});
  RECT page{};
  GetWindowRect(editor.ActiveEditor(), &page);
  lists.Click(page.right - 40, page.bottom - 40);  // leaves the field for the page
  SelectWord(editor, 2);
  EXPECT_EQ(TFontLists::Text(sizes), "250");
  EXPECT_EQ(sizeOf("thre"), "\\fs500");
  editor.Keys({VK_CONTROL}, {'Z'});
  EXPECT_EQ(sizeOf("thre"), "\\fs20");

  SelectWord(editor, 3);
  const std::string face = lists.Pick(names, 1);
  ASSERT_FALSE(face.empty());
  EXPECT_NE(face, "Arial");
  editor.Keys({VK_CONTROL}, {'S'});
  const std::string saved = ReadFile(path);
  EXPECT_NE(saved.find(" " + face + ";"), std::string::npos) << saved;
  EXPECT_FALSE(SaveWindowShot(window, "KestoEditor-font-lists").empty());
}

// The font lists show the face and size of a word double-clicked (with the blank after it), not of the
// text after it where the caret stands, and nothing where the selection holds several faces and sizes.
TEST_F(EditorProgramTest, TheFontListsShowTheFontOfADoubleClickedWord) {
  const std::string path = Document("quick.rtf",
                                    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 DejaVu Serif;}}"
                                    "\\f0\\fs20 The \\f1\\fs32 quick \\f0\\fs20 brown fox\\par}");
  TEditorProcess editor(Quoted(path));
  editor.Window();
  TFontLists lists(editor);
  const HWND sizes = lists.WithText("10");
  const HWND names = lists.WithText("Arial");
  ASSERT_NE(sizes, nullptr) << lists.Texts();
  ASSERT_NE(names, nullptr) << lists.Texts();
  // The caret before "quick" tells where the word stands on the screen.
  editor.Keys({VK_CONTROL}, {VK_RIGHT});
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(editor.Window(), nullptr), &info));
  ASSERT_NE(info.hwndCaret, nullptr);
  POINT word{info.rcCaret.left + 12, (info.rcCaret.top + info.rcCaret.bottom) / 2};
  ClientToScreen(info.hwndCaret, &word);
  lists.Click(word.x, word.y, 2);
  EXPECT_EQ(TFontLists::Text(names), "DejaVu Serif");
  EXPECT_EQ(TFontLists::Text(sizes), "16");
  editor.Keys({VK_CONTROL}, {'A'});
  EXPECT_EQ(TFontLists::Text(names), "") << "several faces";
  EXPECT_EQ(TFontLists::Text(sizes), "") << "several sizes";
  editor.Keys({VK_CONTROL}, {VK_HOME});
  EXPECT_EQ(TFontLists::Text(names), "Arial");
  EXPECT_EQ(TFontLists::Text(sizes), "10");
}

// Ctrl+A in a value field selects its text, so what is typed next replaces "0.00 in" instead of
// landing in its middle and reading as nothing.
TEST_F(EditorProgramTest, CtrlAInTheParagraphDialogsValueFieldSelectsItsText) {
  const std::string path = Document("indent.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 indented\\par}");
  TEditorProcess editor(Quoted(path));
  editor.Window();
  editor.Keys({VK_MENU}, {'M'});
  editor.Press({}, {'P', 'P'});
  const HWND dialog = editor.WaitForForm("Paragraph");
  ASSERT_NE(dialog, nullptr);
  // From the alignment list to the left indent, whose text entering it selects; End takes that away.
  editor.Press({}, {VK_TAB, VK_END});
  editor.Press({VK_CONTROL}, {'A'});
  editor.Press({}, {'2', VK_RETURN});
  editor.Settle();
  ASSERT_FALSE(IsWindowVisible(dialog));
  editor.Keys({VK_CONTROL}, {'S'});
  const std::string saved = ReadFile(path);
  // Two inches or two centimetres, as the measurement setting has it.
  EXPECT_TRUE(saved.find("\\li2880") != std::string::npos || saved.find("\\li1134") != std::string::npos)
      << saved;
}

// The zoom list as the size list: a pick applies at once, typed text only on Enter or once the field
// is left, and a zoom outside 10 to 500 per cent is refused with the range, the page keeping its zoom.
TEST_F(EditorProgramTest, TheZoomListAppliesAPickAtOnceAndTypedTextOnEnterOrLeaving) {
  TEditorProcess editor(Quoted(Document("zoom.txt", "zoomed\r\n")));
  editor.Window();
  TFontLists lists(editor);
  const HWND zoom = lists.WithText("100%");
  ASSERT_NE(zoom, nullptr) << lists.Texts();
  const auto applied = [] { return Setting("Options", "ZoomSetting"); };
  const auto leaveForThePage = [&] {
    RECT page{};
    GetWindowRect(editor.ActiveEditor(), &page);
    lists.Click(page.right - 40, page.bottom - 40);
  };

  const std::string before = applied();
  lists.Type(zoom, {'1', '5', '0'});
  EXPECT_EQ(TFontLists::Text(zoom), "150") << "typing alone applies nothing";
  EXPECT_EQ(applied(), before);
  editor.Press({}, {VK_RETURN});
  EXPECT_EQ(applied(), "150");
  EXPECT_EQ(TFontLists::Text(zoom), "150%");

  lists.Type(zoom, {'7', '5'});
  leaveForThePage();
  EXPECT_EQ(applied(), "75");
  EXPECT_EQ(TFontLists::Text(zoom), "75%");

  for (const char* typed : {"900", "5"}) {
    lists.Type(zoom, {});
    for (const char* key = typed; *key != 0; ++key) editor.Press({}, {static_cast<WORD>(*key)});
    editor.Press({}, {VK_RETURN});
    const std::string refusal = editor.Answer(IDOK);
    EXPECT_NE(refusal.find("10%"), std::string::npos) << typed << ": " << refusal;
    EXPECT_NE(refusal.find("500%"), std::string::npos) << typed << ": " << refusal;
    editor.Settle();
    EXPECT_EQ(applied(), "75") << typed;
    EXPECT_EQ(TFontLists::Text(zoom), "75%") << typed;
  }

  EXPECT_EQ(lists.Pick(zoom, 1), "50%");  // 100%, 75%, 50%
  EXPECT_EQ(applied(), "50");
}

// The colour table's entries of a saved RTF text and the run control words before each word.
class TSavedColours {
 public:
  explicit TSavedColours(std::string saved) : Saved_(std::move(saved)) {
    const std::size_t table = Saved_.find("{\\colortbl");
    if (table == std::string::npos) return;
    for (std::size_t at = Saved_.find(';', table); at != std::string::npos && Saved_[at + 1] != '}';
         at = Saved_.find(';', at + 1)) {
      const std::size_t next = Saved_.find(';', at + 1);
      Entries_.push_back(Saved_.substr(at + 1, next - at - 1));
    }
    Text_ = Saved_.find("\\pard");
  }

  // The colour `control` ("\\cf", "\\cb") gives the word, or "none". The word stands between
  // blanks, or ends where its run ends.
  std::string Of(const std::string& word, const std::string& control) const {
    if (Text_ == std::string::npos) return "none";
    std::size_t at = Saved_.find(" " + word + " ", Text_);
    if (at == std::string::npos) at = Saved_.find(" " + word + "\\", Text_);
    const std::size_t run = Saved_.rfind(control, at);
    if (at == std::string::npos || run == std::string::npos || run < Text_) return "none";
    const auto index = static_cast<std::size_t>(std::stoi(Saved_.substr(run + control.size())));
    return index >= 1 && index <= Entries_.size() ? Entries_[index - 1] : std::string("none");
  }

 private:
  std::string Saved_;
  std::vector<std::string> Entries_;
  std::size_t Text_ = std::string::npos;
};

// The colour buttons' drop-downs of the real program: the first word takes red from the Font Color
// drop-down, the second yellow from the Highlight Color drop-down, and the saved document keeps
// both colours on their words.
TEST_F(EditorProgramTest, TheColourDropDownsColourTheSavedDocument) {
  const std::string path = Document("colours.rtf", "{\\rtf1\\ansi red yellow plain\\par}");
  {
    TEditorProcess editor(Quoted(path));
    const HWND window = editor.Window();
    TColourDropDowns dropDowns(editor);
    ASSERT_TRUE(dropDowns.Found());
    SelectWord(editor, 0);
    dropDowns.Choose(TColourDropDowns::FontColor, 10);  // red
    SelectWord(editor, 1);
    dropDowns.Choose(TColourDropDowns::HighlightColor, 12);  // yellow
    EXPECT_FALSE(SaveWindowShot(window, "KestoEditor-coloured-by-drop-downs").empty());
    editor.Keys({VK_CONTROL}, {'S'});
    editor.Close();
    EXPECT_EQ(editor.WaitForExit(), 0u);
  }
  const std::string saved = ReadFile(path);
  const TSavedColours colours(saved);
  EXPECT_EQ(colours.Of("red", "\\cf"), "\\red255\\green0\\blue0") << saved;
  EXPECT_EQ(colours.Of("yellow", "\\cb"), "\\red255\\green255\\blue0") << saved;
}

// A colour chosen from the Highlight Color drop-down is one change of the text, though the list runs
// its handler as the colour changes and again as it closes up: one Undo takes the highlight off the
// selection's two paragraphs.
TEST_F(EditorProgramTest, OneUndoTakesOffAHighlightChosenFromTheDropDown) {
  const std::string path = Document("marked.rtf", "{\\rtf1\\ansi one marked\\par two marked\\par}");
  TEditorProcess editor(Quoted(path));
  TColourDropDowns dropDowns(editor);
  ASSERT_TRUE(dropDowns.Found());
  editor.Keys({VK_CONTROL}, {VK_HOME});
  editor.Keys({VK_SHIFT}, {VK_DOWN, VK_END});
  dropDowns.Choose(TColourDropDowns::HighlightColor, 11);  // lime, not the list's colour before
  editor.Keys({VK_CONTROL}, {'S'});
  for (const char* word : {"one", "two"})
    EXPECT_EQ(TSavedColours(ReadFile(path)).Of(word, "\\cb"), "\\red0\\green255\\blue0") << ReadFile(path);
  editor.Keys({VK_CONTROL}, {'Z'});
  editor.Keys({VK_CONTROL}, {'S'});
  for (const char* word : {"one", "two"})
    EXPECT_EQ(TSavedColours(ReadFile(path)).Of(word, "\\cb"), "none") << ReadFile(path);
  editor.Close();
  EXPECT_EQ(editor.WaitForExit(), 0u);
}

// The find dialog's text, or the replace dialog's text to find, as the dialog shows it.
std::string SearchBoxText(HWND dialog) {
  constexpr int FindWhatBox = 0x480;
  char text[256] = {};
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(GetDlgItem(dialog, FindWhatBox), WM_GETTEXT, sizeof text,
                      reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &answer);
  return text;
}

// What the user searched for and the colours chosen last are there at the next start: the find
// dialog's text (Find Next searches it at once), the replace dialog's, and the colours the Font Color
// and Highlight Color buttons give.
TEST_F(EditorProgramTest, SearchTextsAndColoursChosenLastAreThereAtTheNextStart) {
  const std::string first = Document("first.rtf", "{\\rtf1\\ansi red lime plums\\par}");
  {
    TEditorProcess editor(Quoted(first));
    TColourDropDowns dropDowns(editor);
    ASSERT_TRUE(dropDowns.Found());
    SelectWord(editor, 0);
    dropDowns.Choose(TColourDropDowns::FontColor, 10);  // red
    SelectWord(editor, 1);
    dropDowns.Choose(TColourDropDowns::HighlightColor, 11);  // lime
    editor.Keys({VK_CONTROL}, {'F'});
    const HWND find = editor.WaitForDialog("Find");
    ASSERT_NE(find, nullptr);
    SetDlgItemTextA(find, 0x480, "plums");
    PostMessageA(find, WM_COMMAND, IDOK, 0);  // Find Next
    editor.Settle();
    PostMessageA(find, WM_COMMAND, IDCANCEL, 0);
    editor.Settle();
    editor.Close();
    EXPECT_NE(editor.Answer(IDNO).find("has changed"), std::string::npos);
    ASSERT_EQ(editor.WaitForExit(), 0u);
  }
  EXPECT_EQ(Setting("Options", "FindDialog1_FindText"), "plums");
  EXPECT_EQ(Setting("Options", "FontColor"), "255");
  EXPECT_EQ(Setting("Options", "HighlightColor"), "65280");
  SetSetting("Options", "ReplaceDialog1_FindText", "pears");

  const std::string second = Document("second.rtf", "{\\rtf1\\ansi first plums last\\par}");
  {
    TEditorProcess editor(Quoted(second));
    // The first start's document is a recent file now: the Open button's drop-down comes first.
    TColourDropDowns dropDowns(editor, 1);
    ASSERT_TRUE(dropDowns.Found());
    editor.Keys({VK_CONTROL}, {'H'});
    const HWND replace = editor.WaitForDialog("Replace");
    ASSERT_NE(replace, nullptr);
    EXPECT_EQ(SearchBoxText(replace), "pears");
    PostMessageA(replace, WM_COMMAND, IDCANCEL, 0);
    SelectWord(editor, 0);
    dropDowns.Press(TColourDropDowns::FontColor);
    editor.Keys({}, {VK_F3});
    dropDowns.Press(TColourDropDowns::HighlightColor);
    editor.Keys({VK_CONTROL}, {'S'});
    editor.Close();
    EXPECT_EQ(editor.WaitForExit(), 0u);
  }
  const std::string saved = ReadFile(second);
  const TSavedColours colours(saved);
  EXPECT_EQ(colours.Of("first", "\\cf"), "\\red255\\green0\\blue0") << saved;
  EXPECT_EQ(colours.Of("plums", "\\cb"), "\\red0\\green255\\blue0") << saved;
}

// A file handed over by a second start that cannot be read is reported once, by name, and the second
// start ends without waiting for the user to answer that message; so does one read only in part.
TEST_F(EditorProgramTest, AHandedOverFileThatCannotBeReadIsReportedOnceWithoutHoldingTheSecondStart) {
  const std::string locked = Document("locked.rtf", "{\\rtf1\\ansi locked\\par}");
  const std::string damaged = Document("damaged.rtf", "{\\rtf1\\ansi the whole");
  // Another program holds the file open without sharing it.
  const HANDLE holder =
      CreateFileA(locked.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  struct THandOver {
    const std::string& Path;
    std::string Message;
  };
  const THandOver cases[] = {
      {locked, "Error opening " + locked + " - the file could not be read."},
      {damaged, "Only part of " + damaged + " could be read. The part read is shown as a new document."},
  };
  TEditorProcess running;
  running.Window();
  for (const THandOver& handOver : cases) {
    TEditorProcess second(Quoted(handOver.Path));
    EXPECT_EQ(second.WaitForExit(5000), 0u) << handOver.Path << ": the second start ended on its own";
    const std::string shown = running.Answer(IDOK);
    EXPECT_NE(shown.find(handOver.Message), std::string::npos) << shown;
    EXPECT_EQ(shown.find(handOver.Path), shown.rfind(handOver.Path)) << "the file named once: " << shown;
  }
  CloseHandle(holder);
  EXPECT_EQ(running.TabCaptions(), (TNames{"untitled1", "untitled2*"}));
}

// View, Zoom Out and Zoom In come back to the zoom they started from, whatever the rounding of the
// zooms between: twice out from 100 % and twice in again is 100 %, and so the other way.
TEST_F(EditorProgramTest, ZoomOutAndInComeBackToWhereTheyStarted) {
  const display_input::TWindowManager windowManager;
  TEditorProcess editor(Quoted(Document("zoomed.txt", "zoomed\r\n")));
  editor.Window();
  const HWND zoom = TFontLists(editor).WithText("100%");
  ASSERT_NE(zoom, nullptr);
  std::vector<std::string> shown;
  for (const char* step : {"u", "u", "i", "i", "i", "i", "u", "u"}) {
    editor.Keys({VK_MENU}, {'V'});
    editor.Press({}, {static_cast<WORD>(std::toupper(*step))});
    shown.push_back(TFontLists::Text(zoom));
  }
  EXPECT_EQ(shown, (TNames{"91%", "83%", "91%", "100%", "110%", "121%", "110%", "100%"}));
}

// Without a page the commands that work on one are unavailable on the tool bars as in the menus: the
// zoom list, and every button of the Format bar (the alignments, lists and indents among them),
// which then shows no black at all.
TEST_F(EditorProgramTest, WithoutAPageTheFormatBarAndTheZoomListAreDisabled) {
  const display_input::TWindowManager windowManager;
  TEditorProcess editor;
  const HWND window = editor.Window();
  const HWND zoom = TFontLists(editor).WithText("100%");
  ASSERT_NE(zoom, nullptr);
  HWND bar = nullptr;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM found) {
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpA(name, "TWPToolBar") == 0) *reinterpret_cast<HWND*>(found) = child;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&bar));
  ASSERT_NE(bar, nullptr);
  const auto blackPixels = [bar] {
    RECT area{};
    GetWindowRect(bar, &area);
    const std::vector<COLORREF> pixels =
        ScreenPixels(area.left, area.top, area.right - area.left, area.bottom - area.top);
    return std::count(pixels.begin(), pixels.end(), RGB(0, 0, 0));
  };
  EXPECT_GT(blackPixels(), 0) << "the buttons show black with a page";
  editor.Keys({VK_CONTROL}, {VK_F4});
  ASSERT_TRUE(editor.TabCaptions().empty());
  Sleep(300);
  EXPECT_EQ(blackPixels(), 0) << "every button of the Format bar greyed";
  EXPECT_FALSE(IsWindowEnabled(zoom));
  SaveWindowShot(window, "KestoEditor-without-a-page");
}

// The tool bars separate their groups of buttons with etched lines, as the menus do: on the first
// row New | Open | Close, Close All | Save, Save All, Save As | Print, Print Preview | Cut, Copy,
// Paste | Undo, Redo | zoom, Contents, and Find, Find Next, Change | QuickFind.
TEST_F(EditorProgramTest, TheToolBarsSeparateTheirGroups) {
  const display_input::TWindowManager windowManager;
  TEditorProcess editor;
  const HWND window = editor.Window();
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  constexpr int RowHeight = 27;
  const int width = client.right;
  const std::vector<COLORREF> pixels = ScreenPixels(origin.x, origin.y, width, RowHeight);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  const auto at = [&](int x, int y) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  };
  // An etched line: a shadow column with a highlight column right of it, four pixels short of the row
  // at either end (and one more for the highlight's corner); a bar's frame runs the whole row.
  constexpr int LineLength = RowHeight - 2 * 4 - 1;
  int separators = 0;
  for (int x = 0; x + 1 < width; ++x) {
    int run = 0;
    for (int y = 0; y < RowHeight; ++y) run += at(x, y) == shadow && at(x + 1, y) == highlight ? 1 : 0;
    if (run == LineLength) ++separators;
  }
  EXPECT_EQ(separators, 8);
}

// Close All asks about each changed page from the last to the first; the page it asks about is the
// one shown, and the window's title names that page's file.
TEST_F(EditorProgramTest, CloseAllShowsAndNamesThePageItAsksAbout) {
  const display_input::TWindowManager windowManager;
  const std::string first = Document("first.txt", "first ");
  const std::string second = Document("second.txt", "second ");
  TEditorProcess editor(Quoted(first));
  editor.Window();
  editor.Type("x");
  {
    TEditorProcess handing(Quoted(second));
    ASSERT_EQ(handing.WaitForExit(), 0u);
  }
  editor.Settle();
  editor.Type("y");
  ASSERT_EQ(editor.TabCaptions(), (TNames{"first.txt*", "second.txt*"}));
  editor.Keys({VK_CONTROL, VK_SHIFT}, {VK_F4});
  for (const std::string& asked : {second, first}) {
    const std::string name = asked.substr(asked.find_last_of('\\') + 1);
    const HWND box = editor.WaitForDialog();
    ASSERT_NE(box, nullptr) << name;
    EXPECT_NE(TEditorProcess::BoxText(box).find(name), std::string::npos) << TEditorProcess::BoxText(box);
    EXPECT_EQ(editor.ActiveTabCaption(), name + "*");
    EXPECT_EQ(TEditorProcess::WindowText(editor.Window()), asked);
    editor.Answer(IDNO);
  }
  editor.Settle();
  EXPECT_TRUE(editor.TabCaptions().empty());
}

// Whether the open highlight drop-down shows its check mark on "(None)": above the first colour's
// swatch, in the column left of the swatches.
bool NoneTicked() {
  HWND menu = nullptr;
  EnumWindows(
      [](HWND window, LPARAM found) {
        char name[16] = {};
        GetClassNameA(window, name, sizeof name);
        if (lstrcmpA(name, "#32768") != 0 || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&menu));
  if (menu == nullptr) {
    ADD_FAILURE() << "no drop-down shows";
    return false;
  }
  RECT area{};
  GetWindowRect(menu, &area);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  const std::vector<COLORREF> pixels = ScreenPixels(area.left, area.top, width, height);
  const auto black = [&](int x, int y) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)] == RGB(0, 0, 0);
  };
  // The black swatch, framed and filled in black: the first row with a long run of it.
  constexpr int SwatchRun = 40;
  int swatchTop = -1;
  int swatchLeft = width;
  for (int y = 0; y < height && swatchTop < 0; ++y)
    for (int x = 0, run = 0; x < width && swatchTop < 0; ++x) {
      run = black(x, y) ? run + 1 : 0;
      if (run == SwatchRun) {
        swatchTop = y;
        swatchLeft = x - SwatchRun + 1;
      }
    }
  if (swatchTop < 0) {
    ADD_FAILURE() << "the drop-down shows no black swatch";
    return false;
  }
  for (int y = 0; y < swatchTop; ++y)
    for (int x = 0; x < swatchLeft - 2; ++x)
      if (black(x, y)) return true;
  return false;
}

// The highlight drop-down ticks "(None)" while nothing highlights: after the None command, after its
// "(None)" entry and at a start after either; a colour chosen moves the tick off it.
TEST_F(EditorProgramTest, TheHighlightListTicksNoneWhenNothingHighlights) {
  const display_input::TWindowManager windowManager;
  const std::string path = Document("plain.rtf", "{\\rtf1\\ansi plain words\\par}");
  // `arrow`: the highlight drop-down's, after the Font Color button's, and after the Open button's once
  // that has recent files.
  const auto noneTicked = [](TEditorProcess& editor, TColourDropDowns& dropDowns, std::size_t arrow) {
    dropDowns.Open(arrow);
    Sleep(200);
    const bool ticked = NoneTicked();
    PostMessageA(editor.Window(), WM_KEYDOWN, VK_ESCAPE, 1);
    editor.Settle();
    return ticked;
  };
  for (const bool restarted : {false, true}) {
    TEditorProcess editor(Quoted(path));
    const HWND window = editor.Window();
    // Once the file was closed, the Open button's drop-down of recent files comes first.
    TColourDropDowns dropDowns(editor, restarted ? 1 : 0);
    ASSERT_TRUE(dropDowns.Found());
    if (restarted) {
      EXPECT_TRUE(noneTicked(editor, dropDowns, 2)) << "at a start with no highlight kept";
      break;
    }
    SelectWord(editor, 0);
    const struct {
      const char* Name;
      int DownKeys;  // in the open drop-down: None, "(None)", black
      bool NoneTicked;
    } steps[] = {{"black", 3, false}, {"None", 1, true}, {"black again", 3, false}, {"(None)", 2, true}};
    for (const auto& step : steps) {
      dropDowns.Open(TColourDropDowns::HighlightColor);
      for (int n = 0; n < step.DownKeys; ++n) PostMessageA(window, WM_KEYDOWN, VK_DOWN, 1);
      PostMessageA(window, WM_KEYDOWN, VK_RETURN, 1);
      editor.Settle();
      EXPECT_EQ(noneTicked(editor, dropDowns, 1), step.NoneTicked) << "after " << step.Name;
    }
    editor.Close();
    editor.Answer(IDNO);
    ASSERT_EQ(editor.WaitForExit(), 0u);
  }
}

}  // namespace
