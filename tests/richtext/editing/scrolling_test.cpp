#include <string>
#include <vector>

#include "base/scoped_value.h"
#include "tests/richtext/editing/editing_fixture.h"
#include "tests/support/richtext/placed_lines.h"

namespace {

// Thirty one-line paragraphs in a window ten lines high (130 pixels, 13 a line).
class ScrollingTest : public EditingTest {
 protected:
  ScrollingTest() {
    std::string text;
    for (int i = 0; i < 30; ++i) text += (i > 0 ? "/line " : "line ") + std::to_string(i);
    Format(text);
    canvas.Order.clear();
  }
  int LastLineY() const { return LastLine(Par(29))->Y; }
};

TEST_F(ScrollingTest, VerticalCodesMoveTheView) {
  struct TCase {
    int StartOffset;
    int Code;
    int Position;
    int Offset;
    bool ByScrollDC;
  };
  const int end = 390 - 130;  // the view that shows the last line at the bottom
  for (const TCase& c : {
           TCase{0, 1, 0, 16, true},                  // a line down moves the pixels and paints the band
           TCase{40, 0, 0, 24, true},                 // a line up
           TCase{10, 0, 0, 0, true},                  // never above the top
           TCase{end, 1, 0, end, false},              // nothing below the window: no move
           TCase{0, 3, 0, 130, false},                // a page is a whole window: repainted
           TCase{200, 2, 0, 70, false},               // page up
           TCase{100, 6, 0, 0, true},                 // top
           TCase{0, 4, 50, 50, true},                 // thumb position
           TCase{0, 5, 50, 50, true},                 // thumb track: the same view
           TCase{0, 7, 0, 377 - 130 * 2 / 3, false},  // bottom: the last line two thirds down
       }) {
    doc.YOffset = c.StartOffset;
    canvas.Order.clear();
    canvas.Scrolls.clear();
    doc.VertScroll(c.Code, c.Position);
    EXPECT_EQ(doc.YOffset, c.Offset) << "code " << c.Code << " from " << c.StartOffset;
    EXPECT_EQ(!canvas.Scrolls.empty(), c.ByScrollDC) << "code " << c.Code << " from " << c.StartOffset;
  }
  EXPECT_EQ(LastLineY(), 377);
}

TEST_F(ScrollingTest, AScrollPaintsOnlyTheUncoveredBand) {
  doc.VertScroll(1, 0);
  ASSERT_EQ(canvas.Scrolls.size(), 1u);
  EXPECT_EQ(canvas.Scrolls[0].Dy, -16);
  EXPECT_EQ(canvas.Scrolls[0].Clip, (TRect{0, 0, 240, 130}));
  // The band is 16 pixels at the bottom: the lines painted are those from line 8 (y 104) on.
  ASSERT_FALSE(canvas.Placed.empty());
  for (const TRecordingCanvas::TPlacedText& text : canvas.Placed) EXPECT_GE(text.Y + kLineHeight, 130 - 16);
}

TEST_F(ScrollingTest, LimitedBoxesAndNoScrollModesNeverMove) {
  for (const auto& setUp : std::initializer_list<std::function<void()>>{
           [&] { doc.EditBoxModes = wpemLimitTextHeight; }, [&] { doc.EditBoxModes = wpemCheckTextFlow; },
           [&] { doc.PaintMode |= PaintModeBit::NoScrolling; }, [&] { doc.NoVertScrolling = true; }}) {
    doc.EditBoxModes = 0;
    doc.NoVertScrolling = false;
    doc.PaintMode = 0;
    setUp();
    doc.YOffset = 50;
    for (int code = 0; code <= 7; ++code) doc.VertScroll(code, 100);
    EXPECT_EQ(doc.YOffset, 50);
  }
}

TEST_F(ScrollingTest, HorizontalCodesKeepTheViewOverThePage) {
  SetTextWidth(100);  // 600 pixels of page in a window of 240
  doc.FormatAll();
  struct TCase {
    int StartOffset;
    int Code;
    int Position;
    int Offset;
  };
  for (const TCase& c : {
           TCase{0, 1, 0, 16},
           TCase{20, 0, 0, 4},
           TCase{10, 0, 0, 0},
           TCase{0, 3, 0, 180},  // a page is three quarters of the window
           TCase{200, 2, 0, 20},
           TCase{300, 6, 0, 0},        // the left edge
           TCase{0, 7, 0, 600 - 240},  // the right edge: the page's end at the window's
           TCase{0, 4, 100, 100},
           TCase{150, 5, 100, 100},
       }) {
    doc.XOffset = c.StartOffset;
    doc.HorzScroll(c.Code, c.Position);
    EXPECT_EQ(doc.XOffset, c.Offset) << "code " << c.Code << " from " << c.StartOffset;
  }
}

TEST_F(ScrollingTest, TheCursorIsScrolledIntoViewWithALineBelowIt) {
  doc.Cursor = {Par(15), Par(15)->FirstLine, 0};
  doc.ScrollToCursor();
  // Line 15 ends at 208; one more line and the room below it stay in view.
  EXPECT_EQ(doc.YOffset, 4 + 195 + 2 * 13 - 130 + 2);
  doc.Cursor = {Par(2), Par(2)->FirstLine, 0};
  doc.ScrollToCursor();
  EXPECT_EQ(doc.YOffset, 26);
}

TEST_F(ScrollingTest, AWholeWrapBringsTheCursorIntoViewUnlessTheLayoutIsLocked) {
  // Narrower than the lines, every paragraph takes two: line 15's cursor falls far below the window.
  doc.SetWordWrap(true);
  doc.Cursor = {Par(15), Par(15)->FirstLine, 0};
  doc.YOffset = 0;
  {
    TScopedValue<bool> locked(doc.LayoutLock, true);
    SetTextWidth(5);
    doc.Reformat(1);
    EXPECT_EQ(doc.YOffset, 0) << "a locked layout leaves the view to its holder";
  }
  SetTextWidth(4);
  doc.Reformat(1);
  const TLine* line = doc.Cursor.Line;
  ASSERT_GT(line->Y, 130);
  EXPECT_GT(doc.YOffset, 0);
  EXPECT_LE(doc.YOffset, line->Y);
  EXPECT_GE(doc.YOffset + 130, line->Y + line->Height);
}

TEST_F(EditingTest, ACursorLineTallerThanTheWindowShowsFromItsTop) {
  host.Height = 20;
  doc.SetHeight(20);
  Format("a/b/c/{B:d}");
  Line(3, 0)->Height = 40;
  doc.Cursor = {Par(3), Line(3, 0), 0};
  doc.ScrollToCursor();
  EXPECT_EQ(doc.YOffset, Line(3, 0)->Y);
}

TEST_F(EditingTest, ZoomChangesAreKeptAndUnchangedValuesIgnored) {
  Format("abc");
  canvas.Order.clear();
  doc.SetZooming(0);
  doc.SetZooming(100);
  EXPECT_EQ(doc.Zooming(), 100);
  EXPECT_EQ(canvas.Order, "");  // nothing repainted
  doc.SetZooming(200);
  EXPECT_EQ(doc.Zooming(), 200);
  EXPECT_FALSE(doc.DevicePass);
  EXPECT_EQ(doc.Header.XPixelsPerInch, 192);
}

// A zoom changes the device size of everything measured in twips (here the spacing after a
// paragraph and the page width), so the lines are measured and broken again: the result is the
// layout of the same document formatted at that zoom from the start.
TEST_F(EditingTest, AZoomChangeLaysTheTextOutAsAtThatZoomFromTheStart) {
  constexpr const char* kText = "<sa=300>aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii/b";
  for (const int zoom : {50, 150, 200}) {
    doc.SetZooming(100);
    Format(kText);
    doc.SetZooming(zoom);
    const std::vector<TPlacedLine> zoomed = PlacedLines(doc);
    TWPRTFTextInput fresh;
    fresh.Header.Assign(doc.Header);
    fresh.SetZooming(zoom);
    fresh.SetCanvas(&canvas);
    BuildDocument(fresh, kText);
    fresh.FormatAll();
    EXPECT_EQ(PlacedLinesDifference(zoomed, PlacedLines(fresh)), "") << "zoom " << zoom;
  }
}

// The lines measured at the old zoom are measured and broken again once: the canvas's new metrics
// alone lay nothing out.
TEST_F(EditingTest, AZoomChangeLaysTheTextOutOnce) {
  Format("aaaa bbbb cccc/dddd");
  const std::uint64_t before = doc.LayoutStamp();
  doc.SetZooming(150);
  EXPECT_EQ(doc.LayoutStamp() - before, 1u);
}

TEST_F(EditingTest, SwitchingToLayoutUnitsKeepsThePixelSizeOfTheWindow) {
  Format("abc");
  doc.SetScreenResMode(rm1440);
  EXPECT_EQ(doc.WidthPixels(), 240);
  EXPECT_EQ(doc.HeightPixels(), 130);
  EXPECT_EQ(doc.WidthTW(), 240 * 15);
  EXPECT_EQ(doc.HeightTW(), 130 * 15);
  doc.SetScreenResMode(rmNormal);
  EXPECT_EQ(doc.WidthPixels(), 240);
  EXPECT_EQ(doc.WidthTW(), 240);
  EXPECT_EQ(doc.HeightTW(), 130);
}

}  // namespace
