#include <algorithm>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"

namespace {
// Layout units below the cursor line ScrollToCursor keeps in view, beside one more line.
constexpr int kBottomRoom = 4;
constexpr int kCaretSlack = 4;  // pixels the caret may stand right of the window
}  // namespace

void TWPRTFTextInput::ScrollToCursor() {
  TLine* line = Cursor.Line;
  if ((PaintMode & PaintModeBit::Printing) || LayoutLock || PaintLock || line == nullptr) return;
  const int top = line->Y;
  const int gap = line->SpaceAbove;
  if (line->Height + gap >= HeightTW_ || CenterCursor) {
    // A line taller than the window shows from its top.
    const int target = std::max(0, CenterCursor ? top - gap : top);
    CenterCursor = false;
    if (YOffset != target) {
      YOffset = target;
      RepaintWindow();
    }
  } else if (top - gap < YOffset) {
    const int c = YOffset + gap - top;
    if (c >= HeightTW_) {
      YOffset = std::max(0, YOffset - c);
      RepaintWindow();
    } else {
      ScrollUp(LayoutToScreen(c));
    }
  } else if (top + line->Height > YOffset + HeightTW_) {
    // One more line height stays visible below the cursor line.
    const int d = LayoutToScreen(kBottomRoom) + top + 2 * line->Height - YOffset - HeightTW_ + 2;
    if (d >= HeightTW_) {
      YOffset += d;
      RepaintWindow();
    } else if (d > 0) {
      ScrollDown(LayoutToScreen(d));
    }
  }
  UpdateCaretSize();
  const int x = CaretX - XOffset;
  if (x < 0) ScrollLeft(LayoutToScreen(-x + WidthTW_ / 3));
  if (x > WidthTW_ - kCaretSlack && !WordWrap) ScrollRight(LayoutToScreen(x - WidthTW_ * 2 / 3));
  if (PlaceCaretHook) PlaceCaretHook();
  if (HorzRangeHook) HorzRangeHook();
  PostChange(ChangeBit::CharAttributes | ChangeBit::Paragraph);
  ReportCaretPlace();
}

void TWPRTFTextInput::ReportCaretPlace() {
  const int y = LayoutToScreen(CaretY);
  const int x = LayoutToScreen(CaretX);
  if (OnYPosChanged && y != LastYReported_) {
    LastYReported_ = y;
    OnYPosChanged(EditorControl, y);
  }
  if (OnXPosChanged && x != LastXReported_) {
    LastXReported_ = x;
    OnXPosChanged(EditorControl, x);
  }
}

void TWPRTFTextInput::ShowCursor() {
  TLine* line = Cursor.Line;
  if (DevicePass || LayoutLock || (PaintMode & (PaintModeBit::Printing | PaintModeBit::NoCanvas)) ||
      line == nullptr)
    return;
  UpdateCaretSize();
  const int x = CaretX - XOffset;
  const bool visible = CaretY + CaretHeight >= YOffset && line->Y <= YOffset + HeightTW_ && x >= 0 &&
                       x <= WidthTW_ + kCaretSlack;
  if (visible) {
    if (PlaceCaretHook) PlaceCaretHook();
    if (ShowCaretHook) ShowCaretHook();
  } else if (HideCaretHook) {
    HideCaretHook();
  }
}
