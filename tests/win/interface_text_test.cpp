// Texts in the interface language's code page reach real windows as the characters they are, whatever
// the system's code page: Russian captions (code page 1251) on a Western system (1252).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "tests/support/win/dialog_driver.h"
#include "tests/support/win/win_test_support.h"
#include "win/application.h"
#include "win/button.h"
#include "win/file_dialog.h"
#include "win/form.h"
#include "win/hint_window.h"
#include "win/interface_text.h"
#include "win/list_box.h"
#include "win/list_view.h"
#include "win/message_box.h"
#include "win/page_control.h"
#include "win/shell.h"
#include "win/status_bar.h"
#include "win/tree_view.h"

namespace {

// "Орфография" ("Spelling") in code page 1251 and in UTF-16.
const std::string kRussian = "\xCE\xF0\xF4\xEE\xE3\xF0\xE0\xF4\xE8\xFF";
const std::wstring kRussianWide = L"\u041E\u0440\u0444\u043E\u0433\u0440\u0430\u0444\u0438\u044F";

using wintest::ShownTexts;
using wintest::WideWindowText;

class InterfaceTextTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_EQ(GetACP(), static_cast<UINT>(TCodePage::cpWestern))
        << "these cases need a session with the Western code page as the system's";
    SetInterfaceCodePage(TCodePage::cpCyrillic);
  }
  void TearDown() override { SetInterfaceCodePage(static_cast<int>(GetACP())); }

  template <class T>
  T* Make() {
    auto* control = new T(&Form);
    control->SetParent(&Form);
    control->SetBounds(8, 8, 200, 120);
    return control;
  }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
};

