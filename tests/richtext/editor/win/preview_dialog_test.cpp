// The print preview window on a real editor: page 1 shown, pages stepped by keys and zoomed by the
// tool bar's buttons, a copy previewed for an editor not laid out for printing, the bounds kept
// for the next opening, Print from the window with the editor's settings, and its form in every
// interface language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/string_list.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/tool_bar_hints.h"
#include "richtext/editor/win/wp_preview.h"
#include "richtext/editor/win/wp_preview_dlg.h"
#include "richtext/editor/win/wp_preview_form.h"
#include "richtext/editor/win/wp_speed_button.h"
#include "tests/richtext/editor/win/attr_dialog_fixture.h"
#include "tests/richtext/editor/win/tool_bar_button_named.h"
#include "tests/support/win/test_printer.h"
#include "tests/support/win/window_shot.h"
#include "win/label.h"
#include "win/printer.h"
#include "win/scroll_box.h"

namespace {

using wintest::TTestPrinter;

class PreviewDialogTest : public AttrDialogTest {
 protected:
  PreviewDialogTest() {
    Load("one/<pb>two/<pb>three/<pb>four/<pb>five");
    Dialog.SetEditBox(Edit);
  }

  TWPPreviewForm& Shown() { return *Dialog.Form(); }
  std::string PageShown() { return Shown().PageLabel->Caption(); }
  void Close() { Shown().SetModalResult(mrCancel); }

  TWPPreviewDlg Dialog{nullptr};
};

TEST_F(PreviewDialogTest, OpensOnPageOneAndStepsByKeysAndZoomsByButtons) {
  Dialog.FullPage = false;
  WhileOpen(
      [&] {
        TWPPreview& preview = *Shown().WPPreview1;
        EXPECT_EQ(PageShown(), "1");
        EXPECT_EQ(preview.LastPage(), 4);
        EXPECT_EQ(Shown().ZoomLabel->Caption(), "100%");
        wintest::PressKey({VK_NEXT});
        EXPECT_EQ(PageShown(), "2");
        wintest::PressKey({VK_END});
        EXPECT_EQ(PageShown(), "5");
        wintest::PressKey({VK_NEXT});
        EXPECT_EQ(PageShown(), "5");
        wintest::PressKey({VK_PRIOR});
        EXPECT_EQ(PageShown(), "4");
        wintest::PressKey({VK_HOME});
        EXPECT_EQ(PageShown(), "1");
        TWPSpeedButton& zoomIn = ToolBarButton(*Shown().WPToolBar1, "WPI_ZOOMIN");
        wintest::ClickAt(Shown().WPToolBar1->Handle(), zoomIn.Left() + 4, zoomIn.Top() + 4);
        wintest::Pump();
        EXPECT_EQ(preview.Zooming(), 133);
        EXPECT_EQ(Shown().ZoomLabel->Caption(), "133%");
        TWPSpeedButton& next = ToolBarButton(*Shown().WPToolBar1, "WPI_NEXTPAGE");
        wintest::ClickAt(Shown().WPToolBar1->Handle(), next.Left() + 4, next.Top() + 4);
        EXPECT_EQ(PageShown(), "2");
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "preview-dialog-zoomed").empty());
        Close();
      },
      [&] { Dialog.Execute(); });
}

TEST_F(PreviewDialogTest, AnEditorNotLaidOutForPrintingIsPreviewedThroughACopy) {
  for (const bool laidOutForPrinting : {false, true}) {
    Edit->SetScreenResMode(laidOutForPrinting ? rm1440 : rmNormal);
    WhileOpen(
        [&] {
          TWPCustomRtfEdit* shown = Shown().WPPreview1->WPRichText();
          EXPECT_EQ(shown == Edit, laidOutForPrinting);
          EXPECT_EQ(shown->ScreenResMode(), rm1440);
          EXPECT_EQ(shown->GetPageCount(), 5);
          Close();
        },
        [&] { Dialog.Execute(); });
  }
}

