// The editor's main window in this process: its pages, their names and order, the page a closed
// one leaves active, and its layout with two documents in every interface language; the holders of
// its reference data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apps/editor/data_managed_definitions.h"
#include "apps/editor/data_managed_thesaurus.h"
#include "apps/editor/editor_class.h"
#include "apps/editor/editor_settings.h"
#include "apps/editor/format_commands.h"
#include "apps/editor/frm_character.h"
#include "apps/editor/frm_kesto_editor.h"
#include "apps/editor/frm_options.h"
#include "apps/editor/managed_reference_modules.h"
#include "apps/editor/options_dialog_ctrl.h"
#include "apps/tray/frm_about.h"
#include "base/exception.h"
#include "base/scoped_value.h"
#include "common/language_table.h"
#include "common/win/app_dir.h"
#include "common/win/app_language.h"
#include "common/window_placement.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/win/glyph_bar_button.h"
#include "richtext/editor/win/wp_speed_button.h"
#include "richtext/editor/win/wp_tool_bar.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "richtext/formats/format_classes.h"
#include "richtext/model/character_attr.h"
#include "richtext/model/word_delimiters.h"
#include "richtext/model/wp_defs.h"
#include "tests/apps/editor/editor_languages.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/interface_languages.h"
#include "tests/support/win/interface_texts.h"
#include "tests/support/win/layout_check.h"
#include "tests/support/win/shell_drop.h"
#include "tests/support/win/test_printer.h"
#include "tests/support/win/thread_hook.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/bars/bar_color_combo.h"
#include "win/bars/bar_item.h"
#include "win/bars/bar_manager.h"
#include "win/common_dialog.h"
#include "win/file_dialog.h"
#include "win/interface_text.h"
#include "win/key_state.h"
#include "win/lang/lang_dispatcher.h"
#include "win/message_box.h"
#include "win/page_control.h"
#include "win/print_device.h"
#include "win/reg_ini_file.h"
#include "win/screen.h"
#include "win/status_bar.h"
#include "win/timer.h"
#include "win/window_hook.h"

namespace {

using TNames = std::vector<std::string>;

class EditorFormTest : public ::testing::Test {
 protected:
  EditorFormTest() {
    RegisterFormatClasses();
    Form = new TfrmKestoEditor(nullptr);
    Form->SetBounds(20, 20, 760, 520);
    Form->Show();
    wintest::Pump();
  }
  ~EditorFormTest() override { delete Form; }

  TNames PageNames() const {
    TNames names;
    for (int index = 0; index < Form->PageCount(); ++index)
      names.push_back(Form->EditorOfPage(index)->TabCaption);
    return names;
  }
  void CloseActivePage() {
    PostMessageA(Form->Handle(), WM_USER + 6, 0, 0);
    wintest::Pump();
  }

  const wintest::TRegistrySandbox Registry;
  const wintest::TWatchdog Watchdog;
  std::vector<std::string> Questions;
  // The answers to the questions in turn; No once they run out.
  std::vector<int> Answers;
  TMessageBoxOverride Boxes{[this](HWND, const std::string& text, const std::string&, unsigned) {
    Questions.push_back(text);
    return Questions.size() <= Answers.size() ? Answers[Questions.size() - 1] : IDNO;
  }};
  TfrmKestoEditor* Form = nullptr;
};

// Nothing the first paint does not need is done while the window is made: the shell learns the
// file type at the first idle pass, once the window shows.
TEST_F(EditorFormTest, TheFileTypeIsRegisteredOnceTheWindowShows) {
  const auto registered = [] {
    HKEY key = nullptr;
    const bool found = RegOpenKeyExA(HKEY_CLASSES_ROOT, "KestoEditor", 0, KEY_READ, &key) == ERROR_SUCCESS;
    if (found) RegCloseKey(key);
    return found;
  };
  RegDeleteTreeA(HKEY_CLASSES_ROOT, "KestoEditor");
  RegDeleteKeyA(HKEY_CLASSES_ROOT, "KestoEditor");
  ASSERT_FALSE(registered());
  auto* another = new TfrmKestoEditor(nullptr);
  EXPECT_FALSE(registered());
  another->ApplicationIdle();
  EXPECT_TRUE(registered());
  delete another;
}

// The window is made where it was left, so its bars and page control are laid out once, at their
// final width, instead of again when it moves there; the stored state still applies as it shows.
TEST_F(EditorFormTest, TheWindowIsMadeAtItsStoredPlace) {
  TWindowPlacement stored;
  stored.Bounds = {40, 30, 40 + 700, 30 + 500};
  TRegIniFile program(EditorSettingsKey);
  WriteWindowPlacement(program, OptionsSection, stored);
  const auto made = [](TfrmKestoEditor& form) {
    RECT bounds{};
    GetWindowRect(form.Handle(), &bounds);
    return TRect{bounds.left, bounds.top, bounds.right, bounds.bottom};
  };
  {
    TfrmKestoEditor another(nullptr);
    EXPECT_EQ(made(another), stored.Bounds);
  }
  program.WriteInteger(OptionsSection, "State", TWindowPlacement::StateMaximized);
  TfrmKestoEditor maximized(nullptr);
  EXPECT_EQ(made(maximized), stored.Bounds) << "the normal bounds, to come back to";
  maximized.Show();
  wintest::Pump();
  EXPECT_TRUE(IsZoomed(maximized.Handle()));
}

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Counts, on this thread, the combo boxes made and the messages that empty a list or choose its
// item: each is a round trip through the window system, which a start pays in full.
class TListWork {
 public:
  int CombosMade = 0;
  std::map<HWND, int> Emptied;
  std::map<HWND, int> Chosen;
  std::map<HWND, int> Added;
  // Changes of a list's place or width after its window was made: each moves its field and its
  // drop-down list.
  std::map<HWND, int> Moved;
  // Lists disabled after their window was made: each draws itself anew.
  std::map<HWND, int> Disabled;

 private:
  std::map<HWND, WINDOWPOS> Made_;
  TThreadHook<WH_CBT> Creations_{[this](int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND && lstrcmpiA(ClassOf(window).c_str(), "ComboBox") == 0) {
      ++CombosMade;
      const CREATESTRUCTA& made = *reinterpret_cast<const CBT_CREATEWNDA*>(lParam)->lpcs;
      Made_[window] = {window, nullptr, made.x, made.y, made.cx, made.cy, 0};
    }
    return true;
  }};
  TThreadHook<WH_CALLWNDPROC> Messages_{[this](int, WPARAM, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (sent.message == WM_WINDOWPOSCHANGING && Made_.contains(sent.hwnd)) {
      const auto& place = *reinterpret_cast<const WINDOWPOS*>(sent.lParam);
      const WINDOWPOS& made = Made_[sent.hwnd];
      if (((place.flags & SWP_NOMOVE) == 0 && (place.x != made.x || place.y != made.y)) ||
          ((place.flags & SWP_NOSIZE) == 0 && place.cx != made.cx))
        ++Moved[sent.hwnd];
    }
    if (sent.message == WM_ENABLE && sent.wParam == FALSE) ++Disabled[sent.hwnd];
    if (sent.message == CB_RESETCONTENT) ++Emptied[sent.hwnd];
    if (sent.message == CB_SETCURSEL) ++Chosen[sent.hwnd];
    if (sent.message == CB_ADDSTRING || sent.message == CB_INSERTSTRING) ++Added[sent.hwnd];
    return true;
  }};
};

