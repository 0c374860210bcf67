// The rich-text component as its tool bar's receiver: real presses and list choices change the
// text as the press table says, the component keeps the buttons' states, and its table commands
// keep a table's outer lines where they belong.
#include <gtest/gtest.h>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/win/wp_kit_basic_custom_action.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_tool_bar.h"
#include "richtext/formats/format_classes.h"
#include "richtext/model/table_rows.h"
#include "tests/richtext/editor/scripted_file_dialogs.h"
#include "tests/richtext/editor/win/table_select_driving.h"
#include "tests/richtext/editor/win/tool_bar_button_named.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/win/mouse.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/clipboard.h"
#include "win/custom_action_list.h"
#include "win/form.h"

namespace {

namespace G = ToolGroup;
constexpr TWpSelNr kDown = ToolSelection::ButtonDown;
constexpr TWpSelNr kUp = ToolSelection::ButtonUp;

class RichTextToolCommandsTest : public testing::Test {
 protected:
  RichTextToolCommandsTest() : Bar(new TWPToolBar(&Form)), Edit(new TWPRichText(&Form)) {
    RegisterFormatClasses();
    Form.SetBounds(40, 40, 620, 260);
    Form.SetCaption("Tool bar");
    Bar->SetParent(&Form);
    Bar->SetAlign(alTop);
    Edit->SetParent(&Form);
    Edit->SetAlign(alClient);
    Edit->Document().DefaultFont().SetName("DejaVu Sans");
    Edit->SetWPToolBar(Bar);
    Form.Show();
    Edit->SetFocus();
    wintest::Pump();
  }

  TWPSpeedButton& Button(std::string_view name) { return ToolBarButton(*Bar, name); }

  void Load(std::string_view notation) {
    BuildDocument(Edit->Document(), notation);
    Edit->Document().FormatAll();
    Edit->Reformat();
    Edit->TextAccess().Positions().Forget();
    wintest::Pump();
  }

  // A press as the tool bar reports it; answers the state the editor leaves.
  TWpSelNr Press(int group, int number, TWpSelNr state = kDown) {
    Edit->ToolbarCommand(nullptr, state, "", group, number, 0);
    return state;
  }

  const TAttr& FirstAttr() { return Edit->Document().FirstPar->FirstLine->Attrs[0]; }

  // The caret into the table's cell `index`, counted in text order.
  void CaretToCell(int index) {
    TWPRTFTextInput& doc = Edit->Document();
    for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
      if (!IsTableCell(par) || index-- > 0) continue;
      doc.Cursor = {par, par->FirstLine, 0};
      return;
    }
    FAIL() << "no such cell";
  }

  // The border flags of every table cell, in text order.
  std::vector<int> CellFlags() {
    std::vector<int> flags;
    for (const TParagraph* par = Edit->Document().FirstPar; par != nullptr; par = par->Next)
      if (IsTableCell(par)) flags.push_back(par->Border.Flag);
    return flags;
  }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TWPToolBar* Bar;
  TWPRichText* Edit;
};

TEST_F(RichTextToolCommandsTest, ClickingBoldMakesTheSelectionBoldAndClickingAgainPlain) {
  Load("[Hello] world");
  mouse::Click(Button("WPI_BOLD"));
  EXPECT_EQ(DumpDocument(Edit->Document()), "[^{B:Hello}] world");
  EXPECT_TRUE(Button("WPI_BOLD").Down());
  EXPECT_TRUE(Edit->ButtonStates().Down(G::Character, 2));
  EXPECT_TRUE(Edit->Modified);
  Edit->Invalidate();
  wintest::Pump();
  SaveWindowShot(Form.Handle(), "RichText-bold-pressed");

  mouse::Click(Button("WPI_BOLD"));
  EXPECT_EQ(DumpDocument(Edit->Document()), "[^Hello] world");
  EXPECT_FALSE(Edit->ButtonStates().Down(G::Character, 2));
}

