#include <gtest/gtest.h>

#include "richtext/editor/page_margin_check.h"
#include "richtext/model/page_def.h"
#include "richtext/model/text_header.h"

namespace {

constexpr int kA4Width = 11906;
constexpr int kA4Height = 16838;
constexpr TPageMargins kInchMargins{1440, 1440, 1440, 1440};

TEST(PageMarginCheckTest, NamedPapersAreFoundInPortraitOnly) {
  EXPECT_EQ(PaperIndexOf(kA4Width, kA4Height), 5);
  EXPECT_EQ(PaperIndexOf(12240, 15840), 1);
  EXPECT_EQ(PaperIndexOf(kA4Width + 29, kA4Height - 29), 5);
  EXPECT_EQ(PaperIndexOf(kA4Width + 30, kA4Height), 0);
  EXPECT_EQ(PaperIndexOf(5669, 5669), 0);
  // The header hands the dialog its paper in portrait, also while the page lies in landscape.
  TTextHeader header;
  header.SetPageWidth(kA4Width);
  header.SetPageHeight(kA4Height);
  header.SetLandscape(true);
  EXPECT_EQ(header.GetPageWidth(), kA4Width);
  EXPECT_EQ(header.GetPageHeight(), kA4Height);
  EXPECT_EQ(header.LayoutWidth(), kA4Height);
  EXPECT_EQ(PaperIndexOf(header.GetPageWidth(), header.GetPageHeight()), 5);
}

TEST(PageMarginCheckTest, MarginsFitThePageAsItLies) {
  struct TCase {
    const char* Name;
    TPageMargins Margins;
    TPageMargins Minimum;
    bool Landscape;
    TPageMargins Expected;
  };
  for (const TCase& c : {
           TCase{"fitting margins stay", kInchMargins, {}, false, kInchMargins},
           TCase{"fitting margins stay in landscape", kInchMargins, {}, true, kInchMargins},
           TCase{"left cut back to the paper width",
                 {20000, 1440, 1440, 1440},
                 {},
                 false,
                 {kA4Width - 1440 - kMinTextExtent, 1440, 1440, 1440}},
           TCase{"left cut back to the turned paper's width",
                 {20000, 1440, 1440, 1440},
                 {},
                 true,
                 {kA4Height - 1440 - kMinTextExtent, 1440, 1440, 1440}},
           TCase{"top cut back to the turned paper's height",
                 {1440, 14000, 1440, 1440},
                 {},
                 true,
                 {1440, kA4Width - 1440 - kMinTextExtent, 1440, 1440}},
           TCase{
               "top fits the upright paper", {1440, 14000, 1440, 1440}, {}, false, {1440, 14000, 1440, 1440}},
           TCase{"margins raised to the printer's edges",
                 {0, 0, 100, 100},
                 {360, 300, 250, 400},
                 false,
                 {360, 300, 250, 400}},
           TCase{"the printer's edges count on the page as it lies",
                 {0, 0, 0, 0},
                 {360, 300, 250, 400},
                 true,
                 {360, 300, 250, 400}},
           TCase{"both too large: the text area keeps its least width",
                 {9000, 1440, 9000, 1440},
                 {},
                 false,
                 {kA4Width - 9000 - kMinTextExtent, 1440, 9000, 1440}},
           TCase{"never negative", {-500, -1, 1440, 1440}, {}, false, {0, 0, 1440, 1440}},
       }) {
    EXPECT_EQ(CheckMargins(c.Margins, c.Minimum, kA4Width, kA4Height, c.Landscape), c.Expected) << c.Name;
  }
}

TEST(PageMarginCheckTest, APaperTooSmallForItsMarginsKeepsNoneNegative) {
  const TPageMargins fitted = CheckMargins(kInchMargins, {}, 1000, 1000, false);
  EXPECT_EQ(fitted, (TPageMargins{0, 0, 856, 856}));
}

}  // namespace
