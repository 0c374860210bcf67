#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/richtext/editing/win/editing_window.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"

namespace {

constexpr int kScrollWidth = 320;
constexpr int kScrollHeight = 200;

// Eighty paragraphs of differing text, bold words, a selection across three of them and a table,
// on a page far wider than the window (no word wrap), so every band a scroll uncovers shows text.
std::string LongDocument() {
  std::string text;
  for (int i = 0; i < 80; ++i) {
    if (i > 0) text += "/";
    if (i == 30) text += "<cell,next,w=100,l=0>cell " + std::to_string(i) + "/<cell,prev,w=155,l=100>";
    text += "line " + std::to_string(i) + " {B:holds} " +
            std::string(static_cast<std::size_t>(i % 7) + 1, 'x') +
            " and runs on to the right edge of the page " + std::to_string(i * 37);
    if (i == 4) text += "[";
    if (i == 6) text += "]";
  }
  return text;
}

// A scroll step: by code (with its thumb position) or by a number of pixels, and whether the
// window's contents must move with ScrollDC (a step of a whole window or more repaints it all).
struct TScrollStep {
  enum TKind { Code, Pixels } Kind;
  int Amount;  // the code, or the pixels (down and right positive)
  int Position;
  bool ByScrollDC;
};

class ScrollPaintTest : public ::testing::Test {
 protected:
  // Each step from the view the one before left: the picture after the scroll equals a full
  // repaint of the view it reached.
  void Run(const std::vector<TScrollStep>& steps, bool vertical) {
    window.Page().PaintWindow();
    for (const TScrollStep& s : steps) {
      const int before = vertical ? page().YOffset() : page().XOffset();
      window.Canvas().Scrolls = 0;
      if (s.Kind == TScrollStep::Code) {
        if (vertical)
          page().VertScroll(s.Amount, s.Position);
        else
          page().HorzScroll(s.Amount, s.Position);
      } else if (vertical) {
        page().ScrollVertically(s.Amount);
      } else {
        page().ScrollHorizontally(s.Amount);
      }
      const int after = vertical ? page().YOffset() : page().XOffset();
      const std::string step = (s.Kind == TScrollStep::Code ? "code " : "pixels ") +
                               std::to_string(s.Amount) + " from " + std::to_string(before) + " to " +
                               std::to_string(after);
      EXPECT_NE(after, before) << step;
      EXPECT_EQ(window.Canvas().Scrolls > 0, s.ByScrollDC) << step;
      const std::vector<std::uint32_t> scrolled = window.Pixels();
      EXPECT_EQ(DifferingPixels(scrolled, window.Repainted()), 0) << step;
    }
  }
  TEditingPage& page() { return window.Page(); }

  wintest::TWatchdog watchdog;
  TEditingWindow window{kScrollWidth, kScrollHeight, LongDocument(), 900, false};
};

TEST_F(ScrollPaintTest, ScrollingDownAndUpShowsWhatAFullRepaintShows) {
  Run(
      {
          {TScrollStep::Pixels, 1, 0, true},
          {TScrollStep::Code, 1, 0, true},  // a line
          {TScrollStep::Pixels, 37, 0, true},
          {TScrollStep::Pixels, kScrollHeight - 1, 0, true},
          {TScrollStep::Code, 4, 400, true},  // the thumb, less than a window away
          {TScrollStep::Pixels, -23, 0, true},
          {TScrollStep::Code, 0, 0, true},
          {TScrollStep::Pixels, -(kScrollHeight - 3), 0, true},
          {TScrollStep::Code, 5, 360, true},
          {TScrollStep::Code, 3, 0, false},  // a page: a whole window
          {TScrollStep::Pixels, kScrollHeight + 50, 0, false},
          {TScrollStep::Pixels, -(kScrollHeight + 90), 0, false},
          {TScrollStep::Code, 4, 100, false},
          {TScrollStep::Code, 6, 0, true},
      },
      true);
  SaveWindowShot(window.Handle(), "editing_scrolled_view");
}

TEST_F(ScrollPaintTest, ScrollingRightAndLeftShowsWhatAFullRepaintShows) {
  page().VertScroll(4, 350);  // the table and the selection in view
  Run(
      {
          {TScrollStep::Pixels, 1, 0, true},
          {TScrollStep::Code, 1, 0, true},
          {TScrollStep::Pixels, 45, 0, true},
          {TScrollStep::Pixels, kScrollWidth + 40, 0, false},
          {TScrollStep::Pixels, -7, 0, true},
          {TScrollStep::Code, 0, 0, true},
          {TScrollStep::Code, 3, 0, true},  // three quarters of the window, up to the page's edge
          {TScrollStep::Pixels, -(kScrollWidth + 40), 0, false},
          {TScrollStep::Code, 2, 0, true},
          {TScrollStep::Code, 4, 100, true},
          {TScrollStep::Code, 6, 0, true},
      },
      false);
}

}  // namespace