BOOL CALLBACK CountCombo(HWND window, LPARAM count) {
  if (lstrcmpiA(ClassOf(window).c_str(), "ComboBox") == 0) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// The Format tool bar is set up before it has a window, so while the main window is made each list
// is made once, in its final place, width and enabled state, and filled once, and the size list
// chooses its item once, not once per size. The size list gets each of its sizes once; the font
// names wait until the user reaches their list. A window made for the program's start makes its
// lists only once its page shows, and just as once.
TEST_F(EditorFormTest, TheWindowMakesAndFillsEachListOnce) {
  for (const bool pageFirst : {false, true}) {
    SCOPED_TRACE(pageFirst ? "made for the start" : "made");
    TListWork work;
    const auto another = std::make_unique<TfrmKestoEditor>(nullptr, pageFirst);
    int combos = 0;
    EnumChildWindows(another->Handle(), &CountCombo, reinterpret_cast<LPARAM>(&combos));
    if (pageFirst) {
      EXPECT_FALSE(another->FormatToolBar->List(ToolListTag::FontSize)->HandleAllocated())
          << "a list was made before the page showed";
      another->MakeStartPage();
      another->ShowStartPage();
      combos = 0;
      EnumChildWindows(another->Handle(), &CountCombo, reinterpret_cast<LPARAM>(&combos));
    }
    EXPECT_EQ(work.CombosMade, combos) << "a list was made anew";
    const HWND names = another->FormatToolBar->List(ToolListTag::FontName)->Handle();
    const HWND sizes = another->FormatToolBar->List(ToolListTag::FontSize)->Handle();
    EXPECT_EQ(GetParent(sizes), another->FormatToolBar->Handle());
    EXPECT_EQ(work.Emptied[names], 1) << "the font list was filled again";
    EXPECT_LE(work.Chosen[sizes], 2) << "the size list chose its items in turn";
    EXPECT_EQ(work.Added[sizes], static_cast<int>(FormatCommands::FontSizeListItems.size()))
        << "sizes went into the list that were not offered";
    EXPECT_EQ(work.Added[names], 0) << "the font names went into the list before anyone looked";
    EXPECT_EQ(work.Moved[names], 0) << "the font list was made in another place or width";
    EXPECT_EQ(work.Moved[sizes], 0) << "the size list was made in another place or width";
    EXPECT_EQ(work.Disabled[names] + work.Disabled[sizes], 0) << "a list was made enabled, then disabled";
  }
}

// The font list's field shows the caret's font from the start; its names go in when the user opens
// the list or enters its field, all of them and only once, with the caret's font chosen.
TEST_F(EditorFormTest, TheFontListFillsWhenTheUserFirstReachesIt) {
  struct TCase {
    const char* Name;
    std::function<void(TWPTBCombo& list)> Reach;
  };
  const TCase cases[] = {
      {"opened", [](TWPTBCombo& list) { SendMessageA(list.Handle(), CB_SHOWDROPDOWN, TRUE, 0); }},
      {"entered", [](TWPTBCombo& list) { list.SetFocus(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto form = std::make_unique<TfrmKestoEditor>(nullptr);
    form->Show();
    form->FileNew();
    wintest::Pump();
    TWPTBCombo& names = *form->FormatToolBar->List(ToolListTag::FontName);
    // A list that drops under the mouse picks the name the mouse points at, as it should; the mouse,
    // wherever the programs before left it, rests above the list here, out of its way.
    SetCursorPos(0, 0);
    const std::string caretFont = form->ActiveEditor()->GetModeControl().FontName();
    ASSERT_FALSE(caretFont.empty());
    EXPECT_EQ(names.Text(), caretFont);
    for (int reach = 0; reach < 2; ++reach) {
      c.Reach(names);
      wintest::Pump();
      SendMessageA(names.Handle(), CB_SHOWDROPDOWN, FALSE, 0);
      form->ActiveEditor()->SetFocus();
      wintest::Pump();
    }
    const TStringList& fonts = Screen.Fonts();
    EXPECT_EQ(names.Items().Count(), fonts.Count() + (fonts.IndexOf(caretFont) < 0 ? 1 : 0));
    ASSERT_GE(names.ItemIndex(), 0);
    EXPECT_EQ(names.Items().Get(names.ItemIndex()), caretFont);
    EXPECT_EQ(names.Text(), caretFont);
  }
}

// The menu bar a window of this thread has when it first shows.
class TMenuAtFirstShow {
 public:
  std::map<HWND, HMENU> Menus;

 private:
  TThreadHook<WH_CALLWNDPROC> Hook_{[this](int, WPARAM, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (sent.message == WM_WINDOWPOSCHANGING &&
        (reinterpret_cast<const WINDOWPOS*>(sent.lParam)->flags & SWP_SHOWWINDOW) != 0 &&
        (GetWindowLongPtrA(sent.hwnd, GWL_STYLE) & WS_CHILD) == 0)
      Menus.try_emplace(sent.hwnd, GetMenu(sent.hwnd));
    return true;
  }};
};

// The window shows with its menu bar, made once: a bar attached once the window shows is laid out
// and painted again while the user looks.
TEST_F(EditorFormTest, TheWindowFirstShowsWithItsMenuBar) {
  for (const bool maximized : {false, true}) {
    SCOPED_TRACE(maximized ? "maximized" : "normal");
    TRegIniFile program(EditorSettingsKey);
    program.WriteInteger(OptionsSection, "State",
                         maximized ? TWindowPlacement::StateMaximized : TWindowPlacement::StateNormal);
    TMenuAtFirstShow menus;
    const auto another = std::make_unique<TfrmKestoEditor>(nullptr);
    another->Show();
    wintest::Pump();
    ASSERT_EQ(menus.Menus.count(another->Handle()), 1u);
    EXPECT_NE(menus.Menus[another->Handle()], nullptr);
    EXPECT_EQ(GetMenu(another->Handle()), menus.Menus[another->Handle()]) << "the bar was made again";
  }
}

// The menu bar each top-level window of this thread is made with.
class TMenuAtCreation {
 public:
  std::map<HWND, HMENU> Menus;

 private:
  TThreadHook<WH_CBT> Hook_{[this](int code, WPARAM wParam, LPARAM lParam) {
    if (code != HCBT_CREATEWND) return true;
    const CREATESTRUCTA& made = *reinterpret_cast<const CBT_CREATEWNDA*>(lParam)->lpcs;
    if ((made.style & WS_CHILD) == 0) Menus.try_emplace(reinterpret_cast<HWND>(wParam), made.hMenu);
    return true;
  }};
};

// The window is made with its menu bar, so its frame and bars are laid out once: in the first language
// that bar stays; started in another, the bar shows that language's captions.
TEST(EditorMenuBarTest, TheWindowIsMadeWithItsMenuBarInTheStoredLanguage) {
  struct TCase {
    const char* Name;
    const char* LanguageCode;
    const wchar_t* FirstMenu;
    bool BarKept;
  };
  const TCase cases[] = {{"English", "1033", L"&File", true}, {"German", "1031", L"&Datei", false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const wintest::TRegistrySandbox registry;
    RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Quillmere\\Language\\Options", "Language Code", REG_SZ,
                    c.LanguageCode, static_cast<DWORD>(std::strlen(c.LanguageCode) + 1));
    TMenuAtCreation made;
    TfrmKestoEditor form(nullptr);
    form.Show();
    wintest::Pump();
    ASSERT_EQ(made.Menus.count(form.Handle()), 1u);
    EXPECT_NE(made.Menus[form.Handle()], nullptr) << "the window was made without its bar";
    wchar_t first[32] = {};
    GetMenuStringW(GetMenu(form.Handle()), 0, first, 32, MF_BYPOSITION);
    EXPECT_STREQ(first, c.FirstMenu);
    if (c.BarKept) {
      EXPECT_EQ(GetMenu(form.Handle()), made.Menus[form.Handle()]) << "the bar was made again";
    }
  }
  ApplyLanguage(0x0409, nullptr);
}

// The class names of the windows made on this thread while it lives.
class TWindowsMade {
 public:
  long Of(HWND like) const { return std::count(Classes.begin(), Classes.end(), ClassOf(like)); }

  std::vector<std::string> Classes;

 private:
  TThreadHook<WH_CBT> Hook_{[this](int code, WPARAM wParam, LPARAM) {
    if (code == HCBT_CREATEWND) Classes.push_back(ClassOf(reinterpret_cast<HWND>(wParam)));
    return true;
  }};
};

// A new page's editor has its frame and scroll bars before it has a window, so its window is made
// once rather than again for each of them, and the page shows sooner.
TEST_F(EditorFormTest, ANewPageMakesItsEditorsWindowOnce) {
  TWindowsMade made;
  Form->FileNew();
  TEditorClass& editor = *Form->ActiveEditor();
  EXPECT_EQ(made.Of(editor.Handle()), 1);
  EXPECT_NE(GetWindowLongPtrA(editor.Handle(), GWL_STYLE) & WS_BORDER, 0) << "the frame was lost";
}

TEST_F(EditorFormTest, UntitledNamesAreNeverReusedAndClosingActivatesThePageBefore) {
  for (int n = 0; n < 3; ++n) Form->FileNew();
  Form->SetActivePageIndex(1);
  CloseActivePage();
  EXPECT_EQ(Form->ActivePageIndex(), 0);
  Form->FileNew();
  EXPECT_EQ(PageNames(), (TNames{"untitled1", "untitled3", "untitled4"}));

  Form->SetActivePageIndex(0);
  CloseActivePage();
  EXPECT_EQ(Form->ActivePageIndex(), 0) << "closing the first page shows the new first page";
  EXPECT_EQ(PageNames(), (TNames{"untitled3", "untitled4"}));
  EXPECT_TRUE(Questions.empty()) << "unmodified pages close without a question";
}

// F1 in any of the program's windows and the Help menu's commands ask for the help file beside the
// program, whatever file an earlier request named.
TEST_F(EditorFormTest, HelpRequestsNameTheHelpFileBesideTheProgram) {
  std::vector<std::pair<std::string, unsigned>> requests;
  const THelpSystemOverride help([&](HWND, const std::string& file, unsigned command, ULONG_PTR) {
    requests.emplace_back(file, command);
    return true;
  });
  const TScopedValue<std::string> file(Application.HelpFile, "Other.hlp");
  EXPECT_TRUE(Application.HelpContext(5000));
  Application.HelpFile = "Other.hlp";
  Form->HelpContents();
  const std::string beside = AppDir() + "KestoEditor.hlp";
  EXPECT_EQ(requests,
            (std::vector<std::pair<std::string, unsigned>>{{beside, HELP_CONTEXT}, {beside, HELP_FINDER}}));
}

// Close All asks from the last page to the first; Cancel for the third of five pages keeps it and
// the pages before it, while the ones behind it are closed.
TEST_F(EditorFormTest, CancelDuringCloseAllKeepsThatPageAndThoseBeforeIt) {
  for (int n = 0; n < 5; ++n) {
    Form->FileNew();
    Form->ActiveEditor()->InsertText("page " + std::to_string(n + 1));
  }
  Answers = {IDNO, IDNO, IDCANCEL};
  PostMessageA(Form->Handle(), WM_USER + 7, 0, 0);
  wintest::Pump();
  EXPECT_EQ(Questions, (std::vector<std::string>{"File: untitled5*, has changed. Save now?",
                                                 "File: untitled4*, has changed. Save now?",
                                                 "File: untitled3*, has changed. Save now?"}));
  EXPECT_EQ(PageNames(), (TNames{"untitled1*", "untitled2*", "untitled3*"}));
}

// Ctrl+Tab and Ctrl+Shift+Tab step through the pages and wrap at either end; Reload stays off for a
// page without a file on disk.
TEST_F(EditorFormTest, CtrlTabStepsThroughThePagesAndUntitledPagesCannotReload) {
  for (int n = 0; n < 3; ++n) Form->FileNew();
  Form->SetActivePageIndex(2);
  const struct {
    bool Shift;
    int Expected;
  } steps[] = {{false, 0}, {false, 1}, {true, 0}, {true, 2}};
  for (const auto& step : steps) {
    const TKeyStateOverride held([&step](int vk) {
      return vk == VK_CONTROL || vk == VK_LCONTROL || (step.Shift && (vk == VK_SHIFT || vk == VK_LSHIFT));
    });
    PostMessageA(Form->ActiveEditor()->Handle(), WM_KEYDOWN, VK_TAB, 1);
    wintest::Pump();
    EXPECT_EQ(Form->ActivePageIndex(), step.Expected);
  }
  Form->UpdateControls();
  Form->FileReload();
  EXPECT_EQ(PageNames(), (TNames{"untitled1", "untitled2", "untitled3"}));
  EXPECT_TRUE(Questions.empty());
}

TEST_F(EditorFormTest, DroppedFilesOpenEachInAPageInTheirOrder) {
  const TTempFolder folder;
  std::vector<std::string> paths;
  for (const char* name : {"b.txt", "a.rtf"}) {
    paths.push_back(folder.File(name));
    std::ofstream(paths.back()) << "dropped";
  }
  SendMessageA(Form->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(wintest::MakeDrop(paths, {5, 5})), 0);
  wintest::Pump();
  EXPECT_EQ(PageNames(), (TNames{"b.txt", "a.rtf"}));
}

// Print asks the print dialog first and prints the active page; Print All asks once and prints every
// page; a cancelled dialog prints nothing, and a failed job is reported.
TEST_F(EditorFormTest, PrintingFollowsThePrintDialog) {
  class TCountingPrinter : public wintest::TTestPrinter {
   public:
    void BeginDoc(const TPrinterSelection& selection, const std::string& title) override {
      ++Jobs;
      TTestPrinter::BeginDoc(selection, title);
    }
    int Jobs = 0;
  } printer;
  const TPrintDeviceOverride device{&printer};
  bool confirm = false;
  int dialogs = 0;
  const TCommonDialogOverride answer{[&](TCommonDialog&) {
    ++dialogs;
    return confirm;
  }};
  Form->FileNew();
  Form->ActiveEditor()->InsertText("First page");
  Form->FileNew();
  Form->ActiveEditor()->InsertText("Second page");
  Form->FilePrint();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(printer.Jobs, 0);

  confirm = true;
  Form->FilePrint();
  EXPECT_EQ(printer.Jobs, 1);
  EXPECT_EQ(printer.Pages.size(), 1u);
  EXPECT_TRUE(printer.Ended);
  Form->FilePrintAll();
  EXPECT_EQ(dialogs, 3);
  EXPECT_EQ(printer.Jobs, 3);

  printer.FailingPage = 1;
  try {
    Form->FilePrint();
    ADD_FAILURE() << "a failed job went unreported";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message, "The test printer fails this page");
  }
}

// The tool bar's Print prints the active page at once, without the dialog the key and the menus ask
// first; with no printer installed every print command says so and prints nothing.
TEST_F(EditorFormTest, TheToolBarPrintsAtOnceAndNoPrinterIsToldToTheUser) {
  TBarItem* printButton = nullptr;
  for (TBar* bar : Form->dxBarManager1->Bars())
    for (TBarItem* item : bar->ItemLinks)
      if (item->Caption == "&Print") printButton = item;
  ASSERT_NE(printButton, nullptr);
  int dialogs = 0;
  const TCommonDialogOverride answer{[&](TCommonDialog&) {
    ++dialogs;
    return true;
  }};
  Form->FileNew();
  Form->ActiveEditor()->InsertText("Printed page");
  {
    wintest::TTestPrinter printer;
    const TPrintDeviceOverride device{&printer};
    printButton->Click();
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(printer.Pages.size(), 1u);
    EXPECT_TRUE(printer.Ended);
  }
  wintest::TTestPrinter none(false);
  const TPrintDeviceOverride device{&none};
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"tool bar", [&] { printButton->Click(); }},          {"Print", [&] { Form->FilePrint(); }},
      {"Print...", [&] { Form->FilePrintPages(); }},        {"Print All", [&] { Form->FilePrintAll(); }},
      {"Printer Setup", [&] { Form->FilePrinterSetup(); }},
  };
  for (const auto& [name, run] : commands) {
    Questions.clear();
    run();
    EXPECT_EQ(Questions, TNames{"No printer is installed. Install a printer to print."}) << name;
  }
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(none.Pages.empty());
}

// The idle work gives every page its own checker-while-typing, bound to the page's editor; closing
// the page frees the checker with its editor.
TEST_F(EditorFormTest, EveryPageChecksWhileTheUserTypes) {
  Form->FileNew();
  Form->FileNew();
  EXPECT_EQ(Form->ActiveEditor()->LiveSpell, nullptr);
  Form->ApplicationIdle();
  for (int index = 0; index < Form->PageCount(); ++index) {
    TEditorClass& editor = *Form->EditorOfPage(index);
    ASSERT_NE(editor.LiveSpell, nullptr);
    EXPECT_EQ(editor.LiveSpell->GetLiveControl(), &editor);
  }
  CloseActivePage();
  EXPECT_EQ(Form->PageCount(), 1);
}

TEST_F(EditorFormTest, AddressingAPageThatDoesNotExistTellsTheUserToOpenOne) {
  Form->FileNew();
  for (int index : {-1, 1, 5}) {
    try {
      Form->EditorOfPage(index);
      ADD_FAILURE() << "page " << index << " was found";
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message, "Please open or select a file to perform this action.");
    }
  }
}

