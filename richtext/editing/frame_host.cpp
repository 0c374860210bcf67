#include "richtext/editing/frame_host.h"

#include <utility>

#include "richtext/editing/wprtf_text_input.h"

namespace {

// What the control shows for an object moved or resized.
constexpr TWPUndoKind kObjectChangeReported = 14;

}  // namespace

int TWPLayerFrameHost::PixelsPerInch() const {
  return Layer_.ScreenPixelsPerInch();
}
int TWPLayerFrameHost::Zoom() const {
  return Layer_.Zooming();
}
TPoint TWPLayerFrameHost::PageOrigin() const {
  return {Layer_.LayoutToScreen(Layer_.PrintOffsetX + Layer_.PageShiftX() - Layer_.XOffset),
          Layer_.LayoutToScreen(Layer_.PrintOffsetY - Layer_.YOffset)};
}
int TWPLayerFrameHost::WindowHeight() const {
  return Layer_.HeightPixels();
}
bool TWPLayerFrameHost::MovingAllowed() const {
  return (Layer_.EditOptions & wpObjectMoving) != 0;
}
bool TWPLayerFrameHost::ThinFrames() const {
  return (Layer_.ViewOptions & wpThinObjectFrames) != 0;
}
TColor TWPLayerFrameHost::PaperColor() const {
  return Layer_.GetPaperColor();
}
bool TWPLayerFrameHost::PaintBehind(TCustomCanvas& canvas, const TRect& rect, TPoint windowPlace) {
  return Layer_.PaintTextInRect(canvas, rect, windowPlace.X - rect.Left, windowPlace.Y - rect.Top);
}
bool TWPLayerFrameHost::SetPaintLock(bool locked) {
  return std::exchange(Layer_.PaintLock, locked);
}
bool TWPLayerFrameHost::CanChange() {
  return !Layer_.CanChangeHook || Layer_.CanChangeHook();
}

void TWPLayerFrameHost::RecordObjectChange() {
  Layer_.NewUndoGroup();
  Layer_.SaveUndo(Layer_.Cursor.Par, ukSnapshot, kObjectChangeReported);
}

bool TWPLayerFrameHost::TextPositionAt(TPoint point, bool inLine, TParagraph*& par, int& position) {
  const TTextPosition place =
      Layer_.TextPlaceAt(Layer_.ScreenToLayout(point.X), Layer_.ScreenToLayout(point.Y));
  par = place.Par;
  if (place.Line == nullptr) return false;
  position = 0;
  if (!inLine) {
    Layer_.Cursor = {par, par->FirstLine, 0};
    return true;
  }
  for (const TLine* before = par->FirstLine; before != nullptr && before != place.Line; before = before->Next)
    position += before->Length;
  position += place.Pos;
  Layer_.Cursor = place;
  return true;
}

int TWPLayerFrameHost::ScrollView(int pixels) {
  const int before = Layer_.YOffset;
  if (pixels < 0)
    Layer_.ScrollUp(-pixels);
  else if (Layer_.YOffset + Layer_.HeightTW() < Layer_.TextHeight)
    // As a line down: an object dragged below the text's end does not take the view into the void.
    Layer_.ScrollDown(pixels);
  return Layer_.LayoutToScreen(Layer_.YOffset - before);
}

void TWPLayerFrameHost::ShowCursor() {
  Layer_.ShowCursor();
}

void TWPLayerFrameHost::ObjectMovedInText(TTextObj* record, TParagraph* par, int position) {
  if (Layer_.ObjectMovedInTextHook) Layer_.ObjectMovedInTextHook(record, par, position);
}

void TWPLayerFrameHost::FloatingObjectMoved(TTextObj* record, TPoint place) {
  if (Layer_.FloatingObjectMovedHook) Layer_.FloatingObjectMovedHook(record, place.X, place.Y);
}

void TWPLayerFrameHost::Invalidate() {
  Layer_.Invalidate();
}
