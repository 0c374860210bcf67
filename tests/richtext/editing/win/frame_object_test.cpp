#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/platform_services.h"
#include "base/win/windows_api.h"
#include "richtext/editing/win/wp_frame_object.h"
#include "richtext/layout/canvas_painted_object.h"
#include "richtext/model/text_obj.h"
#include "richtext/model/wp_object.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/form.h"

namespace {

// A picture that paints a red field with a blue diagonal, so a screenshot shows it in its frame;
// a half picture leaves the right half to what lies behind it.
class TTestPaintedPicture : public TWPObject, public TCanvasPaintedObject {
 public:
  void PaintTo(TCustomCanvas& canvas, const TRect& rect) override {
    canvas.Brush.Color = clRed;
    canvas.FillRect(Half ? TRect{rect.Left, rect.Top, (rect.Left + rect.Right) / 2, rect.Bottom} : rect);
    canvas.Pen.Color = clBlue;
    canvas.MoveTo(rect.Left, rect.Top);
    canvas.LineTo(rect.Right, rect.Bottom);
  }
  bool Half = false;
};

std::string Text(const TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom) + ")";
}

LPARAM At(TPoint p) {
  return MAKELPARAM(p.X, p.Y);
}

// The editing layer at 96 pixels per inch and 100 %, recording what it is told. Its view shows a
// window 200 pixels high scrolled `ViewOffset` pixels down a document, at most `MaxOffset`; a scroll
// moves the frame with the text as the object environment does.
class TTestFrameHost : public TWPFrameHost {
 public:
  int PixelsPerInch() const override { return 96; }
  int Zoom() const override { return 100; }
  TPoint PageOrigin() const override { return {0, -ViewOffset}; }
  int WindowHeight() const override { return 200; }
  int ScrollView(int pixels) override {
    const int before = ViewOffset;
    ViewOffset = std::clamp(ViewOffset + pixels, 0, MaxOffset);
    if (Frame != nullptr) Frame->MoveBy(0, before - ViewOffset);
    return ViewOffset - before;
  }
  void ShowCursor() override { ++CursorShown; }
  bool MovingAllowed() const override { return Moving; }
  bool ThinFrames() const override { return false; }
  TColor PaperColor() const override { return clWhite; }
  // With a background, the window shows green behind the text.
  bool PaintBehind(TCustomCanvas& canvas, const TRect& rect, TPoint windowPlace) override {
    BehindPlaces.push_back(windowPlace);
    if (!Background) return false;
    canvas.Brush.Color = clGreen;
    canvas.FillRect(rect);
    return true;
  }
  bool SetPaintLock(bool locked) override {
    const bool was = PaintLock;
    PaintLock = locked;
    return was;
  }
  bool CanChange() override { return Allowed; }
  void RecordObjectChange() override { ++Changes; }
  bool TextPositionAt(TPoint, bool, TParagraph*& par, int& position) override {
    par = nullptr;
    position = 0;
    return false;
  }
  void ObjectMovedInText(TTextObj*, TParagraph*, int position) override { Moves.push_back({-1, position}); }
  void FloatingObjectMoved(TTextObj*, TPoint place) override { Moves.push_back(place); }
  void Invalidate() override {}

  TWPObjectFrameView* Frame = nullptr;
  int ViewOffset = 0;
  int MaxOffset = 1000;
  int CursorShown = 0;
  bool Moving = true;
  bool Allowed = true;
  bool Background = false;
  std::vector<TPoint> BehindPlaces;
  bool PaintLock = false;
  int Changes = 0;
  std::vector<TPoint> Moves;
};

// A form with a frame round an object of 1200 x 600 twips (80 x 40 pixels at 96 pixels per inch)
// standing at (100, 100).
class FrameObjectTest : public ::testing::Test {
 protected:
  FrameObjectTest() {
    form.SetBounds(20, 20, 360, 260);
    form.Show();
    frame = new TWPFrameObject(&form);
    frame->SetParent(&form);
    frame->Host = &host;
    picture.SetWidthTW(1200);
    picture.SetHeightTW(600);
    record.Object = &picture;
    frame->SetObject(&picture, &record);
    frame->SetBoundsRect(FrameAroundObject({100, 100, 180, 140}));
    frame->Show();
    frame->ArrangeIcons();
    wintest::Pump();
  }