TEST_F(RichTextToolCommandsTest, TheSizeListTakesTypedSizesKeptToWhatTheTextHolds) {
  struct TCase {
    const char* Typed;
    int Size;
  };
  for (const TCase& c : {TCase{"17", 17}, TCase{"300", 255}}) {
    Load("[Hello] world");
    TWPTBCombo& sizes = *Bar->List(ToolListTag::FontSize);
    sizes.SetFocus();
    sizes.SetText("");
    wintest::TypeText(c.Typed);
    wintest::PressKey({VK_RETURN});
    EXPECT_EQ(FirstAttr().Size, c.Size) << c.Typed;
  }
}

TEST_F(RichTextToolCommandsTest, AReadOnlyTextCopiesButNoCommandOrChoiceChangesIt) {
  Load("[Hello] world");
  Edit->SetReadOnly(true);
  Clipboard().SetAsText("before");
  EXPECT_EQ(Press(G::Edit, 1), 0) << "copy";
  EXPECT_EQ(Clipboard().AsText(), "Hello");
  for (const auto& [group, number] : {std::pair{G::Edit, 2},
                                      {G::Edit, 3},
                                      {G::Character, 2},
                                      {G::Character, 1},
                                      {G::Alignment, 4},
                                      {G::Outline, 1},
                                      {G::Table, 15}})
    Press(group, number);
  Edit->SetLastIOResult(3);  // a load read in part, which its caller may still ask about
  TWpSelNr kind = ToolSelection::FontSize;
  Edit->ToolbarSelection(nullptr, kind, "20", 20);
  EXPECT_EQ(DumpDocument(Edit->Document()), "[^Hello] world") << "cut leaves the text and paste adds nothing";
  EXPECT_EQ(Edit->Document().FirstPar->Align, paralLeft);
  EXPECT_NE(FirstAttr().Size, 20);
  EXPECT_FALSE(Edit->Modified);
  EXPECT_EQ(Edit->GetLastIOResult(), 3) << "a refused choice leaves the load's status";
}

TEST_F(RichTextToolCommandsTest, UnderTheUpdateLockAPressDoesNothing) {
  Load("[Hello] world");
  Edit->BeginUpdate();
  EXPECT_EQ(Press(G::Character, 2), kDown);
  Edit->EndUpdate(false);
  EXPECT_EQ(FirstAttr().Style & afsBold, 0u);
  EXPECT_FALSE(Edit->ButtonStates().Down(G::Character, 2)) << "the down bit stays as it was";
}

TEST_F(RichTextToolCommandsTest, SuperscriptReleasesSubscriptFirst) {
  Load("[Hello] world");
  Bar->Setsel_StatusIcons(Bar->sel_StatusIcons() | SelSuper | SelSub);
  wintest::Pump();
  mouse::Click(Button("WPI_SUB"));
  ASSERT_NE(FirstAttr().Style & afsSub, 0u);
  mouse::Click(Button("WPI_SUPER"));
  EXPECT_EQ(FirstAttr().Style & (afsSub | afsSuper), static_cast<std::uint32_t>(afsSuper));
  EXPECT_FALSE(Edit->ButtonStates().Down(G::Character, 8));
  EXPECT_FALSE(Button("WPI_SUB").Down());
  EXPECT_TRUE(Button("WPI_SUPER").Down());
  Edit->Invalidate();
  wintest::Pump();
  SaveWindowShot(Form.Handle(), "RichText-superscript-pressed");
}

TEST_F(RichTextToolCommandsTest, ZoomStepsStopAtTheEnds) {
  struct TCase {
    int From;
    int Number;
    int To;
  };
  for (const TCase& c : {TCase{970, 5, 990}, {990, 5, 1000}, {1000, 5, 1000}, {30, 6, 10}, {10, 6, 10}}) {
    Edit->SetZooming(c.From);
    EXPECT_EQ(Press(G::ViewPrint, c.Number), 0);
    EXPECT_EQ(Edit->Zooming(), c.To) << c.From << " " << c.Number;
    EXPECT_FALSE(Edit->ButtonStates().Down(G::ViewPrint, c.Number)) << "released";
  }
}

