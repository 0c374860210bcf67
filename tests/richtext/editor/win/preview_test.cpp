#include "richtext/editor/win/wp_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/win/wp_custom_tool_ctrl.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/three_page_document.h"
#include "tests/support/win/test_printer.h"
#include "tests/support/win/window_shot.h"
#include "win/form.h"
#include "win/printer.h"

namespace {

using wintest::TTestPrinter;

// A tool bar that only notes what the preview asks of its view and print buttons.
class TPreviewButtonRecorder : public TWPCustomToolCtrl {
 public:
  using TWPCustomToolCtrl::TWPCustomToolCtrl;
  std::vector<int> Down;
  std::vector<int> Disabled;
  TWPCustomRtfEditClass* Bound = nullptr;

  void DoRTFEditChanged(TWPCustomRtfEditClass* NewEditor) override { Bound = NewEditor; }
  void SetColorTable(const TWPColorTable*) override {}
  bool SetButtonDown(int, int Group, int Number) override { return Mark(Down, Group, Number, true); }
  bool SetButtonUp(int, int Group, int Number) override { return Mark(Down, Group, Number, false); }
  void SetButtonsEnabled(int, int Group, bool Enabled, int Number) override {
    Mark(Disabled, Group, Number, !Enabled);
  }
  void ShowSelection(int, const std::string&, int) override {}
  void ToolMessage(int, int, std::intptr_t) override {}

 private:
  static bool Mark(std::vector<int>& set, int group, int number, bool in) {
    const int button = group + number;
    const bool was = std::erase(set, button) > 0;
    if (in) set.push_back(button);
    return was;
  }
};

bool PreviewButtonIn(const std::vector<int>& set, int number) {
  return std::find(set.begin(), set.end(), ToolGroup::ViewPrint + number) != set.end();
}

// The three-page letter document in an editor laid out at 1440 dots per inch, and a preview of
// 600 x 400 pixels on a form of its own showing two pages side by side.
class PreviewTest : public ::testing::Test {
 protected:
  PreviewTest() {
    Editor.Edit().SetScreenResMode(rm1440);
    BuildThreePageDocument(Editor.Doc(), true);
    Editor.Doc().FormatAll();
    Editor.Edit().Reformat();
    Form.SetBounds(60, 60, 640, 460);
    Preview = new TWPPreview(&Form);
    Preview->SetParent(&Form);
    Preview->SetBounds(0, 0, kWidth, kHeight);
    Preview->SetColor(clWhite);
    Preview->SetColumns(2);
    Preview->SetDrawGrid(false);
    Preview->SetWPRichText(&Editor.Edit());
    Preview->SetWPToolBar(&ToolBar);
    Form.Show();
    Repaint();
  }

  void Repaint() {
    Preview->Invalidate();
    UpdateWindow(Preview->Handle());
    wintest::Pump();
  }

  // Pixels at the engine's zoom for a cell: twips of the page to the cell's pixels.
  int Pixels(int twips) const { return twips * 96 * Preview->CurrentZoom() / (1440 * 100); }

