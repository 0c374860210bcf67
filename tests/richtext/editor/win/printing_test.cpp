#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/printer_engine.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/placed_lines.h"
#include "tests/support/richtext/three_page_document.h"
#include "tests/support/win/picture_probe.h"
#include "tests/support/win/test_printer.h"
#include "tests/support/win/window_shot.h"
#include "win/bitmap.h"
#include "win/printer.h"

namespace {

using wintest::TTestPrinter;
using TPages = std::vector<std::string>;

// The three-page document with its header and footer, laid out on `screen` in `mode`.
void LayOutThreePages(TWPRTFTextInput& doc, TCustomCanvas& screen, TWPScreenResMode mode) {
  doc.SetCanvas(&screen);
  doc.SetScreenResMode(mode);
  BuildThreePageDocument(doc, true);
  doc.FormatAll();
}

// The three-page document on a bitmap screen, printed on the test printer by the engine through
// the path its mode chooses.
class PrintingTest : public ::testing::TestWithParam<TWPScreenResMode> {
 protected:
  PrintingTest() {
    LayOutThreePages(doc, screen.Canvas(), GetParam());
    const TPrinterSelection printer = test.Printers().front();
    Printer().SetPrinter({printer.Device, printer.Driver, printer.Port, test.DefaultDeviceMode(printer)});
    engine.Document = &doc;
  }

  // The texts of each page of the test printer's last job, joined by blanks.
  TPages Printed() const {
    TPages pages;
    for (const auto& page : test.Pages) {
      std::string texts;
      for (const std::string& text : wintest::ReadPageRecords(*page).Texts)
        texts += (texts.empty() ? "" : " ") + text;
      pages.push_back(texts);
    }
    return pages;
  }

  TTestPrinter test;
  TPrintDeviceOverride device{&test};
  TBitmap screen{400, 300};
  TWPRTFTextInput doc;
  TWPPrinterEngine engine;
};

TEST_P(PrintingTest, PagesReachThePrinterAndTheScreenLayoutComesBack) {
  const std::vector<TPlacedLine> before = PlacedLines(doc);
  EXPECT_EQ(engine.Print(0, TWPPrinterEngine::kLastPage), TWPPrintOutcome::Completed);
  EXPECT_EQ(Printed(), (TPages{"head one foot", "head two foot", "head three foot"}));
  EXPECT_TRUE(test.Ended);
  EXPECT_EQ(PlacedLinesDifference(PlacedLines(doc), before), "");
  EXPECT_EQ(doc.Canvas(), &screen.Canvas());

  engine.PageRange = wprPageList;
  engine.PageList = "3,1";
  EXPECT_EQ(engine.Print(0, TWPPrinterEngine::kLastPage), TWPPrintOutcome::Completed);
  EXPECT_EQ(Printed(), (TPages{"head three foot", "head one foot"}));
  EXPECT_EQ(PlacedLinesDifference(PlacedLines(doc), before), "");
}

TEST_P(PrintingTest, AnExceptionWhilePaintingAbortsTheJobAndRestoresTheScreenLayout) {
  const std::vector<TPlacedLine> before = PlacedLines(doc);
  engine.PrintFooter = [](TObject*, TCustomCanvas&, int, int, int, int, int page, int) {
    if (page == 2) throw std::runtime_error("paper jam");
  };
  EXPECT_THROW(engine.Print(0, TWPPrinterEngine::kLastPage), std::runtime_error);
  EXPECT_TRUE(test.Aborted);
  EXPECT_FALSE(test.Ended);
  EXPECT_FALSE(Printer().Printing());
  EXPECT_EQ(PlacedLinesDifference(PlacedLines(doc), before), "");
  EXPECT_EQ(doc.Canvas(), &screen.Canvas());
}

INSTANTIATE_TEST_SUITE_P(BothPaths, PrintingTest, ::testing::Values(rmNormal, rm1440), [](const auto& info) {
  return info.param == rm1440 ? "PagePainting" : "Formatting";
});

TEST(PagePaintingTest, APageFittedIntoABitmapShowsItsTextInsideItsFrame) {
  TBitmap screen(400, 300);
  TWPRTFTextInput doc;
  LayOutThreePages(doc, screen.Canvas(), rm1440);
  TWPPrinterEngine engine;
  engine.Document = &doc;
  TBitmap sheet(425, 550);
  sheet.Canvas().Brush.Color = clWhite;
  sheet.Canvas().FillRect({0, 0, 425, 550});
  EXPECT_TRUE(engine.PaintPageOnCanvas(&sheet.Canvas(), {0, 0, 425, 550}, 0,
                                       ppmUseBorders | ppmStretchWidth | ppmStretchHeight | ppmPrintFrame,
                                       0));
  const std::string shot = SaveBitmapShot(sheet, "page_painted_on_bitmap");
  EXPECT_FALSE(shot.empty());
  // 425 pixels hold 8.5 inches at 52 per cent of the bitmap's 96 pixels per inch: twips are mapped
  // 1440 * 100 / 52 to the inch. The text area lies an inch in from the left and top edges.
  ASSERT_EQ(engine.PaintedZoom, 52);
  const auto pixels = [](int twips) { return twips * 96 / (1440 * 100 / 52); };
  const int margin = pixels(1440);
  const TRect text{margin, margin, pixels(1440 + 9360), pixels(1440 + 12960)};
  // The dotted frame lies one pixel outside the text area.
  EXPECT_TRUE(wintest::Inked(sheet, {text.Left - 1, text.Top, text.Left, text.Bottom}));
  EXPECT_TRUE(wintest::Inked(sheet, {text.Left, text.Bottom, text.Right, text.Bottom + 1}));
  // The header stands just above the text area, the body's first line at its top, the footer
  // below it; the margins' outer halves and the rest of the text area stay blank.
  EXPECT_TRUE(wintest::Inked(sheet, {text.Left, text.Top - 10, text.Left + 40, text.Top - 1}));
  EXPECT_TRUE(wintest::Inked(sheet, {text.Left, text.Top, text.Left + 40, text.Top + 10}));
  EXPECT_TRUE(wintest::Inked(sheet, {text.Left, text.Bottom + 1, text.Left + 40, text.Bottom + pixels(720)}));
  EXPECT_FALSE(wintest::Inked(sheet, {0, 0, 425, margin / 2}));
  EXPECT_FALSE(wintest::Inked(sheet, {text.Left, text.Top + 20, text.Right - 1, text.Bottom - 1}));
  EXPECT_EQ(doc.Canvas(), &screen.Canvas());
}

// The editor control with the three-page document, printing on the test printer through its own
// entry points.
class ControlPrintingTest : public ::testing::Test {
 protected:
  ControlPrintingTest() {
    Form.Edit().SetName("Letter");
    BuildThreePageDocument(Form.Doc(), true);
    Form.Doc().FormatAll();
    Form.Edit().Reformat();
    wintest::Pump();
    UseTestPrinter(true);
  }

