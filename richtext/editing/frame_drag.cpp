#include "richtext/editing/frame_drag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "richtext/model/mul_div.h"
#include "richtext/model/twips.h"

namespace {

int Rounded(double value) {
  return static_cast<int>(std::lround(value));
}

// A zoom that was never set (0 or less) shows the document at its own size.
int EffectiveZoom(int zoomPercent) {
  return zoomPercent > 0 ? zoomPercent : 100;
}

}  // namespace

const std::array<TFrameHandle, kFrameHandleCount>& FrameHandles() {
  using enum TFrameHandleCursor;
  static const std::array<TFrameHandle, kFrameHandleCount> handles = {{
      {-1, -1, SizeNWSE, true, true},    // top left
      {0, 1, SizeNS, false, true},       // top
      {-1, -1, SizeNESW, false, true},   // top right
      {1, 0, SizeWE, false, false},      // right
      {-1, -1, SizeNWSE, false, false},  // bottom right
      {0, 1, SizeNS, false, false},      // bottom
      {-1, -1, SizeNESW, true, false},   // bottom left
      {1, 0, SizeWE, true, false},       // left
  }};
  return handles;
}

TPoint FrameHandlePlace(int index, int frameWidth, int frameHeight) {
  const int right = frameWidth - kFrameHandleSize;
  const int bottom = frameHeight - kFrameHandleSize;
  const std::array<TPoint, kFrameHandleCount> places = {{
      {0, 0},
      {right / 2, 0},
      {right, 0},
      {right, bottom / 2},
      {right, bottom},
      {right / 2, bottom},
      {0, bottom},
      {0, bottom / 2},
  }};
  return places.at(static_cast<std::size_t>(index));
}

double ObjectRatio(int widthTW, int heightTW) {
  return heightTW > 0 ? static_cast<double>(widthTW) / heightTW : 0.0;
}

TFrameResize::TFrameResize(int handle, const TRect& frame, TPoint start, double ratio, int border)
    : Handle_(FrameHandles().at(static_cast<std::size_t>(handle))),
      Frame_(frame),
      Last_(start),
      Ratio_(ratio),
      Border_(border) {}

bool TFrameResize::MoveTo(TPoint point) {
  KeepRatio_ = false;
  const int dx = Handle_.XFactor != 0 ? point.X - Last_.X : 0;
  const int dy = Handle_.YFactor != 0 ? point.Y - Last_.Y : 0;
  if (std::abs(dx) <= 1 && std::abs(dy) <= 1) return false;

  // Size changes: dragging a left or top edge outwards (towards smaller coordinates) grows the frame.
  int grow = Handle_.MovesLeftEdge ? -dx : dx;
  int growDown = Handle_.MovesTopEdge ? -dy : dy;
  if (Handle_.IsCorner()) {
    KeepRatio_ = true;
    const int smaller = std::abs(grow) < std::abs(growDown) ? grow : growDown;
    grow = smaller;
    growDown = smaller;
  }

  int width = std::max(kMinFrameSide, Frame_.Width() + grow);
  const int height = std::max(kMinFrameSide, Frame_.Height() + growDown);
  if (KeepRatio_ && Ratio_ > 0)
    width = std::max(kMinFrameSide, 2 * Border_ + Rounded(Ratio_ * (height - 2 * Border_)));

  // The edges the handle does not drag stay where they are.
  const int left = Handle_.MovesLeftEdge ? Frame_.Right - width : Frame_.Left;
  const int top = Handle_.MovesTopEdge ? Frame_.Bottom - height : Frame_.Top;
  EdgeMoved_ = EdgeMoved_ || left != Frame_.Left || top != Frame_.Top;
  Frame_ = Bounds(left, top, width, height);

  Last_.X += Handle_.MovesLeftEdge ? -grow : grow;
  Last_.Y += Handle_.MovesTopEdge ? -growDown : growDown;
  return true;
}

TFrameMove::TFrameMove(const TRect& frame, TPoint start)
    : Frame_(frame), StartPlace_{frame.Left, frame.Top}, Last_(start) {}

bool TFrameMove::MoveTo(TPoint point) {
  if (std::exchange(IgnoreNextMove_, false)) return false;
  Frame_.Offset(point.X - Last_.X, point.Y - Last_.Y);
  Last_ = point;
  return true;
}

int TFrameMove::ScrollAsked(int windowHeight) const {
  if (Frame_.Top < 0) return Frame_.Top;
  if (Frame_.Height() < windowHeight && Frame_.Bottom > windowHeight) return Frame_.Bottom - windowHeight;
  return 0;
}

std::optional<TPoint> TFrameMove::FollowScroll(int pixels) {
  if (pixels == 0) return std::nullopt;
  Frame_.Offset(0, -pixels);
  Last_.Y -= pixels;
  Scrolled_ += pixels;
  IgnoreNextMove_ = true;
  return Last_;
}

TPoint TFrameMove::DocumentDelta() const {
  return {Frame_.Left - StartPlace_.X, Frame_.Top - StartPlace_.Y + Scrolled_};
}

int ZoomedPixelsPerInch(int pixelsPerInch, int zoomPercent) {
  return std::max(1, WPMulDiv(pixelsPerInch, EffectiveZoom(zoomPercent), 100));
}

TObjectSizeTW FrameObjectSize(int frameWidth, int frameHeight, int pixelsPerInch, int zoomPercent,
                              double ratio, int border) {
  const int ppi = ZoomedPixelsPerInch(pixelsPerInch, zoomPercent);
  auto toTwips = [&](int side) {
    return std::max(kMinObjectSideTW, WPMulDiv(side - 2 * border, kTwipsPerInch, ppi));
  };
  TObjectSizeTW size{toTwips(frameWidth), toTwips(frameHeight)};
  if (ratio > 0) size.WidthTW = std::max(kMinObjectSideTW, Rounded(ratio * size.HeightTW));
  return size;
}

TPoint FloatingObjectPlace(const TRect& frame, TPoint pageOrigin, int zoomPercent, int border) {
  const int zoom = EffectiveZoom(zoomPercent);
  return {WPMulDiv(frame.Left + border - pageOrigin.X, 100, zoom),
          WPMulDiv(frame.Top + border - pageOrigin.Y, 100, zoom)};
}

TRect FrameAroundObject(const TRect& object, int border) {
  TRect frame = object;
  frame.Inflate(border, border);
  return frame;
}
