#include "win/combo_box.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/win/system_call_counter.h"
#include "tests/support/win/win_test_support.h"
#include "win/form.h"

namespace {

class ComboBoxTest : public ::testing::TestWithParam<TComboBoxStyle> {
 protected:
  ComboBoxTest() {
    Combo = new TComboBox(&Form);
    Combo->SetParent(&Form);
    Combo->SetBounds(8, 8, 150, 21);
    Combo->SetStyle(GetParam());
    for (const char* word : {"red", "green", "blue"}) Combo->Items().Add(word);
    Combo->OnChange = [this](TObject*) { Changes.push_back(Combo->Text()); };
  }
  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TComboBox* Combo;
  std::vector<std::string> Changes;
};

TEST_P(ComboBoxTest, ProgramChangesFireNoChangeEvent) {
  Combo->SetItemIndex(1);
  EXPECT_EQ(Combo->Text(), "green");
  Combo->SetText("blue");
  EXPECT_EQ(Combo->Text(), "blue");
  Combo->Items().Add("black");
  Combo->SetItemIndex(-1);
  wintest::Pump();
  EXPECT_TRUE(Changes.empty());
}

TEST_P(ComboBoxTest, UserChoicesFireTheChangeEvent) {
  Form.Show();
  Combo->SetFocus();
  Combo->SetItemIndex(0);
  wintest::PressKey({VK_DOWN});
  EXPECT_EQ(Combo->ItemIndex(), 1);
  ASSERT_EQ(Changes.size(), 1u);
  EXPECT_EQ(Changes[0], "green");
}

INSTANTIATE_TEST_SUITE_P(Styles, ComboBoxTest, ::testing::Values(csDropDown, csDropDownList));

TEST(ComboBoxTypingTest, TypingInTheFieldFiresTheChangeEvent) {
  wintest::TWatchdog watchdog;
  TForm form(nullptr);
  auto* combo = new TComboBox(&form);
  combo->SetParent(&form);
  combo->SetMaxLength(3);
  std::vector<std::string> changes;
  combo->OnChange = [&](TObject*) { changes.push_back(combo->Text()); };
  form.Show();
  combo->SetFocus();
  wintest::TypeText("abcd");
  EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "abc"}));
}

TEST(ComboBoxTypingTest, ItemDataAndSortingSurviveAStyleChange) {
  TForm form(nullptr);
  auto* combo = new TComboBox(&form);
  combo->SetParent(&form);
  combo->AddItem("Swedish", 1053);
  combo->AddItem("Danish", 1030);
  combo->SetItemIndex(1);
  combo->SetStyle(csDropDownList);
  ASSERT_EQ(combo->Items().Count(), 2);
  EXPECT_EQ(combo->ItemData(1), 1030);
  EXPECT_EQ(combo->Text(), "Danish");
  combo->SetSorted(true);
  EXPECT_EQ(combo->Items()[0], "Danish");
  EXPECT_EQ(combo->ItemData(0), 1030);
}

// The field's text reads what the field holds after every kind of change, the user's and the
// program's; read again with nothing changed it asks the window system nothing: a read passes the
// field's hook, which the platform finds through a window property, and the main window reads its
// lists' texts after every key.
TEST(ComboBoxTypingTest, TheFieldsTextIsReadAgainOnlyAfterAChange) {
  wintest::TWatchdog watchdog;
  TForm form(nullptr);
  auto* combo = new TComboBox(&form);
  combo->SetParent(&form);
  for (const char* word : {"red", "green", "blue"}) combo->Items().Add(word);
  form.Show();
  combo->SetFocus();
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(combo->Handle(), &info));
  const HWND field = info.hwndItem;
  const struct {
    const char* What;
    std::function<void()> Change;
  } changes[] = {
      {"typed", [] { wintest::TypeText("ab"); }},
      {"erased", [] { wintest::PressKey({VK_BACK}); }},
      {"set by the program", [&] { combo->SetText("blue"); }},
      {"an item picked by the program", [&] { combo->SetItemIndex(0); }},
      {"the next item picked with a key", [] { wintest::PressKey({VK_DOWN}); }},
      {"replaced in the field",
       [&] { SendMessageA(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("x")); }},
      {"set in the field", [&] { SetWindowTextA(field, "cyan"); }},
      {"the list emptied", [&] { combo->Clear(); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.What);
    change.Change();
    char held[64] = {};
    GetWindowTextA(field, held, sizeof held);
    EXPECT_EQ(combo->Text(), held);
    const TSystemCallCounter calls;
    EXPECT_EQ(combo->Text(), held);
    EXPECT_EQ(calls[TSystemCall::PropertyRead], 0);
  }
}

}  // namespace