  HWND Window() { return frame->Handle(); }
  // Presses the left button at a client point of the frame, host.Moves by (dx, dy) and releases there.
  void Drag(TPoint from, int dx, int dy) {
    const TPoint to{from.X + dx, from.Y + dy};
    PostMessageA(Window(), WM_LBUTTONDOWN, MK_LBUTTON, At(from));
    wintest::Pump();
    PostMessageA(Window(), WM_MOUSEMOVE, MK_LBUTTON, At(to));
    wintest::Pump();
    PostMessageA(Window(), WM_LBUTTONUP, 0, At(to));
    wintest::Pump();
  }
  // The middle of handle `index`, in the frame's client coordinates.
  TPoint HandleMiddle(int index) {
    const TPoint place = FrameHandlePlace(index, frame->Width(), frame->Height());
    return {place.X + kFrameHandleSize / 2, place.Y + kFrameHandleSize / 2};
  }

  wintest::TWatchdog watchdog;
  std::uint64_t now = 1000;
  TPlatformSeam<TClockSeam>::TOverride clock{[this] { return now; }};
  std::vector<TPoint> pointerPlaces;
  TPointerPlaceOverride pointer{[this](TPoint screen) { pointerPlaces.push_back(screen); }};
  TForm form{nullptr};
  TTestFrameHost host;
  TTestPaintedPicture picture;
  TTextObj record;
  TWPFrameObject* frame = nullptr;
};

TEST_F(FrameObjectTest, HandlesResizeTheObject) {
  struct Case {
    int Handle, Dx, Dy;
    const char* Frame;
    int WidthTW, HeightTW;
  };
  const Case cases[] = {
      // A corner keeps the ratio: both sides change by the smaller step.
      {4, 30, 10, "(96,96,204,154)", 1500, 750},
      {0, -30, -10, "(76,86,184,144)", 1500, 750},
      // A side handle changes one side.
      {3, 20, 7, "(96,96,204,144)", 1500, 600},
      {5, 3, -10, "(96,96,184,134)", 1200, 450},
      // Never smaller than 16 pixels: the object keeps 8 pixels inside the border.
      {7, 200, 0, "(168,96,184,144)", 120, 600},
  };
  for (const Case& c : cases) {
    frame->SetBoundsRect(FrameAroundObject({100, 100, 180, 140}));
    picture.SetWidthTW(1200);
    picture.SetHeightTW(600);
    wintest::Pump();
    Drag(HandleMiddle(c.Handle), c.Dx, c.Dy);
    EXPECT_EQ(Text(frame->BoundsRect()), c.Frame) << "handle " << c.Handle;
    EXPECT_EQ(picture.WidthTW, c.WidthTW) << "handle " << c.Handle;
    EXPECT_EQ(picture.HeightTW, c.HeightTW) << "handle " << c.Handle;
    EXPECT_FALSE(frame->Dragging());
    EXPECT_FALSE(host.PaintLock);
  }
  EXPECT_EQ(host.Changes, 5);
  // The caret comes back after each resize, as the object's new size may have moved the text.
  EXPECT_EQ(host.CursorShown, 5);
  // The handles stand on the new frame.
  EXPECT_EQ(frame->Icon(4).Left(), frame->Width() - kFrameHandleSize);
}

TEST_F(FrameObjectTest, MovingAFloatingObjectReportsItsPlaceAtFullZoom) {
  record.AnchorKind = kAnchorParagraph;
  Drag({40, 20}, 30, 20);
  EXPECT_EQ(Text(frame->BoundsRect()), "(126,116,214,164)");
  ASSERT_EQ(host.Moves.size(), 1u);
  EXPECT_EQ(host.Moves[0], (TPoint{130, 120}));
}