TEST_F(InterfaceTextTest, RussianTextsShowAsCyrillicInRealWindowsAndReadBackAsTheyWereSet) {
  struct Case {
    const char* what;
    // Sets kRussian on a control of the form; answers what the window holds, as UTF-16, and what the
    // class library reads back.
    std::function<std::pair<std::wstring, std::string>(InterfaceTextTest&)> run;
  };
  const Case cases[] = {
      {"caption of a form (a window of our own class) made before the text was set",
       [](InterfaceTextTest& t) {
         t.Form.HandleNeeded();
         t.Form.SetCaption(kRussian);
         return std::pair{WideWindowText(t.Form.Handle()), t.Form.Caption()};
       }},
      {"caption of a form whose window is made with the text",
       [](InterfaceTextTest&) {
         TForm form(nullptr);
         form.SetCaption(kRussian);
         return std::pair{WideWindowText(form.Handle()), form.Caption()};
       }},
      {"caption of a button (a system window class)",
       [](InterfaceTextTest& t) {
         auto* button = t.Make<TButton>();
         button->SetCaption(kRussian);
         return std::pair{WideWindowText(button->Handle()), button->Caption()};
       }},
      {"item of a list box",
       [](InterfaceTextTest& t) {
         auto* list = t.Make<TListBox>();
         list->Items().Add(kRussian);
         wchar_t item[64] = {};
         SendMessageW(list->Handle(), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(item));
         return std::pair{std::wstring(item), list->Items().Get(0)};
       }},
      {"item of a list view",
       [](InterfaceTextTest& t) {
         auto* list = t.Make<TListView>();
         list->SetViewStyle(vsReport);
         list->AddColumn();
         TListItem* added = list->AddItem();
         added->SetCaption(kRussian);
         wchar_t item[64] = {};
         LVITEMW lv{};
         lv.pszText = item;
         lv.cchTextMax = 64;
         SendMessageW(list->Handle(), LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&lv));
         return std::pair{std::wstring(item), added->Caption()};
       }},
      {"tab of a page",
       [](InterfaceTextTest& t) {
         auto* pages = t.Make<TPageControl>();
         auto* page = new TTabSheet(&t.Form);
         page->SetPageControl(pages);
         page->SetCaption(kRussian);
         wchar_t tab[64] = {};
         TCITEMW item{};
         item.mask = TCIF_TEXT;
         item.pszText = tab;
         item.cchTextMax = 64;
         SendMessageW(pages->Handle(), TCM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
         return std::pair{std::wstring(tab), page->Caption()};
       }},
      {"panel of a status bar",
       [](InterfaceTextTest& t) {
         auto* bar = t.Make<TStatusBar>();
         bar->Panels().Add().SetText(kRussian);
         wchar_t panel[64] = {};
         SendMessageW(bar->Handle(), SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(panel));
         return std::pair{std::wstring(panel), bar->PanelText(0)};
       }},
      {"nodes of a tree view, one renamed and one added with the text",
       [](InterfaceTextTest& t) {
         auto* tree = t.Make<TTreeView>();
         tree->HandleNeeded();
         TTreeNode* renamed = tree->Items().Add(nullptr, "first");
         renamed->SetText(kRussian);
         tree->Items().Add(nullptr, kRussian);
         auto shown = [tree](HTREEITEM node) {
           wchar_t text[64] = {};
           TVITEMW item{};
           item.mask = TVIF_TEXT;
           item.hItem = node;
           item.pszText = text;
           item.cchTextMax = 64;
           SendMessageW(tree->Handle(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
           return std::wstring(text);
         };
         auto* first =
             reinterpret_cast<HTREEITEM>(SendMessageW(tree->Handle(), TVM_GETNEXTITEM, TVGN_ROOT, 0));
         auto* second = reinterpret_cast<HTREEITEM>(
             SendMessageW(tree->Handle(), TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(first)));
         EXPECT_EQ(shown(second), kRussianWide);
         return std::pair{shown(first), renamed->Text()};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [shown, readBack] = c.run(*this);
    EXPECT_EQ(shown, kRussianWide);
    EXPECT_EQ(readBack, kRussian);
  }
}

std::wstring FilterDescription(HWND box) {
  wchar_t text[64] = {};
  SendDlgItemMessageW(box, cmb1, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
  return text;
}

TEST_F(InterfaceTextTest, MessageBoxesAndFileDialogsShowRussianTitlesAndTextsAsCyrillic) {
  const std::wstring kRussianText = kRussianWide + L"?";
  {
    std::vector<std::wstring> shown;
    wintest::TDialogDriver driver([&](HWND box) {
      shown = ShownTexts(box);
      wintest::PressButton(box, IDOK);
    });
    EXPECT_EQ(ShowMessageBox(nullptr, kRussian + "?", kRussian, MB_OK), IDOK);
    ASSERT_TRUE(driver.Ran());
    EXPECT_EQ(shown.front(), kRussianWide) << "the box's title";
    EXPECT_NE(std::find(shown.begin(), shown.end(), kRussianText), shown.end()) << "the box's text";
  }
  {
    std::vector<std::wstring> shown;
    wintest::TDialogDriver driver([&](HWND box) {
      shown = ShownTexts(box);
      wintest::PressButton(box, IDCANCEL);
    });
    EXPECT_FALSE(BrowseForFolder(nullptr, kRussian, 0));
    ASSERT_TRUE(driver.Ran());
    EXPECT_NE(std::find(shown.begin(), shown.end(), kRussianWide), shown.end()) << "the folder box's title";
  }
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "save dialog" : "open dialog");
    TOpenDialog open(nullptr);
    TSaveDialog saveDialog(nullptr);
    TOpenDialog& dialog = save ? saveDialog : open;
    dialog.Title = kRussian;
    dialog.Filter = kRussian + "|*.txt";
    std::wstring title;
    std::wstring filter;
    wintest::TDialogDriver driver([&](HWND box) {
      title = WideWindowText(box);
      filter = FilterDescription(box);
      wintest::PressButton(box, IDCANCEL);
    });
    EXPECT_FALSE(dialog.Execute());
    ASSERT_TRUE(driver.Ran());
    EXPECT_EQ(title, kRussianWide);
    EXPECT_EQ(filter, kRussianWide);
  }
}

TEST_F(InterfaceTextTest, CharactersTheInterfaceCodePageLacksReadBackAsQuestionMarks) {
  auto* button = Make<TButton>();
  SetWindowTextW(button->Handle(), L"A\u4E2DB");
  EXPECT_EQ(button->Caption(), "A?B");
}

// The tool tip window of this thread that shows now, or null.
HWND ShownToolTip() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) {
        wchar_t name[32] = {};
        GetClassNameW(window, name, 32);
        if (std::wstring(name) != TOOLTIPS_CLASSW || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

std::wstring ToolTipText(HWND tip) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = Application.Handle();
  tool.uId = 1;
  wchar_t text[128] = {};
  tool.lpszText = text;
  SendMessageW(tip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&tool));
  return text;
}

// Another module of the program, with a copy of the library of its own, marks its forms' code pages
// as properties: a window of that form still shows Russian texts as Cyrillic.
TEST(FormCodePageTest, AWindowOfAFormAnotherModuleMarkedTakesThatFormsCodePage) {
  ASSERT_EQ(InterfaceCodePage(), TCodePage::cpWestern);
  const HWND form =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  const HWND field =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 50, 20, form, nullptr, nullptr, nullptr);
  SetPropW(form, L"TInterfaceCodePage",
           reinterpret_cast<HANDLE>(static_cast<INT_PTR>(TCodePage::cpCyrillic)));
  EXPECT_EQ(WindowCodePage(field), TCodePage::cpCyrillic);
  SetWindowInterfaceText(field, kRussian);
  EXPECT_EQ(WideWindowText(field), kRussianWide);
  DestroyWindow(form);
}

// A form of a component that speaks a language of its own keeps that language's code page while the
// program's interface stays Western: what it shows beyond its own windows (its hints, its boxes, the
// folder dialogs it opens, also boxes shown over the program's window once it has closed) shows its
// letters too.
TEST(FormCodePageTest, HintsBoxesAndFolderDialogsOfARussianFormShowCyrillicInAWesternProgram) {
  ASSERT_EQ(InterfaceCodePage(), TCodePage::cpWestern);
  const wintest::TWatchdog watchdog;
  TForm form(nullptr);
  form.SetTextCodePage(TCodePage::cpCyrillic);
  form.SetBounds(100, 100, 300, 200);
  auto* button = new TButton(&form);
  button->SetParent(&form);
  button->SetBounds(8, 8, 75, 25);
  button->Hint = kRussian + "|" + kRussian;
  button->ShowHint = true;
  {
    wintest::TFakeTimers clock;
    form.Show();
    wintest::MoveMouse(button->Handle(), 5, 5);
    wintest::Pump();
    clock.Advance(THintWindow::PauseMs);
    ASSERT_EQ(THintWindow::Instance().Showing(), button);
    const HWND tip = ShownToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(ToolTipText(tip), kRussianWide) << "the hint";
    THintWindow::Instance().Cancel();
  }
  {
    std::vector<std::wstring> shown;
    wintest::TDialogDriver driver([&](HWND box) {
      shown = ShownTexts(box);
      wintest::PressButton(box, IDOK);
    });
    // Over no form of the component: the caller gives the code page of its texts.
    EXPECT_EQ(ShowMessageBox(nullptr, kRussian, kRussian, MB_OK, TCodePage::cpCyrillic), IDOK);
    ASSERT_TRUE(driver.Ran());
    EXPECT_EQ(shown.front(), kRussianWide) << "the box's title";
    EXPECT_NE(std::find(shown.begin() + 1, shown.end(), kRussianWide), shown.end()) << "the box's text";
  }
  {
    std::vector<std::wstring> shown;
    wintest::TDialogDriver driver([&](HWND box) {
      shown = ShownTexts(box);
      wintest::PressButton(box, IDCANCEL);
    });
    EXPECT_FALSE(BrowseForFolder(form.Handle(), kRussian, 0));
    ASSERT_TRUE(driver.Ran());
    EXPECT_NE(std::find(shown.begin(), shown.end(), kRussianWide), shown.end()) << "the folder box's title";
  }
}

}  // namespace
