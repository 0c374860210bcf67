#include "richtext/editor/win/wp_tool_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "common/language_table.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/formats/format_classes.h"
#include "tests/richtext/editor/win/tool_bar_button_named.h"
#include "tests/richtext/editor/win/tool_bar_test_editor.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/win/interface_languages.h"
#include "tests/support/win/layout_check.h"
#include "tests/support/win/mouse.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/form.h"
#include "win/interface_text.h"
#include "win/memo.h"
#include "win/message_box.h"

namespace {

// A form with a tool bar along its top and an editor under it, bound to each other.
class ToolBarFormTest : public testing::Test {
 protected:
  ToolBarFormTest() : ToolBar(new TWPToolBar(&Form)), Editor(new TToolBarTestEditor(&Form)) {
    RegisterFormatClasses();
    Form.SetBounds(40, 40, 620, 260);
    Form.SetCaption("Tool bar");
    ToolBar->SetParent(&Form);
    ToolBar->SetAlign(alTop);
    Editor->SetParent(&Form);
    Editor->SetAlign(alClient);
    Editor->Document().DefaultFont().SetName("DejaVu Sans");
    Form.Show();
    ToolBar->DoRTFEditChanged(Editor);
    wintest::Pump();
  }

  TWPSpeedButton& Button(std::string_view name) { return ToolBarButton(*ToolBar, name); }

  void Load(std::string_view notation) {
    BuildDocument(Editor->Document(), notation);
    Editor->Document().FormatAll();
    Editor->Reformat();
    wintest::Pump();
  }

  const TAttr& FirstAttr() { return Editor->Document().FirstPar->FirstLine->Attrs[0]; }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TWPToolBar* ToolBar;
  TToolBarTestEditor* Editor;
};

TEST_F(ToolBarFormTest, DefaultControlsStandInRowsListsFirstThenButtonsInTableOrder) {
  std::vector<TControl*> controls;
  for (int i = 0; i < ToolBar->ControlCount(); ++i) controls.push_back(ToolBar->Controls(i));
  // Rows are 20 and more pixels apart; within a row buttons stand a pixel above the lists.
  const auto place = [](const TControl* c) { return std::pair((c->Top() + 5) / 20, c->Left()); };
  std::sort(controls.begin(), controls.end(), [&](TControl* a, TControl* b) { return place(a) < place(b); });
  std::vector<std::string> order;
  for (TControl* control : controls) {
    if (auto* list = dynamic_cast<TWPTBCombo*>(control)) order.push_back("list " + std::to_string(list->Tag));
    if (auto* button = dynamic_cast<TWPSpeedButton*>(control))
      order.push_back(ToolBar->ButtonEntry(static_cast<int>(button->Tag) - kToolButtonTagBase).Name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"list 1", "list 2", "list 3", "list 6", "WPI_BOLD", "WPI_ITALIC",
                                             "WPI_UNDER", "WPI_LEFT", "WPI_CENTER", "WPI_JUSTIFIED",
                                             "WPI_RIGHT", "WPI_PRINT", "WPI_PRINTSETUP", "WPI_CUT",
                                             "WPI_COPY", "WPI_PASTE", "WPI_FIND", "WPI_REPLACE"}));
  EXPECT_EQ(Button("WPI_BOLD").Hint, "Bold");
  EXPECT_FALSE(Button("WPI_BOLD").Glyph().Empty()) << "the glyph comes from the program's resources";
  const TControl& last = *controls.back();
  EXPECT_LE(last.Top() + last.Height(), ToolBar->ClientHeight()) << "the tool bar grows to hold its rows";
}

TEST_F(ToolBarFormTest, ClickingBoldMakesTheSelectionBoldAndClickingAgainPlain) {
  Load("[Hello] world");
  mouse::Click(Button("WPI_BOLD"));
  EXPECT_EQ(Editor->Commands, (std::vector<std::tuple<int, int, int>>{{6, 256, 2}}));
  EXPECT_EQ(DumpDocument(Editor->Document()), "[^{B:Hello}] world");
  EXPECT_TRUE(Button("WPI_BOLD").Down());
  Editor->Invalidate();
  wintest::Pump();
  SaveWindowShot(Form.Handle(), "ToolBar-bold-pressed");

  mouse::Click(Button("WPI_BOLD"));
  EXPECT_EQ(std::get<0>(Editor->Commands.back()), 7);
  EXPECT_EQ(DumpDocument(Editor->Document()), "[^Hello] world");
}

TEST_F(ToolBarFormTest, AlignmentButtonsExcludeOneAnother) {
  EXPECT_TRUE(Button("WPI_LEFT").Down());
  mouse::Click(Button("WPI_CENTER"));
  EXPECT_TRUE(Button("WPI_CENTER").Down());
  EXPECT_FALSE(Button("WPI_LEFT").Down());
  EXPECT_EQ(Editor->Commands.back(), std::make_tuple(6, 512, 4));
  mouse::Click(Button("WPI_CENTER"));
  EXPECT_TRUE(Button("WPI_CENTER").Down()) << "one alignment is always down";
  // The editor shows the caret's alignment through the tool messages.
  ToolBar->ToolMessage(TWPCustomToolCtrl::kButtonDownMessage, 1, 512 + 2);
  EXPECT_TRUE(Button("WPI_RIGHT").Down());
  EXPECT_FALSE(Button("WPI_CENTER").Down());
}

