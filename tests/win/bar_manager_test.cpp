#include "win/bars/bar_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/bars/bar_combo.h"
#include "win/bars/bar_item.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/panel.h"
#include "win/registry.h"
#include "win/speed_button.h"

namespace {

using wintest::PressKey;

constexpr char LayoutPath[] = "\\Software\\KestoTest\\Toolbars";

class BarManagerTest : public ::testing::Test {
 protected:
  BarManagerTest() {
    Form.SetBounds(40, 40, 320, 200);
    Edit = new TEdit(&Form);
    Edit->SetParent(&Form);
    Edit->SetBounds(8, 8, 200, 21);
    Edit->SetText("abc");
    Form.Show();
    Edit->SetFocus();
  }

  TBarButton* Button(const std::string& caption, TShortCut shortCut) {
    auto* button = new TBarButton(Manager);
    button->Caption = caption;
    button->ShortCut = shortCut;
    return button;
  }

  wintest::TWatchdog Watchdog;
  wintest::TRegistrySandbox Sandbox;
  TForm Form{nullptr};
  TEdit* Edit = nullptr;
  TBarManager Manager{nullptr, Form};
};

TEST_F(BarManagerTest, ShortcutsAreTakenBeforeTheFocusedEdit) {
  std::vector<std::string> clicked;
  for (auto [caption, shortCut] :
       {std::pair{"Delete", TShortCut{VK_DELETE}}, std::pair{"Close", static_cast<TShortCut>(VK_F4 | scAlt)},
        std::pair{"Spell", TShortCut{VK_F7}}})
    Button(caption, shortCut)->OnClick = [&clicked, caption = std::string(caption)](TObject*) {
      clicked.push_back(caption);
    };
  Edit->SetSelStart(0);
  PressKey({VK_DELETE});
  PressKey({VK_F4, false, true});
  PressKey({VK_F7});
  EXPECT_EQ(clicked, (std::vector<std::string>{"Delete", "Close", "Spell"}));
  // Del went to the command, not to the edit; Alt+F4 did not close the form.
  EXPECT_EQ(Edit->Text(), "abc");
  EXPECT_TRUE(Form.Visible());

  // Keys without a command, and the keys of a disabled command, still reach the edit.
  Manager.Items().front()->Enabled = false;
  PressKey({VK_DELETE});
  EXPECT_EQ(Edit->Text(), "bc");
  EXPECT_EQ(clicked.size(), 3u);
}

TEST_F(BarManagerTest, CheckButtonIsDownBeforeItsClickEventAndGroupsKeepOneDown) {
  TBarButton* ruler = Button("Ruler", VK_F7);
  ruler->ButtonStyle = bsChecked;
  std::vector<bool> seen;
  ruler->OnClick = [&](TObject*) { seen.push_back(ruler->Down()); };
  PressKey({VK_F7});
  PressKey({VK_F7});
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));

  struct Case {
    bool allowAllUp;
    int press;                   // index of the button clicked
    std::vector<bool> expected;  // Down of the three buttons afterwards
  };
  for (const Case& c : {Case{false, 1, {false, true, false}}, Case{false, 0, {true, false, false}},
                        Case{true, 0, {false, false, false}}}) {
    TBarManager manager(nullptr, Form);
    std::vector<TBarButton*> group;
    for (int index = 0; index < 3; ++index) {
      auto* button = new TBarButton(manager);
      button->ButtonStyle = bsChecked;
      button->GroupIndex = 1;
      button->AllowAllUp = c.allowAllUp;
      group.push_back(button);
    }
    group[0]->SetDown(true);
    group[static_cast<std::size_t>(c.press)]->Click();
    for (std::size_t index = 0; index < group.size(); ++index)
      EXPECT_EQ(group[index]->Down(), c.expected[index])
          << "allow all up " << c.allowAllUp << ", button " << index;
  }
}

