#include "richtext/editor/win/wp_table_select.h"

#include <gtest/gtest.h>

#include "richtext/formats/format_classes.h"
#include "tests/richtext/editor/win/table_select_driving.h"
#include "tests/richtext/editor/win/tool_bar_test_editor.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/win/interface_languages.h"
#include "tests/support/win/layout_check.h"
#include "tests/support/win/mouse.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/interface_text.h"

namespace {

// An editor on a form with a button under which the pop-up opens.
class TableSelectTest : public testing::Test {
 protected:
  TableSelectTest() : Anchor(new TSpeedButton(&Form)), Editor(new TToolBarTestEditor(&Form)) {
    RegisterFormatClasses();
    Form.SetBounds(60, 60, 500, 300);
    Anchor->SetParent(&Form);
    Anchor->SetBounds(4, 4, 23, 22);
    Editor->SetParent(&Form);
    Editor->SetBounds(0, 30, 480, 220);
    Editor->Document().DefaultFont().SetName("DejaVu Sans");
    Form.Show();
    wintest::Pump();
  }

  void Load(std::string_view notation) {
    BuildDocument(Editor->Document(), notation);
    Editor->Document().FormatAll();
    Editor->Reformat();
    wintest::Pump();
  }

  // Runs `act` on the pop-up once it shows, then answers what the editor's text became.
  void WhilePopupShows(const std::function<void(TWPTableSelect&)>& act) {
    wintest::WhenIdle([this, act] {
      for (int i = 0; i < Form.ComponentCount(); ++i)
        if (auto* popup = dynamic_cast<TWPTableSelect*>(Form.Components(i))) {
          Popup = popup;
          act(*popup);
          return;
        }
    });
    ShowTableSelect(&Form, Anchor, Editor);
  }

  int TableCells() {
    int cells = 0;
    for (TParagraph* par = Editor->Document().FirstPar; par != nullptr; par = par->Next)
      cells += (par->Flags & parInTable) != 0;
    return cells;
  }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TSpeedButton* Anchor;
  TToolBarTestEditor* Editor;
  TWPTableSelect* Popup = nullptr;
};

TEST_F(TableSelectTest, DraggingOutThreeByTwoAndConfirmingInsertsTheTableAtTheCaret) {
  Load("Hello^ world");
  WhilePopupShows([](TWPTableSelect& popup) {
    const int h = TableGridCellSize(popup);
    EXPECT_EQ(popup.Status->Caption(), "1 X1");
    EXPECT_FALSE(popup.OKButton->Enabled());
    DragOnTableGrid(popup, 3 * h, 2 * h);  // the third column's and second row's far edges
    EXPECT_EQ(popup.Status->Caption(), "3 X2");
    EXPECT_TRUE(popup.OKButton->Enabled());
    SaveWindowShot(popup.Handle(), "TableSelect-3x2");
    mouse::Click(*popup.OKButton);
  });
  EXPECT_EQ(TableCells(), 6);
  const TWPRTFTextInput& doc = Editor->Document();
  EXPECT_EQ(DumpDocument(doc).substr(0, 6), "Hello/") << DumpDocument(doc);
  EXPECT_NE(DumpDocument(doc).find("/ world"), std::string::npos)
      << "the text after the caret follows the table";
  EXPECT_TRUE(doc.Cursor.Par->Flags & parInTable) << "the caret stands in the first cell";
}

TEST_F(TableSelectTest, APopupOpensUnderItsButtonAndNeverGivesFewerThanOneColumnOrRow) {
  Load("^");
  WhilePopupShows([this](TWPTableSelect& popup) {
    const TPoint expected = Anchor->ClientToScreen({0, Anchor->Height()});
    EXPECT_EQ(popup.Left(), expected.X);
    EXPECT_EQ(popup.Top(), expected.Y);
    DragOnTableGrid(popup, 1, 1);
    EXPECT_EQ(popup.Columns(), 1);
    EXPECT_EQ(popup.Rows(), 1);
    mouse::DoubleClickAt(*popup.PaintBox1, 2, 2);
  });
  EXPECT_EQ(TableCells(), 0) << "a double click on one column inserts nothing";
}

TEST_F(TableSelectTest, DraggingPastTheGridGrowsThePopupUpToTheLargestTable) {
  Load("^");
  WhilePopupShows([](TWPTableSelect& popup) {
    const int h = TableGridCellSize(popup);
    const int width = popup.Width();
    DragOnTableGrid(popup, popup.PaintBox1->Width() + h / 2, 2 * h);
    EXPECT_GT(popup.Width(), width) << "the grid shows a cell beyond the chosen size";
    DragOnTableGrid(popup, 4000, 2 * h);
    EXPECT_EQ(popup.Columns(), 30);
    popup.SpeedButton2->Click();
  });
  EXPECT_EQ(TableCells(), 0) << "cancelled";
}

TEST_F(TableSelectTest, ThePopupPassesTheLayoutCheckInEveryLanguage) {
  Load("^");
  WhilePopupShows([](TWPTableSelect& popup) {
    DragOnTableGrid(popup, 40, 30);
    for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language) {
      SetInterfaceCodePage(wintest::InterfaceCodePageOf(language));
      popup.Invalidate();
      wintest::Pump();
      wintest::ExpectGoodLayout(popup, {"TableSelect", wintest::kInterfaceLanguageNames[language], {}});
    }
    SetInterfaceCodePage(1252);
    popup.SetModalResult(mrCancel);
  });
}

}  // namespace