TEST_F(ToolBarFormTest, TheSizeListTakesATypedSize) {
  Load("[Hello] world");
  TWPTBCombo& sizes = *ToolBar->List(ToolListTag::FontSize);
  sizes.SetFocus();
  wintest::TypeText("17");
  wintest::PressKey({VK_RETURN});
  ASSERT_FALSE(Editor->Selections.empty());
  EXPECT_EQ(Editor->Selections.back(), std::make_tuple(2, std::string("17"), 17));
  EXPECT_EQ(FirstAttr().Size, 17);
  EXPECT_TRUE(Editor->Focused()) << "the editor has the focus back";
}

TEST_F(ToolBarFormTest, ListsShowTheCaretsValues) {
  TWPTBCombo& sizes = *ToolBar->List(ToolListTag::FontSize);
  struct TCase {
    int Number;
    int Index;
    int Count;
  };
  for (const TCase& c : {TCase{13, 5, 65}, TCase{100, 65, 66}, TCase{7, 0, 67}}) {
    ToolBar->ShowSelection(ToolSelection::FontSize, "", c.Number);
    EXPECT_EQ(sizes.ItemIndex(), c.Index) << c.Number;
    EXPECT_EQ(sizes.Items().Count(), c.Count) << c.Number;
    EXPECT_EQ(sizes.Items().Get(c.Index), " " + std::to_string(c.Number));
  }
  TWPTBCombo& colors = *ToolBar->List(ToolListTag::FontColor);
  ToolBar->ShowSelection(ToolSelection::FontColor, "", 255);
  EXPECT_EQ(colors.Items().Count(), 1) << "255 is no colour to show";
  ToolBar->ShowSelection(ToolSelection::FontColor, "", 9);
  EXPECT_EQ(colors.Text(), " 9");

  TWPTBCombo& fonts = *ToolBar->List(ToolListTag::FontName);
  ToolBar->ShowSelection(ToolSelection::FontName, "Kestrel Sans Display", 0);
  EXPECT_EQ(fonts.Text(), "Kestrel Sans Display") << "a font the list lacks is added and stays";
  ToolBar->ShowSelection(ToolSelection::FontName, "dejavu sans", 0);
  EXPECT_EQ(fonts.Text(), "DejaVu Sans");
  SendMessageA(fonts.Handle(), CB_SHOWDROPDOWN, TRUE, 0);
  SendMessageA(fonts.Handle(), CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_GE(fonts.Items().IndexOf("Kestrel Sans Display"), 0);
  EXPECT_EQ(fonts.Text(), "DejaVu Sans");
}

TEST_F(ToolBarFormTest, ButtonsAreAddressedByGroupAndNumberAlongTheChain) {
  TWPToolBar second(&Form);
  second.SetParent(&Form);
  second.SetAlign(alBottom);
  second.SetIconSets({0, 0, 0, 0, SelCreateTable | SelBAllOn | SelInsRow, 0, 0});
  ToolBar->SetNextToolBar(&second);
  ToolBar->DoRTFEditChanged(Editor);
  wintest::Pump();
  ASSERT_EQ(second.ButtonCount(), 3);
  EXPECT_EQ(second.Buttons(0)->RtfEdit, Editor) << "binding goes along the chain";

  EXPECT_FALSE(ToolBar->SetButtonDown(0, ToolGroup::Table, 15));
  EXPECT_TRUE(second.Buttons(2)->Down()) << "a button this tool bar lacks is pressed on the next";
  ToolBar->SetButtonsEnabled(0, ToolGroup::Table, false, -15);
  EXPECT_FALSE(second.Buttons(0)->Enabled());
  EXPECT_FALSE(second.Buttons(1)->Enabled());
  EXPECT_TRUE(second.Buttons(2)->Enabled());
  ToolBar->SetButtonsEnabled(0, ToolGroup::Table, true, 0);
  EXPECT_TRUE(second.Buttons(0)->Enabled());
  ToolBar->SetNextToolBar(nullptr);
}

TEST_F(ToolBarFormTest, AChainThatLoopsIsReportedOnceAndBroken) {
  TWPToolBar second(&Form);
  second.SetParent(&Form);
  std::vector<std::string> messages;
  const TMessageBoxOverride boxes([&](HWND, const std::string& text, const std::string&, unsigned) {
    messages.push_back(text);
    return IDOK;
  });
  ToolBar->SetNextToolBar(&second);
  second.SetNextToolBar(ToolBar);
  TWPColorTable table{};
  ToolBar->SetColorTable(&table);
  EXPECT_EQ(messages, std::vector<std::string>{"property NextToolBar was used recursively"});
  EXPECT_EQ(ToolBar->NextToolBar(), &second);
  EXPECT_EQ(second.NextToolBar(), nullptr) << "the link that closed the loop is cut";
  second.SetNextToolBar(ToolBar);
  ToolBar->DoRTFEditChanged(Editor);
  ToolBar->DoRTFEditChanged(Editor);
  EXPECT_EQ(messages.size(), 2u) << "binding an editor reports a loop once too";
  ToolBar->SetNextToolBar(nullptr);
}

TEST_F(ToolBarFormTest, WithoutAnEditorEveryControlIsDisabledAndComesBackAsItWas) {
  Button("WPI_CUT").SetEnabled(false);
  ToolBar->DoRTFEditChanged(nullptr);
  EXPECT_FALSE(ToolBar->Enabled());
  EXPECT_FALSE(Button("WPI_BOLD").Enabled());
  EXPECT_FALSE(ToolBar->List(ToolListTag::FontName)->Enabled());
  ToolBar->DoRTFEditChanged(Editor);
  EXPECT_TRUE(Button("WPI_BOLD").Enabled());
  EXPECT_FALSE(Button("WPI_CUT").Enabled()) << "remembered";
  EXPECT_TRUE(ToolBar->List(ToolListTag::FontName)->Enabled());
}

TEST_F(ToolBarFormTest, TheToolBarPassesTheLayoutCheckInEveryLanguage) {
  // Every table and outline button as well, so the rows wrap.
  ToolBar->SetIconSets({0x7FFF, 0x1FFF, 0, 0x1FF, 0x1FFFF, 0x3F,
                        SelFontName | SelFontSize | SelFontColor | SelBackgroundColor | SelParColor});
  wintest::Pump();
  for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language) {
    SetInterfaceCodePage(wintest::InterfaceCodePageOf(language));
    Form.Invalidate();
    wintest::Pump();
    wintest::ExpectGoodLayout(Form, {"ToolBar", wintest::kInterfaceLanguageNames[language], {}});
  }
  SetInterfaceCodePage(1252);
}

