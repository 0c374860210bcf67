#include "richtext/editor/preview_grid.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(PreviewGridTest, CellsShowConsecutivePagesRowByRow) {
  struct TCase {
    TWPPreviewGrid Grid;
    int Cell;
    TRect Rect;
    int Page;
  };
  for (const TCase& c : {
           TCase{{301, 341, 1, 1, 0}, 0, {0, 0, 301, 341}, 0},      // one page
           TCase{{600, 400, 2, 1, 3}, 1, {300, 0, 600, 400}, 4},    // two side by side
           TCase{{601, 401, 2, 2, 4}, 3, {300, 200, 600, 400}, 7},  // many: the odd pixel stays out
           TCase{{900, 600, 3, 2, 0}, 4, {300, 300, 600, 600}, 4},
           TCase{{300, 200, 0, -4, 2}, 0, {0, 0, 300, 200}, 2},  // 0 and negative count as 1
           TCase{{2, 1, 4, 4, 0}, 5, {0, 0, 0, 0}, 5},           // no room: empty cells
       }) {
    EXPECT_EQ(c.Grid.CellRect(c.Cell), c.Rect) << c.Grid.Columns << "x" << c.Grid.Rows << " cell " << c.Cell;
    EXPECT_EQ(c.Grid.PageOfCell(c.Cell), c.Page);
  }
}

TEST(PreviewGridTest, AClickReportsThePageOfItsCell) {
  const TWPPreviewGrid grid{600, 400, 2, 2, 4};
  EXPECT_EQ(grid.CellCount(), 4);
  EXPECT_EQ(grid.PageAt(10, 10), 4);
  EXPECT_EQ(grid.PageAt(450, 10), 5);
  EXPECT_EQ(grid.PageAt(10, 250), 6);
  EXPECT_EQ(grid.PageAt(599, 399), 7);
  // The border's pixel past the last cell belongs to the last cell, not a page beyond the grid.
  EXPECT_EQ(grid.PageAt(600, 400), 7);
  EXPECT_EQ((TWPPreviewGrid{600, 400, 1, 1, 9}).PageAt(590, 390), 9);
  EXPECT_EQ((TWPPreviewGrid{1, 1, 3, 3, 2}).PageAt(0, 0), 2);  // cells of size 0 divide nothing
}

TEST(PreviewGridTest, PageNumberFontIsASixthOfTheCellAtMost16) {
  EXPECT_EQ((TWPPreviewGrid{100, 60}).PageNumberFontHeight(), 10);
  EXPECT_EQ((TWPPreviewGrid{100, 300}).PageNumberFontHeight(), 16);
  EXPECT_EQ((TWPPreviewGrid{100, 300, 1, 10}).PageNumberFontHeight(), 5);
}

TEST(PreviewGridTest, PageNumberStaysWithinTheEditorsPages) {
  struct TCase {
    int PageNumber;
    int PageCount;
    int Expected;
  };
  for (const TCase& c :
       {TCase{-3, 10, 0}, TCase{4, 10, 4}, TCase{12, 10, 9}, TCase{3, 0, 0}, TCase{3, -1, 0}}) {
    EXPECT_EQ(ClampPageNumber(c.PageNumber, c.PageCount), c.Expected)
        << c.PageNumber << " of " << c.PageCount;
  }
}

TEST(PreviewGridTest, ZoomStepsByAThirdAtLeastOneBetween10And1000) {
  const auto steps = [](int zoom, int count, int (*step)(int)) {
    std::vector<int> seen;
    for (int i = 0; i < count; ++i) seen.push_back(zoom = step(zoom));
    return seen;
  };
  EXPECT_EQ(steps(100, 2, PreviewZoomIn), (std::vector<int>{133, 177}));
  EXPECT_EQ(steps(1, 4, PreviewZoomIn), (std::vector<int>{2, 3, 4, 5}));  // a fitted tiny page grows
  EXPECT_EQ(steps(900, 2, PreviewZoomIn), (std::vector<int>{1000, 1000}));
  EXPECT_EQ(steps(15, 2, PreviewZoomOut), (std::vector<int>{10, 10}));
  EXPECT_EQ(steps(11, 1, PreviewZoomOut), (std::vector<int>{10}));
  EXPECT_EQ(steps(4, 1, PreviewZoomOut), (std::vector<int>{4}));  // below the smallest: left alone
}

TEST(PreviewGridTest, PlacementStretchesFitsTheWidthOrCentresInTheScrollBox) {
  struct TCase {
    TWPPreviewFit Fit;
    int ClientWidth;
    int ClientHeight;
    int PageWidth;
    int PageHeight;
    TWPPreviewPlacement Expected;
  };
  for (const TCase& c : {
           TCase{TWPPreviewFit::Page, 303, 343, 816, 1056, {{0, 0, 301, 341}, false}},
           TCase{TWPPreviewFit::Page, 1, 0, 816, 1056, {{0, 0, 0, 0}, false}},
           TCase{TWPPreviewFit::Zoom, 400, 600, 200, 300, {{100, 150, 300, 450}, true}},  // smaller: centred
           TCase{TWPPreviewFit::Zoom, 303, 343, 816, 1056, {{0, 0, 816, 1056}, true}},    // larger: from 0
           TCase{TWPPreviewFit::Zoom, 303, 343, -5, 0, {{151, 171, 151, 171}, true}},
           // Fitted to the width: an upright page reaches below the box, a landscape one fills it.
           TCase{TWPPreviewFit::Width, 303, 343, 816, 1056, {{0, 0, 301, 389}, true}},
           TCase{TWPPreviewFit::Width, 303, 343, 1056, 816, {{0, 0, 301, 341}, true}},
           TCase{TWPPreviewFit::Width, 303, 343, 0, 0, {{0, 0, 301, 341}, true}},
           TCase{TWPPreviewFit::Width, 303, 343, 1, 2000000, {{0, 0, 301, 30000}, true}},
       }) {
    const TWPPreviewPlacement got =
        PlacePreview(c.Fit, c.ClientWidth, c.ClientHeight, c.PageWidth, c.PageHeight);
    EXPECT_EQ(got.Bounds, c.Expected.Bounds) << c.ClientWidth << "x" << c.ClientHeight;
    EXPECT_EQ(got.ScrollBars, c.Expected.ScrollBars);
  }
}

TEST(PreviewGridTest, PaintingOutOfResourcesTriesTheOtherBufferThenSmallerZoomsThenGivesUp) {
  std::vector<TWPPaintAttempt> attempts{{true, 40, false}};
  while (auto next = NextPaintAttempt(attempts.back())) attempts.push_back(*next);
  EXPECT_EQ(attempts, (std::vector<TWPPaintAttempt>{{true, 40, false},
                                                    {false, 40, true},
                                                    {false, 20, false},
                                                    {true, 20, true},
                                                    {true, 10, false},
                                                    {false, 10, true}}));
}

}  // namespace
