#include "richtext/editor/tab_dialog_ctrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text as the dialog reaches it: what it was asked, and whether it takes a change.
class TRecordingTabTarget : public TTabStopTarget {
 public:
  bool Takes = true;
  std::vector<std::string> Asked;

  bool ChangeTab(int position, std::uint8_t kind, bool remove) override {
    Asked.push_back((remove ? "remove " : "add ") + std::to_string(position) + "/" + std::to_string(kind));
    return Takes;
  }
  void ClearTabs() override { Asked.emplace_back("clear"); }
  bool SetDefaultTab(int twips) override {
    Asked.push_back("default " + std::to_string(twips));
    return Takes;
  }
};

using TItems = std::vector<TTabStopItem>;

// A paragraph with a right tab at 2 inches and a left one at 1 inch; default tab half an inch.
class TabDialogCtrlTest : public ::testing::Test {
 protected:
  TabDialogCtrlTest() {
    header.SetDefaultTabstop(720);
    header.AddTabStop(2880, 1);
    TTabSet tabs = header.ResultTabs;
    header.AddTabStop(1440, 0);
    tabs |= header.ResultTabs;
    ctrl.Load(header, tabs);
  }

  TTextHeader header;
  TRecordingTabTarget target;
  TTabDialogCtrl ctrl;
};

TEST_F(TabDialogCtrlTest, AStopIsListedOnlyWhenTheTextReallyAddedIt) {
  struct TCase {
    int Position;
    std::uint8_t Kind;
    bool Takes;
    TTabInsert Result;
    const char* Asked;  // empty: the text was asked nothing
  };
  ASSERT_EQ(ctrl.Items(), (TItems{{1440, 0}, {2880, 1}}));
  for (const TCase& c : {
           TCase{0, 0, true, TTabInsert::NoPosition, ""},
           TCase{-5, 0, true, TTabInsert::NoPosition, ""},
           TCase{1440, 0, true, TTabInsert::Duplicate, ""},
           TCase{2880, 3, true, TTabInsert::Duplicate, ""},
           TCase{99999, 0, false, TTabInsert::NotAdded, "add 99999/0"},
       }) {
    target = TRecordingTabTarget{};
    target.Takes = c.Takes;
    EXPECT_EQ(ctrl.Insert(target, c.Position, c.Kind), c.Result) << c.Position;
    EXPECT_EQ(target.Asked.empty() ? "" : target.Asked.front(), std::string(c.Asked)) << c.Position;
    EXPECT_EQ(ctrl.Items().size(), 2u) << c.Position;
  }
  target.Takes = true;
  EXPECT_EQ(ctrl.Insert(target, 2000, 2), TTabInsert::Added);
  EXPECT_EQ(ctrl.Items(), (TItems{{1440, 0}, {2000, 2}, {2880, 1}}));
}

TEST_F(TabDialogCtrlTest, DeletingTakesAStopOutOfTheListOnlyWhenTheTextLetItGo) {
  target.Takes = false;
  EXPECT_FALSE(ctrl.Delete(target, {1440, 0}));
  EXPECT_EQ(ctrl.Items().size(), 2u);
  target.Takes = true;
  EXPECT_TRUE(ctrl.Delete(target, {1440, 0}));
  EXPECT_FALSE(ctrl.Delete(target, {1440, 0})) << "no longer listed";
  EXPECT_EQ(target.Asked, (std::vector<std::string>{"remove 1440/0", "remove 1440/0"}));
  ctrl.DeleteAll(target);
  EXPECT_TRUE(ctrl.Items().empty());
  EXPECT_EQ(target.Asked.back(), "clear");
}

TEST_F(TabDialogCtrlTest, TheDefaultTabIsStoredOnlyWhenChangedAndWithinItsRange) {
  struct TCase {
    int Twips;
    bool Takes;
    TDefaultTabApply Result;
    int Stored;
    bool Asked;
  };
  for (const TCase& c : {
           TCase{720, true, TDefaultTabApply::Kept, 720, false},
           TCase{0, true, TDefaultTabApply::OutOfRange, 720, false},
           TCase{143, true, TDefaultTabApply::OutOfRange, 720, false},
           TCase{40000, true, TDefaultTabApply::OutOfRange, 720, false},
           TCase{567, false, TDefaultTabApply::Refused, 720, true},
           TCase{144, true, TDefaultTabApply::Stored, 144, true},
       }) {
    target = TRecordingTabTarget{};
    target.Takes = c.Takes;
    EXPECT_EQ(ctrl.ApplyDefaultTab(target, c.Twips), c.Result) << c.Twips;
    EXPECT_EQ(ctrl.DefaultTab(), c.Stored) << c.Twips;
    EXPECT_EQ(!target.Asked.empty(), c.Asked) << c.Twips;
  }
}

// A file's default tab narrower than a user may choose shows as it is: the same value typed again
// changes nothing, the smallest allowed one is stored, and one in between is refused with the range.
TEST_F(TabDialogCtrlTest, ANarrowDefaultTabShowsAsItIsAndATypedWidthIsStoredOrRefused) {
  struct TCase {
    int Typed;
    TDefaultTabApply Result;
    const char* Asked;
  };
  for (const TCase& c : {
           TCase{72, TDefaultTabApply::Kept, ""},
           TCase{144, TDefaultTabApply::Stored, "default 144"},
           TCase{101, TDefaultTabApply::OutOfRange, ""},
       }) {
    header.SetDefaultTabstop(72);
    target = TRecordingTabTarget{};
    ctrl.Load(header, 0);
    EXPECT_EQ(ctrl.DefaultTab(), 72);
    EXPECT_EQ(ctrl.ApplyDefaultTab(target, c.Typed), c.Result) << c.Typed;
    EXPECT_EQ(target.Asked.empty() ? "" : target.Asked.front(), std::string(c.Asked)) << c.Typed;
  }
  EXPECT_EQ(TTabDialogCtrl::RangeText(euInch, '.'),
            "The default tab stop must be between 0.10 in and 22.75 in.");
  EXPECT_EQ(TTabDialogCtrl::RangeText(euCm, ','),
            "The default tab stop must be between 0,25 cm and 57,80 cm.");
}

}  // namespace
