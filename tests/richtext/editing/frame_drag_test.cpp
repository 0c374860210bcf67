#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "richtext/editing/frame_drag.h"

namespace {

std::string Text(const TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom) + ")";
}

TEST(FrameDragTest, HandlesSitClockwiseFromTheTopLeft) {
  const TPoint expected[kFrameHandleCount] = {{0, 0},   {40, 0},  {81, 0}, {81, 20},
                                              {81, 41}, {40, 41}, {0, 41}, {0, 20}};
  for (int i = 0; i < kFrameHandleCount; ++i) {
    EXPECT_EQ(FrameHandlePlace(i, 88, 48), expected[i]) << "handle " << i;
    const TFrameHandle& h = FrameHandles()[static_cast<std::size_t>(i)];
    EXPECT_EQ(h.IsCorner(), i % 2 == 0) << "handle " << i;
  }
}

// A frame of 88 x 48 pixels round an object twice as wide as high (inside the 4-pixel border:
// 80 x 40), dragged by one handle from (500, 500) to (500 + dx, 500 + dy).
TEST(FrameDragTest, HandleDragsChangeTheFrame) {
  const TRect start{100, 100, 188, 148};
  struct Case {
    int Handle;
    int Dx, Dy;
    const char* Frame;
    bool EdgeMoved;
    TPoint Last;
  };
  const Case cases[] = {
      {3, 20, 7, "(100,100,208,148)", false, {520, 500}},
      {7, -10, 3, "(90,100,188,148)", true, {490, 500}},
      {1, 5, -12, "(100,88,188,148)", true, {500, 488}},
      {5, 0, 30, "(100,100,188,178)", false, {500, 530}},
      // Corners take the smaller change for both sides and keep the object's ratio.
      {4, 30, 10, "(100,100,208,158)", false, {510, 510}},
      {0, -30, -10, "(80,90,188,148)", true, {490, 490}},
      {2, 6, -20, "(100,94,200,148)", true, {506, 494}},
      {6, 10, -4, "(108,100,188,144)", true, {504, 496}},
      // Never smaller than 16 pixels; the edges the handle does not drag stay.
      {3, -200, 0, "(100,100,116,148)", false, {300, 500}},
      {7, 200, 0, "(172,100,188,148)", true, {700, 500}},
      {4, -100, -100, "(100,100,124,116)", false, {400, 400}},
      // A side handle ignores the other direction; a move of one pixel is no move.
      {1, 50, 1, "(100,100,188,148)", false, {500, 500}},
      {4, 1, -1, "(100,100,188,148)", false, {500, 500}},
  };
  for (const Case& c : cases) {
    TFrameResize drag(c.Handle, start, {500, 500}, 2.0);
    const bool moved = drag.MoveTo({500 + c.Dx, 500 + c.Dy});
    EXPECT_EQ(Text(drag.Frame()), c.Frame) << "handle " << c.Handle << " by " << c.Dx << "," << c.Dy;
    EXPECT_EQ(moved, Text(drag.Frame()) != Text(start)) << "handle " << c.Handle;
    EXPECT_EQ(drag.EdgeMoved(), c.EdgeMoved) << "handle " << c.Handle;
    EXPECT_EQ(drag.LastPoint(), c.Last) << "handle " << c.Handle;
    EXPECT_EQ(drag.KeepRatio(), moved && c.Handle % 2 == 0) << "handle " << c.Handle;
  }
}

TEST(FrameDragTest, SmallMovesAddUpWhileTheLastPointStays) {
  TFrameResize drag(3, {0, 0, 50, 50}, {0, 0}, 0.0);
  EXPECT_FALSE(drag.MoveTo({1, 0}));
  EXPECT_TRUE(drag.MoveTo({2, 0}));
  EXPECT_EQ(Text(drag.Frame()), "(0,0,52,50)");
  EXPECT_EQ(drag.LastPoint(), (TPoint{2, 0}));
}

TEST(FrameDragTest, ACornerWithoutRatioChangesBothSidesAlike) {
  TFrameResize drag(4, {0, 0, 50, 30}, {0, 0}, ObjectRatio(100, 0));
  EXPECT_TRUE(drag.MoveTo({9, 4}));
  EXPECT_EQ(Text(drag.Frame()), "(0,0,54,34)");
}

