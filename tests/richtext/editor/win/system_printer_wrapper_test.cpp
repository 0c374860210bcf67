#include "richtext/editor/win/system_printer_wrapper.h"

#include <gtest/gtest.h>

#include <string>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/printer_engine.h"
#include "tests/support/win/test_printer.h"
#include "win/printer.h"

namespace {

using wintest::TTestPrinter;

// The engine printing on the test printer a document of PageCount pages, each drawn as the text
// "Page <number>" on the printer's canvas.
class SystemPrinterTest : public ::testing::Test {
 protected:
  // The printer object outlives the test: its settings start from the driver's every time.
  SystemPrinterTest() {
    const TPrinterSelection printer = test.Printers().front();
    Printer().SetPrinter({printer.Device, printer.Driver, printer.Port, test.DefaultDeviceMode(printer)});
  }

  TWPPagePrinter Pages() {
    return {[this] { return PageCount; },
            [this](int index) {
              if (index + 1 == BusyPage) return false;
              WPPrinter().Canvas()->TextOut(600, 600, "Page " + std::to_string(index + 1));
              return true;
            }};
  }
  // The page texts the test printer received, comma-separated.
  std::string Printed() const {
    std::string out;
    for (const auto& page : test.Pages) {
      for (const std::string& text : wintest::ReadPageRecords(*page).Texts)
        out += (out.empty() ? "" : ",") + text;
    }
    return out;
  }
  void DropDriverCopies() {
    TWPPrinterSettings settings = WPPrinter().GetPrinter();
    settings.Mode.Fields &= ~DeviceModeField::Copies;
    WPPrinter().SetPrinter(settings);
  }

  TTestPrinter test;
  TPrintDeviceOverride device{&test};
  TWPPrinterEngine engine;
  int PageCount = 4;
  int BusyPage = 0;
};

TEST_F(SystemPrinterTest, TheProgramsWrapperIsTheClassLibrarysPrinter) {
  EXPECT_NE(dynamic_cast<TWPSystemPrinterWrapper*>(&WPPrinter()), nullptr);
  EXPECT_EQ(WPPrinter().PageWidth(), TTestPrinter::PaperWidth - 2 * TTestPrinter::OffsetX);
  const TWPPrinterSettings settings = WPPrinter().GetPrinter();
  EXPECT_EQ(settings.Device, "Test Printer");
  EXPECT_TRUE(settings.Mode.Valid);
  EXPECT_EQ(settings.Mode.Fields, DWORD{DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES});
  EXPECT_EQ(settings.Mode.PaperSize, DMPAPER_LETTER);
}

TEST_F(SystemPrinterTest, JobsPrintTheChosenPagesAndCopies) {
  struct TCase {
    TWPPageRange Range;
    const char* List;
    TWPPageSides Sides;
    int Copies;
    bool DriverCopies;
    const char* Printed;
  };
  for (const TCase& c : {
           TCase{wprAllPages, "", wpsAll, 1, true, "Page 1,Page 2,Page 3,Page 4"},
           TCase{wprPageList, "3,1", wpsAll, 1, true, "Page 3,Page 1"},
           TCase{wprPageList, "9-10,2", wpsAll, 1, true, "Page 2"},
           TCase{wprAllPages, "", wpsEven, 1, true, "Page 2,Page 4"},
           TCase{wprPageList, "2-3", wpsAll, 2, false, "Page 2,Page 2,Page 3,Page 3"},
           // The driver makes the copies: each page goes out once with the copies in its settings.
           TCase{wprPageList, "2-3", wpsAll, 2, true, "Page 2,Page 3"},
       }) {
    if (!c.DriverCopies) DropDriverCopies();
    engine.PageRange = c.Range;
    engine.PageList = c.List;
    engine.PageSides = c.Sides;
    engine.NumberOfCopies = c.Copies;
    EXPECT_EQ(engine.PrintPages(0, TWPPrinterEngine::kLastPage, Pages()), TWPPrintOutcome::Completed);
    EXPECT_TRUE(test.Ended);
    EXPECT_EQ(Printed(), c.Printed) << c.List << " copies " << c.Copies;
    EXPECT_FALSE(Printer().Printing());
    EXPECT_EQ(Printer().Copies(), 1) << "the copies are given back";
  }
}

// The document's paper goes into the printer's settings without losing the copies it declares.
TEST_F(SystemPrinterTest, TheDocumentsPaperKeepsThePrintersOtherSettings) {
  TWPRTFTextInput a4Landscape;
  a4Landscape.Header.SetPageWidth(11906);
  a4Landscape.Header.SetPageHeight(16838);
  a4Landscape.Header.SetLandscape(true);
  engine.Document = &a4Landscape;
  PageCount = 1;
  EXPECT_EQ(engine.PrintPages(1, 1, Pages()), TWPPrintOutcome::Completed);

  const TWPDeviceMode mode = WPPrinter().GetPrinter().Mode;
  EXPECT_EQ(mode.PaperSize, DMPAPER_A4);
  EXPECT_EQ(mode.Orientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(mode.Fields, DWORD{DM_COPIES | DM_PAPERSIZE | DM_ORIENTATION});
  ASSERT_EQ(test.Pages.size(), 1u);
  ENHMETAHEADER page{};
  GetEnhMetaFileHeader(test.Pages[0]->Handle(), sizeof(page), &page);
  EXPECT_GT(page.rclFrame.right, page.rclFrame.bottom) << "the page came out landscape";
}

// A job that cannot finish never reaches the printer as a finished document.
TEST_F(SystemPrinterTest, AFailedJobIsAbortedAndLeavesThePrinterAsItWas) {
  engine.NumberOfCopies = 2;
  BusyPage = 2;
  EXPECT_EQ(engine.PrintPages(1, 4, Pages()), TWPPrintOutcome::Failed);
  EXPECT_TRUE(test.Aborted);
  EXPECT_FALSE(test.Ended);
  EXPECT_TRUE(test.Pages.empty());
  EXPECT_FALSE(Printer().Printing());
  EXPECT_EQ(Printer().Copies(), 1);

  BusyPage = 0;
  test.FailingPage = 3;
  EXPECT_THROW(engine.PrintPages(1, 4, Pages()), EPrinter);
  EXPECT_TRUE(test.Aborted);
  EXPECT_FALSE(Printer().Printing());
  EXPECT_EQ(Printer().Copies(), 1);

  test.FailingPage = 0;
  EXPECT_EQ(engine.PrintPages(1, 1, Pages()), TWPPrintOutcome::Completed);
  EXPECT_EQ(Printed(), "Page 1");
}

}  // namespace