  // The test printer, making the copies itself (its DEVMODE offers them) or leaving them to us.
  void UseTestPrinter(bool driverCopies) {
    const TPrinterSelection printer = Test.Printers().front();
    std::string mode = Test.DefaultDeviceMode(printer);
    if (!driverCopies) reinterpret_cast<DEVMODEA*>(mode.data())->dmFields &= ~DM_COPIES;
    Printer().SetPrinter({printer.Device, printer.Driver, printer.Port, mode});
  }

  // The body text of each printed page (its first text record between header and footer).
  TPages Bodies() const {
    TPages pages;
    for (const auto& page : Test.Pages) {
      const std::vector<std::string> texts = wintest::ReadPageRecords(*page).Texts;
      pages.push_back(texts.size() == 3 ? texts[1] : "?");
    }
    return pages;
  }

  wintest::TWatchdog Watchdog;
  TTestPrinter Test;
  TPrintDeviceOverride Device{&Test};
  TEditorForm Form{300, 200};
};

TEST_F(ControlPrintingTest, PrintSendsEveryPageFromTheFirstUnderTheControlsName) {
  TWPCustomRtfEdit& edit = Form.Edit();
  int events = 0;
  edit.PrintHeader = [&](TObject* sender, TCanvas* canvas, int, int, int, int, int, int) {
    EXPECT_EQ(sender, &edit);
    EXPECT_NE(canvas, nullptr);
    ++events;
  };
  EXPECT_EQ(edit.Print(), TWPPrintOutcome::Completed);
  EXPECT_EQ(Bodies(), (TPages{"one", "two", "three"}));
  EXPECT_EQ(Test.Title, "Letter");
  EXPECT_EQ(events, 3);
  EXPECT_TRUE(Test.Ended);
}

TEST_F(ControlPrintingTest, ATitleTheCallerGaveNamesEveryJob) {
  TWPCustomRtfEdit& edit = Form.Edit();
  edit.PrintParameter().PrintTitle = "Quarterly report";
  for (int job = 0; job < 2; ++job) {
    EXPECT_EQ(edit.Print(), TWPPrintOutcome::Completed);
    EXPECT_EQ(Test.Title, "Quarterly report");
  }
  EXPECT_EQ(edit.PrintParameter().PrintTitle, "Quarterly report");
}

TEST_F(ControlPrintingTest, RangesListsSidesAndCopiesChooseThePagesPrinted) {
  struct TCase {
    int First, Last;
    TWPPageRange Range;
    const char* List;
    TWPPageSides Sides;
    int Copies;
    bool DriverCopies;
    TPages Expected;
  };
  const TCase cases[] = {
      {0, 2, wprAllPages, "", wpsAll, 1, true, {"one", "two"}},
      {2, 9, wprAllPages, "", wpsAll, 1, true, {"two", "three"}},
      {0, TWPPrinterEngine::kLastPage, wprPageList, "3,1", wpsAll, 1, true, {"three", "one"}},
      {0, TWPPrinterEngine::kLastPage, wprPageList, "9-10,2", wpsAll, 1, true, {"two"}},
      {0, TWPPrinterEngine::kLastPage, wprAllPages, "", wpsOdd, 1, true, {"one", "three"}},
      {0, TWPPrinterEngine::kLastPage, wprAllPages, "", wpsEven, 1, true, {"two"}},
      {1, 2, wprAllPages, "", wpsAll, 2, false, {"one", "one", "two", "two"}},
      {1, 2, wprAllPages, "", wpsAll, 2, true, {"one", "two"}},
  };
  TWPCustomRtfEdit& edit = Form.Edit();
  TWPPrinterEngine& engine = edit.PrintParameter();
  for (const TCase& c : cases) {
    UseTestPrinter(c.DriverCopies);
    engine.PageRange = c.Range;
    engine.PageList = c.List;
    engine.PageSides = c.Sides;
    engine.NumberOfCopies = c.Copies;
    int copiesInJob = 0;
    edit.PrintFooter = [&](TObject*, TCanvas*, int, int, int, int, int, int) {
      copiesInJob = WPPrinter().GetCopies();
    };
    EXPECT_EQ(edit.PrintPages(c.First, c.Last), TWPPrintOutcome::Completed);
    EXPECT_EQ(Bodies(), c.Expected) << c.First << ".." << c.Last << " list " << c.List << " sides "
                                    << int{c.Sides} << " copies " << c.Copies;
    // The printer's driver makes the copies it offers to make.
    if (c.DriverCopies) {
      EXPECT_EQ(copiesInJob, c.Copies);
    }
  }
}

TEST_F(ControlPrintingTest, TheWindowDoesNotPaintWhileTheDocumentIsLaidOutForThePrinter) {
  TWPCustomRtfEdit& edit = Form.Edit();
  const std::vector<TPlacedLine> before = PlacedLines(Form.Doc());
  // A repaint the job's messages let through would draw the screen's view on the printer's page.
  edit.PrintHeader = [&](TObject*, TCanvas*, int, int, int, int, int, int) {
    InvalidateRect(edit.Handle(), nullptr, TRUE);
    UpdateWindow(edit.Handle());
  };
  EXPECT_EQ(edit.Print(), TWPPrintOutcome::Completed);
  for (const auto& page : Test.Pages) EXPECT_EQ(wintest::ReadPageRecords(*page).Texts.size(), 3u);
  EXPECT_EQ(PlacedLinesDifference(PlacedLines(Form.Doc()), before), "");
  EXPECT_FALSE(Form.Doc().PaintLock);
}

TEST_F(ControlPrintingTest, APagePaintedOnACanvasLeavesTheCanvasMappingAsItWas) {
  TWPCustomRtfEdit& edit = Form.Edit();
  edit.SetScreenResMode(rm1440);
  TBitmap sheet(425, 550);
  const HDC dc = sheet.Canvas().Handle();
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 1, 1, nullptr);
  SetViewportExtEx(dc, 1, 1, nullptr);
  EXPECT_TRUE(edit.PrintPageOnCanvas(sheet.Canvas(), {0, 0, 425, 550}, 0,
                                     ppmUseBorders | ppmStretchWidth | ppmStretchHeight, 0));
  EXPECT_EQ(GetMapMode(dc), MM_ANISOTROPIC);
  EXPECT_EQ(edit.PrintParameter().PaintedZoom, 52);
  EXPECT_TRUE(wintest::Inked(sheet, {0, 0, 425, 550}));
}

TEST_F(ControlPrintingTest, APagePaintingThatRaisesStillLeavesTheCanvasMappingAsItWas) {
  TWPCustomRtfEdit& edit = Form.Edit();
  edit.SetScreenResMode(rm1440);
  edit.PrintHeader = [](TObject*, TCanvas*, int, int, int, int, int, int) {
    throw std::runtime_error("header failed");
  };
  TBitmap sheet(425, 550);
  const HDC dc = sheet.Canvas().Handle();
  SetMapMode(dc, MM_TEXT);
  EXPECT_THROW(edit.PrintPageOnCanvas(sheet.Canvas(), {0, 0, 425, 550}, 0, ppmUseBorders | ppmUseEvents, 0),
               std::runtime_error);
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
}

}  // namespace
