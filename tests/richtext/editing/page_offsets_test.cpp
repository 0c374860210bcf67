#include <cstdint>

#include "richtext/editing/paragraph_changes.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

using PageOffsetsTest = EditingTest;

TEST_F(PageOffsetsTest, TheTextAreaStandsOffByTheMarginsAtTheZoomInPageLayouts) {
  struct TCase {
    std::uint8_t LayoutBits;
    bool WordWrap;
    std::uint32_t PaintMode;
    int PrintOffset;
    int Zoom;
    int LeftMarginTW;
    int Left;
    int Right;
  };
  // Right margin 720 twips: half an inch, 48 pixels at 100 %.
  for (const TCase& c : {
           TCase{0x00, false, 0, 0, 100, 1440, 0, 0},            // no page layout: the page's own start
           TCase{0x00, false, 0, 10, 100, 1440, 10, 10},         // ... wherever the page starts
           TCase{0x0C, false, 0, 0, 100, 1440, 96, 48},          // both margins
           TCase{0x0C, false, 0, 10, 100, 1440, 106, 58},        // margins after the page's start
           TCase{0x04, false, 0, 0, 100, 1440, 96, 0},           // the left margin only
           TCase{0x0C, false, 0, 0, 200, 1440, 192, 96},         // zoomed
           TCase{0x0C, false, 0, 0, 33, 1440, 31, 15},           // rounded down
           TCase{0x0C, true, 0, 10, 100, 1440, 20, 20},          // word wrap: twice the page's start
           TCase{0x0C, false, 0x2, 10, 100, 1440, 0, 0},         // printing: none
           TCase{0x0C, false, 0, 0, 400, 1000000, 266666, 192},  // a margin × ppi × zoom past 32 bits
       }) {
    doc.PageLayoutBits = c.LayoutBits;
    doc.WordWrap = c.WordWrap;
    doc.PaintMode = c.PaintMode;
    doc.PrintOffsetX = c.PrintOffset;
    doc.SetZooming(c.Zoom);
    doc.Header.SetLeftMargin(c.LeftMarginTW);
    doc.Header.SetRightMargin(720);
    doc.CalcPageOffset();
    EXPECT_EQ(doc.LeftPageOffset, c.Left) << int{c.LayoutBits} << " zoom " << c.Zoom;
    EXPECT_EQ(doc.RightPageOffset, c.Right) << int{c.LayoutBits} << " zoom " << c.Zoom;
  }
}

TEST_F(PageOffsetsTest, ZoomWidthAndPageLayoutKeepTheOffsetsCurrent) {
  doc.PageLayoutBits = 0x0C;
  doc.WordWrap = false;
  doc.SetPageLayout(1440, 720, kKeepValue, kKeepValue, kKeepValue, kKeepValue);
  EXPECT_EQ(doc.LeftPageOffset, 96);
  doc.SetZooming(50);
  EXPECT_EQ(doc.LeftPageOffset, 48);
  EXPECT_EQ(doc.RightPageOffset, 24);
  doc.Header.SetLeftMargin(2880);
  doc.SetWidth(host.Width + 10);
  EXPECT_EQ(doc.LeftPageOffset, 96);
}

}  // namespace
