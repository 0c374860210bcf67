#include <gtest/gtest.h>

#include <string>

#include "tests/richtext/editing/win/editing_window.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"

namespace {

constexpr int kShotWidth = 400;
constexpr int kShotHeight = 240;

// Three rows of three cells between two paragraphs: paragraph 0 above, cells 1 to 9 row by row,
// paragraph 10 below.
constexpr const char* kTable =
    "above the table/"
    "<cell,next,w=85,l=0>a1/<cell,prev,next,w=85,l=85>b1/<cell,prev,w=85,l=170>c1/"
    "<cell,next,w=85,l=0>a2/<cell,prev,next,w=85,l=85>b2/<cell,prev,w=85,l=170>c2/"
    "<cell,next,w=85,l=0>a3/<cell,prev,next,w=85,l=85>b3/<cell,prev,w=85,l=170>c3/"
    "below the table";

constexpr const char* kProse = "The quick brown fox jumps/over the lazy dog";

class SelectionShotTest : public ::testing::Test {
 protected:
  int HighlightedPixels(TEditingWindow& window, const TPixelBox& box) {
    int count = 0;
    for (int y = box.Top; y < box.Bottom; ++y)
      for (int x = box.Left; x < box.Right; ++x) count += window.At(x, y) == highlight;
    return count;
  }

  wintest::TWatchdog watchdog;
  const COLORREF paper = GetSysColor(COLOR_WINDOW);
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
};

TEST_F(SelectionShotTest, AMarkedCellBlockShowsWhollySelectedCellsAndNothingElse) {
  TEditingWindow window(kShotWidth, kShotHeight, kTable, 360, true);
  // A drag from the start of a1 into b2 marks the block a1, b1, a2, b2.
  window.Page().DragSelect(1, 5, 1);
  ASSERT_EQ(window.Page().MarkedCellCount(), 4);
  window.Page().PaintWindow();
  const bool marked[] = {false, true, true, false, true, true, false, false, false, false, false};
  for (int par = 0; par <= 10; ++par) {
    const COLORREF expected = marked[par] ? highlight : paper;
    // Above the first character: the line's top row holds no glyph.
    const TPixelBox first = window.Page().CharBox(par, 0);
    EXPECT_EQ(window.At(first.Left, first.Top), expected) << "paragraph " << par;
    // Right of a cell's text, in the room the cell gives it.
    if (par == 0 || par == 10) continue;
    const TPixelBox cell = window.Page().CellBox(par);
    EXPECT_EQ(window.At(cell.Right - 2, (cell.Top + cell.Bottom) / 2), expected) << "cell " << par;
  }
  SaveWindowShot(window.Handle(), "editing_marked_cells");
}

TEST_F(SelectionShotTest, AZoomedPageShowsItsSelectionWhereTheEngineSaysTheCharactersStand) {
  const int zooms[] = {100, 150, 50};
  int width100 = 0;
  for (int zoom : zooms) {
    TEditingWindow window(kShotWidth, kShotHeight, kProse, 360, true);
    TEditingPage& page = window.Page();
    page.SetZooming(zoom);
    page.SelectRange(4, 11);  // "quick brown"
    page.PaintWindow();
    // Glyphs cover part of a character's box (at 50 % up to half of it), the highlight the rest;
    // a character outside the selection shows none of it.
    for (int i = 0; i < 19; ++i) {
      const TPixelBox box = page.CharBox(0, i);
      const int area = (box.Right - box.Left) * (box.Bottom - box.Top);
      const int marked = HighlightedPixels(window, box);
      if (i >= 4 && i < 15) {
        EXPECT_GT(marked, area / 4) << "character " << i << " at " << zoom << " %";
      } else {
        EXPECT_EQ(marked, 0) << "character " << i << " at " << zoom << " %";
      }
    }
    EXPECT_EQ(HighlightedPixels(window, page.CharBox(1, 0)), 0) << zoom << " %";
    // The characters grow and shrink with the zoom.
    const int width = page.CharBox(0, 15).Left - page.CharBox(0, 4).Left;
    if (zoom == 100) width100 = width;
    EXPECT_NEAR(width, width100 * zoom / 100, width100 / 10) << zoom << " %";
    SaveWindowShot(window.Handle(), "editing_zoom_" + std::to_string(zoom));
  }
}

}  // namespace