TEST_F(EditorFormTest, AfterAPageIsMadeTheApostropheAndAtSignBelongToWords) {
  Form->FileNew();
  for (char inWord : {'\'', '@', 'a', '7'})
    EXPECT_FALSE(WordDelimiters[static_cast<unsigned char>(inWord)]) << inWord;
  for (int ends : {int{'$'}, int{'['}, int{'{'}, 0xAB, 0xBB, int{' '}})
    EXPECT_TRUE(WordDelimiters[static_cast<std::size_t>(ends)]) << ends;
}

// How a preset of special text looks: its underline, italics and the three colours, each with
// whether it is used.
std::string LooksOf(const TCharacterAttr& preset) {
  const auto state = [](TThreeState value) {
    return value == tsTRUE ? "on" : value == tsFALSE ? "off" : "-";
  };
  const auto colour = [](TColor value, bool used) {
    char text[24];
    std::snprintf(text, sizeof text, "%06X%s", static_cast<unsigned>(value), used ? "" : "(unused)");
    return std::string(text);
  };
  return std::string("underline ") + state(preset.Underline()) + " " +
         colour(preset.UnderlineColor(), preset.UseUnderlineColor()) + ", italic " + state(preset.Italic()) +
         ", text " + colour(preset.TextColor(), preset.UseTextColor()) + ", back " +
         colour(preset.BackgroundColor(), preset.UseBackgroundColor());
}

