#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/win/mouse.h"
#include "tests/support/win/win_test_support.h"
#include "win/form.h"
#include "win/radio_button.h"
#include "win/radio_group.h"

namespace {

class RadioGroupTest : public ::testing::Test {
 protected:
  RadioGroupTest() {
    Group->SetParent(&Form);
    Group->SetBounds(8, 8, 240, 90);
    Group->SetCaption("Orientation");
    Group->OnClick = [this](TObject*) { Clicks.push_back(Group->ItemIndex()); };
  }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TRadioGroup* Group = new TRadioGroup(&Form);
  std::vector<int> Clicks;
};

TEST_F(RadioGroupTest, ItemsStandInColumnsAndEveryChoiceClicks) {
  for (const char* item : {"P&ortrait", "L&andscape", "&Square"}) Group->Items().Add(item);
  Group->SetColumns(2);
  Form.Show();
  TRadioButton* portrait = Group->Buttons(0);
  TRadioButton* landscape = Group->Buttons(1);
  TRadioButton* square = Group->Buttons(2);
  EXPECT_EQ(landscape->Left(), portrait->Left()) << "columns fill top to bottom";
  EXPECT_GT(landscape->Top(), portrait->Top());
  EXPECT_GT(square->Left(), portrait->Left());
  EXPECT_EQ(Group->ItemIndex(), -1);

  Group->SetItemIndex(0);
  mouse::Click(*square);
  wintest::PressKey({'A', false, true});
  mouse::Click(*landscape);  // already chosen: no click
  EXPECT_EQ(Clicks, (std::vector<int>{0, 2, 1}));
  EXPECT_TRUE(landscape->Checked());
  EXPECT_FALSE(portrait->Checked());
  EXPECT_FALSE(square->Checked());

  Group->SetItemIndex(7);
  EXPECT_EQ(Group->ItemIndex(), -1);
  EXPECT_FALSE(landscape->Checked());
}

TEST_F(RadioGroupTest, ChangedItemsKeepTheChoiceWhileItStillExists) {
  for (const char* item : {"Left", "Right", "Centre", "Decimal"}) Group->Items().Add(item);
  Group->SetColumns(4);
  Group->SetItemIndex(1);
  Clicks.clear();
  Form.Show();
  Group->Items().Put(1, "Right aligned");
  EXPECT_EQ(Group->Buttons(1)->Caption(), "Right aligned");
  EXPECT_TRUE(Group->Buttons(1)->Checked());
  EXPECT_EQ(Group->Buttons(3)->Top(), Group->Buttons(0)->Top()) << "four columns, one row";
  Group->Items().Delete(3);
  Group->Items().Delete(1);
  EXPECT_EQ(Group->ItemIndex(), 1) << "the index stays while an item stands there";
  Group->Items().Clear();
  EXPECT_EQ(Group->ItemIndex(), -1);
  EXPECT_TRUE(Clicks.empty()) << "changing the items is no choice of the user";
}

}  // namespace