TEST_F(BarManagerTest, LayoutIsSavedAndADamagedOneIsClampedWhenRead) {
  Manager.RegistryPath = LayoutPath;
  TBar* tools = Manager.AddBar("ToolsBar", "Tools Toolbar");
  TBar* format = Manager.AddBar("FormatBar", "Format");
  tools->Row = 0;
  tools->Position = 10;
  format->Row = 1;
  format->Position = 120;
  format->Visible = false;
  Manager.SaveToRegistry();

  TRegistry registry(HKEY_CURRENT_USER);
  ASSERT_TRUE(registry.OpenKey("\\Software\\KestoTest\\Toolbars\\FormatBar", false));
  EXPECT_EQ(registry.ReadInteger("Visible"), 0);
  EXPECT_EQ(registry.ReadInteger("Row"), 1);
  EXPECT_EQ(registry.ReadInteger("Position"), 120);

  // Damage: numbers out of range, a text where a number belongs, a value missing.
  registry.WriteInteger("Row", 9999);
  registry.WriteInteger("Position", -50);
  registry.WriteString("Visible", "yes");
  ASSERT_TRUE(registry.OpenKey("\\Software\\KestoTest\\Toolbars\\ToolsBar", false));
  registry.DeleteValue("Position");
  registry.WriteInteger("Visible", 7);
  registry.CloseKey();

  format->Row = 3;
  format->Position = 5;
  format->Visible = true;
  tools->Position = 33;
  Manager.LoadFromRegistry();
  EXPECT_EQ(format->Row, TBarManager::MaxRow);
  EXPECT_EQ(format->Position, 0);
  EXPECT_TRUE(format->Visible);  // the text is ignored, the bar keeps its state
  EXPECT_EQ(tools->Position, 33);
  EXPECT_TRUE(tools->Visible);
  EXPECT_EQ(tools->Row, 0);
}

TEST_F(BarManagerTest, DockedBarsStandInRowsAndAClickedCheckButtonIsDownBeforeItsEvent) {
  TBar* tools = Manager.AddBar("ToolsBar", "Tools Toolbar");
  TBar* search = Manager.AddBar("SearchBar", "Search Toolbar");
  TBar* format = Manager.AddBar("FormatBar", "Format");
  TBarButton* bold = Button("B", scNone);
  bold->ButtonStyle = bsChecked;
  tools->ItemLinks = {Button("N", scNone), Button("O", scNone)};
  search->ItemLinks = {Button("F", scNone)};
  format->ItemLinks = {bold};
  search->Position = 10;  // would stand over the tools bar
  format->Row = 1;
  Manager.DockBars();

  ASSERT_EQ(Manager.Rows().size(), 2u);
  TPanel* first = Manager.Rows()[0];
  EXPECT_LT(first->Top(), Manager.Rows()[1]->Top());
  ASSERT_EQ(first->ControlCount(), 2);
  const TControl* toolsPanel = first->Controls(0);
  const TControl* searchPanel = first->Controls(1);
  EXPECT_GE(searchPanel->Left(), toolsPanel->Left() + toolsPanel->Width());

  bool downInEvent = false;
  bold->OnClick = [&](TObject*) { downInEvent = bold->Down(); };
  auto* boldPanel = static_cast<TWinControl*>(Manager.Rows()[1]->Controls(0));
  const TControl* boldButton = boldPanel->Controls(0);
  wintest::ClickAt(boldPanel->Handle(), boldButton->Left() + 5, boldButton->Top() + 5);
  EXPECT_TRUE(downInEvent);
  EXPECT_TRUE(bold->Down());
  EXPECT_TRUE(static_cast<const TSpeedButton*>(boldButton)->Down());
  EXPECT_FALSE(SaveWindowShot(Form.Handle(), "docked_bars").empty());
}

TEST_F(BarManagerTest, ComboReportsProgramAndUserChangesAsChanges) {
  TBar* format = Manager.AddBar("FormatBar", "Format");
  auto* size = new TBarCombo(Manager);
  for (const char* item : {"8", "10", "12"}) size->Items.Add(item);
  auto* zoom = new TBarCombo(Manager);
  zoom->Style = csDropDownList;
  for (const char* item : {"50%", "100%", "200%"}) zoom->Items.Add(item);
  format->ItemLinks = {size, zoom};
  std::vector<std::string> changes;
  for (TBarCombo* combo : {size, zoom})
    combo->OnChange = [&changes, combo](TObject*) { changes.push_back(combo->Text()); };
  Manager.DockBars();
  auto* panel = static_cast<TWinControl*>(Manager.Rows()[0]->Controls(0));
  auto* sizeBox = static_cast<TComboBox*>(panel->Controls(0));
  auto* zoomBox = static_cast<TComboBox*>(panel->Controls(1));

  // The program's text is a change and shows in the control; the same text again is none.
  size->SetText("10");
  size->SetText("10");
  EXPECT_EQ(sizeBox->Text(), "10");
  EXPECT_EQ(size->ItemIndex(), 1);
  // The user's typing and the user's pick are changes too.
  sizeBox->SetFocus();
  PressKey({VK_END});
  PressKey({VK_BACK});
  PressKey({VK_BACK});
  wintest::TypeText("14");
  zoom->SetItemIndex(0);
  zoomBox->SetFocus();
  PressKey({VK_DOWN});
  EXPECT_EQ(changes, (std::vector<std::string>{"10", "1", "", "1", "14", "50%", "100%"}));
  EXPECT_EQ(size->Text(), "14");
  EXPECT_EQ(zoom->ItemIndex(), 1);
}

}  // namespace