// A frame of 88 x 48 pixels at (100, 100) in a window, its drag starting at the screen point
// (500, 500); the mouse goes by (dx, dy), the window is `WindowHeight` high, and the view moves by
// `Scrolled` pixels when a scroll is asked (less when it reaches the document's top, none when no
// text lies below, more when it snaps to a line).
TEST(FrameDragTest, AMovedFrameScrollsTheViewPastTheWindowsEdges) {
  const TRect start{100, 100, 188, 148};
  struct Case {
    int Dx, Dy, WindowHeight, Scrolled;
    int Asked;
    std::optional<TPoint> Pointer;
    const char* Frame;
    TPoint Delta;
  };
  const Case cases[] = {
      {30, 20, 300, 0, 0, std::nullopt, "(130,120,218,168)", {30, 20}},
      // Past the top: the view goes up by what lies above, the frame and the pointer come down.
      {0, -130, 300, -30, -30, TPoint{500, 400}, "(100,0,188,48)", {0, -130}},
      {-20, -130, 300, -10, -30, TPoint{480, 380}, "(80,-20,168,28)", {-20, -130}},
      // Past the bottom: the view goes down by what lies below, the frame and the pointer go up.
      {0, 200, 300, 48, 48, TPoint{500, 652}, "(100,252,188,300)", {0, 200}},
      {0, 200, 300, 60, 48, TPoint{500, 640}, "(100,240,188,288)", {0, 200}},
      {0, 200, 300, 0, 48, std::nullopt, "(100,300,188,348)", {0, 200}},
      // A frame as high as the window or higher scrolls only when its top goes above.
      {0, 20, 48, 0, 0, std::nullopt, "(100,120,188,168)", {0, 20}},
      {0, -110, 40, -10, -10, TPoint{500, 400}, "(100,0,188,48)", {0, -110}},
      // Sideways the view stays.
      {-300, 0, 300, 0, 0, std::nullopt, "(-200,100,-112,148)", {-300, 0}},
  };
  for (const Case& c : cases) {
    TFrameMove drag(start, {500, 500});
    ASSERT_TRUE(drag.MoveTo({500 + c.Dx, 500 + c.Dy}));
    const int asked = drag.ScrollAsked(c.WindowHeight);
    EXPECT_EQ(asked, c.Asked) << c.Dx << "," << c.Dy << " in " << c.WindowHeight;
    const std::optional<TPoint> pointer = drag.FollowScroll(asked != 0 ? c.Scrolled : 0);
    EXPECT_EQ(pointer, c.Pointer) << c.Dx << "," << c.Dy << " scrolled " << c.Scrolled;
    EXPECT_EQ(Text(drag.Frame()), c.Frame) << c.Dx << "," << c.Dy << " scrolled " << c.Scrolled;
    EXPECT_EQ(drag.DocumentDelta(), c.Delta) << c.Dx << "," << c.Dy << " scrolled " << c.Scrolled;
  }
}

// After a scroll the platform reports the pointer put back; that report moves nothing, and a
// movement it carries (the user went on) is not lost but counts with the next move.
TEST(FrameDragTest, TheMoveReportingThePointerPutBackIsIgnored) {
  TFrameMove drag({100, 100, 188, 148}, {500, 500});
  ASSERT_TRUE(drag.MoveTo({500, 370}));
  ASSERT_EQ(drag.FollowScroll(drag.ScrollAsked(300)), (TPoint{500, 400}));
  EXPECT_FALSE(drag.MoveTo({500, 395}));
  EXPECT_EQ(Text(drag.Frame()), "(100,0,188,48)");
  EXPECT_TRUE(drag.MoveTo({510, 390}));
  EXPECT_EQ(Text(drag.Frame()), "(110,-10,198,38)");
  EXPECT_EQ(drag.ScrollAsked(300), -10);
  ASSERT_EQ(drag.FollowScroll(-10), (TPoint{510, 400}));
  // Held over the document: 140 up and 10 right, as the pointer went (130, then 10 more).
  EXPECT_EQ(drag.DocumentDelta(), (TPoint{10, -140}));
  EXPECT_FALSE(drag.MoveTo({510, 400}));
  EXPECT_TRUE(drag.MoveTo({510, 410}));
  EXPECT_EQ(drag.DocumentDelta(), (TPoint{10, -130}));
}

TEST(FrameDragTest, FrameSizeBecomesObjectTwips) {
  struct Case {
    int Width, Height, Ppi, Zoom;
    double Ratio;
    TObjectSizeTW Expected;
  };
  const Case cases[] = {
      {104, 56, 96, 100, 0.0, {1440, 720}},
      {104, 56, 96, 150, 0.0, {960, 480}},
      // 96 pixels at 33 % are 32 pixels per inch, not 96 ÷ 0 or 96 ÷ 0.33 truncated.
      {104, 56, 96, 33, 0.0, {4320, 2160}},
      {104, 56, 96, 100, 3.0, {2160, 720}},
      {9, 9, 96, 1000, 0.0, {10, 10}},
      {8, 8, 96, 100, 0.0, {10, 10}},
      {104, 56, 0, 0, 0.0, {138240, 69120}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FrameObjectSize(c.Width, c.Height, c.Ppi, c.Zoom, c.Ratio), c.Expected)
        << c.Width << "x" << c.Height << " at " << c.Ppi << " ppi, " << c.Zoom << " %";
  }
}

TEST(FrameDragTest, FloatingPlaceIsInsideTheFrameAtFullZoom) {
  const TRect frame = FrameAroundObject({124, 204, 224, 254});
  EXPECT_EQ(Text(frame), "(120,200,228,258)");
  EXPECT_EQ(FloatingObjectPlace(frame, {20, -300}, 200), (TPoint{52, 252}));
  EXPECT_EQ(FloatingObjectPlace(frame, {30, 0}, 100), (TPoint{94, 204}));
  EXPECT_EQ(FloatingObjectPlace(frame, {0, 0}, 0), (TPoint{124, 204}));
}

}  // namespace