// The copy an editor not laid out for printing is previewed through pages, numbers and paints its
// objects as the printed page does: with the program's page measure, fields and numbering.
TEST_F(PreviewDialogTest, TheCopyPagesNumbersAndPaintsAsThePrintedPage) {
  Load("<num=1,lvl=1>one/<num=1,lvl=1>two/<num=1,lvl=1>three");
  TWPRTFTextInput& original = Edit->Document();
  for (TParagraph* par = original.FirstPar; par != nullptr; par = par->Next) par->NumberCounter = 0;
  int measured = 0;
  original.OnMeasurePage = [&measured](TObject*, int, int& pageHeight, int&, int&) {
    ++measured;
    // A page that holds one line of text.
    pageHeight = 300;
  };
  int fieldTexts = 0;
  original.OnTextFieldGetText = [&fieldTexts](TObject*, TObject*, bool&) {
    ++fieldTexts;
    return std::string();
  };
  WhileOpen(
      [&] {
        TWPCustomRtfEdit* copy = Shown().WPPreview1->WPRichText();
        ASSERT_NE(copy, Edit);
        TWPRTFTextInput& text = copy->Document();
        EXPECT_GT(measured, 0) << "the program measures the copy's pages";
        EXPECT_GT(copy->GetPageCount(), 1);
        EXPECT_NE(text.GetNumberText(text.FirstPar), text.GetNumberText(text.FirstPar->Next))
            << "each item counts on";
        EXPECT_TRUE(text.HideObjects) << "objects paint as pictures";
        bool done = false;
        ASSERT_TRUE(static_cast<bool>(text.OnTextFieldGetText));
        text.OnTextFieldGetText(copy, nullptr, done);
        EXPECT_EQ(fieldTexts, 1) << "fields ask the program for their text";
        Close();
      },
      [&] { Dialog.Execute(); });
}

TEST_F(PreviewDialogTest, TheNextOpeningTakesTheBoundsTheWindowWasClosedWith) {
  WhileOpen(
      [&] {
        Shown().SetBounds(30, 40, 400, 500);
        Close();
      },
      [&] { Dialog.Execute(); });
  EXPECT_EQ(Dialog.DefaultPosition, poDesigned);
  WhileOpen(
      [&] {
        EXPECT_EQ(Shown().BoundsRect(), (TRect{30, 40, 430, 540}));
        Close();
      },
      [&] { Dialog.Execute(); });
}

TEST_F(PreviewDialogTest, PrintFromThePreviewPrintsTheEditorsPageListAndCopies) {
  TTestPrinter printer;
  TPrintDeviceOverride device{&printer};
  wintest::SelectTestPrinter(printer);
  TWPPrinterEngine& engine = Edit->PrintParameter();
  engine.PageRange = wprPageList;
  engine.PageList = "3,1";
  engine.NumberOfCopies = 2;
  engine.PageMirror = true;
  Edit->SetName("Letter");
  WhileOpen(
      [&] {
        const TWPPrinterEngine& copy = Shown().WPPreview1->WPRichText()->PrintParameter();
        EXPECT_TRUE(copy.PageMirror);
        TWPSpeedButton& print = ToolBarButton(*Shown().WPToolBar1, "WPI_PRINT");
        wintest::ClickAt(Shown().WPToolBar1->Handle(), print.Left() + 4, print.Top() + 4);
        Close();
      },
      [&] { Dialog.Execute(); });
  std::vector<std::string> bodies;
  for (const auto& page : printer.Pages) {
    const std::vector<std::string> texts = wintest::ReadPageRecords(*page).Texts;
    bodies.push_back(texts.empty() ? "?" : texts.front());
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{"three", "one"}));
  EXPECT_EQ(printer.Title, "Letter");
  EXPECT_TRUE(printer.Ended);
}

TEST_F(PreviewDialogTest, TheToolBarTakesTheDialogsHintsAndTheDefaultsForAnEmptyList) {
  TStringList own;
  own.Add("WPI_ZoomIn=closer");
  Dialog.Hints().Assign(own);
  WhileOpen(
      [&] {
        EXPECT_EQ(ToolHintFor(Shown().WPToolBar1->Hints(), "WPI_ZoomIn"), "closer");
        EXPECT_EQ(ToolHintFor(Shown().WPToolBar1->Hints(), "WPI_Exit"), "");
        Close();
      },
      [&] { Dialog.Execute(); });
  // An empty list reads as the tool bar's own defaults, as a tool bar's list does.
  Dialog.Hints().Clear();
  TStringList defaults;
  EnsureDefaultToolHints(defaults);
  WhileOpen(
      [&] {
        EXPECT_EQ(Shown().WPToolBar1->Hints().Count(), defaults.Count());
        EXPECT_FALSE(ToolHintFor(Shown().WPToolBar1->Hints(), "WPI_Exit").empty());
        Close();
      },
      [&] { Dialog.Execute(); });
}

