#include "win/list_view.h"

#include <gtest/gtest.h>

#include "tests/support/win/win_test_support.h"
#include "win/button.h"
#include "win/form.h"

namespace {

using wintest::PressKey;

class ListViewTest : public ::testing::Test {
 protected:
  ListViewTest() {
    List = new TListView(&Form);
    List->SetParent(&Form);
    List->SetBounds(8, 8, 220, 150);
    List->SetViewStyle(vsReport);
    List->SetCheckboxes(true);
    List->SetRowSelect(true);
    List->SetShowColumnHeaders(false);
    List->AddColumn().SetWidth(100);
    List->AddColumn().SetWidth(100);
    List->OnChange = [this](TObject*, TListItem* item, TItemChange change) {
      Events.push_back(item->Caption() + (change == ctState ? ":state" : ":text"));
    };
  }

  TListItem* Add(const std::string& caption, const std::string& second) {
    TListItem* item = List->AddItem();
    item->SetCaption(caption);
    item->SubItems().Add(second);
    return item;
  }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TListView* List;
  std::vector<std::string> Events;
};

TEST_F(ListViewTest, ChangeEventsFireForChangesMadeByTheProgram) {
  TListItem* first = Add("alpha", "one");
  TListItem* second = Add("beta", "two");
  Events.clear();
  second->SetChecked(true);
  EXPECT_TRUE(second->Checked());
  first->SetSelected(true);
  EXPECT_EQ(List->Selected(), first);
  std::vector<std::string> selections;
  List->OnSelectItem = [&](TObject*, TListItem* item, bool selected) {
    selections.push_back(item->Caption() + (selected ? "+" : "-"));
  };
  second->SetSelected(true);
  first->SetSelected(false);
  EXPECT_EQ(selections, (std::vector<std::string>{"beta+", "alpha-"}));
  EXPECT_FALSE(Events.empty());
  for (const char* e : {"beta:state", "alpha:state"})
    EXPECT_NE(std::find(Events.begin(), Events.end(), e), Events.end()) << e;
}

TEST_F(ListViewTest, ItemsKeepCaptionsSubItemsAndSortByCaption) {
  List->SetSortType(stText);
  Add("pear", "3");
  Add("apple", "1");
  Add("Orange", "2");
  ASSERT_EQ(List->ItemCount(), 3);
  EXPECT_EQ(List->Item(0)->Caption(), "apple");
  EXPECT_EQ(List->Item(1)->Caption(), "Orange");
  EXPECT_EQ(List->Item(2)->SubItems()[0], "3");
  EXPECT_EQ(List->Item(2)->Index(), 2);
  char text[32] = {};
  ListView_GetItemText(List->Handle(), 1, 1, text, sizeof(text));
  EXPECT_STREQ(text, "2") << "the control shows the sub-item";
  EXPECT_THROW(List->Item(3), EListError);
}

TEST_F(ListViewTest, DeletingFreesTheItemAfterTellingTheProgram) {
  Add("a", "");
  TListItem* b = Add("b", "");
  std::vector<std::string> deleted;
  List->OnDeletion = [&](TObject*, TListItem* item) { deleted.push_back(item->Caption()); };
  b->Delete();
  EXPECT_EQ(List->ItemCount(), 1);
  List->ClearItems();
  EXPECT_EQ(deleted, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(List->ItemCount(), 0);
}

TEST_F(ListViewTest, SpaceTogglesTheFocusedItemsCheckBox) {
  Add("a", "");
  TListItem* b = Add("b", "");
  Form.Show();
  List->SetFocus();
  b->SetFocused(true);
  b->SetSelected(true);
  Events.clear();
  PressKey({VK_SPACE});
  EXPECT_TRUE(b->Checked());
  EXPECT_NE(std::find(Events.begin(), Events.end(), "b:state"), Events.end());
}

TEST_F(ListViewTest, LabelEditEndsWithEnterWithoutClosingTheForm) {
  auto* ok = new TButton(&Form);
  ok->SetParent(&Form);
  ok->SetBounds(8, 170, 75, 25);
  ok->SetDefault(true);
  ok->ModalResult = mrOk;
  TListItem* item = Add("old.adu", "");
  Add("fixed.adu", "");
  std::string edited;
  List->OnEditing = [](TObject*, TListItem* editing, bool& allow) {
    allow = editing->Caption() != "fixed.adu";
  };
  List->OnEdited = [&](TObject*, TListItem*, std::string& text) { edited = text; };
  bool editorOpenForFixed = true;
  wintest::WhenIdle([&] {
    List->Item(1)->EditCaption();
    editorOpenForFixed = List->IsEditing();
    item->EditCaption();
    ASSERT_TRUE(List->IsEditing());
    HWND editor = ListView_GetEditControl(List->Handle());
    SetWindowTextA(editor, "new.adu");
    PressKey({VK_RETURN}, editor);
    wintest::WhenIdle([&] { Form.SetModalResult(mrCancel); });
  });
  EXPECT_EQ(Form.ShowModal(), mrCancel) << "Enter ended the edit, not the dialog";
  EXPECT_FALSE(editorOpenForFixed);
  EXPECT_EQ(edited, "new.adu");
  EXPECT_EQ(item->Caption(), "new.adu");
}

}  // namespace
