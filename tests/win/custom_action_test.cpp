#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/win/win_test_support.h"
#include "win/custom_action.h"
#include "win/custom_action_list.h"
#include "win/form.h"

namespace {

// An action that reports on a flag of the program, as actions bound to a toolbar button do: it
// answers only while it has something to report on.
class TFlagAction : public TCustomAction {
 public:
  using TCustomAction::TCustomAction;

  bool Update() override {
    if (Flags == nullptr) return false;
    SetEnabled((*Flags & 1) == 0);
    SetChecked((*Flags & 2) != 0);
    return true;
  }

  const unsigned* Flags = nullptr;
};

class CustomActionTest : public ::testing::Test {
 protected:
  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TCustomActionList* List = new TCustomActionList(&Form);
};

TEST_F(CustomActionTest, UpdateAsksTheListThenTheActionAndDescendantsSetTheirState) {
  unsigned flags = 0;
  auto* bold = new TFlagAction(&Form);
  auto* plain = new TCustomAction(&Form);
  bold->SetActionList(List);
  plain->SetActionList(List);
  std::vector<std::string> changes;
  bold->OnChange = [&](TObject*) {
    changes.push_back(std::string(bold->Enabled() ? "enabled" : "disabled") +
                      (bold->Checked() ? " checked" : ""));
  };
  Form.Show();

  EXPECT_FALSE(bold->Update()) << "nothing to report on yet";
  EXPECT_FALSE(plain->Update()) << "no handler anywhere";
  bold->Flags = &flags;
  flags = 2;
  List->UpdateActions();
  flags = 1;
  List->UpdateActions();
  List->UpdateActions();  // no change, no event
  EXPECT_EQ(changes, (std::vector<std::string>{"enabled checked", "disabled checked", "disabled"}));

  int ownUpdates = 0;
  plain->OnUpdate = [&](TObject*) { ++ownUpdates; };
  EXPECT_TRUE(plain->Update());
  List->OnUpdate = [&](TCustomAction* action, bool& handled) { handled = action == plain; };
  EXPECT_TRUE(plain->Update()) << "the list answered for it";
  EXPECT_EQ(ownUpdates, 1);
}

TEST_F(CustomActionTest, ActionsAndTheirListLetGoOfEachOther) {
  auto* first = new TCustomAction(&Form);
  auto* second = new TCustomAction(&Form);
  auto* third = new TCustomAction(&Form);
  for (TCustomAction* action : {first, second, third}) action->SetActionList(List);
  EXPECT_EQ(second->Index(), 1);
  delete second;
  ASSERT_EQ(List->ActionCount(), 2);
  EXPECT_EQ(List->Actions(1), third);
  EXPECT_THROW(List->Actions(2), EListError);

  TCustomActionList other(nullptr);
  first->SetActionList(&other);
  EXPECT_EQ(List->ActionCount(), 1);
  EXPECT_EQ(first->Index(), 0);

  // An update handler that frees an action later in the list does not reach it.
  auto* doomed = new TCustomAction(&Form);
  doomed->SetActionList(List);
  bool doomedUpdated = false;
  doomed->OnUpdate = [&](TObject*) { doomedUpdated = true; };
  third->OnUpdate = [&](TObject*) { delete doomed; };
  List->UpdateActions();
  EXPECT_FALSE(doomedUpdated);
  EXPECT_EQ(List->ActionCount(), 1);

  delete List;
  EXPECT_EQ(third->ActionList(), nullptr);
  EXPECT_EQ(third->Index(), -1);
}

}  // namespace
