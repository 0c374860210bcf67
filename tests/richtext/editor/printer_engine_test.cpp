#include "richtext/editor/printer_engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/print_job.h"
#include "tests/richtext/editor/recording_printer.h"

namespace {

// An engine printing through a recording printer a document of PageCount pages; every page drawn
// is logged as "p<number>" between the printer's calls.
class PrinterEngineTest : public ::testing::Test {
 protected:
  TWPPrintOutcome Print(int first = 0, int last = TWPPrinterEngine::kLastPage) {
    return engine.PrintPages(first, last, Pages());
  }
  TWPPagePrinter Pages() {
    return {[this] { return PageCount; },
            [this](int index) {
              printer.Write("p" + std::to_string(index + 1));
              ++printer.PagesBegun;
              return index + 1 != BusyPage;
            }};
  }

  TRecordingPrinter printer;
  TWPPrinterWrapperOverride useRecorder{&printer};
  TWPPrinterEngine engine;
  int PageCount = 5;
  int BusyPage = 0;  // the document refuses to paint this page
};

TEST_F(PrinterEngineTest, PagesOfAJobFollowTheSelection) {
  struct TCase {
    TWPPageRange Range;
    const char* List;
    int First;
    int Last;
    TWPPageSides Sides;
    int PageCount;
    const char* Printed;
  };
  constexpr int kAll = TWPPrinterEngine::kLastPage;
  for (const TCase& c : {
           TCase{wprAllPages, "", 0, kAll, wpsAll, 3, "p1|new|p2|new|p3"},
           TCase{wprAllPages, "", 2, 3, wpsAll, 5, "p2|new|p3"},
           TCase{wprAllPages, "", 1, 0, wpsAll, 5, ""},  // a last page of 0 prints nothing
           TCase{wprAllPages, "", 0, kAll, wpsAll, 0, ""},
           TCase{wprAllPages, "", 1, 4, wpsEven, 5, "p2|new|p4"},
           TCase{wprAllPages, "", 1, 4, wpsOdd, 5, "p1|new|p3"},
           // The list never stops early: a page at the end of the text or past it goes on.
           TCase{wprPageList, "3,1", 0, kAll, wpsAll, 3, "p3|new|p1"},
           TCase{wprPageList, "9-10,2", 0, kAll, wpsAll, 5, "p2"},
           TCase{wprPageList, "4-7,1", 0, kAll, wpsAll, 5, "p4|new|p5|new|p1"},
           TCase{wprPageList, "5-3", 0, kAll, wpsAll, 5, "p3|new|p4|new|p5"},
           // Entries are kept to first..last: cut when reaching past it, dropped when outside.
           TCase{wprPageList, "2,9", 1, 5, wpsAll, 12, "p2"},
           TCase{wprPageList, "7-8,2", 1, 5, wpsAll, 12, "p2"},
           TCase{wprPageList, "4-9", 1, 6, wpsAll, 12, "p4|new|p5|new|p6"},
           TCase{wprPageList, "x,2,,0", 0, kAll, wpsAll, 5, "p2"},
           TCase{wprPageList, "1-4", 0, kAll, wpsEven, 5, "p2|new|p4"},
       }) {
    printer.Log.clear();
    engine.PageRange = c.Range;
    engine.PageList = c.List;
    engine.PageSides = c.Sides;
    PageCount = c.PageCount;
    EXPECT_EQ(Print(c.First, c.Last), TWPPrintOutcome::Completed);
    const std::string expected =
        std::string("copies 1|begin") + (*c.Printed ? "|" : "") + c.Printed + "|end|copies 1";
    EXPECT_EQ(printer.Log, expected) << c.List << " " << c.First << ".." << c.Last << " sides "
                                     << int{c.Sides};
  }
}

TEST_F(PrinterEngineTest, CopiesAreTheDriversOrEachPageRepeated) {
  struct TCase {
    int NumberOfCopies;
    bool DriverCopies;
    const char* Log;
  };
  for (const TCase& c : {
           TCase{3, false, "copies 3|begin|p1|new|p1|new|p1|new|p2|new|p2|new|p2|end|copies 1"},
           TCase{3, true, "copies 3|begin|p1|new|p2|end|copies 1"},
           // No copies asked: the printer's own setting stays.
           TCase{0, false, "begin|p1|new|p2|end"},
       }) {
    printer.Log.clear();
    printer.Mode.Fields = c.DriverCopies ? DeviceModeField::Copies : 0;
    engine.NumberOfCopies = c.NumberOfCopies;
    PageCount = 2;
    EXPECT_EQ(Print(), TWPPrintOutcome::Completed);
    EXPECT_EQ(printer.Log, c.Log) << c.NumberOfCopies << " driver copies " << c.DriverCopies;
  }
}

// A job undoes only what it did: on a printer that prints already it neither begins nor ends the
// document, nor touches the copies it never set.
TEST_F(PrinterEngineTest, JobOnAPrintingPrinterAddsPagesOnly) {
  printer.IsPrinting = true;
  engine.NumberOfCopies = 2;
  PageCount = 1;
  EXPECT_EQ(Print(), TWPPrintOutcome::Completed);
  EXPECT_EQ(printer.Log, "p1|new|p1");
  EXPECT_TRUE(printer.IsPrinting);
}

// Jobs of several engines inside one open job share its document: one begin, one end, a new
// page between every two pages whichever job drew them.
TEST_F(PrinterEngineTest, NestedJobsAddTheirPagesToTheOpenDocument) {
  TWPPrinterEngine second;
  PageCount = 2;
  {
    TWPPrintJob bracket(printer, 0, nullptr);
    EXPECT_EQ(engine.PrintPages(1, 2, Pages()), TWPPrintOutcome::Completed);
    EXPECT_EQ(second.PrintPages(1, 1, Pages()), TWPPrintOutcome::Completed);
    bracket.Close();
  }
  EXPECT_EQ(printer.Log, "begin|p1|new|p2|new|p1|end");
}

TEST_F(PrinterEngineTest, EndsEarlyOnlyByAbortOrRefusal) {
  struct TCase {
    int AbortAfterPages;
    int BusyPage;
    TWPPrintOutcome Outcome;
    const char* Log;
  };
  for (const TCase& c : {
           // The user's abort ended the document already; the job gives the copies back.
           TCase{2, 0, TWPPrintOutcome::Aborted, "copies 1|begin|p1|new|p2|copies 1"},
           // A page the busy document refuses fails the job: its document is aborted, not ended.
           TCase{0, 2, TWPPrintOutcome::Failed, "copies 1|begin|p1|new|p2|abort|copies 1"},
       }) {
    printer.Log.clear();
    printer.PagesBegun = 0;
    printer.AbortAfterPages = c.AbortAfterPages;
    BusyPage = c.BusyPage;
    EXPECT_EQ(Print(), c.Outcome);
    EXPECT_EQ(printer.Log, c.Log);
  }
  // Neither leaves a job open behind: the next one begins its own document.
  printer.Log.clear();
  printer.AbortAfterPages = 0;
  BusyPage = 0;
  PageCount = 1;
  EXPECT_EQ(Print(), TWPPrintOutcome::Completed);
  EXPECT_EQ(printer.Log, "copies 1|begin|p1|end|copies 1");
}

TEST_F(PrinterEngineTest, FailuresGiveTheCopiesBackAndLeaveNoJobOpen) {
  engine.NumberOfCopies = 4;
  printer.Copies = 2;
  printer.BeginFails = true;
  EXPECT_THROW(Print(), EWPPrinter);
  EXPECT_EQ(printer.Log, "copies 4|copies 2");

  printer.Log.clear();
  printer.BeginFails = false;
  PageCount = 2;
  TWPPagePrinter throwing{[] { return 2; }, [](int) -> bool { throw std::runtime_error("paint"); }};
  EXPECT_THROW(engine.PrintPages(1, 2, throwing), std::runtime_error);
  EXPECT_EQ(printer.Log, "copies 4|begin|abort|copies 2");

  printer.Log.clear();
  EXPECT_EQ(Print(), TWPPrintOutcome::Completed);
  EXPECT_TRUE(printer.Log.starts_with("copies 4|begin|")) << printer.Log;
}

TEST(PrinterEngineAssignTest, CopiesThePageChoiceOnly) {
  TWPPrinterEngine source;
  source.NumberOfCopies = 3;
  source.PageRange = wprPageList;
  source.PageList = "2-4";
  source.PageSides = wpsOdd;
  source.PageMirror = true;
  source.PrintTitle = "Report";
  source.RespectPhysicalMargins = false;
  source.PrintHeaderFooterOnLastPage = wprFooter;
  TWPPrinterEngine engine;
  engine.Assign(source);
  EXPECT_EQ(engine.NumberOfCopies, 3);
  EXPECT_EQ(engine.PageRange, wprPageList);
  EXPECT_EQ(engine.PageList, "2-4");
  EXPECT_EQ(engine.PageSides, wpsOdd);
  EXPECT_TRUE(engine.PageMirror);
  EXPECT_EQ(engine.PrintTitle, "Report");
  EXPECT_TRUE(engine.RespectPhysicalMargins);
  EXPECT_EQ(engine.PrintHeaderFooterOnLastPage, wprHeader | wprFooter);
  // Without a document the document's rules read as none and cannot be set.
  engine.SetPrintHeaderFooter(wprOnlyOnFirstPage);
  EXPECT_EQ(engine.PrintHeaderFooter(), wprNever);
}

TEST(PrinterEngineRulesTest, ChangingTheHeaderAndFooterRuleLaysTheDocumentOutAndTellsTheEditor) {
  TWPRTFTextInput doc;
  TWPPrinterEngine engine;
  engine.Document = &doc;
  int told = 0;
  engine.LayoutChanged = [&] { ++told; };
  engine.SetPrintHeaderFooter(wprOnlyOnFirstPage);
  EXPECT_EQ(doc.PrintHeaderFooter, wprOnlyOnFirstPage);
  EXPECT_EQ(told, 1);
  // Without a document there is nothing to lay out and nothing to tell.
  engine.Document = nullptr;
  engine.SetPrintHeaderFooter(wprNever);
  EXPECT_EQ(told, 1);
}

}  // namespace
