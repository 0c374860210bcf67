#include <gtest/gtest.h>

#include "richtext/editor/color_selector_grid.h"
#include "richtext/editor/win/wp_combo_box.h"
#include "richtext/editor/win/wp_custom_tool_ctrl.h"
#include "richtext/editor/win/wp_tool_button.h"
#include "richtext/editor/win/wpt_color_selector.h"
#include "tests/richtext/editor/win/tool_bar_test_editor.h"
#include "tests/support/win/interface_languages.h"
#include "tests/support/win/layout_check.h"
#include "tests/support/win/mouse.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/interface_text.h"

namespace {

// Single tool controls on a form beside an editor, as the formatting dialogs place them.
class ToolControlsTest : public testing::Test {
 protected:
  ToolControlsTest() : Button(new TWPToolButton(&Form)), Editor(new TToolBarTestEditor(&Form)) {
    Form.SetBounds(80, 80, 420, 240);
    Button->SetParent(&Form);
    Button->SetBounds(4, 4, 25, 25);
    Editor->SetParent(&Form);
    Editor->SetBounds(0, 60, 400, 140);
    Form.Show();
    wintest::Pump();
  }

  TWPComboBox& Combo(TWPComboBoxStyle style) {
    auto* combo = new TWPComboBox(&Form);
    combo->SetParent(&Form);
    combo->SetBounds(40, 4, 120, 22);
    combo->SetComboBoxStyle(style);
    combo->ToolMessage(TWPCustomToolCtrl::kBindEditorMessage, 0, reinterpret_cast<std::intptr_t>(Editor));
    wintest::Pump();
    return *combo;
  }

  // Shows the colour selector under the button, lets `act` work in it, and answers the choice.
  int ChooseColor(const std::function<void(TWPTColorSelector&)>& act) {
    wintest::WhenIdle([this, act] {
      for (int i = 0; i < Form.ComponentCount(); ++i)
        if (auto* selector = dynamic_cast<TWPTColorSelector*>(Form.Components(i))) act(*selector);
    });
    int index = -5;
    ShowColorSelector(&Form, *Button, Editor, index);
    return index;
  }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TWPToolButton* Button;
  TToolBarTestEditor* Editor;
};

TEST_F(ToolControlsTest, TheColourSelectorChoosesTheCellUnderThePointerOrCancels) {
  namespace G = ColorSelectorGrid;
  struct TCase {
    const char* Name;
    std::vector<TPoint> Moves;
    int Index;
  };
  for (const TCase& c : {
           TCase{"a press and release without moving", {}, 0},
           TCase{"the tenth colour", {{40, 5}, {40, 24}}, 10},
           TCase{"the last colour", {{127, 31}}, 15},
           TCase{"into the rows below the cells", {{40, 24}, {40, 33}}, G::kNoChoice},
           TCase{"into the strip right of the cells", {{40, 24}, {129, 24}}, G::kNoChoice},
           TCase{"out of the window keeps the last cell", {{40, 24}, {300, 300}}, 10},
       }) {
    const int index = ChooseColor([&](TWPTColorSelector& selector) {
      for (const TPoint& p : c.Moves) PostMessageA(selector.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(p.X, p.Y));
      wintest::Pump();
      if (c.Index == 10) SaveWindowShot(selector.Handle(), "ColorSelector-tenth");
      PostMessageA(selector.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(0, 0));
      wintest::Pump();
    });
    EXPECT_EQ(index, c.Index) << c.Name;
  }
  const int escaped = ChooseColor([](TWPTColorSelector& selector) {
    PostMessageA(selector.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(40, 5));
    wintest::PressKey({VK_ESCAPE}, selector.Handle());
  });
  EXPECT_EQ(escaped, G::kNoChoice) << "Escape cancels";
}

TEST_F(ToolControlsTest, TheColourSelectorPassesTheLayoutCheckInEveryLanguage) {
  ChooseColor([](TWPTColorSelector& selector) {
    for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language) {
      SetInterfaceCodePage(wintest::InterfaceCodePageOf(language));
      wintest::ExpectGoodLayout(selector, {"ColorSelector", wintest::kInterfaceLanguageNames[language], {}});
    }
    SetInterfaceCodePage(1252);
    selector.SetModalResult(mrCancel);
  });
}

