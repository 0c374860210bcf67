// The tab stops dialog on a real document: positions typed and inserted, stops deleted, the default
// tab width stored on OK, and its form in every interface language.
#include <gtest/gtest.h>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/tab_list_text.h"
#include "richtext/editor/win/wp_tab_dialog.h"
#include "richtext/editor/win/wp_tab_dlg.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "tests/richtext/editor/win/attr_dialog_fixture.h"
#include "tests/support/win/window_shot.h"
#include "win/message_box.h"

namespace {

class TabDialogTest : public AttrDialogTest {
 protected:
  TabDialogTest() { Dialog.SetEditBox(Edit); }

  TWPTabDialog& Shown() { return *Dialog.Form(); }
  // The caret paragraph's stops as the header's pool holds them.
  std::vector<TTabStopItem> Stops() {
    TWPRTFTextInput& doc = Edit->Document();
    return ParagraphTabStops(doc.Header, doc.Cursor.Par->Tabs);
  }
  void Insert(const std::string& position, int kind) {
    TypeInto(*Shown().veInsertTab, position);
    Shown().AlignmentGroup->SetItemIndex(kind);
    wintest::ClickAt(Shown().btnInsert->Handle(), 5, 5);
  }
  // A right tab at two inches.
  void LoadWithRightTab() {
    Load("Some\ttext^");
    TWPRTFTextInput& doc = Edit->Document();
    doc.Header.AddTabStop(2880, 1);
    doc.Cursor.Par->Tabs = doc.Header.ResultTabs;
    doc.Header.SetDefaultTabstop(720);
  }

  TWPTabDlg Dialog{nullptr};
};

using TStops = std::vector<TTabStopItem>;

// A file's default tab narrower than a user may choose shows as it is; a width typed over it is
// stored, or refused with a message that names the range while the dialog stays open.
TEST_F(TabDialogTest, ANarrowDefaultTabFromAFileStaysUnlessTheFieldIsChanged) {
  struct TCase {
    const char* Typed;
    int Stored;
    bool Refused;
  };
  for (const TCase& c : {TCase{"", 72, false}, TCase{"0.05", 72, false}, TCase{"0.10", 144, false},
                         TCase{"0.2", 288, false}, TCase{"0.07", 72, true}}) {
    LoadRtf("{\\rtf1\\ansi\\deftab72 Narrow\\tab tabs\\par}");
    ASSERT_EQ(Edit->Document().Header.GetDefaultTabstop(), 72) << "as the file gives it";
    DialogEditUnit = euInch;
    std::vector<std::string> messages;
    const TMessageBoxOverride boxes([&messages](HWND, const std::string& text, const std::string&, unsigned) {
      messages.push_back(text);
      return IDOK;
    });
    bool keptOpen = false;
    WhileOpen(
        [&] {
          EXPECT_EQ(Shown().veTabDefault->Text(), "0.05 in") << "the document's own width";
          if (*c.Typed != 0) TypeInto(*Shown().veTabDefault, c.Typed);
          Shown().btnOk->Click();
          keptOpen = Shown().ModalResult() == mrNone;
          if (keptOpen) Shown().btnCancel->Click();
        },
        [&] { Dialog.Execute(); });
    EXPECT_EQ(Edit->Document().Header.GetDefaultTabstop(), c.Stored) << c.Typed;
    EXPECT_EQ(keptOpen, c.Refused) << c.Typed;
    EXPECT_EQ(messages, c.Refused
                            ? std::vector<std::string>{"The default tab stop must be between 0.10 in and "
                                                       "22.75 in."}
                            : std::vector<std::string>{})
        << c.Typed;
  }
}

TEST_F(TabDialogTest, AStopTypedAndInsertedIsListedOnlyWhenTheTextTookIt) {
  LoadWithRightTab();
  DialogEditUnit = euCm;
  WhileOpen(
      [&] {
        ASSERT_EQ(Shown().TabList->Items().Count(), 1);
        EXPECT_EQ(Shown().TabList->Items().Data(0), 2880);
        EXPECT_EQ(Shown().veTabDefault->Value(), 720);
        Insert("2.54", 2);
        EXPECT_EQ(Shown().TabList->Items().Count(), 2);
        Insert("2.54", 0);  // a second stop at one place
        Insert("60", 0);    // beyond the text's width
        Insert("0", 0);
        EXPECT_EQ(Shown().TabList->Items().Count(), 2);
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "tab-dialog-two-stops").empty());
        wintest::PressKey({VK_ESCAPE});
      },
      [&] { EXPECT_FALSE(Dialog.Execute()); });
  EXPECT_EQ(Stops(), (TStops{{1440, 2}, {2880, 1}})) << "Cancel keeps what Insert did";
  EXPECT_EQ(Edit->Document().Header.GetDefaultTabstop(), 720);
  EXPECT_EQ(Changes, 1);
}

TEST_F(TabDialogTest, DeletingAndDeletingAllChangeTheTextAtOnce) {
  LoadWithRightTab();
  WhileOpen(
      [&] {
        Insert("1", 0);
        Shown().TabList->SetItemIndex(1);
        wintest::ClickAt(Shown().btnDelete->Handle(), 5, 5);
        EXPECT_EQ(Shown().TabList->Items().Count(), 1);
        EXPECT_EQ(Stops(), (TStops{{1440, 0}}));
        wintest::ClickAt(Shown().btnDeleteAll->Handle(), 5, 5);
        EXPECT_EQ(Shown().TabList->Items().Count(), 0);
        Shown().btnCancel->Click();
      },
      [&] { Dialog.Execute(); });
  EXPECT_TRUE(Stops().empty());
}

TEST_F(TabDialogTest, TheDefaultTabIsStoredOnOkOnlyWhenChangedAndNotTooNarrow) {
  LoadWithRightTab();
  DialogEditUnit = euInch;
  WhileOpen([&] { wintest::PressKey({VK_RETURN}); }, [&] { EXPECT_TRUE(Dialog.Execute()); });
  EXPECT_EQ(Changes, 0) << "an untouched OK";
  int tries = 0;
  const TMessageBoxOverride boxes(
      [](HWND, const std::string&, const std::string&, unsigned) { return IDOK; });
  WhileOpen(
      [&] {
        TypeInto(*Shown().veTabDefault, "0.05");
        Shown().btnOk->Click();
        tries += Shown().ModalResult() == mrNone ? 1 : 0;
        TypeInto(*Shown().veTabDefault, "0.25");
        Shown().btnOk->Click();
      },
      [&] { EXPECT_TRUE(Dialog.Execute()); });
  EXPECT_EQ(tries, 1) << "a default tab narrower than a tenth of an inch keeps the dialog open";
  EXPECT_EQ(Edit->Document().Header.GetDefaultTabstop(), 360);
  EXPECT_EQ(Changes, 1);
}

TEST_F(TabDialogTest, TheFormLooksRightInEveryLanguage) {
  LoadWithRightTab();
  ExpectGoodLayoutInEveryLanguage(
      "Tab dialog", [&] { Dialog.Execute(); }, [&] { return Dialog.Form(); },
      {{"Tab dialog", {"Delete &All", " &Alignment "}, "English captions as given"}});
}

}  // namespace