// A new page sets the document's special texts apart as the editor wants them seen (hidden text on
// green, automatic text grey with a light blue underline, hyperlinks green, protected text on silver,
// bookmarks on purple), numbers its pages in the gap, draws fine underlines, selects in the system's
// colour, drops HTML comments, prints with headers and footers on every page, types in the
// new-document font, and refreshes the commands when the editor reports a selection or a click.
TEST_F(EditorFormTest, ANewPageShowsItsSpecialTextsAndFollowsItsEditorAsTheEditorSetsThemUp) {
  Form->FileNew();
  TEditorClass& editor = *Form->ActiveEditor();
  TWPRTFTextInput& doc = editor.Document();
  struct TPresetCase {
    const char* Name;
    const TCharacterAttr& Preset;
    const char* Looks;
  };
  const TPresetCase presets[] = {
      {"hidden", doc.HiddenTextAttr, "underline - 000000, italic -, text 000000(unused), back 008000"},
      {"automatic", doc.AutomaticTextAttr, "underline on FF8080, italic -, text 000000(unused), back 808080"},
      {"hyperlink", doc.HyperlinkTextAttr, "underline on FF0000, italic -, text 008000, back 000000(unused)"},
      {"protected", doc.ProtectedTextAttr,
       "underline - 000000(unused), italic -, text 000000(unused), back C0C0C0"},
      {"bookmark", doc.BookmarkTextAttr,
       "underline - 008000(unused), italic off, text 000000(unused), back 800080"},
  };
  for (const TPresetCase& preset : presets) EXPECT_EQ(LooksOf(preset.Preset), preset.Looks) << preset.Name;
  EXPECT_EQ(editor.ViewOptions(), TWPViewOptions{wpShowPageNRinGap | wpDrawFineUnderlines});
  EXPECT_EQ(editor.HighLightColor(), clHighlight);
  EXPECT_EQ(doc.HTMLStoreComment, shcOFF);
  EXPECT_EQ(editor.PrintParameter().PrintHeaderFooter(), wprOnAllPages);
  EXPECT_EQ(editor.PrintParameter().NumberOfCopies, 0) << "the printer's own count of copies";
  EXPECT_EQ(editor.GetModeControl().FontName(), "Arial");
  EXPECT_EQ(editor.GetModeControl().Size(), 10);

  editor.SetAsString("{\\rtf1\\ansi one two\\par}");
  editor.SetSelection(0, 3);
  ASSERT_TRUE(editor.EditStateEvent) << "the editor's selection reports reach the window";
  editor.EditStateEvent(&editor, true, false);
  EXPECT_TRUE(Form->CommandItem(TEditorCommand::Cut)->Enabled) << "a selection enables Cut at once";
  editor.SetSelection(4, 0);
  ASSERT_TRUE(editor.OnClick) << "the editor's clicks reach the window";
  editor.OnClick(&editor);
  EXPECT_FALSE(Form->CommandItem(TEditorCommand::Cut)->Enabled) << "a click that leaves no selection";
}

constexpr std::size_t kEnglish = 1;
constexpr std::size_t kGerman = 2;
static_assert(std::string_view(wintest::kInterfaceLanguageNames[kGerman]) == "German");

// The language code the user picks for an interface language. Russian users have the English texts,
// in their code page.
std::int32_t LangIdOf(std::size_t language) {
  const auto row = std::find_if(
      LanguageTable.begin(), LanguageTable.end(),
      [language](const TLanguageRow& r) { return static_cast<std::size_t>(r.SpellLanguage) == language; });
  return row != LanguageTable.end() ? row->LangID : 0x0409;
}

// Switches the program to an interface language as the user's pick in the Options does.
void SwitchLanguage(TLangDispatcher& dispatcher, std::size_t language) {
  ApplyLanguage(LangIdOf(language), nullptr);
  editortest::UseInterfaceLanguage(dispatcher, language);
  wintest::Pump();
}

TEST_F(EditorFormTest, TheWindowWithTwoDocumentsLooksRightInEveryLanguage) {
  // Hanging indents, so the ruler's indent markers stand apart.
  Form->FileNew();
  Form->ActiveEditor()->SetAsString(
      "{\\rtf1\\ansi\\li720\\fi-360 Dear Ann,\\tab thanks for the apples.\\par}");
  Form->FileNew();
  Form->ActiveEditor()->SetAsString(
      "{\\rtf1\\ansi\\li360\\fi-360 Shopping:\\tab pears, plums and bread.\\par}");
  Form->SetActivePageIndex(0);
  // The font names go into their list only once the user opens it; opened, every name must fit.
  const HWND fontNames = Form->FormatToolBar->List(ToolListTag::FontName)->Handle();
  SendMessageA(fontNames, CB_SHOWDROPDOWN, TRUE, 0);
  wintest::Pump();
  SendMessageA(fontNames, CB_SHOWDROPDOWN, FALSE, 0);
  wintest::Pump();
  ASSERT_GT(Form->FormatToolBar->List(ToolListTag::FontName)->Items().Count(), 1);
  // Each language as the user switches to it, so the menus and bars show its texts.
  for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language) {
    SwitchLanguage(*Form->LangDispatcher, language);
    if (language == kGerman) {
      EXPECT_EQ(Form->MainMenu->Items()->Items(0)->Caption, "&Datei");
    }
    wintest::ExpectGoodLayout(*Form,
                              {"Editor main window", wintest::kInterfaceLanguageNames[language], {}, true});
  }
  // The page tabs on the other sides the Options offer, in the Western and the Cyrillic code page.
  for (const auto& [side, suffix] : {std::pair{tpBottom, "tabs-bottom"}, std::pair{tpLeft, "tabs-left"},
                                     std::pair{tpRight, "tabs-right"}}) {
    Form->pgcEditTab->SetTabPosition(side);
    wintest::Pump();
    for (std::size_t language : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
      SwitchLanguage(*Form->LangDispatcher, language);
      wintest::ExpectGoodLayout(
          *Form, {"Editor main window", wintest::kInterfaceLanguageNames[language], {}, true}, suffix);
    }
  }
  SwitchLanguage(*Form->LangDispatcher, 0);
}

// The hints of the controls on the window and inside them, but not the pages': a page's editor names
// its document.
void AddControlHints(const TWinControl& parent, const TWinControl& pages, std::vector<std::string>& hints) {
  for (int index = 0; index < parent.ControlCount(); ++index) {
    const TControl* control = parent.Controls(index);
    if (!control->Hint.empty()) hints.push_back(control->Hint);
    const auto* window = dynamic_cast<const TWinControl*>(control);
    if (window != nullptr && window != &pages) AddControlHints(*window, pages, hints);
  }
}

