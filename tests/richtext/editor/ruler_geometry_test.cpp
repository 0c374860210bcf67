#include "richtext/editor/ruler_geometry.h"

#include <gtest/gtest.h>

#include "richtext/editor/ruler_markers.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

using RulerGeometryTest = EditingTest;

constexpr int kMarkerWidth = 9;
constexpr int kIndent = 1440;

// The ruler over the text at the editor's zoom and scroll: the left indent marker stands where the
// paragraph's text starts, a click there finds the indent in twips, and a marker dragged by some
// pixels moves the indent by as many twips as those pixels show of the page.
TEST_F(RulerGeometryTest, ScaleMarkersClicksAndDragsFollowTheZoomAndTheScroll) {
  struct TCase {
    TWPScreenResMode Mode;
    int Zoom;
    int ScrolledPixels;
    int DraggedPixels;
  };
  for (const TCase& c : {
           TCase{rmNormal, 100, 0, 24},
           TCase{rmNormal, 50, 0, 12},
           TCase{rmNormal, 200, 0, 48},
           TCase{rmNormal, 87, 0, 21},  // a page-width fit
           TCase{rmNormal, 200, 40, 48},
           TCase{rm1440, 100, 0, 24},
           TCase{rm1440, 50, 0, 12},
           TCase{rm1440, 200, 0, 48},
           TCase{rm1440, 87, 0, 21},
           TCase{rm1440, 200, 40, 48},
       }) {
    SCOPED_TRACE(testing::Message() << "mode " << int{c.Mode} << " zoom " << c.Zoom << " scrolled "
                                    << c.ScrolledPixels);
    doc.SetScreenResMode(c.Mode);
    doc.SetZooming(c.Zoom);
    Format("<li=1440>Indented text");
    doc.XOffset = doc.ScreenToLayout(c.ScrolledPixels);
    TParagraph* par = Par(0);
    const int textX =
        doc.LayoutToScreen(doc.GetCharX(par, par->FirstLine, 0) - doc.XOffset + doc.PrintOffsetX);

    const TRulerGeometry ruler = RulerGeometryOf(doc, par, 0);
    const int pixelsPerInch = 96 * c.Zoom / 100;
    EXPECT_NEAR(ruler.Resolution, pixelsPerInch, 1);
    TRulerFrame frame{ruler.PageLeft,  ruler.PageWidth, ruler.TextLeft,
                      ruler.TextWidth, ruler.XOffset,   ruler.Resolution};
    TIndentValues values{.Left = kIndent};
    const TMarkerPlace marker = PlaceMarker(frame, rmLeftIndent, values, kMarkerWidth, 17);
    const int markerCentre = marker.Left + kMarkerWidth / 2;
    EXPECT_NEAR(markerCentre, textX, 2) << "the marker over the text";
    // One pixel is this many twips: a click lands within a pixel of where it was made.
    const int pixelTwips = kTwipsPerInch / pixelsPerInch + 1;
    EXPECT_NEAR(RulerTwips(textX - ruler.XOffset - ruler.TextLeft, ruler.Resolution), kIndent, 2 * pixelTwips)
        << "a click over the text's start";
    // The scale's zero is the text's left edge wherever the text is scrolled to.
    EXPECT_NEAR(ruler.PageLeft + ruler.XOffset, textX - doc.LayoutToScreen(doc.TwipsToX(kIndent)), 2);

    DragMarker(values, rmLeftIndent, false, -c.DraggedPixels, ruler.Resolution);
    const int draggedTwips = c.DraggedPixels * kTwipsPerInch / pixelsPerInch;
    EXPECT_NEAR(values.Left, kIndent + draggedTwips, pixelTwips)
        << "a quarter inch of the zoomed page dragged";
  }
}

}  // namespace
