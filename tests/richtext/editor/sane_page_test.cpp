#include "richtext/editor/sane_page.h"

#include <gtest/gtest.h>

#include <climits>

#include "richtext/model/text_header.h"

namespace {

TTextHeader PageOf(int width, int height, TPageMargins margins, bool landscape = false) {
  TTextHeader header;
  header.SetLandscape(landscape);
  header.SetPageWidth(width);
  header.SetPageHeight(height);
  header.SetLeftMargin(margins.Left);
  header.SetTopMargin(margins.Top);
  header.SetRightMargin(margins.Right);
  header.SetBottomMargin(margins.Bottom);
  return header;
}

TEST(SanePageTest, ZeroTinyAndHugePagesFromAFileAreRefused) {
  constexpr TPageMargins kInch{1440, 1440, 1440, 1440};
  struct TCase {
    int Width;
    int Height;
    TPageMargins Margins;
    TSanePage Expected;
  };
  for (const TCase& c : {
           TCase{11906, 16838, kInch, {11906, 16838, false, kInch}},  // A4 as it is
           TCase{1440, 1440, {0, 0, 0, 0}, {1440, 1440, false, {}}},  // an inch square is the smallest
           TCase{0, 0, kInch, {12240, 15840, false, kInch}},          // zero: letter stands in
           TCase{1439, 15, kInch, {12240, 15840, false, kInch}},      // tiny
           TCase{-12240, INT_MIN, kInch, {12240, 15840, false, kInch}},
           TCase{32768, INT_MAX, kInch, {12240, 15840, false, kInch}},  // beyond what the fields hold
           // Negative margins become 0; margins leaving no text area are cut back to leave 144 twips.
           TCase{12240, 15840, {-5, INT_MIN, INT_MIN, -1}, {12240, 15840, false, {}}},
           TCase{12240, 15840, {INT_MAX, 8000, INT_MAX, 8000}, {12240, 15840, false, {0, 7696, 12096, 8000}}},
       }) {
    const TSanePage page = SanePage(PageOf(c.Width, c.Height, c.Margins));
    EXPECT_EQ(page.Width, c.Expected.Width) << c.Width << "x" << c.Height;
    EXPECT_EQ(page.Height, c.Expected.Height) << c.Width << "x" << c.Height;
    EXPECT_EQ(page.Margins, c.Expected.Margins) << c.Width << "x" << c.Height;
  }
}

TEST(SanePageTest, ALandscapePageWeighsItsSideMarginsAgainstThePapersHeight) {
  const TSanePage page = SanePage(PageOf(12240, 15840, {9000, 0, 9000, 0}, true));
  EXPECT_TRUE(page.Landscape);
  EXPECT_EQ(page.Margins, (TPageMargins{15840 - 9000 - 144, 0, 9000, 0}));
}

// Letter at 96 pixels per inch is 816 x 1056 pixels; with inch margins its text area 624 x 864.
TEST(SanePageTest, FitWidthAndFitPageInOneOrSeveralCells) {
  const TSanePage letter = SanePage(PageOf(12240, 15840, {1440, 1440, 1440, 1440}));
  struct TCase {
    const char* What;
    TPrintPageMode Mode;
    int Zoom;
    int CellWidth;
    int CellHeight;
    int Expected;
  };
  constexpr TPrintPageMode kSheet = ppmUseBorders;
  constexpr TPrintPageMode kWidth = ppmUseBorders | ppmStretchWidth;
  constexpr TPrintPageMode kPage = ppmUseBorders | ppmStretchWidth | ppmStretchHeight;
  for (const TCase& c : {
           TCase{"one page at its zoom", kSheet, 150, 400, 400, 150},
           TCase{"one page, no zoom", kSheet, 0, 400, 400, 100},
           TCase{"fit width", kWidth, 0, 408, 100, 50},
           TCase{"fit page, the height decides", kPage, 0, 816, 528, 50},
           TCase{"fit page, the width decides", kPage, 0, 204, 1056, 25},
           TCase{"two side by side in 816 x 528", kPage, 0, 408, 528, 50},
           TCase{"three by two in 816 x 528", kPage, 0, 272, 264, 25},
           TCase{"text area to the width", ppmStretchWidth, 0, 624, 100, 100},
           TCase{"a cell without room", kPage, 0, 0, 0, 100},
       }) {
    EXPECT_EQ(PageZoom(FitOfPage(letter, c.Mode, c.Zoom, c.CellWidth, c.CellHeight, 96)), c.Expected)
        << c.What;
  }
}

// Lying, letter is 1056 x 816 pixels and its text area with inch margins 864 x 624.
TEST(SanePageTest, ALandscapePageIsFittedAsItLies) {
  const TSanePage lying = SanePage(PageOf(12240, 15840, {1440, 1440, 1440, 1440}, true));
  struct TCase {
    const char* What;
    TPrintPageMode Mode;
    int CellWidth;
    int CellHeight;
    int Expected;
  };
  for (const TCase& c : {
           TCase{"fit width", ppmUseBorders | ppmStretchWidth, 528, 100, 50},
           TCase{"fit page, the height decides", ppmUseBorders | ppmStretchWidth | ppmStretchHeight, 816, 408,
                 50},
           TCase{"fit page, the width decides", ppmUseBorders | ppmStretchWidth | ppmStretchHeight, 528, 816,
                 50},
           TCase{"text area to the width", ppmStretchWidth, 864, 100, 100},
       }) {
    const TWPPageFit fit = FitOfPage(lying, c.Mode, 0, c.CellWidth, c.CellHeight, 96);
    EXPECT_EQ(PageZoom(fit), c.Expected) << c.What;
    EXPECT_GT(fit.PageWidth, fit.PageHeight) << c.What;
  }
}

TEST(SanePageTest, AZeroPageFromAFileFitsAsTheLetterPage) {
  const TWPPageFit fit =
      FitOfPage(SanePage(PageOf(0, 0, {0, 0, 0, 0})), ppmUseBorders | ppmStretchWidth, 0, 408, 100, 96);
  EXPECT_EQ(fit.PageWidth, 12240);
  EXPECT_EQ(PageZoom(fit), 50);
}

}  // namespace
