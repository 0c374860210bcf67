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
#include "win/button.h"
#include "win/file_dialog.h"
#include "win/form.h"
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

std::wstring WindowTextW(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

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
         return std::pair{WindowTextW(t.Form.Handle()), t.Form.Caption()};
       }},
      {"caption of a form whose window is made with the text",
       [](InterfaceTextTest&) {
         TForm form(nullptr);
         form.SetCaption(kRussian);
         return std::pair{WindowTextW(form.Handle()), form.Caption()};
       }},
      {"caption of a button (a system window class)",
       [](InterfaceTextTest& t) {
         auto* button = t.Make<TButton>();
         button->SetCaption(kRussian);
         return std::pair{WindowTextW(button->Handle()), button->Caption()};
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

BOOL CALLBACK CollectText(HWND window, LPARAM texts) {
  reinterpret_cast<std::vector<std::wstring>*>(texts)->push_back(WindowTextW(window));
  return TRUE;
}

// The title of a box and the texts of its children, as they show.
std::vector<std::wstring> ShownTexts(HWND box) {
  std::vector<std::wstring> texts{WindowTextW(box)};
  EnumChildWindows(box, CollectText, reinterpret_cast<LPARAM>(&texts));
  return texts;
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
      title = WindowTextW(box);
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

}  // namespace
