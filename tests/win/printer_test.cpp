#include "win/printer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/win/test_printer.h"

namespace {

using wintest::TTestPrinter;

DEVMODEA HeadOf(const std::string& deviceMode) {
  DEVMODEA head{};
  std::memcpy(&head, deviceMode.data(), std::min(deviceMode.size(), sizeof(head)));
  return head;
}

TEST(Printer, WithoutAPrinterTheListsAreEmptyAndAJobCannotBegin) {
  TTestPrinter none(false);
  TPrintDeviceOverride device(&none);
  EXPECT_TRUE(Printer().Printers().empty());
  EXPECT_EQ(Printer().PrinterIndex(), -1);
  EXPECT_TRUE(Printer().Fonts().empty());
  EXPECT_EQ(Printer().Handle(), nullptr);
  EXPECT_EQ(Printer().PageWidth(), 0);
  EXPECT_EQ(Printer().Copies(), 1);
  EXPECT_TRUE(Printer().GetPrinter().Device.empty());
  EXPECT_THROW(Printer().BeginDoc(), EPrinter);
  EXPECT_FALSE(Printer().Printing());
  EXPECT_THROW(Printer().SetPrinterIndex(0), EPrinter);
}

TEST(Printer, AThreePageJobComesOutAsThreeMetafilesOfItsDrawing) {
  TTestPrinter test;
  TPrintDeviceOverride device(&test);
  ASSERT_EQ(Printer().Printers(), std::vector<std::string>{"Test Printer"});
  EXPECT_EQ(Printer().PrinterIndex(), 0);
  EXPECT_FALSE(Printer().Fonts().empty());
  EXPECT_EQ(Printer().DeviceCaps(LOGPIXELSX), 600);
  EXPECT_EQ(Printer().DeviceCaps(PHYSICALOFFSETX), TTestPrinter::OffsetX);
  EXPECT_EQ(Printer().PageWidth(), TTestPrinter::PaperWidth - 2 * TTestPrinter::OffsetX);

  Printer().Title = "Three pages";
  Printer().BeginDoc();
  TCanvas& canvas = Printer().Canvas();
  for (int page = 1; page <= 3; ++page) {
    if (page > 1) Printer().NewPage();
    EXPECT_EQ(Printer().PageNumber(), page);
    canvas.TextOut(600, 600, "Page " + std::to_string(page));
    canvas.MoveTo(0, 0);
    canvas.LineTo(Printer().PageWidth(), page * 100);
  }
  Printer().EndDoc();
  EXPECT_FALSE(Printer().Printing());
  EXPECT_TRUE(test.Ended);
  EXPECT_EQ(test.Title, "Three pages");
  ASSERT_EQ(test.Pages.size(), 3u);
  for (int page = 1; page <= 3; ++page) {
    const auto records = wintest::ReadPageRecords(*test.Pages[page - 1]);
    EXPECT_EQ(records.Texts, std::vector<std::string>{"Page " + std::to_string(page)}) << page;
    ASSERT_EQ(records.LineEnds.size(), 1u) << page;
    EXPECT_EQ(records.LineEnds[0].x, Printer().PageWidth()) << page;
    EXPECT_EQ(records.LineEnds[0].y, page * 100) << page;
  }
}

TEST(Printer, SettingsRoundTripThroughTheirDeviceMode) {
  TTestPrinter test;
  TPrintDeviceOverride device(&test);
  TPrinterSelection chosen = Printer().GetPrinter();
  ASSERT_EQ(chosen.Device, "Test Printer");
  ASSERT_EQ(chosen.DeviceMode.size(), sizeof(DEVMODEA) + sizeof(TTestPrinter::DriverBytes));

  DEVMODEA head = HeadOf(chosen.DeviceMode);
  head.dmOrientation = DMORIENT_LANDSCAPE;
  std::memcpy(chosen.DeviceMode.data(), &head, sizeof(head));
  Printer().SetPrinter(chosen);
  Printer().SetCopies(3);
  const TPrinterSelection back = Printer().GetPrinter();
  EXPECT_EQ(HeadOf(back.DeviceMode).dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(back.DeviceMode.substr(sizeof(DEVMODEA)), chosen.DeviceMode.substr(sizeof(DEVMODEA)))
      << "the driver's own bytes travel along";
  EXPECT_EQ(Printer().Copies(), 3);
  EXPECT_EQ(Printer().DeviceCaps(PHYSICALWIDTH), TTestPrinter::PaperHeight) << "landscape";

  // Settings whose sizes claim more bytes than they have are refused; the chosen ones stay.
  TPrinterSelection damaged = back;
  damaged.DeviceMode.resize(damaged.DeviceMode.size() - 1);
  EXPECT_THROW(Printer().SetPrinter(damaged), EPrinter);
  TPrinterSelection unknown = back;
  unknown.Device = "Elsewhere";
  EXPECT_THROW(Printer().SetPrinter(unknown), EPrinter);
  EXPECT_EQ(Printer().GetPrinter().DeviceMode, back.DeviceMode);
}

TEST(Printer, AbortedAndFailedJobsAreEnded) {
  TTestPrinter test;
  TPrintDeviceOverride device(&test);
  Printer().BeginDoc();
  Printer().Canvas().TextOut(0, 0, "never printed");
  Printer().Abort();
  EXPECT_TRUE(Printer().Aborted());
  EXPECT_FALSE(Printer().Printing());
  EXPECT_TRUE(test.Aborted);
  EXPECT_TRUE(test.Pages.empty());

  test.FailingPage = 2;
  Printer().BeginDoc();
  EXPECT_FALSE(Printer().Aborted());
  EXPECT_THROW(Printer().NewPage(), EPrinter);
  EXPECT_FALSE(Printer().Printing());
  EXPECT_TRUE(test.Aborted) << "the failed job was ended";
  EXPECT_THROW(Printer().EndDoc(), EPrinter) << "nothing left to end";

  test.FailingPage = 1;
  EXPECT_THROW(Printer().BeginDoc(), EPrinter);
  EXPECT_FALSE(Printer().Printing());
  EXPECT_TRUE(test.Aborted);

  test.FailingPage = 0;
  Printer().BeginDoc();
  Printer().EndDoc();
  EXPECT_EQ(test.Pages.size(), 1u);
}

}  // namespace