// What a window's client area shows now, every third pixel of every third row.
std::vector<COLORREF> ClientPixels(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  HDC screen = GetDC(window);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < client.bottom; y += 3)
    for (int x = 0; x < client.right; x += 3) pixels.push_back(GetPixel(screen, x, y));
  ReleaseDC(window, screen);
  return pixels;
}

// The width and height of what is drawn on the page's white, in pixels.
TSize DrawnExtent(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  HDC screen = GetDC(window);
  int left = client.right, top = client.bottom, right = -1, bottom = -1;
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x)
      if (GetPixel(screen, x, y) != RGB(255, 255, 255)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ReleaseDC(window, screen);
  return {right - left, bottom - top};
}

// A landscape page shows lying, as wide as it prints: whole in the window, painted again all over
// when the window is maximised, and fitted to the width with the rest of it scrolled to.
TEST_F(PreviewDialogTest, ALandscapePageShowsAsItPrintsWholeToTheWidthAndMaximised) {
  Edit->Document().Header.SetLandscape(true);
  Edit->Reformat();
  const TTextHeader& header = Edit->Document().Header;
  // The header keeps the paper upright; the layout has it lying.
  ASSERT_GT(header.LayoutWidth(), header.LayoutHeight());
  WhileOpen(
      [&] {
        TWPPreview& preview = *Shown().WPPreview1;
        wintest::Pump();
        // The page keeps its proportions, within a pixel, and lies inside the preview.
        const auto expectLying = [&] {
          EXPECT_NEAR(std::int64_t{preview.PaintedWidth()} * header.LayoutHeight(),
                      std::int64_t{preview.PaintedHeight()} * header.LayoutWidth(), header.LayoutWidth());
          // A pixel more for the zoom's rounding.
          EXPECT_LE(preview.PaintedWidth(), preview.Width() + 1);
          EXPECT_LE(preview.PaintedHeight(), preview.Height() + 1);
        };
        expectLying();
        // The text area's frame lies too: 9 by 6.5 inches on letter paper with inch margins.
        const TSize drawn = DrawnExtent(preview.Handle());
        EXPECT_GT(drawn.cx * 4, drawn.cy * 5) << drawn.cx << " x " << drawn.cy;
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "preview-landscape").empty());

        Shown().SetWindowState(wsMaximized);
        wintest::Pump();
        const std::vector<COLORREF> shown = ClientPixels(preview.Handle());
        InvalidateRect(preview.Handle(), nullptr, TRUE);
        UpdateWindow(preview.Handle());
        EXPECT_TRUE(shown == ClientPixels(preview.Handle())) << "the maximised window shows the page anew";
        EXPECT_GE(preview.Width(), Shown().ScrollBox1->ClientWidth() - 2)
            << "the page fills the larger window";
        expectLying();
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "preview-landscape-maximised").empty());

        // Fitted to the wide window's width the page reaches below it and is scrolled to.
        TWPSpeedButton& fitWidth = ToolBarButton(*Shown().WPToolBar1, "WPI_FITWIDTH");
        wintest::ClickAt(Shown().WPToolBar1->Handle(), fitWidth.Left() + 4, fitWidth.Top() + 4);
        wintest::Pump();
        const std::int64_t pageLength =
            std::int64_t{preview.Width()} * header.LayoutHeight() / header.LayoutWidth();
        EXPECT_GE(preview.Height() + 1, pageLength) << "the page's foot is in the preview";
        Close();
      },
      [&] { Dialog.Execute(); });
}

TEST_F(PreviewDialogTest, TheWindowLooksRightInEveryLanguage) {
  // A landscape page, which the shots show lying.
  Edit->Document().Header.SetLandscape(true);
  Edit->Reformat();
  ExpectGoodLayoutInEveryLanguage(
      "Print preview", [&] { Dialog.Execute(); }, [&] { return Dialog.Form(); });
}

}  // namespace