// The frame's object stands at (100, 100) of the window, the view scrolled `StartOffset` down.
// The mouse, pressed inside the frame, goes by each of `Steps` pixels down from where the pointer
// stands; whenever the view scrolls under the frame, the pointer is put back on it and the
// platform's report of that is posted as the next move.
TEST_F(FrameObjectTest, AFrameDraggedPastTheWindowsEdgeScrollsTheViewAndStaysUnderThePointer) {
  record.AnchorKind = kAnchorParagraph;
  host.Frame = frame;
  struct Case {
    int StartOffset;
    std::vector<int> Steps;
    std::vector<int> PointerPutBack;  // down from the press
    int EndOffset;
    const char* Frame;
    TPoint Place;
  };
  const Case cases[] = {
      // Below the window's bottom (200): the view follows 44, then 10 pixels.
      {0, {100, 10}, {56, 56}, 54, "(96,152,184,200)", {100, 210}},
      // Above the top: 24 pixels, then only the 16 left before the document's top.
      {40, {-120, -30}, {-96, -110}, 0, "(96,-14,184,34)", {100, -10}},
      // Inside the window nothing scrolls.
      {0, {30, -20}, {}, 0, "(96,106,184,154)", {100, 110}},
  };
  for (const Case& c : cases) {
    frame->SetBoundsRect(FrameAroundObject({100, 100, 180, 140}));
    host.ViewOffset = c.StartOffset;
    host.Moves.clear();
    host.CursorShown = 0;
    pointerPlaces.clear();
    wintest::Pump();
    const TPoint press = frame->ClientToScreen({40, 20});
    TPoint pointerAt = press;
    PostMessageA(Window(), WM_LBUTTONDOWN, MK_LBUTTON, At({40, 20}));
    wintest::Pump();
    for (const int step : c.Steps) {
      const std::size_t putBefore = pointerPlaces.size();
      pointerAt.Y += step;
      PostMessageA(Window(), WM_MOUSEMOVE, MK_LBUTTON, At(frame->ScreenToClient(pointerAt)));
      wintest::Pump();
      if (pointerPlaces.size() == putBefore) continue;
      pointerAt = pointerPlaces.back();
      PostMessageA(Window(), WM_MOUSEMOVE, MK_LBUTTON, At(frame->ScreenToClient(pointerAt)));
      wintest::Pump();
    }
    PostMessageA(Window(), WM_LBUTTONUP, 0, At(frame->ScreenToClient(pointerAt)));
    wintest::Pump();

    std::vector<TPoint> putBack;
    for (const int dy : c.PointerPutBack) putBack.push_back({press.X, press.Y + dy});
    EXPECT_EQ(pointerPlaces, putBack) << "from " << c.StartOffset;
    EXPECT_EQ(host.ViewOffset, c.EndOffset) << "from " << c.StartOffset;
    EXPECT_EQ(Text(frame->BoundsRect()), c.Frame) << "from " << c.StartOffset;
    EXPECT_EQ(host.CursorShown, static_cast<int>(c.Steps.size())) << "from " << c.StartOffset;
    // The object lands where the pointer left it over the document: the drag's whole way down.
    ASSERT_EQ(host.Moves.size(), 1u) << "from " << c.StartOffset;
    EXPECT_EQ(host.Moves[0], c.Place) << "from " << c.StartOffset;
  }
}

TEST_F(FrameObjectTest, ADoubleClickActivatesWithoutMoving) {
  record.AnchorKind = kAnchorParagraph;
  int edits = 0;
  frame->OnTextObjectEdit = [&](TTextObj* edited, bool) {
    EXPECT_EQ(edited, &record);
    ++edits;
  };
  const TPoint middle{40, 20};
  PostMessageA(Window(), WM_LBUTTONDOWN, MK_LBUTTON, At(middle));
  PostMessageA(Window(), WM_LBUTTONUP, 0, At(middle));
  PostMessageA(Window(), WM_LBUTTONDBLCLK, MK_LBUTTON, At(middle));
  wintest::Pump();
  const std::size_t movesBefore = host.Moves.size();
  now += 100;  // the button comes up within the double click's time
  PostMessageA(Window(), WM_LBUTTONUP, 0, At(middle));
  wintest::Pump();
  EXPECT_EQ(edits, 1);
  EXPECT_FALSE(frame->Visible());
  EXPECT_EQ(host.Moves.size(), movesBefore);
  EXPECT_EQ(Text(frame->BoundsRect()), "(96,96,184,144)");
}

