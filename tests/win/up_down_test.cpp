#include <gtest/gtest.h>

#include <vector>

#include "tests/support/win/win_test_support.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/up_down.h"

namespace {

TEST(UpDownTest, ArrowsStepTheNumberInItsEditWithinTheRange) {
  wintest::TWatchdog watchdog;
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(8, 8, 60, 21);
  auto* upDown = new TUpDown(&form);
  upDown->SetMin(1);
  upDown->SetMax(100);
  upDown->SetPosition(99);
  upDown->SetAssociate(edit);
  std::vector<int> clicks;
  upDown->OnClick = [&](TObject*, TUDBtnType button) {
    clicks.push_back(button == btNext ? upDown->Position() : -upDown->Position());
  };
  form.Show();
  EXPECT_EQ(upDown->Parent(), &form) << "the arrows join the edit's parent";
  EXPECT_EQ(edit->Text(), "99");
  // The arrows overlap the edit's border.
  EXPECT_NEAR(upDown->Left(), edit->Left() + edit->Width(), 2) << "the arrows sit at the edit's right edge";

  edit->SetFocus();
  wintest::PressKey({VK_UP});
  wintest::PressKey({VK_UP});  // at the maximum: nothing
  wintest::PressKey({VK_DOWN});
  EXPECT_EQ(clicks, (std::vector<int>{100, -99}));
  EXPECT_EQ(edit->Text(), "99");

  edit->SetText("42");
  EXPECT_EQ(upDown->Position(), 42) << "a number typed into the edit is the position";
  edit->SetText("many");
  EXPECT_EQ(upDown->Position(), 42) << "text that is no number keeps the last one";
  upDown->SetPosition(500);
  EXPECT_EQ(upDown->Position(), 100);
  EXPECT_EQ(edit->Text(), "100");

  delete edit;
  EXPECT_EQ(upDown->Associate(), nullptr);
  upDown->SetPosition(5);
  EXPECT_EQ(upDown->Position(), 5);
}

}  // namespace
