#include "richtext/editor/page_dialog_ctrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "richtext/model/text_header.h"

namespace {

// The document's page as the dialog reaches it: what it was handed, and whether it takes it.
class TRecordingPageTarget : public TPageTarget {
 public:
  bool Takes = true;
  std::vector<std::string> Asked;

  bool SetPage(int landscape, int width, int height, int left, int right, int top, int bottom) override {
    std::string call;
    for (int value : {landscape, width, height, left, right, top, bottom})
      call += (call.empty() ? "" : " ") + (value == -1000 ? std::string("keep") : std::to_string(value));
    Asked.push_back(call);
    return Takes;
  }
};

// An A4 page with inch margins; the printer cannot print the outer quarter inch.
class PageDialogCtrlTest : public ::testing::Test {
 protected:
  PageDialogCtrlTest() {
    header.SetPageWidth(11906);
    header.SetPageHeight(16838);
    header.SetLeftMargin(1440);
    header.SetRightMargin(1440);
    header.SetTopMargin(1440);
    header.SetBottomMargin(1440);
  }
  static constexpr TPageMargins kPrinterEdges{360, 360, 360, 360};

  TTextHeader header;
  TRecordingPageTarget target;
};

TEST_F(PageDialogCtrlTest, OnlyWhatTheUserChangedReachesThePageAndMarginsFitThePageAsItLies) {
  struct TCase {
    const char* What;
    std::function<void(TPageFields&)> Edit;
    const char* Asked;  // empty: nothing asked; "landscape width height left right top bottom"
  };
  for (const TCase& c : {
           TCase{"untouched OK", [](TPageFields&) {}, ""},
           TCase{"left margin only", [](TPageFields& f) { f.Margins.Left = 720; },
                 "-1 keep keep 720 keep keep keep"},
           TCase{"Letter paper", [](TPageFields& f) { f = TPageDialogCtrl::WithPaper(f, 1); },
                 "-1 12240 15840 keep keep keep keep"},
           TCase{"landscape", [](TPageFields& f) { f.Landscape = true; }, "1 keep keep keep keep keep keep"},
           // Across an A4 page in portrait 11906 - 144 - 1440 is left for the left margin.
           TCase{"a left margin wider than the page", [](TPageFields& f) { f.Margins.Left = 20000; },
                 "-1 keep keep 10322 keep keep keep"},
           // Turned, the same margin has the paper's height to share.
           TCase{"a wide left margin in landscape",
                 [](TPageFields& f) {
                   f.Landscape = true;
                   f.Margins.Left = 14000;
                 },
                 "1 keep keep 14000 keep keep keep"},
           TCase{"a margin inside the printer's edge", [](TPageFields& f) { f.Margins.Top = 100; },
                 "-1 keep keep keep keep 360 keep"},
       }) {
    target = TRecordingPageTarget{};
    TPageDialogCtrl ctrl;
    ctrl.Load(header, kPrinterEdges);
    TPageFields fields = ctrl.Shown();
    c.Edit(fields);
    EXPECT_EQ(ctrl.Apply(target, fields), std::nullopt) << c.What;
    EXPECT_EQ(target.Asked.empty() ? "" : target.Asked.front(), std::string(c.Asked)) << c.What;
    EXPECT_EQ(target.Asked.size(), c.Asked[0] == '\0' ? 0u : 1u) << c.What;
    // What was applied is the document's now: OK after it asks nothing more.
    ctrl.Apply(target, ctrl.Shown());
    EXPECT_LE(target.Asked.size(), 1u) << c.What;
  }
}

TEST_F(PageDialogCtrlTest, APaperTooSmallOrTooLargeIsRefusedAndNothingIsAsked) {
  for (const auto& [width, height, refused] :
       {std::tuple{1439, 16838, pgWidth}, std::tuple{11906, 40000, pgHeight}, std::tuple{0, 0, pgWidth}}) {
    TPageDialogCtrl ctrl;
    ctrl.Load(header, {});
    TPageFields fields = ctrl.Shown();
    fields.Width = width;
    fields.Height = height;
    EXPECT_EQ(ctrl.Apply(target, fields), refused) << width << "x" << height;
  }
  EXPECT_TRUE(target.Asked.empty());
}

TEST_F(PageDialogCtrlTest, MarginsInsideThePrintersEdgesAreRaisedWhenTheDialogOpens) {
  header.SetLeftMargin(0);
  TPageDialogCtrl ctrl;
  ctrl.Load(header, kPrinterEdges);
  EXPECT_EQ(ctrl.Shown().Margins, (TPageMargins{360, 1440, 1440, 1440}));
  ctrl.Apply(target, ctrl.Shown());
  EXPECT_EQ(target.Asked, (std::vector<std::string>{"-1 keep keep 360 keep keep keep"}));
}

TEST_F(PageDialogCtrlTest, APageTheTextRefusedStaysTheOneToCompareWith) {
  target.Takes = false;
  TPageDialogCtrl ctrl;
  ctrl.Load(header, {});
  TPageFields fields = ctrl.Shown();
  fields.Margins.Right = 500;
  ctrl.Apply(target, fields);
  target.Takes = true;
  ctrl.Apply(target, fields);
  EXPECT_EQ(target.Asked.size(), 2u);
  EXPECT_EQ(target.Asked.back(), "-1 keep keep keep 500 keep keep");
}

TEST(PrinterMinimumMarginsTest, TheUnprintableEdgesInTwipsAndNoneWithoutAResolution) {
  // A Letter page at 600 dots per inch, printable from a quarter inch on the left and top, a third
  // of an inch short of the right and bottom edges.
  const TPrintableArea letter{5100, 6600, 150, 150, 4750, 6250, 600, 600};
  EXPECT_EQ(PrinterMinimumMargins(letter), (TPageMargins{360, 360, 480, 480}));
  EXPECT_EQ(PrinterMinimumMargins({5100, 6600, 150, 150, 4750, 6250, 0, 600}), TPageMargins{});
  // A printable area larger than the paper leaves no negative edge.
  EXPECT_EQ(PrinterMinimumMargins({100, 100, 0, 0, 200, 200, 100, 100}), TPageMargins{});
}

}  // namespace