// The hints of the pictured buttons each bar shows, bar by bar with the bar's name; the Format bar's
// Indent and Undent last, under "Format". A button without its picture counts as missing.
using TBarHints = std::vector<std::pair<std::string, TNames>>;
TBarHints BarButtonHints(TfrmKestoEditor& form) {
  TBarHints hints;
  for (TBar* bar : form.dxBarManager1->Bars()) {
    hints.emplace_back(bar->Name(), TNames{});
    for (TBarItem* item : bar->ItemLinks)
      if (auto* button = dynamic_cast<TGlyphBarButton*>(item);
          button != nullptr && button->Button() != nullptr && !button->Button()->Glyph().Empty())
        hints.back().second.push_back(button->Button()->Hint);
  }
  hints.emplace_back("Format", TNames{});
  for (int index = 0; index < form.FormatToolBar->ButtonCount(); ++index)
    if (form.FormatToolBar->ButtonEntry(index).Group == ToolGroup::Outline &&
        form.FormatToolBar->ButtonEntry(index).Number > 2)
      hints.back().second.push_back(form.FormatToolBar->Buttons(index)->Hint);
  return hints;
}

// Every interface text of the main window, read in one order: the menus' and pop-up menus' captions
// without their key texts (the date and time entries are dates, not texts), the bars' names and their
// commands' captions and hints, the hint (tool tip and status-bar text) of every control, the
// highlight list's texts, every message the window has and the messages it shows.
std::vector<std::string> InterfaceTexts(TfrmKestoEditor& form, std::vector<std::string>& questions) {
  std::vector<std::string> texts;
  const auto add = [&texts](const std::string& text) { texts.push_back(text.substr(0, text.find('\t'))); };
  std::vector<TMenuItem*> pending = {form.MainMenu->Items(), form.pmEditor->Items(), form.pmTabs->Items()};
  while (!pending.empty()) {
    TMenuItem* parent = pending.back();
    pending.pop_back();
    for (int index = 0; index < parent->Count(); ++index) {
      TMenuItem* item = parent->Items(index);
      add(item->Caption);
      if (item != form.DateTimeMenu()) pending.push_back(item);
    }
  }
  for (const TBar* bar : form.dxBarManager1->Bars()) add(bar->Caption);
  for (const TBarItem* item : form.dxBarManager1->Items()) {
    add(item->Caption);
    add(item->Hint);
  }
  std::vector<std::string> hints;
  AddControlHints(form, *form.pgcEditTab, hints);
  for (const std::string& hint : hints) add(hint);
  add(form.dxccHighlightColor->AutoColorText);
  add(form.dxccHighlightColor->CustomColorText);
  for (std::size_t message = 0; message < static_cast<std::size_t>(TEditorMessage::Count); ++message)
    add(form.MessageText(static_cast<TEditorMessage>(message)));
  questions.clear();
  form.FileNew();
  form.ActiveEditor()->InsertText("changed");
  form.UpdateCaretPanels();
  // The status bar's words, without the caret's numbers after them; the last panel shows hints.
  for (int panel = 0; panel + 1 < form.StatusBar->Panels().Count(); ++panel) {
    const std::string& text = form.StatusBar->Panels()[panel].Text();
    add(text.substr(0, text.find(' ')));
  }
  PostMessageA(form.Handle(), WM_USER + 6, 0, 0);
  wintest::Pump();
  {
    wintest::TTestPrinter none(false);
    const TPrintDeviceOverride device{&none};
    form.FilePrint();
  }
  form.ZoomTextEntered("900");
  for (const std::string& question : questions) add(question);
  return texts;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += text + "|";
  return joined;
}

// The interface languages with texts of their own, English first. Russian shows the English texts
// (the editor has none of its own in it).
std::vector<std::size_t> LanguagesWithOwnTexts() {
  std::vector<std::size_t> languages = {kEnglish};
  for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language)
    if (editortest::kDispatcherLanguage[language] != 1) languages.push_back(language);
  return languages;
}

// The wordings languages share with English, in the main window and its dialogs: each is the
// language's own word.
const std::vector<wintest::TSharedWording> SharedWordings = {
    {"OK",
     {"Danish", "Dutch", "French", "German", "Italian", "Brazilian Portuguese", "Portuguese", "Spanish",
      "Swedish"},
     "the button reads OK in every language"},
    {"File", {"Italian"}, "Italian names a file with the English word"},
    {"Format", {"Danish", "French", "German", "Swedish"}, "the word for the Format menu"},
    {"Options", {"French"}, "the French word for options"},
    {"Help", {"Dutch"}, "Dutch calls help \"Help\""},
    {"Normal",
     {"Danish", "French", "German", "Brazilian Portuguese", "Portuguese", "Spanish", "Swedish"},
     "the word for the normal view"},
    {"Superscript", {"Dutch"}, "the Dutch term for raised text"},
    {"Subscript", {"Dutch"}, "the Dutch term for lowered text"},
    {"Thesaurus", {"Dutch", "German", "Italian"}, "the name of a thesaurus"},
    {"Zoom",
     {"Danish", "French", "German", "Italian", "Brazilian Portuguese", "Portuguese", "Spanish"},
     "the word for zoom"},
    {"Name", {"German"}, "the German word for a name"},
    {"Top", {"Danish"}, "the Danish word for the top margin and side"},
    {"pixels", {"Dutch", "French", "Brazilian Portuguese"}, "the unit's name"},
    {"Filters", {"Dutch"}, "the Dutch plural of filter"},
    {"Spelling", {"Dutch"}, "the Dutch word for spelling"},
    {"Orientation", {"French"}, "the French word for a page's orientation"},
    {"Portrait", {"French"}, "the French word for an upright page"},
    {"General", {"Spanish"}, "the Spanish word for general"},
    {"Printer", {"Danish", "Dutch"}, "the languages' word for a printer"},
    {"Style", {"French"}, "the French word for a line's style"},
    {"Double", {"French"}, "the French word for a double line"},
    {"Decimal",
     {"Danish", "Brazilian Portuguese", "Portuguese", "Spanish", "Swedish"},
     "the word for a decimal tab stop"},
    {"Tabs", {"Dutch"}, "the Dutch word for tab stops"},
    {"Tabstop", {"Dutch"}, "the Dutch word for a tab stop"},
    {"Pos",
     {"Danish", "Dutch", "French", "German", "Italian", "Brazilian Portuguese", "Portuguese", "Spanish",
      "Swedish"},
     "the abbreviation of the caret's position"},
    {"Col",
     {"French", "Italian", "Brazilian Portuguese", "Portuguese", "Spanish"},
     "the languages' abbreviation of column"},
    {"Ins",
     {"French", "Italian", "Brazilian Portuguese", "Portuguese", "Spanish"},
     "the languages' abbreviation of inserting"},
    {"Ovr", {"Dutch"}, "the Dutch abbreviation of overtyping"},
    {"Cap",
     {"Danish", "Dutch", "French", "German", "Italian", "Brazilian Portuguese", "Portuguese", "Spanish",
      "Swedish"},
     "the name of the Caps Lock key"},
    {"Num",
     {"Danish", "Dutch", "French", "German", "Italian", "Brazilian Portuguese", "Portuguese", "Spanish",
      "Swedish"},
     "the name of the Num Lock key"},
};

// A text that reads as in English in a language with texts of its own was left untranslated; access
// keys aside, as a key of its own does not make a wording.
TEST_F(EditorFormTest, EveryInterfaceTextHasItsOwnWordingInEveryLanguage) {
  Answers.assign(100, IDCANCEL);
  SwitchLanguage(*Form->LangDispatcher, kEnglish);
  const std::vector<std::string> english = InterfaceTexts(*Form, Questions);
  ASSERT_GT(english.size(), 200u);
  for (std::size_t language : LanguagesWithOwnTexts()) {
    if (language == kEnglish) continue;
    SwitchLanguage(*Form->LangDispatcher, language);
    const std::vector<std::string> texts = InterfaceTexts(*Form, Questions);
    const char* name = wintest::kInterfaceLanguageNames[language];
    ASSERT_EQ(texts.size(), english.size())
        << name << ": the same texts in every language: " << Joined(english) << "\n"
        << Joined(texts);
    EXPECT_EQ(wintest::UntranslatedTexts(english, texts, name, SharedWordings), TNames{}) << name;
  }
  SwitchLanguage(*Form->LangDispatcher, kEnglish);
}