TEST_F(FrameObjectTest, WithoutMovingOptionTheFrameStays) {
  host.Moving = false;
  Drag({40, 20}, 30, 20);
  EXPECT_EQ(Text(frame->BoundsRect()), "(96,96,184,144)");
  EXPECT_TRUE(host.Moves.empty());
}

// A control that refuses changes (read-only) keeps the object as it was, whether it was dragged
// or resized, and the frame goes back round it.
TEST_F(FrameObjectTest, ARefusedChangeLeavesTheObjectAndPutsTheFrameBack) {
  record.AnchorKind = kAnchorParagraph;
  host.Allowed = false;
  int placedAgain = 0;
  frame->OnPlaceAgain = [&] {
    ++placedAgain;
    frame->ShowAt(FrameAroundObject({100, 100, 180, 140}));
  };
  struct Case {
    const char* Drag;
    TPoint From;
  };
  for (const Case& c : {Case{"the frame", {40, 20}}, Case{"a corner", HandleMiddle(4)}}) {
    Drag(c.From, 30, 10);
    EXPECT_EQ(Text(frame->BoundsRect()), "(96,96,184,144)") << c.Drag;
    EXPECT_EQ(picture.WidthTW, 1200) << c.Drag;
    EXPECT_EQ(picture.HeightTW, 600) << c.Drag;
  }
  EXPECT_EQ(placedAgain, 2);
  EXPECT_TRUE(host.Moves.empty());
  EXPECT_EQ(host.Changes, 0);
  EXPECT_FALSE(frame->Dragging());
}

TEST_F(FrameObjectTest, TheEnvironmentPlacesTheFrameAndChoosesItsHandles) {
  TWPObjectFrameView& view = *frame;
  view.Hide();
  EXPECT_FALSE(view.Showing());
  view.ShowHandles(true, false, false);
  view.ShowAt({10, 20, 110, 70});
  EXPECT_TRUE(view.Showing());
  EXPECT_EQ(Text(frame->BoundsRect()), "(10,20,110,70)");
  for (int i = 0; i < kFrameHandleCount; ++i) EXPECT_EQ(frame->Icon(i).Visible(), i == 3 || i == 7) << i;
  EXPECT_EQ(frame->Icon(3).Left(), 100 - kFrameHandleSize);
  view.MoveBy(5, -8);
  EXPECT_EQ(Text(frame->BoundsRect()), "(15,12,115,62)");
}

TEST_F(FrameObjectTest, ASelectedPictureShowsInItsHatchedFrame) {
  frame->Invalidate();
  wintest::Pump();
  SaveWindowShot(form.Handle(), "object_frame");
  HDC dc = GetDC(Window());
  // The picture fills the inside; the border is hatched over the paper.
  EXPECT_EQ(GetPixel(dc, 60, 30), RGB(255, 0, 0));
  int black = 0;
  for (int x = 0; x < frame->Width(); ++x)
    if (GetPixel(dc, x, 2) == RGB(0, 0, 0)) ++black;
  EXPECT_GT(black, 0);
  EXPECT_LT(black, frame->Width());
  ReleaseDC(Window(), dc);
}

TEST_F(FrameObjectTest, TheObjectIsComposedOverWhatTheWindowShowsBehindIt) {
  picture.Half = true;
  const int insideRight = frame->Width() - kFrameBorderWidth - 1;
  for (const bool background : {false, true}) {
    host.Background = background;
    host.BehindPlaces.clear();
    frame->Invalidate();
    wintest::Pump();
    ASSERT_FALSE(host.BehindPlaces.empty());
    // Asked for the window place of the frame's inside: the object's own place.
    EXPECT_EQ(host.BehindPlaces.back(), (TPoint{100, 100}));
    HDC dc = GetDC(Window());
    EXPECT_EQ(GetPixel(dc, kFrameBorderWidth + 2, 30), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, insideRight - 2, 30), background ? RGB(0, 128, 0) : RGB(255, 255, 255));
    ReleaseDC(Window(), dc);
  }
}

}  // namespace