  static constexpr int kWidth = 600;
  static constexpr int kHeight = 400;
  static constexpr int kCell = kWidth / 2;
  wintest::TWatchdog Watchdog;
  TEditorForm Editor{100, 100};
  TForm Form{nullptr};
  TPreviewButtonRecorder ToolBar{nullptr};
  TWPPreview* Preview = nullptr;
};

TEST_F(PreviewTest, TwoPagesSideBySideAtTheZoomTheEngineFitsThemTo) {
  // A letter page fitted into 300 x 400 pixels: the width decides, 300 / 816 of full size.
  EXPECT_EQ(Preview->CurrentZoom(), 36);
  EXPECT_FALSE(SaveWindowShot(Preview->Handle(), "preview_two_pages").empty());
  const HWND window = Preview->Handle();
  const int top = Pixels(1440);
  for (int cell = 0; cell < 2; ++cell) {
    const int left = cell * kCell + Pixels(1440);
    // The body's first line at the text area's top left; nothing in the upper margin's outer half.
    EXPECT_GT(DarkPixels(window, left, top, left + 20, top + 6), 0) << "page " << cell + 1;
    EXPECT_EQ(DarkPixels(window, cell * kCell + 2, 2, cell * kCell + kCell - 2, top / 2 - 2), 0);
  }
}

TEST_F(PreviewTest, MirroredMarginsSwapOnTheEvenPages) {
  // Two inches inside, half an inch outside: page 1 has its wide margin on the left, page 2 on
  // the right, as the engine paints them for printing.
  Editor.Doc().Header.SetLeftMargin(2880);
  Editor.Doc().Header.SetRightMargin(720);
  Editor.Doc().FormatAll();
  Editor.Edit().PrintParameter().PageMirror = true;
  Repaint();
  EXPECT_FALSE(SaveWindowShot(Preview->Handle(), "preview_mirrored_margins").empty());
  const HWND window = Preview->Handle();
  const int top = Pixels(1440);
  const int narrow = Pixels(720);
  const int wide = Pixels(2880);
  // The band between half an inch and two inches from the left edge holds text on page 2 only.
  EXPECT_EQ(DarkPixels(window, narrow + 2, top, wide - 2, top + 6), 0);
  EXPECT_GT(DarkPixels(window, kCell + narrow, top, kCell + wide - 2, top + 6), 0);
  EXPECT_GT(DarkPixels(window, wide, top, wide + 20, top + 6), 0);
}

TEST_F(PreviewTest, ToolBarButtonsStepPagesAndZoomAndKeepTheirStates) {
  EXPECT_EQ(ToolBar.Bound, Preview);
  // The preview opens fitted to the page: fit height down, zoom buttons off, no prior page.
  EXPECT_TRUE(PreviewButtonIn(ToolBar.Down, PreviewButton::FitHeight));
  EXPECT_TRUE(PreviewButtonIn(ToolBar.Disabled, PreviewButton::ZoomIn));
  EXPECT_TRUE(PreviewButtonIn(ToolBar.Disabled, PreviewButton::PriorPage));
  int pageEvents = 0;
  Preview->OnChangePagenumber = [&](TObject*) { ++pageEvents; };
  const auto press = [&](int number, TWpSelNr typ = ToolSelection::ButtonDown) {
    Preview->ToolbarCommand(&ToolBar, typ, "", ToolGroup::ViewPrint, number, 0);
    return typ;
  };
  EXPECT_EQ(press(PreviewButton::NextPage), 0);
  EXPECT_EQ(Preview->PageNumber(), 1);
  press(PreviewButton::NextPage);
  press(PreviewButton::NextPage);
  EXPECT_EQ(Preview->PageNumber(), 2);  // the last page of three
  EXPECT_EQ(pageEvents, 2);
  EXPECT_TRUE(PreviewButtonIn(ToolBar.Disabled, PreviewButton::NextPage));
  EXPECT_FALSE(PreviewButtonIn(ToolBar.Disabled, PreviewButton::PriorPage));

  press(PreviewButton::FitHeight, ToolSelection::ButtonUp);
  EXPECT_EQ(Preview->PrintMode() & (ppmStretchWidth | ppmStretchHeight), 0u);
  EXPECT_FALSE(PreviewButtonIn(ToolBar.Disabled, PreviewButton::ZoomIn));
  EXPECT_EQ(Preview->CurrentZoom(), 100);
  press(PreviewButton::ZoomIn);
  EXPECT_EQ(Preview->Zooming(), 133);
  Repaint();
  EXPECT_EQ(Preview->CurrentZoom(), 133);
  EXPECT_FALSE(PreviewButtonIn(ToolBar.Down, PreviewButton::ZoomIn));
}

TEST_F(PreviewTest, AClickReportsThePageUnderThePointer) {
  Preview->SetPageNumber(1);
  std::vector<int> clicked;
  Preview->OnClickPage = [&](TObject*, int page) { clicked.push_back(page); };
  wintest::ClickAt(Preview->Handle(), 50, 50);
  wintest::ClickAt(Preview->Handle(), 450, 50);
  EXPECT_EQ(clicked, (std::vector<int>{1, 2}));
}

TEST_F(PreviewTest, AnEditShowsAtTheNextUpdateTick) {
  // Text typed at the start of page 1 wraps onto lines below "one", where the page was blank. At
  // the preview's zoom the letters are light grey.
  const HWND window = Preview->Handle();
  const int left = Pixels(1440) + 2;
  const int below = Pixels(1440) + 6;
  const auto belowFirstLine = [&] { return DarkPixels(window, left, below, left + 150, below + 14, 220); };
  ASSERT_EQ(belowFirstLine(), 0);
  Preview->AutoUpdateIntervall = 20;
  Preview->SetAutoUpdate(true);
  Editor.Edit().InsertText(std::string(40, 'W') + " " + std::string(40, 'W') + " " + std::string(40, 'W') +
                           " ");
  ASSERT_TRUE(Editor.Edit().ChangePending);
  for (int i = 0; i < 50 && Editor.Edit().ChangePending; ++i) {
    Sleep(10);
    wintest::Pump();
  }
  EXPECT_FALSE(Editor.Edit().ChangePending);
  UpdateWindow(window);
  EXPECT_FALSE(SaveWindowShot(window, "preview_after_edit").empty());
  EXPECT_GT(belowFirstLine(), 0);
  Preview->AutoUpdateIntervall = 0;
  for (int i = 0; i < 50 && Preview->AutoUpdate(); ++i) {
    Sleep(10);
    wintest::Pump();
  }
  EXPECT_FALSE(Preview->AutoUpdate());
}

TEST_F(PreviewTest, PrintFromThePreviewUsesTheEditorsPageListAndCopies) {
  TTestPrinter printer;
  TPrintDeviceOverride device{&printer};
  wintest::SelectTestPrinter(printer);
  TWPPrinterEngine& engine = Editor.Edit().PrintParameter();
  engine.PageRange = wprPageList;
  engine.PageList = "3,1";
  engine.NumberOfCopies = 2;
  int copies = 0;
  Editor.Edit().PrintFooter = [&](TObject*, TCanvas*, int, int, int, int, int, int) {
    copies = WPPrinter().GetCopies();
  };
  TWpSelNr typ = ToolSelection::ButtonDown;
  Preview->ToolbarCommand(&ToolBar, typ, "", ToolGroup::ViewPrint, PreviewButton::Print, 0);
  std::vector<std::string> bodies;
  for (const auto& page : printer.Pages) {
    const std::vector<std::string> texts = wintest::ReadPageRecords(*page).Texts;
    bodies.push_back(texts.size() == 3 ? texts[1] : "?");
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{"three", "one"}));
  EXPECT_EQ(copies, 2);
  EXPECT_TRUE(printer.Ended);
}

}  // namespace
