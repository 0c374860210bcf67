#include <gtest/gtest.h>

#include "tests/support/win/win_test_support.h"
#include "win/canvas.h"
#include "win/form.h"
#include "win/invalid_operation.h"
#include "win/paint_box.h"
#include "win/shape.h"

namespace {

COLORREF ScreenPixel(TWinControl& window, int x, int y) {
  HDC dc = GetDC(window.Handle());
  const COLORREF color = GetPixel(dc, x, y);
  ReleaseDC(window.Handle(), dc);
  return color;
}

class ShapePaintBoxTest : public ::testing::Test {
 protected:
  ShapePaintBoxTest() {
    Form.SetBounds(20, 20, 300, 200);
    Form.SetColor(clWhite);
  }

  void ShowAndPaint() {
    Form.Show();
    wintest::Pump();
    Form.Repaint();
  }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
};

TEST_F(ShapePaintBoxTest, ShapesFillTheirFigureOnly) {
  struct TCase {
    TShapeType Shape;
    bool CornerFilled;  // the pixel just inside the bounds' top-left corner
    bool SideFilled;    // the middle of the left edge of the 80 x 40 bounds
  };
  const TCase cases[] = {
      {stRectangle, true, true}, {stSquare, false, false}, {stRoundRect, false, true},
      {stEllipse, false, true},  {stCircle, false, false},
  };
  auto* shape = new TShape(&Form);
  shape->SetParent(&Form);
  shape->SetBounds(10, 10, 80, 40);
  shape->Brush().Color = clRed;
  shape->Pen().Color = clRed;
  ShowAndPaint();
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Shape));
    shape->SetShape(c.Shape);
    Form.Repaint();
    EXPECT_EQ(ScreenPixel(Form, 50, 30), RGB(255, 0, 0)) << "the middle is filled";
    EXPECT_EQ(ScreenPixel(Form, 11, 11) == RGB(255, 0, 0), c.CornerFilled);
    EXPECT_EQ(ScreenPixel(Form, 11, 30) == RGB(255, 0, 0), c.SideFilled);
  }
  shape->Brush().Style = bsClear;
  shape->SetShape(stRectangle);
  shape->StyleChanged();
  Form.Repaint();
  EXPECT_EQ(ScreenPixel(Form, 50, 30), RGB(255, 255, 255)) << "a clear brush leaves the inside";
  EXPECT_EQ(ScreenPixel(Form, 10, 30), RGB(255, 0, 0)) << "the outline stays";
}

TEST_F(ShapePaintBoxTest, PaintBoxDrawsWithItsOriginAndInsideItsBounds) {
  auto* box = new TPaintBox(&Form);
  EXPECT_THROW(box->Canvas(), EInvalidOperation) << "no canvas before the box has a parent window";
  box->SetParent(&Form);
  box->SetBounds(40, 30, 50, 50);
  int paints = 0;
  box->OnPaint = [&](TObject*) {
    ++paints;
    box->Canvas().Brush.Color = clBlue;
    // Wider than the box: the parts outside are cut off.
    box->Canvas().FillRect({0, 0, 200, 20});
  };
  ShowAndPaint();
  EXPECT_GT(paints, 0);
  EXPECT_EQ(ScreenPixel(Form, 41, 31), RGB(0, 0, 255));
  EXPECT_EQ(ScreenPixel(Form, 89, 31), RGB(0, 0, 255));
  EXPECT_EQ(ScreenPixel(Form, 95, 31), RGB(255, 255, 255)) << "nothing right of the box";
  EXPECT_EQ(ScreenPixel(Form, 41, 60), RGB(255, 255, 255));

  // Drawing outside a paint goes straight to the screen, at the box's place.
  box->Canvas().Brush.Color = clYellow;
  box->Canvas().FillRect({0, 40, 10, 50});
  EXPECT_EQ(ScreenPixel(Form, 45, 75), RGB(255, 255, 0));
}

}  // namespace