TEST_F(RichTextToolCommandsTest, EditStateAndActionsFollowTheSelection) {
  Load("Hello world");
  TCustomActionList list(&Form);
  auto* selectAll = new TWPKitBasicCustomAction(&Form);
  selectAll->SetActionList(&list);
  selectAll->StyleGroup = G::Edit;
  selectAll->StyleNumber = 4;
  auto* outside = new TWPKitBasicCustomAction(&Form);
  outside->SetActionList(&list);
  outside->StyleGroup = 4096;
  Edit->SetActionList(&list);
  Edit->Activate();
  ASSERT_EQ(selectAll->RtfEdit(), Edit);

  Edit->SelectAll();
  Edit->UpdateEditState();
  EXPECT_TRUE(Edit->ButtonStates().Down(G::Edit, 4));
  EXPECT_FALSE(Edit->ButtonStates().Disabled(G::Edit, 2)) << "cut";
  EXPECT_TRUE(selectAll->Update());
  EXPECT_TRUE(selectAll->Checked());
  EXPECT_FALSE(outside->Update()) << "no group of 4096 or more";

  Edit->SetSelection(0, 3);
  Edit->UpdateEditState();
  EXPECT_FALSE(Edit->ButtonStates().Down(G::Edit, 4));
  Edit->SetSelection(0, 0);
  Edit->UpdateEditState();
  EXPECT_TRUE(Edit->ButtonStates().Disabled(G::Edit, 1)) << "copy without a selection";
  EXPECT_TRUE(selectAll->Update());
  EXPECT_TRUE(Button("WPI_COPY").Enabled() == false);
  Edit->SetActionList(nullptr);
}

// Open from the tool bar asks about a modified text first, once, as New does; a text the user
// keeps leaves the button as it was.
TEST_F(RichTextToolCommandsTest, OpenAndNewAskAboutAModifiedTextFirst) {
  struct TCase {
    int Number;
    TSaveChangesAnswer Answer;
    const char* Asked;
    TWpSelNr State;
  };
  for (const TCase& c : {TCase{3, TSaveChangesAnswer::Cancel, "save changes?", kDown},
                         TCase{3, TSaveChangesAnswer::No, "save changes?, open", 0},
                         TCase{2, TSaveChangesAnswer::Cancel, "save changes?", kDown},
                         TCase{2, TSaveChangesAnswer::No, "save changes?", 0}}) {
    auto dialogs = std::make_unique<TScriptedDialogs>();
    TScriptedDialogs& script = *dialogs;
    script.ChangesAnswer = c.Answer;
    Edit->SetFileDialogs(std::move(dialogs));
    Load("Kept text");
    Edit->Modified = true;
    EXPECT_EQ(Press(G::File, c.Number), c.State) << c.Number;
    std::string asked;
    for (const std::string& question : script.Asked) asked += (asked.empty() ? "" : ", ") + question;
    EXPECT_EQ(asked, c.Asked) << c.Number;
    EXPECT_EQ(Edit->ButtonStates().Down(G::File, c.Number), c.State == kDown) << c.Number;
    const bool emptied = c.Number == 2 && c.Answer == TSaveChangesAnswer::No;
    EXPECT_EQ(DumpDocument(Edit->Document()), emptied ? "^" : "^Kept text") << c.Number;
    EXPECT_TRUE(emptied || Edit->Modified) << "a kept text stays modified";
  }
  Edit->SetFileDialogs(nullptr);
}

