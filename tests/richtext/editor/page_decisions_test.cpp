#include <gtest/gtest.h>

#include <cstdint>

#include "richtext/editor/page_geometry.h"
#include "richtext/editor/paper_setup.h"

namespace {

constexpr std::uint32_t kKeptFields =
    DeviceModeField::Copies | DeviceModeField::Collate | DeviceModeField::Duplex;

TEST(PaperSetupTest, MarksWhatChangedAndKeepsTheOtherFields) {
  struct TCase {
    TWPPaper Paper;
    std::uint32_t Marked;
    std::int16_t PaperSize;
    std::int16_t Width;
    std::int16_t Length;
    std::int16_t Orientation;
  };
  using F = TWPDeviceMode;
  for (const TCase& c : {
           TCase{{12240, 15840, false}, 0, 1, 0, 0, 1},                           // letter as set
           TCase{{11906, 16838, false}, DeviceModeField::PaperSize, 9, 0, 0, 1},  // A4 by its code
           TCase{{12240, 15840, true}, DeviceModeField::Orientation, 1, 0, 0, 2},
           TCase{{5669, 5669, false},
                 DeviceModeField::PaperSize | DeviceModeField::PaperWidth | DeviceModeField::PaperLength,
                 0,
                 1000,
                 1000,
                 1},                                                        // 10 x 10 cm, custom
           TCase{{0, -5, true}, DeviceModeField::Orientation, 1, 0, 0, 2},  // no size: paper kept
           TCase{{2000000000, 2000000000, false},
                 DeviceModeField::PaperSize | DeviceModeField::PaperWidth | DeviceModeField::PaperLength,
                 0,
                 32767,
                 32767,
                 1},
       }) {
    F mode{.Valid = true, .Fields = kKeptFields, .Orientation = 1, .PaperSize = 1};
    EXPECT_EQ(ApplyPaper(mode, c.Paper), c.Marked) << c.Paper.WidthTwips << "x" << c.Paper.HeightTwips;
    EXPECT_EQ(mode.Fields, kKeptFields | c.Marked);
    EXPECT_EQ(mode.PaperSize, c.PaperSize);
    EXPECT_EQ(mode.PaperWidth, c.Width);
    EXPECT_EQ(mode.PaperLength, c.Length);
    EXPECT_EQ(mode.Orientation, c.Orientation);
  }
}

TEST(PageGeometryTest, ZoomFitsTheRectangleOrFallsBackToFullSize) {
  struct TCase {
    TPrintPageMode Mode;
    int Zoom;
    int RectWidth;
    int RectHeight;
    int PageWidth;
    int PageHeight;
    int Expected;
  };
  // A page of 8.5 x 11 inches is 816 x 1056 pixels at 96 pixels per inch.
  for (const TCase& c : {
           TCase{0, 0, 408, 528, 12240, 15840, 100}, TCase{0, 150, 408, 528, 12240, 15840, 150},
           TCase{ppmStretchWidth, 0, 408, 100, 12240, 15840, 50},
           TCase{ppmStretchHeight, 0, 408, 1056, 12240, 15840, 100},
           TCase{ppmStretchWidth | ppmStretchHeight, 0, 408, 264, 12240, 15840, 25},
           TCase{ppmStretchWidth | ppmStretchHeight, 0, 816, 2112, 12240, 15840, 100},
           TCase{ppmStretchWidth, 0, 408, 528, 0, 15840, 100},  // a page without width does not divide
           TCase{ppmStretchHeight, 0, 408, 528, 12240, -1, 100},
           TCase{ppmStretchWidth, 0, 1, 528, 12240, 15840, 100},  // below 1 per cent
       }) {
    EXPECT_EQ(PageZoom({c.Mode, c.Zoom, c.RectWidth, c.RectHeight, c.PageWidth, c.PageHeight, 96}),
              c.Expected)
        << "mode " << c.Mode << " rect " << c.RectWidth << "x" << c.RectHeight;
  }
}

TEST(PageGeometryTest, LargeZoomsAndOffsetsConvertWithoutOverflow) {
  // A zoom above 144000 per cent gives no zero divisor; a 32-bit product would overflow here.
  EXPECT_EQ(ZoomedPixels(30000, 600, 200000), 25000000);
  EXPECT_EQ(OffsetTwips(75, 600), 180);
  EXPECT_EQ(OffsetTwips(75, 0), 0);
}

TEST(PageGeometryTest, HeaderAndFooterRules) {
  struct TCase {
    TWPPrintHeaderFooter Rule;
    int PageIndex;
    bool LastPage;
    bool OnLastPage;
    bool Shows;
  };
  for (const TCase& c : {
           TCase{wprOnAllPages, 0, false, false, true},
           TCase{wprOnAllPages, 3, true, false, false},
           TCase{wprOnAllPages, 3, true, true, true},
           TCase{wprOnAllPages, 0, true, false, false},  // a one-page document is a last page
           TCase{wprNotOnFirstPage, 0, false, true, false},
           TCase{wprNotOnFirstPage, 1, false, true, true},
           TCase{wprOnlyOnFirstPage, 0, false, true, true},
           TCase{wprOnlyOnFirstPage, 1, false, true, false},
           TCase{wprNever, 0, false, true, false},
       }) {
    EXPECT_EQ(PageShowsHeaderOrFooter(c.Rule, c.PageIndex, c.LastPage, c.OnLastPage), c.Shows)
        << int{c.Rule} << " page " << c.PageIndex << " last " << c.LastPage << " on last " << c.OnLastPage;
  }
}

}  // namespace