// The program's own dialogs, each opened as the user opens it.
struct TDialogCommand {
  const char* Name;
  std::function<void(TfrmKestoEditor&)> Open;
};
std::function<void(TfrmKestoEditor&)> MenuCommand(TEditorCommand command) {
  return [command](TfrmKestoEditor& form) { form.CommandItem(command)->Click(); };
}
const TDialogCommand DialogCommands[] = {
    {"General Options", [](TfrmKestoEditor& form) { form.GeneralOptions(); }},
    {"Insert Character", [](TfrmKestoEditor& form) { form.InsertCharacter(); }},
    {"Page Setup", [](TfrmKestoEditor& form) { form.FilePageSetup(); }},
    {"Paragraph", MenuCommand(TEditorCommand::Paragraph)},
    {"Bullets and Numbering", MenuCommand(TEditorCommand::BulletsAndNumbering)},
    {"Borders", MenuCommand(TEditorCommand::Borders)},
    {"TabStops", MenuCommand(TEditorCommand::TabStops)},
};
// The commands that open the platform's dialogs, whose texts are the platform's.
const char* const PlatformDialogCommands[] = {"Open", "Save As", "Print", "Print All",
                                              "Find", "Change",  "Font"};

// The form a modal loop shows now, or null.
TCustomForm* ModalForm() {
  for (int index = 0; index < Screen.FormCount(); ++index)
    if (Screen.Forms(index)->Modal()) return Screen.Forms(index);
  return nullptr;
}

// Each of the program's dialogs has its own wording for each of its texts in every language with texts
// of its own. Every menu command that opens a dialog ("..." after its name) is one of them or one of
// the platform's.
TEST_F(EditorFormTest, EveryDialogHasItsOwnWordingInEveryLanguage) {
  std::vector<TMenuItem*> pending = {Form->MainMenu->Items()};
  while (!pending.empty()) {
    TMenuItem* parent = pending.back();
    pending.pop_back();
    for (int index = 0; index < parent->Count(); ++index) {
      pending.push_back(parent->Items(index));
      std::string name = StripHotkey(parent->Items(index)->Caption);
      name = name.substr(0, name.find('\t'));
      if (!name.ends_with("...")) continue;
      name.resize(name.size() - 3);
      const bool known = std::any_of(std::begin(DialogCommands), std::end(DialogCommands),
                                     [&](const TDialogCommand& dialog) { return name == dialog.Name; }) ||
                         std::find(std::begin(PlatformDialogCommands), std::end(PlatformDialogCommands),
                                   name) != std::end(PlatformDialogCommands);
      EXPECT_TRUE(known) << name << " opens a dialog the test does not know";
    }
  }
  Form->FileNew();
  for (const TDialogCommand& dialog : DialogCommands) {
    std::vector<std::string> english;
    for (std::size_t language : LanguagesWithOwnTexts()) {
      SwitchLanguage(*Form->LangDispatcher, language);
      std::vector<std::string> texts;
      wintest::WhenIdle([&texts] {
        TCustomForm* shown = ModalForm();
        ASSERT_NE(shown, nullptr);
        texts = wintest::InterfaceTextsOf(*shown);
        // The Options dialog's questions and refusals show in boxes of their own.
        if (const auto* options = dynamic_cast<const TfrmOptions*>(shown))
          for (const char* message : TOptionsDialogCtrl::MessageTexts)
            texts.push_back(options->Wording(message));
        shown->SetModalResult(mrCancel);
      });
      dialog.Open(*Form);
      wintest::Pump();
      const char* name = wintest::kInterfaceLanguageNames[language];
      ASSERT_FALSE(texts.empty()) << dialog.Name << " in " << name;
      if (language == kEnglish) {
        english = texts;
        continue;
      }
      ASSERT_EQ(texts.size(), english.size())
          << dialog.Name << " in " << name << ": " << Joined(english) << "\n"
          << Joined(texts);
      EXPECT_EQ(wintest::UntranslatedTexts(english, texts, name, SharedWordings), TNames{})
          << dialog.Name << " in " << name;
    }
  }
  SwitchLanguage(*Form->LangDispatcher, kEnglish);
}

// The caret's line, column and position in a document of a thousand pages show whole in the status
// bar, in the Western and the Cyrillic code page.
TEST_F(EditorFormTest, TheStatusBarHoldsTheCaretNumbersOfAThousandPageDocument) {
  Form->FileNew();
  // A hanging indent, so the ruler's indent markers stand apart.
  Form->ActiveEditor()->SetAsString("{\\rtf1\\ansi\\li720\\fi-360 Annual report\\par}");
  // What the panels show at the end of such a document: some 50 lines a page, 60 letters a line.
  const char* const shown[] = {"Ln 55,000", "Col 1,000", "Pos 3,300,000"};
  for (std::size_t language : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
    SwitchLanguage(*Form->LangDispatcher, language);
    for (int panel = 0; panel < 3; ++panel) Form->StatusBar->Panels()[panel].SetText(shown[panel]);
    wintest::ExpectGoodLayout(*Form,
                              {"Editor main window", wintest::kInterfaceLanguageNames[language], {}, true},
                              "thousand-pages");
  }
  SwitchLanguage(*Form->LangDispatcher, 0);
}

// The highlight drop-down opens below its button with None, its list's "(None)", the sixteen colours
// and More Colors... in the interface language; a picture of the window with the open drop-down is left for
// English, German and Russian.
TEST_F(EditorFormTest, TheHighlightDropDownSpeaksTheInterfaceLanguage) {
  Form->FileNew();
  // The buttons' pictures show their colours from the first idle pass on.
  Form->ApplicationIdle();
  wintest::Pump();
  // The drop-down's loop runs until a key ends it; a notice posted before it opens is read inside.
  const HWND notices =
      CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(notices, nullptr);
  std::vector<std::string> entries;
  std::string shotName;
  TWindowHook whileOpen;
  whileOpen.Install(notices, [&](UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_APP) return false;
    const HWND menuWindow = FindWindowA("#32768", nullptr);
    const auto menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
    for (int entry = 0; entry < GetMenuItemCount(menu); ++entry) {
      char text[64] = {};
      GetMenuStringA(menu, static_cast<UINT>(entry), text, sizeof text, MF_BYPOSITION);
      entries.emplace_back(text);
    }
    SaveWindowShot(GetDesktopWindow(), shotName);
    PostMessageA(Form->Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
    result = 0;
    return true;
  });
  TControl* arrow = Form->dxbbHighlightColor->DropDownArrow();
  ASSERT_NE(arrow, nullptr);
  const struct {
    std::size_t Language;
    const char* None;
    const char* NoColor;
    const char* MoreColors;
  } cases[] = {{1, "&None", "(None)", "&More Colors..."},
               {kGerman, "&Keine", "(Keine)", "&Weitere Farben..."},
               {0, "&None", "(None)", "&More Colors..."}};
  for (const auto& c : cases) {
    editortest::UseInterfaceLanguage(*Form->LangDispatcher, c.Language);
    shotName = std::string("Editor_highlight_drop-down-") + wintest::kInterfaceLanguageNames[c.Language];
    entries.clear();
    PostMessageA(notices, WM_APP, 0, 0);
    arrow->Click();
    std::vector<std::string> expected(19);
    expected[0] = c.None;
    expected[1] = c.NoColor;
    expected.back() = c.MoreColors;
    EXPECT_EQ(entries, expected) << wintest::kInterfaceLanguageNames[c.Language];
  }
  whileOpen.Remove();
  DestroyWindow(notices);
  editortest::UseInterfaceLanguage(*Form->LangDispatcher, 1);
  SetInterfaceCodePage(1252);
}