TEST_F(ToolBarFormTest, APlainControlNamedOnTheFormTakesChoicesAndCharacterButtons) {
  auto* memo = new TMemo(&Form);
  memo->SetName("Notes");
  memo->SetParent(&Form);
  memo->SetBounds(300, 120, 200, 60);
  ToolBar->UpdateObjectName = "Notes";
  mouse::Click(Button("WPI_ITALIC"));
  EXPECT_EQ(memo->Font().Style(), fsItalic);
  mouse::Click(Button("WPI_ITALIC"));
  EXPECT_EQ(memo->Font().Style(), 0u);
  ToolBar->List(ToolListTag::FontSize)->SetFocus();
  wintest::TypeText("15");
  wintest::PressKey({VK_RETURN});
  EXPECT_EQ(memo->Font().Size(), 15);

  ToolBar->UpdateObjectName = "NoSuchControl";
  mouse::Click(Button("WPI_BOLD"));
  EXPECT_EQ(ToolBar->UpdateObjectName, "") << "a name that names nothing is forgotten";
}

TEST_F(ToolBarFormTest, AFormsOwnHintsAndThePreviewSet) {
  // A form replaces the whole list at once; a list read while empty is filled with the defaults.
  ToolBar->Hints().SetText("WPI_Italic=Kursiv");
  ToolBar->RebuildControls();
  EXPECT_EQ(Button("WPI_BOLD").Hint, "");
  EXPECT_FALSE(Button("WPI_BOLD").ShowHint) << "a key without a line shows no hint";
  EXPECT_EQ(Button("WPI_ITALIC").Hint, "Kursiv");

  ToolBar->UsePreviewIcons();
  wintest::Pump();
  std::vector<std::string> names;
  for (int i = 0; i < ToolBar->ButtonCount(); ++i) names.push_back(ToolBar->ButtonEntry(i).Name);
  EXPECT_EQ(names, (std::vector<std::string>{"WPI_EXIT", "WPI_FITWIDTH", "WPI_FITHEIGHT", "WPI_ZOOMOUT",
                                             "WPI_ZOOMIN", "WPI_PRIORPAGE", "WPI_NEXTPAGE", "WPI_PRINT",
                                             "WPI_PRINTSETUP"}));
  EXPECT_EQ(ToolBar->List(ToolListTag::FontName), nullptr) << "the preview has no lists";
  int shown = 0;
  for (int i = 0; i < ToolBar->ControlCount(); ++i) shown += ToolBar->Controls(i)->Visible();
  EXPECT_EQ(shown, 9) << "the buttons of the longer list are gone";
}

TEST_F(ToolBarFormTest, AColourListOpensWithTheColoursTheTableUses) {
  TWPColorTable table = Editor->Document().Header.ColorTable();
  table[20] = {10, 20, 30, true};
  ToolBar->SetColorTable(&table);
  TWPTBCombo& colors = *ToolBar->List(ToolListTag::FontColor);
  colors.SetDroppedDown(true);
  wintest::Pump();
  EXPECT_EQ(colors.Items().Count(), 17);
  EXPECT_EQ(colors.Items().Get(16), "20");
  colors.SetDroppedDown(false);
  wintest::Pump();
  EXPECT_TRUE(Editor->Selections.empty()) << "opening and closing the list chose nothing";
}

}  // namespace