TEST_F(ToolControlsTest, AToolButtonSendsItsCommandAndFollowsTheToolMessages) {
  Button->SetStyleGroup(256);
  Button->SetStyleNumber(2);
  Button->SetStyleName("WPI_BOLD");
  Button->SetStyleGroup(512);
  EXPECT_EQ(Button->StyleGroup(), 256) << "set once";
  EXPECT_FALSE(Button->Glyph().Empty());
  mouse::Click(*Button);
  EXPECT_TRUE(Editor->Commands.empty()) << "no editor bound yet";
  Button->ToolMessage(TWPCustomToolCtrl::kBindEditorMessage, 0, reinterpret_cast<std::intptr_t>(Editor));
  mouse::Click(*Button);
  EXPECT_EQ(Editor->Commands, (std::vector<std::tuple<int, int, int>>{{7, 256, 2}}));
  Button->ToolMessage(TWPCustomToolCtrl::kButtonDownMessage, 1, 258);
  EXPECT_TRUE(Button->Down());
  Button->ToolMessage(TWPCustomToolCtrl::kButtonsEnabledMessage, 0, 259);
  EXPECT_TRUE(Button->Enabled()) << "another button's number";
  Button->ToolMessage(TWPCustomToolCtrl::kButtonsEnabledMessage, 0, 258);
  EXPECT_FALSE(Button->Enabled());

  Button->SetStyleName("");
  Button->SetEnabled(true);
  mouse::Click(*Button);
  EXPECT_EQ(Editor->Commands.size(), 1u) << "without a style name a plain speed button";
  EXPECT_TRUE(Button->Glyph().Empty());
}

TEST_F(ToolControlsTest, AToolListSendsItsChoiceUnlessToldNotTo) {
  TWPComboBox& sizes = Combo(cbsFontSize);
  ASSERT_EQ(sizes.Items().Count(), 65);
  sizes.SetFocus();
  wintest::PressKey({VK_DOWN});
  ASSERT_EQ(Editor->Selections.size(), 1u);
  EXPECT_EQ(Editor->Selections[0], std::make_tuple(2, std::string(" 8"), 8));

  TWPComboBox& quiet = Combo(cbsColor);
  quiet.DontApplyChanges = true;
  quiet.SetFocus();
  wintest::PressKey({VK_DOWN});
  EXPECT_EQ(Editor->Selections.size(), 1u) << "a list that applies no changes never calls its editor";
}

TEST_F(ToolControlsTest, AToolListShowsTheValuesOfItsOwnCode) {
  TWPComboBox& sizes = Combo(cbsHtmlFontSize);
  const std::string twelve = "12";
  sizes.ToolMessage(TWPComboBox::kShowValueMessage, 2, reinterpret_cast<std::intptr_t>(twelve.c_str()));
  EXPECT_EQ(sizes.Text(), " 12") << "a size list follows the size code";
  sizes.ToolMessage(TWPComboBox::kShowValueMessage, 11, reinterpret_cast<std::intptr_t>("24"));
  EXPECT_EQ(sizes.Text(), " 12") << "not another code";

  TWPComboBox& alignment = Combo(cbsParAlignment);
  EXPECT_EQ(alignment.Text(), "Left");
  alignment.ToolMessage(TWPComboBox::kShowValueMessage, 11, reinterpret_cast<std::intptr_t>("2"));
  EXPECT_EQ(alignment.Text(), "Right") << "the alignment list follows the alignment code the editor shows";

  TWPComboBox& colors = Combo(cbsBKColor);
  colors.ToolMessage(TWPComboBox::kShowValueMessage, 4, reinterpret_cast<std::intptr_t>("20"));
  EXPECT_EQ(colors.Text(), " 20");
  SaveWindowShot(Form.Handle(), "ToolControls");
}

}  // namespace