// Every command of the tool bars has its button, with its picture and the command's name as its hint
// in the interface language; the Format bar's Indent and Undent indent by half an inch.
TEST_F(EditorFormTest, TheToolBarsHoldEveryCommandWithItsPictureAndHint) {
  const TBarHints english = {
      {"ToolsToolbar",
       {"New", "Open", "Close", "Close All", "Save", "Save All", "Save As", "Print", "Print Preview", "Cut",
        "Copy", "Insert", "Undo", "Redo", "Contents"}},
      {"SearchToolbar", {"Find...", "Find Next", "Change...", "QuickFind"}},
      {"MainToolbar", {"Spell Check", "Thesaurus", "Definitions"}},
      {"ColorToolbar", {"Font Color", "Highlight Color"}},
      {"Format", {"Indent", "Undent"}},
  };
  EXPECT_EQ(BarButtonHints(*Form), english);
  editortest::UseInterfaceLanguage(*Form->LangDispatcher, kGerman);
  const TBarHints german = BarButtonHints(*Form);
  ASSERT_EQ(german.size(), english.size());
  EXPECT_EQ(german[0].second[3],
            "Alle schlie\xDF"
            "en");
  EXPECT_EQ(german[0].second[8], "Seitenansicht");
  EXPECT_EQ(german[2].second[2], "Definitionen");
  EXPECT_EQ(german.back().second, (TNames{"Einzug", "Einzug verkleinern"}));
  editortest::UseInterfaceLanguage(*Form->LangDispatcher, kEnglish);
  EXPECT_EQ(BarButtonHints(*Form), english) << "English comes back";

  Form->FileNew();
  Form->UpdateControls();
  TEditorClass& editor = *Form->ActiveEditor();
  for (int index = 0; index < Form->FormatToolBar->ButtonCount(); ++index)
    if (Form->FormatToolBar->ButtonEntry(index).Group == ToolGroup::Outline &&
        Form->FormatToolBar->ButtonEntry(index).Number == 3)
      for (int click = 0; click < 2; ++click) Form->FormatToolBar->Buttons(index)->Click();
  EXPECT_EQ(editor.GetModeControl().IndentLeft(), 1440);
  EXPECT_EQ(editor.GetModeControl().OutlineLevel(), 0) << "an indent, no outline level";
}

// Between its rulers and its editor a page shows the cross cursor.
TEST_F(EditorFormTest, ThePageShowsTheCrossCursor) {
  Form->FileNew();
  const HWND sheet = Form->pgcEditTab->Pages(0)->Handle();
  SendMessageA(sheet, WM_SETCURSOR, reinterpret_cast<WPARAM>(sheet), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, MAKEINTRESOURCEA(32515)));
}

// The Open button's drop-down holds the recent files and the list's commands, its arrow enabled
// exactly while there is an entry; a picked entry opens its file and leaves the list, and Clear MRU
// List empties it.
TEST_F(EditorFormTest, TheOpenDropDownOffersTheRecentFiles) {
  const TTempFolder folder;
  const TNames paths = {folder.File("May.txt"), folder.File("June.txt")};
  for (const std::string& path : paths) std::ofstream(path) << "letter";
  const TControl* arrow = Form->dxbbOpen->DropDownArrow();
  ASSERT_NE(arrow, nullptr);
  EXPECT_FALSE(arrow->Enabled()) << "no recent files";
  for (const std::string& path : paths) Form->AddToMRU(path);
  EXPECT_TRUE(arrow->Enabled());
  // The second entry, May.txt: the drop-down's loop reads the keys posted before it opens.
  const auto choose = [&](int entry) {
    for (int n = 0; n <= entry; ++n) PostMessageA(Form->Handle(), WM_KEYDOWN, VK_DOWN, 1);
    PostMessageA(Form->Handle(), WM_KEYDOWN, VK_RETURN, 1);
    Form->dxbbOpen->DropDownArrow()->Click();
    wintest::Pump();
  };
  choose(1);
  EXPECT_EQ(PageNames(), TNames{"May.txt"});
  EXPECT_EQ(Form->RecentFiles().Items(), TNames{paths[1]});
  EXPECT_TRUE(arrow->Enabled());
  // Past June.txt and the separator, Clear MRU List.
  choose(1);
  EXPECT_EQ(Form->RecentFiles().Items(), TNames{});
  EXPECT_FALSE(arrow->Enabled()) << "the list was cleared";
  EXPECT_EQ(PageNames(), TNames{"May.txt"});
}

// The editor's About box shows its name and version where the form places them, the program's
// picture and no firm line, in the main window's language.
TEST_F(EditorFormTest, TheAboutBoxShowsTheEditorInEveryLanguage) {
  for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language) {
    editortest::UseInterfaceLanguage(*Form->LangDispatcher, language);
    bool shown = false;
    wintest::WhenIdle([&] {
      TfrmAbout* about = wintest::FindForm<TfrmAbout>();
      ASSERT_NE(about, nullptr);
      shown = true;
      if (language == kGerman) {
        EXPECT_EQ(about->Caption(), "Info");
      }
      EXPECT_EQ(about->lblAppTitle->Caption(), "KestoEditor v4.0");
      EXPECT_EQ(about->lblAppTitle->Left(), 145);
      EXPECT_FALSE(about->lblCompany->Visible());
      EXPECT_TRUE(about->imgAppGlyph->Visible());
      EXPECT_FALSE(about->imgBraskGlyph->Visible());
      EXPECT_FALSE(about->imgAppGlyph->Picture().Empty());
      EXPECT_EQ(about->ulbWebsite->URL, "https://quillmere.example");
      wintest::ExpectGoodLayout(*about, {"Editor About box", wintest::kInterfaceLanguageNames[language], {}});
      about->btnOK->Click();
    });
    Form->About();
    EXPECT_TRUE(shown) << wintest::kInterfaceLanguageNames[language];
    wintest::Pump();
    EXPECT_EQ(wintest::FindForm<TfrmAbout>(), nullptr) << "the box is freed when it closes";
  }
  SetInterfaceCodePage(1252);
}

// The character table opens in the document's font with three "é" collected, in the main
// window's language; Cancel inserts nothing.
TEST_F(EditorFormTest, TheCharacterTableShowsTheDocumentsFontInEveryLanguage) {
  Form->FileNew();
  Form->ActiveEditor()->SetAsString("{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Serif;}}\\f0 Caf\\par}");
  for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language) {
    editortest::UseInterfaceLanguage(*Form->LangDispatcher, language);
    bool shown = false;
    wintest::WhenIdle([&] {
      TfrmCharacter* table = wintest::FindForm<TfrmCharacter>();
      ASSERT_NE(table, nullptr);
      shown = true;
      if (language == kGerman) {
        EXPECT_EQ(table->btnInsert->Caption(), "&Einf\xFCgen");
      }
      EXPECT_EQ(table->pnlFontName->Caption(), "  DejaVu Serif");
      EXPECT_EQ(table->sgCharacters->Font().Name(), "DejaVu Serif");
      table->sgCharacters->SetCol(9);
      table->sgCharacters->SetRow(6);
      for (int n = 0; n < 3; ++n) table->btnSelect->Click();
      EXPECT_EQ(table->edSelect->Text(), "\xE9\xE9\xE9");
      const std::string keystroke = table->pnlKeystroke->Caption();
      EXPECT_TRUE(keystroke.ends_with(": Alt+0233")) << keystroke;
      if (language == kGerman) {
        EXPECT_EQ(keystroke, "  Tastenkombination: Alt+0233");
      }
      if (editortest::kDispatcherLanguage[language] == 1) {
        EXPECT_EQ(keystroke, "  Keystroke: Alt+0233");
      }
      EXPECT_EQ(table->pnlASCII->Caption(), "  ASCII: 233");
      wintest::ExpectGoodLayout(*table,
                                {"Insert Character dialog", wintest::kInterfaceLanguageNames[language], {}});
      table->btnCancel->Click();
    });
    Form->InsertCharacter();
    EXPECT_TRUE(shown) << wintest::kInterfaceLanguageNames[language];
    wintest::Pump();
    EXPECT_EQ(wintest::FindForm<TfrmCharacter>(), nullptr) << "the dialog is freed when it closes";
  }
  SetInterfaceCodePage(1252);
  EXPECT_EQ(Form->ActiveEditor()->TabCaption, "untitled1") << "Cancel inserts nothing";
}

