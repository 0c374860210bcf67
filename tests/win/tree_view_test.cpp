#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/win/win_test_support.h"
#include "win/form.h"
#include "win/tree_view.h"

namespace {

class TreeViewTest : public ::testing::Test {
 protected:
  TreeViewTest() {
    Tree->SetParent(&Form);
    Tree->SetBounds(8, 8, 200, 160);
    Tree->OnChange = [this](TObject*, TTreeNode* node) { Changes.push_back(node ? node->Text() : "none"); };
    General = Tree->Items().Add(nullptr, "General", 0);
    Hotkeys = Tree->Items().Add(nullptr, "Hotkeys", 1);
    Application = Tree->Items().AddChild(Hotkeys, "Application", 2);
    Clipboard = Tree->Items().Add(Application, "Clipboard", 3);
  }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TTreeView* Tree = new TTreeView(&Form);
  TTreeNode* General;
  TTreeNode* Hotkeys;
  TTreeNode* Application;
  TTreeNode* Clipboard;
  std::vector<std::string> Changes;
};

TEST_F(TreeViewTest, NodesShowInTreeOrderAndSelectionsReportTheNode) {
  Form.Show();
  ASSERT_EQ(Tree->Items().Count(), 4);
  EXPECT_EQ(Tree->Items().Item(2), Application);
  EXPECT_THROW(Tree->Items().Item(4), EListError);
  EXPECT_EQ(Clipboard->Parent(), Hotkeys);
  EXPECT_EQ(Clipboard->Index(), 1);
  EXPECT_EQ(Clipboard->Level(), 1);
  EXPECT_EQ(Clipboard->Data, 3);
  EXPECT_EQ(Tree->Perform(TVM_GETCOUNT, 0, 0), 4);

  Tree->FullExpand();
  EXPECT_TRUE(Hotkeys->Expanded());
  Tree->SetFocus();
  General->SetSelected(true);
  wintest::PressKey({VK_DOWN});
  wintest::PressKey({VK_DOWN});
  EXPECT_EQ(Tree->Selected(), Application);
  wintest::PressKey({VK_LEFT});  // to the parent
  wintest::PressKey({VK_LEFT});  // collapses it
  EXPECT_FALSE(Hotkeys->Expanded());
  EXPECT_EQ(Changes, (std::vector<std::string>{"General", "Hotkeys", "Application", "Hotkeys"}));

  Clipboard->SetText("ClipBoard");
  TVITEMA item{};
  char text[32] = {};
  item.mask = TVIF_TEXT;
  item.hItem = reinterpret_cast<HTREEITEM>(
      Tree->Perform(TVM_GETNEXTITEM, TVGN_CHILD, Tree->Perform(TVM_GETNEXTITEM, TVGN_CARET, 0)));
  item.hItem = reinterpret_cast<HTREEITEM>(
      Tree->Perform(TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item.hItem)));
  item.pszText = text;
  item.cchTextMax = sizeof(text);
  Tree->Perform(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_STREQ(text, "ClipBoard");
}

TEST_F(TreeViewTest, DeletingTheSelectedBranchMovesTheSelectionAndClearLeavesNone) {
  Form.Show();
  Clipboard->SetSelected(true);
  Changes.clear();
  Tree->Items().Delete(Hotkeys);
  EXPECT_EQ(Tree->Items().Count(), 1);
  EXPECT_NE(Tree->Selected(), Clipboard);
  ASSERT_EQ(Changes.size(), 1u);
  Tree->Items().Clear();
  EXPECT_EQ(Tree->Selected(), nullptr);
  EXPECT_EQ(Changes.back(), "none");
  EXPECT_EQ(Tree->Perform(TVM_GETCOUNT, 0, 0), 0);
}

TEST_F(TreeViewTest, NodesMadeBeforeTheWindowAndAfterARebuildAreAllShown) {
  Application->SetSelected(true);  // before the window: kept and reported
  EXPECT_EQ(Changes, std::vector<std::string>{"Application"});
  Form.Show();
  EXPECT_EQ(Tree->Perform(TVM_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(Tree->Selected(), Application);
  Tree->Items().AddChild(General, "Startup");
  EXPECT_EQ(Tree->Perform(TVM_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(Changes.size(), 1u) << "showing the nodes is no change of the selection";
}

}  // namespace
