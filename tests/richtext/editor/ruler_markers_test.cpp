#include <gtest/gtest.h>

#include "richtext/editor/ruler_markers.h"

namespace {

// A page 8 inches wide at 96 pixels per inch, its text area 600 pixels from x 20, shifted 10.
constexpr TRulerFrame kFrame{.PageLeft = 4,
                             .PageWidth = 768,
                             .TextLeft = 20,
                             .TextWidth = 600,
                             .XOffset = 10,
                             .Resolution = 96,
                             .MarkerBase = 16,
                             .RulerWidth = 700};
constexpr TIndentValues kValues{.First = 720, .Left = 1440, .Right = 720, .RightRow = 1440, .LeftRow = 720};

TEST(RulerMarkersTest, PlacesEachMarkerFromItsOrigin) {
  struct TCase {
    TRulerMarkerKind Kind;
    TRulerFrame Frame;
    int Width;
    TMarkerPlace Expected;
  };
  TRulerFrame keepVisible = kFrame;
  keepVisible.KeepVisible = true;
  keepVisible.XOffset = -200;
  TRulerFrame noResolution = kFrame;
  noResolution.Resolution = 0;
  for (const TCase& c : {
           // The first line starts at Left + First: 2160 twips are 144 pixels.
           TCase{rmFirstIndent, kFrame, 9, {170, 0, 9, 10, false}},
           // 1440 twips put the left marker's centre 96 pixels right of TextLeft + XOffset.
           TCase{rmLeftIndent, kFrame, 9, {122, 9, 9, 13, false}},
           TCase{rmRightIndent, kFrame, 9, {578, 9, 9, 9, false}},
           TCase{rmRightRowOffset, kFrame, 8, {686, 1, 8, 17, false}},
           TCase{rmLeftRowOffset, kFrame, 8, {54, 1, 8, 17, false}},
           TCase{rmLeftIndent, keepVisible, 9, {0, 9, 9, 13, true}},
           TCase{rmRightRowOffset, keepVisible, 8, {476, 1, 8, 17, false}},
           TCase{rmLeftIndent, noResolution, 9, {26, 9, 9, 13, false}},
       }) {
    const TMarkerPlace place = PlaceMarker(c.Frame, c.Kind, kValues, c.Width, 17);
    EXPECT_EQ(place.Left, c.Expected.Left) << "kind " << int(c.Kind);
    EXPECT_EQ(place.Top, c.Expected.Top) << "kind " << int(c.Kind);
    EXPECT_EQ(place.Width, c.Expected.Width) << "kind " << int(c.Kind);
    EXPECT_EQ(place.Height, c.Expected.Height) << "kind " << int(c.Kind);
    EXPECT_EQ(place.Clamped, c.Expected.Clamped) << "kind " << int(c.Kind);
  }
}

TEST(RulerMarkersTest, KeepsMarkersOnTheRulerOnlyWhenAsked) {
  TRulerFrame frame = kFrame;
  frame.RulerWidth = 690;
  EXPECT_EQ(PlaceMarker(frame, rmRightRowOffset, kValues, 8, 17).Left, 686);
  frame.KeepVisible = true;
  const TMarkerPlace place = PlaceMarker(frame, rmRightRowOffset, kValues, 8, 17);
  EXPECT_EQ(place.Left, 682);
  EXPECT_TRUE(place.Clamped);
}

TEST(RulerMarkersTest, SnapsToAGridCountedFromTheRulersLeftEdge) {
  EXPECT_EQ(SnapToGrid(47, 9), 45);
  EXPECT_EQ(SnapToGrid(45, 9), 45);
  EXPECT_EQ(SnapToGrid(-5, 9), 0);  // toward zero
  EXPECT_EQ(SnapToGrid(-13, 9), -9);
  EXPECT_EQ(SnapToGrid(47, 0), 47);
  EXPECT_EQ(SnapToGrid(47, -3), 47);
}

// At 96 pixels per inch one pixel is 15 twips.
TEST(RulerMarkersTest, DragChangesOnlyWhatTheMarkerAllows) {
  struct TCase {
    const char* Name;
    TRulerMarkerKind Kind;
    bool MoveBoth;
    TIndentValues Start;
    int Leftward;
    TIndentValues Expected;
    int Moved;
  };
  for (const TCase& c : {
           TCase{"right indent dragged past the edge stops at 0",
                 rmRightIndent,
                 false,
                 {.Right = 720},
                 -60,
                 {.Right = 0},
                 -48},
           TCase{"right indent grows leftward", rmRightIndent, false, {}, 10, {.Right = 150}, 10},
           TCase{"right row offset never negative", rmRightRowOffset, false, {.RightRow = 30}, -10, {}, -2},
           TCase{"left row offset without limit",
                 rmLeftRowOffset,
                 false,
                 {.LeftRow = 150},
                 20,
                 {.LeftRow = -150},
                 20},
           TCase{"first line not left of the text area",
                 rmFirstIndent,
                 false,
                 {.Left = 720},
                 60,
                 {.First = -720, .Left = 720},
                 48},
           TCase{"first line hanging right",
                 rmFirstIndent,
                 false,
                 {.Left = 720},
                 -4,
                 {.First = 60, .Left = 720},
                 -4},
           TCase{"left alone keeps the first line",
                 rmLeftIndent,
                 false,
                 {.Left = 720},
                 20,
                 {.First = 300, .Left = 420},
                 20},
           TCase{"left alone rightward",
                 rmLeftIndent,
                 false,
                 {.Left = 720},
                 -20,
                 {.First = -300, .Left = 1020},
                 -20},
           TCase{"left alone stops at the edge",
                 rmLeftIndent,
                 false,
                 {.Left = 144},
                 20,
                 {.First = 144, .Left = 0},
                 10},
           TCase{"left with its box moves both",
                 rmLeftIndent,
                 true,
                 {.First = 360, .Left = 720},
                 20,
                 {.First = 360, .Left = 420},
                 20},
           TCase{"both stop where the first line meets the edge",
                 rmLeftIndent,
                 true,
                 {.First = -600, .Left = 720},
                 20,
                 {.First = -600, .Left = 600},
                 8},
           TCase{"both stop at the edge", rmLeftIndent, true, {.Left = 150}, 20, {.Left = 0}, 10},
           TCase{"indents stay 16-bit",
                 rmRightIndent,
                 false,
                 {.Right = 32700},
                 20,
                 {.Right = kMaxIndentTwips},
                 4},
           TCase{"left alone keeps the first line 16-bit",
                 rmLeftIndent,
                 false,
                 {.First = -32700, .Left = 32700},
                 -20,
                 {.First = -32767, .Left = 32767},
                 -4},
       }) {
    TIndentValues values = c.Start;
    EXPECT_EQ(DragMarker(values, c.Kind, c.MoveBoth, c.Leftward, 96), c.Moved) << c.Name;
    EXPECT_EQ(values, c.Expected) << c.Name;
  }
}

TEST(RulerMarkersTest, NoResolutionConvertsAndMovesNothing) {
  TIndentValues values = kValues;
  for (TRulerMarkerKind kind :
       {rmFirstIndent, rmLeftIndent, rmRightIndent, rmRightRowOffset, rmLeftRowOffset})
    EXPECT_EQ(DragMarker(values, kind, false, 50, 0), 0);
  EXPECT_EQ(values, kValues);
  EXPECT_EQ(RulerPixels(1440, 0), 0);
  EXPECT_EQ(RulerTwips(96, -1), 0);
  EXPECT_EQ(RulerPixels(1440, 96), 96);
  EXPECT_EQ(RulerTwips(38, 96), 570);
}

}  // namespace
