#pragma once

#include <array>
#include <optional>

#include "base/geometry.h"

// The geometry of the frame drawn round a selected in-text object, apart from any window: where its
// eight handles sit, how dragging a handle changes the frame, and what the frame's size and place
// mean in twips once the drag ends. The windowed frame feeds it mouse points in screen pixels.

constexpr int kFrameHandleCount = 8;
constexpr int kFrameHandleSize = 7;
constexpr int kFrameBorderWidth = 4;
// A frame never gets smaller than this, whatever the drag, so its handles stay apart.
constexpr int kMinFrameSide = 16;
// An object never gets smaller than this from a resize.
constexpr int kMinObjectSideTW = 10;

enum class TFrameHandleCursor { SizeNWSE, SizeNS, SizeNESW, SizeWE };

// A handle, clockwise from the top left. A factor of 0 leaves that dimension alone; a corner has
// negative factors and changes both together.
struct TFrameHandle {
  int XFactor;
  int YFactor;
  TFrameHandleCursor Cursor;
  bool MovesLeftEdge;
  bool MovesTopEdge;
  bool IsCorner() const { return XFactor < 0 && YFactor < 0; }
};

const std::array<TFrameHandle, kFrameHandleCount>& FrameHandles();

// The top left of handle `index` inside a frame of the given size.
TPoint FrameHandlePlace(int index, int frameWidth, int frameHeight);

// Width ÷ height of an object in twips, 0 when the height is 0 or less.
double ObjectRatio(int widthTW, int heightTW);

// One drag of a handle, from the mouse-down to the mouse-up.
class TFrameResize {
 public:
  // `frame` is the frame's bounds in its parent when the drag starts, `start` the mouse point in
  // screen pixels, `ratio` the object's width ÷ height that corners keep (0: none).
  TFrameResize(int handle, const TRect& frame, TPoint start, double ratio, int border = kFrameBorderWidth);

  // Follows the mouse to `point` (screen pixels). A movement of at most one pixel each way is
  // ignored and answers false; otherwise the frame's bounds change and the answer is true.
  bool MoveTo(TPoint point);

  const TRect& Frame() const { return Frame_; }
  TPoint LastPoint() const { return Last_; }
  // Whether the left or top edge moved, which moves a floating object's position too.
  bool EdgeMoved() const { return EdgeMoved_; }
  bool KeepRatio() const { return KeepRatio_; }

 private:
  TFrameHandle Handle_;
  TRect Frame_;
  TPoint Last_;
  double Ratio_;
  int Border_;
  bool EdgeMoved_ = false;
  bool KeepRatio_ = false;
};

// One drag of the whole frame, from the mouse-down to the mouse-up. The frame follows the mouse.
// When it reaches above the window, or (being smaller than the window) below it, the view is to
// scroll; the frame then moves with the scrolled text and the pointer is put back on the same point
// of the frame, so the frame always covers the place of the document the pointer holds it at.
class TFrameMove {
 public:
  // `frame` is the frame's bounds in the window when the drag starts, `start` the mouse point in
  // screen pixels.
  TFrameMove(const TRect& frame, TPoint start);

  // Follows the mouse to `point` (screen pixels); the frame moves as far as the mouse. The first
  // move after the pointer was put back is the platform reporting that and answers false without
  // moving anything; a movement it carries counts with the next move, as the last point stays.
  bool MoveTo(TPoint point);
  // How far the view is to scroll for the frame where it stands, in a window `windowHeight` pixels
  // high: up (negative) by what lies above the window, or down by what lies below it; 0 when the
  // frame lies inside, or is as high as the window or higher and its top shows.
  int ScrollAsked(int windowHeight) const;
  // The view scrolled by `pixels` (positive: the text moved up). The frame moves with the text and
  // the answer is the pointer's new place (screen pixels), where the caller puts the pointer; the
  // next move is then ignored. No answer when nothing scrolled.
  std::optional<TPoint> FollowScroll(int pixels);

  const TRect& Frame() const { return Frame_; }
  // How far the frame has moved over the document since the drag started (pixels).
  TPoint DocumentDelta() const;

 private:
  TRect Frame_;
  TPoint StartPlace_;
  TPoint Last_;
  int Scrolled_ = 0;
  bool IgnoreNextMove_ = false;
};

// The pixels per inch that a frame's pixels stand for at a zoom in percent, at least 1. Computed in
// one rounded step so a zoom below 100 % does not lose its fraction before the division. A zoom of
// 0 or less counts as 100 %, here and below.
int ZoomedPixelsPerInch(int pixelsPerInch, int zoomPercent);

struct TObjectSizeTW {
  int WidthTW = 0;
  int HeightTW = 0;
  friend bool operator==(const TObjectSizeTW&, const TObjectSizeTW&) = default;
};

// The object size a frame of `frameWidth` x `frameHeight` pixels (its border included) shows, each
// side at least kMinObjectSideTW; with a ratio the width follows the height.
TObjectSizeTW FrameObjectSize(int frameWidth, int frameHeight, int pixelsPerInch, int zoomPercent,
                              double ratio, int border = kFrameBorderWidth);

// Where a floating object stands, in pixels at 100 % zoom, when its frame has been moved to
// `frame`: the inside of the frame relative to `pageOrigin`, the window point where the page's
// top-left corner stands in the scrolled view (floating positions count from the page's edge).
TPoint FloatingObjectPlace(const TRect& frame, TPoint pageOrigin, int zoomPercent,
                           int border = kFrameBorderWidth);

// The frame's bounds round an object painted at `object` (device pixels).
TRect FrameAroundObject(const TRect& object, int border = kFrameBorderWidth);
