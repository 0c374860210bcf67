#include <gtest/gtest.h>

#include "tests/support/win/win_test_support.h"
#include "win/canvas.h"
#include "win/form.h"

namespace {

// A canvas over a shown form's window, drawn on directly.
class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() {
    Form.SetBounds(30, 30, 300, 200);
    Form.SetColor(clWhite);
    Form.Show();
    wintest::Pump();
    Form.Repaint();
    DC_ = GetDC(Form.Handle());
    Canvas.SetHandle(DC_);
  }
  ~CanvasTest() override {
    Canvas.SetHandle(nullptr);
    ReleaseDC(Form.Handle(), DC_);
  }

  // Read in pixels: the canvas must be back in device units.
  COLORREF Pixel(int x, int y) { return GetPixel(DC_, x, y); }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TCanvas Canvas;

 private:
  HDC DC_ = nullptr;
};

TEST_F(CanvasTest, LogicalUnitsScaleDrawingAndMeasuringAndPixelsAreTheDefault) {
  const int dpi = Canvas.DeviceCaps(dcLogPixelsX);
  ASSERT_GT(dpi, 0);
  const TSize pixels = Canvas.TextExtent("Kesto");

  Canvas.SetLogicalUnits(1440);
  Canvas.Brush.Color = clRed;
  Canvas.FillRect({0, 0, 1440, 720});  // an inch by half an inch
  // Fonts are sized in the same units.
  const int pixelHeight = Canvas.Font.Height();
  Canvas.Font.SetHeight(pixelHeight * 1440 / dpi);
  const TSize twips = Canvas.TextExtent("Kesto");
  Canvas.Font.SetHeight(pixelHeight);

  Canvas.SetLogicalUnits(0);
  EXPECT_EQ(Pixel(dpi - 2, dpi / 2 - 2), RGB(255, 0, 0));
  EXPECT_EQ(Pixel(dpi + 2, dpi / 2 - 2), RGB(255, 255, 255));
  EXPECT_EQ(Pixel(dpi - 2, dpi / 2 + 2), RGB(255, 255, 255));
  EXPECT_NEAR(twips.cx, pixels.cx * 1440 / dpi, 3 * 1440 / dpi) << "text measures in the same units";
  Canvas.Brush.Color = clBlue;
  Canvas.FillRect({dpi + 10, 0, dpi + 20, 10});
  EXPECT_EQ(Pixel(dpi + 19, 9), RGB(0, 0, 255));
  EXPECT_EQ(Pixel(dpi + 21, 9), RGB(255, 255, 255));
  EXPECT_EQ(Canvas.TextExtent("Kesto").cx, pixels.cx);
}

TEST_F(CanvasTest, ScrollingMovesTheContentsAndAnswersTheUncoveredBand) {
  struct TCase {
    int LogicalUnits;
    int Step;  // one scroll step, in the mapping's units
  };
  for (const TCase& c : {TCase{0, 20}, TCase{1440, 1440 * 20 / Canvas.DeviceCaps(dcLogPixelsY)}}) {
    SCOPED_TRACE(c.LogicalUnits);
    Canvas.SetLogicalUnits(0);
    Canvas.Brush.Color = clWhite;
    Canvas.FillRect({0, 0, 200, 100});
    Canvas.Brush.Color = clGreen;
    Canvas.FillRect({0, 40, 200, 60});  // a band from 40 to 60 pixels
    Canvas.SetLogicalUnits(c.LogicalUnits);
    const int height = c.LogicalUnits == 0 ? 100 : 100 * c.Step / 20;
    const int width = c.LogicalUnits == 0 ? 200 : 200 * c.Step / 20;
    const TRect area{0, 0, width, height};
    const TRect band = Canvas.ScrollDC(0, -c.Step, area, area);
    Canvas.SetLogicalUnits(0);
    EXPECT_EQ(Pixel(100, 25), RGB(0, 128, 0)) << "the band moved up by the step";
    EXPECT_EQ(Pixel(100, 45), RGB(255, 255, 255));
    EXPECT_NEAR(band.Top, height - c.Step, c.Step / 20 + 1);
    EXPECT_NEAR(band.Bottom, height, c.Step / 20 + 1);
    EXPECT_NEAR(band.Right, width, c.Step / 20 + 1);
  }
}

// A font the system lacks is stood in for by another face, which draws a box or a letter of its own
// for the code; so is a code the installed face has no glyph for.
TEST_F(CanvasTest, AFontShowsAsNamedOnlyWhenInstalledAndHoldingTheCharacters) {
  char installed[LF_FACESIZE] = {};
  {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, GetStockObject(DEFAULT_GUI_FONT));
    GetTextFaceA(screen, sizeof installed, installed);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
  }
  ASSERT_NE(installed[0], '\0');
  struct TCase {
    const char* Face;
    const char* Text;
    bool Shows;
  } cases[] = {
      {installed, "Kesto", true},
      {"Kesto Face Nobody Has", "Kesto", false},
      {installed, "Kesto\x7F", false},
  };
  for (const TCase& c : cases) {
    Canvas.Font.SetName(c.Face);
    EXPECT_EQ(Canvas.ShowsAsNamed(c.Text), c.Shows) << c.Face << " " << c.Text;
  }
}

}  // namespace