// The create-table button opens the size pop-up under itself; a 3 x 2 table dragged out with the
// mouse and confirmed goes in at the caret, and the button comes up again.
TEST_F(RichTextToolCommandsTest, TheTableButtonInsertsTheTableDraggedOutOnItsPopup) {
  Bar->Setsel_TableIcons(SelCreateTable);
  wintest::Pump();
  Load("Hello^ world");
  TWPSpeedButton& button = Button("WPI_CREATETABLE");
  bool shown = false;
  wintest::WhenIdle([&] {
    for (int i = 0; i < Form.ComponentCount(); ++i)
      if (auto* popup = dynamic_cast<TWPTableSelect*>(Form.Components(i))) {
        shown = true;
        const TPoint under = button.ClientToScreen({0, button.Height()});
        EXPECT_EQ(popup->Left(), under.X) << "under the pressed button";
        const int h = TableGridCellSize(*popup);
        DragOnTableGrid(*popup, 3 * h, 2 * h);
        EXPECT_EQ(popup->Status->Caption(), "3 X2");
        mouse::Click(*popup->OKButton);
        return;
      }
  });
  mouse::Click(button);
  ASSERT_TRUE(shown);
  EXPECT_EQ(CellFlags().size(), 6u);
  EXPECT_TRUE(IsTableCell(Edit->Document().Cursor.Par)) << "the caret stands in the first cell";
  EXPECT_FALSE(button.Down());
  EXPECT_FALSE(Edit->ButtonStates().Down(G::Table, 1));
  Edit->Invalidate();
  wintest::Pump();
  SaveWindowShot(Form.Handle(), "RichText-table-inserted");
}

constexpr int kOn = 1, kTop = 4, kBottom = 8, kLeft = 16, kRight = 32;
constexpr int kCell = kOn | kTop | kLeft;

TEST_F(RichTextToolCommandsTest, InsertedTablesCarryTheirBordersAndNoColumnsInsertNothing) {
  Load("Text");
  Edit->InsertTableWithTexts(0, 2, {}, true);
  Edit->InsertTableWithTexts(3, 0, {}, true);
  EXPECT_TRUE(CellFlags().empty());
  Edit->InsertTable(3, 2, true);
  EXPECT_EQ(CellFlags(), (std::vector<int>{kCell, kCell, kCell | kRight, kCell | kBottom, kCell | kBottom,
                                           kCell | kBottom | kRight}));
}

TEST_F(RichTextToolCommandsTest, RowsAddedAndDeletedKeepTheBottomLineOnTheLastRow) {
  Load("Text");
  Edit->InsertTable(2, 1, true);
  const int last = kCell | kBottom | kRight;
  ASSERT_EQ(CellFlags(), (std::vector<int>{kCell | kBottom, last}));

  EXPECT_EQ(Press(G::Table, 8), 0) << "insert row";
  EXPECT_EQ(CellFlags(), (std::vector<int>{kCell, kCell | kRight, kCell | kBottom, last}));

  Edit->SetEditOptions(Edit->EditOptions() | wpAutoInsertRow);
  CaretToCell(3);
  wintest::PressKey({VK_TAB});
  EXPECT_EQ(CellFlags(),
            (std::vector<int>{kCell, kCell | kRight, kCell, kCell | kRight, kCell | kBottom, last}))
      << "Tab in the last cell adds a row";
  Edit->SetReadOnly(true);
  CaretToCell(5);
  wintest::PressKey({VK_TAB});
  EXPECT_EQ(CellFlags().size(), 6u) << "a read-only text takes the Tab and changes nothing";
  EXPECT_TRUE(IsTableCell(Edit->Document().Cursor.Par));
  Edit->SetReadOnly(false);
  CaretToCell(4);

  EXPECT_TRUE(Edit->DeleteTableRow()) << "the caret stands in the new last row";
  EXPECT_EQ(CellFlags(), (std::vector<int>{kCell, kCell | kRight, kCell | kBottom, last}));
  CaretToCell(0);
  EXPECT_TRUE(Edit->DeleteTableRow());
  CaretToCell(0);
  EXPECT_TRUE(Edit->DeleteTableRow()) << "the table's only row: no row above takes the bottom line";
  EXPECT_TRUE(CellFlags().empty());
  EXPECT_FALSE(Edit->DeleteTableRow()) << "outside a table";
}

}  // namespace
