#include <string>
#include <vector>

#include "tests/richtext/layout/layout_fixture.h"

namespace {

// In layout units the zoom lives in the canvas's mapping alone: a twip stays one unit at every
// zoom, and the window shows a unit as zoom percent of a 1440th of an inch. Margins, indents and
// text then grow with the zoom alike, and the caret and the mouse find the text where it is drawn.
class LayoutZoomTest : public LayoutTest, public ::testing::WithParamInterface<int> {
 protected:
  LayoutZoomTest() {
    canvas.PixelsPerInch = 96;
    doc.ScreenResMode = rm1440;
    doc.SetCanvas(nullptr);
    doc.SetCanvas(&canvas);
    doc.SetZooming(GetParam());
    doc.Header.SetLeftMargin(720);
    doc.Header.SetPageWidth(10 * 1440);
  }
  // Window pixels for layout units at this zoom.
  int Pixels(int units) const { return WPMulDiv(units, 96 * GetParam(), 1440 * 100); }
};

TEST_P(LayoutZoomTest, TwipsStayLayoutUnitsAndTheCanvasCarriesTheZoom) {
  const int zoom = GetParam();
  Format("abc/<li=1440>abc");
  EXPECT_EQ(canvas.LogicalUnits, WPMulDiv(1440, 100, zoom));
  EXPECT_EQ(doc.Header.XPixelsPerInch, 1440);
  EXPECT_EQ(doc.Header.YPixelsPerInch, 1440);
  // An indent of an inch is 1440 units, which the window shows as zoom percent of an inch.
  const int indent = doc.GetCharX(Par(1), Line(1, 0), 0) - doc.GetCharX(Par(0), Line(0, 0), 0);
  EXPECT_EQ(indent, 1440);
  EXPECT_EQ(doc.LayoutToScreen(indent), Pixels(1440));
  EXPECT_EQ(doc.ScreenToLayout(Pixels(1440)), 1440);
  // The window holds as many units as its pixels show at this zoom.
  EXPECT_EQ(doc.ScreenToLayout(96), WPMulDiv(1440, 100, zoom));
}

TEST_P(LayoutZoomTest, ARectangleOfTheWindowInPixelsPaintsTheLinesShownThere) {
  // The fixed-size test font makes lines thin in layout units; an inch before each makes them tall.
  Format("<sb=1440>abc/<sb=1440>def/<sb=1440>ghi");
  const TLine* second = Line(1, 0);
  const int top = doc.LayoutToScreen(second->Y - doc.YOffset);
  const int bottom = doc.LayoutToScreen(second->Y + second->Height - doc.YOffset);
  canvas = TRecordingCanvas{};
  doc.PaintRect(0, top + 2, 400, bottom - top - 4);
  std::vector<std::string> texts;
  for (const auto& placed : canvas.Placed) texts.push_back(placed.Text);
  EXPECT_EQ(texts, std::vector<std::string>{"def"});
}

INSTANTIATE_TEST_SUITE_P(Zooms, LayoutZoomTest, ::testing::Values(50, 100, 200),
                         [](const auto& info) { return "Zoom" + std::to_string(info.param); });

}  // namespace