// The Options dialog shows the window's settings on each of its pages in the language the user
// chose, and Cancel changes nothing.
TEST_F(EditorFormTest, TheOptionsDialogLooksRightOnEveryPageInEveryLanguage) {
  const std::string filterBefore = Form->Settings().OpenFilter;
  // The captions the dialog's English texts give the same key.
  const wintest::TAllowedKeyClash multiLineAndMetric{
      "Options dialog", {"Show EditTabs in &MultiLine Tabs", "&Metric"}, "the English captions as given"};
  for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language) {
    // As the user picks a language: stored, so the dialog's own language list opens on it.
    ApplyLanguage(LangIdOf(language), nullptr);
    bool shown = false;
    wintest::WhenIdle([&] {
      TfrmOptions* options = wintest::FindForm<TfrmOptions>();
      ASSERT_NE(options, nullptr);
      shown = true;
      editortest::UseInterfaceLanguage(*Form->LangDispatcher, language);
      if (language == kGerman) {
        EXPECT_EQ(options->Caption(), "Optionen");
        EXPECT_EQ(options->LanguageComboBox->Text(), "Deutsch (Deutschland)");
      }
      EXPECT_EQ(options->edMRULimit->Text(), "10");
      EXPECT_EQ(options->lbxFileTypes->Items().Count(), 4);
      for (int page = 0; page < options->pgcOptions->PageCount(); ++page) {
        options->pgcOptions->SetActivePageIndex(page);
        wintest::Pump();
        wintest::ExpectGoodLayout(
            *options, {"Options dialog", wintest::kInterfaceLanguageNames[language], {multiLineAndMetric}},
            options->pgcOptions->Pages(page)->Name());
      }
      options->edMRULimit->SetText("3");
      options->btnCancel->Click();
    });
    Form->GeneralOptions();
    EXPECT_TRUE(shown) << wintest::kInterfaceLanguageNames[language];
    wintest::Pump();
    EXPECT_EQ(wintest::FindForm<TfrmOptions>(), nullptr) << "the dialog is freed when it closes";
  }
  ApplyLanguage(0x0409, nullptr);
  EXPECT_EQ(Form->Settings().MruLimit, 9) << "Cancel keeps the settings";
  EXPECT_EQ(Form->Settings().OpenFilter, filterBefore);
}

// OK applies the dialog to the window at once and stores it: the status bar, the recent-files
// limit, the filters of the file dialogs and the units of the formatting dialogs.
TEST_F(EditorFormTest, OptionsConfirmedApplyAtOnceAndAreStored) {
  Form->FileNew();
  wintest::WhenIdle([&] {
    TfrmOptions* options = wintest::FindForm<TfrmOptions>();
    ASSERT_NE(options, nullptr);
    options->chkStatusBar->SetChecked(false);
    options->cmbTabPos->SetItemIndex(1);
    options->edMRULimit->SetText("4");
    options->rgMeasurementOptions->SetItemIndex(1);
    options->lbxFileTypes->SetItemIndex(3);
    options->btnRem->Click();
    options->btnOK->Click();
  });
  Form->GeneralOptions();
  wintest::Pump();
  EXPECT_FALSE(Form->StatusBar->Visible());
  EXPECT_EQ(Form->pgcEditTab->TabPosition(), tpBottom) << "the page tabs moved below the pages";
  EXPECT_EQ(Form->Settings().MruLimit, 3);
  EXPECT_EQ(DialogEditUnit, euCm);
  const std::string filter =
      "Rich Text (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt|HTML as Plain Text (*.htm)|*.htm;*.html";
  EXPECT_EQ(Form->OpenDialog1->Filter, filter);
  EXPECT_EQ(Form->SaveDialog1->Filter, filter);
  char stored[256] = {};
  DWORD size = sizeof stored;
  ASSERT_EQ(RegGetValueA(HKEY_CURRENT_USER, "Software\\Quillmere\\KestoEditor\\Options", "MRU Limit",
                         RRF_RT_REG_SZ, nullptr, stored, &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(stored, "3") << "stored without waiting for the window to close";
  DialogEditUnit = euInch;
}

// A language chosen after the thesaurus data was loaded reaches the main window's dialogs, the
// rich-text component's texts and the thesaurus alike: the data module no longer takes the
// language over from the window.
TEST_F(EditorFormTest, ALanguageChosenWhileTheThesaurusIsLoadedReachesEveryPart) {
  {
    const TManagedUse use(Form->ManagedThesaurus());
    ApplyLanguage(0x0407, nullptr);
    EXPECT_EQ(Form->LangDispatcher->ActiveLanguage(), 5);
    EXPECT_EQ(use.Module().Languages->ActiveLanguage(), 5);
    EXPECT_EQ(StringOffset, 200);
  }
  ApplyLanguage(0x0409, nullptr);
  EXPECT_EQ(Form->LangDispatcher->ActiveLanguage(), 1);
  EXPECT_EQ(StringOffset, 0);
}

// The main window starts in the stored interface language.
TEST(EditorLanguageTest, TheWindowStartsInTheStoredLanguage) {
  const wintest::TRegistrySandbox registry;
  RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Quillmere\\Language\\Options", "Language Code", REG_SZ,
                  "1031", 5);
  {
    const TfrmKestoEditor form(nullptr);
    EXPECT_EQ(form.LangDispatcher->ActiveLanguage(), 5);
    EXPECT_EQ(StringOffset, 200);
  }
  ApplyLanguage(0x0409, nullptr);
}

// Metric measurements in the settings give the formatting dialogs centimetres; the default gives
// inches.
TEST(EditorUnitsTest, TheDialogsLengthUnitFollowsTheMeasurementSetting) {
  const wintest::TRegistrySandbox registry;
  for (const auto& [stored, expected] : {std::pair{"0", euCm}, std::pair{"1", euInch}}) {
    RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Quillmere\\KestoEditor\\Options",
                    "MeasurementUnitsEnglish       ", REG_SZ, stored, 2);
    const TfrmKestoEditor form(nullptr);
    EXPECT_EQ(DialogEditUnit, expected) << stored;
  }
}

// The look-ups' holders keep their data for the minutes the tray program stores as decimal text.
TEST(ManagedReferenceModulesTest, TheHoldersTakeTheTrayProgramsDecimalMinutes) {
  const wintest::TRegistrySandbox registry;
  for (const auto& [stored, minutes] : {std::pair{"30", 30u}, std::pair{"$30", 60u}}) {
    RegSetKeyValueA(HKEY_CURRENT_USER, "SOFTWARE\\Quillmere\\Nimbet\\Options", "Stay Resident", REG_SZ,
                    stored, static_cast<DWORD>(std::strlen(stored) + 1));
    TfrmKestoEditor form(nullptr);
    EXPECT_EQ(form.ManagedThesaurus().UnloadTimer().Interval(), TObjectManager::IntervalFor(minutes))
        << stored;
    EXPECT_EQ(form.ManagedDefinitions().UnloadTimer().Interval(), TObjectManager::IntervalFor(minutes))
        << stored;
  }
}

// The definitions are loaded once for uses within the stay-resident minutes, and let go that many
// minutes after the last use ends, also when a use ends by an exception.
TEST(ManagedReferenceModulesTest, UsesWithinTheMinutesShareOneModuleThatGoesAfterTheLast) {
  const wintest::TRegistrySandbox registry;
  wintest::TFakeTimers timers;
  TManagedDefinitions holder(2);
  const TDataManagedDefinitions* first = nullptr;
  {
    const TManagedUse use(holder);
    first = &use.Module();
    EXPECT_NE(use.Module().WordLens1, nullptr);
  }
  timers.Advance(60000);
  try {
    const TManagedUse use(holder);
    EXPECT_EQ(&use.Module(), first) << "a use within the minutes reuses the module";
    throw Exception("look-up failed");
  } catch (const Exception&) {
  }
  EXPECT_EQ(holder.UseCount(), 0);
  timers.Advance(119000);
  EXPECT_TRUE(holder.Loaded()) << "the minutes count from the end of the last use";
  timers.Advance(1000);
  EXPECT_FALSE(holder.Loaded());
}

}  // namespace
