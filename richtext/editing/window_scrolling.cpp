#include <algorithm>

#include "base/scoped_value.h"
#include "richtext/editing/caret_hidden.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"

void TWPRTFTextInput::VertScroll(int code, int position) {
  if (PaintMode & PaintModeBit::Printing) return;
  const bool moreBelow = YOffset + HeightTW_ < TextHeight;
  switch (code) {
    case 0:
      ScrollUp(kLineScroll);
      break;
    case 1:
      if (moreBelow) ScrollDown(kLineScroll);
      break;
    case 2:
      ScrollUp(HeightPx_);
      break;
    case 3:
      if (moreBelow) ScrollDown(HeightPx_);
      break;
    case 4:
    case 5: {
      const int pixels = LayoutToScreen(position - YOffset);
      if (pixels > 0) ScrollDown(pixels);
      if (pixels < 0) ScrollUp(-pixels);
      break;
    }
    case 6:
      ScrollUp(LayoutToScreen(YOffset));
      break;
    case 7:
      ScrollDown(kScrollToEnd);
      break;
    default:
      break;
  }
}

void TWPRTFTextInput::HorzScroll(int code, int position) {
  if (PaintMode & PaintModeBit::Printing) return;
  const int page = WidthPx_ - WidthPx_ / 4;
  switch (code) {
    case 0:
      ScrollLeft(kLineScroll);
      break;
    case 1:
      ScrollRight(kLineScroll);
      break;
    case 2:
      ScrollLeft(page);
      break;
    case 3:
      ScrollRight(page);
      break;
    case 4:
    case 5:
      if (position > XOffset) ScrollRight(LayoutToScreen(position - XOffset));
      if (position < XOffset) ScrollLeft(LayoutToScreen(XOffset - position));
      break;
    case 6:
      ScrollLeft(LayoutToScreen(XOffset));
      break;
    case 7:
      ScrollRight(kScrollToEnd);
      break;
    default:
      break;
  }
}

bool TWPRTFTextInput::ScrollsByFullRepaint(int step, int window) const {
  return step >= window || (PaintMode & PaintModeBit::Transparent) ||
         (BackgroundImage != nullptr && !BackgroundScrolling) || PaintLock || Canvas() == nullptr;
}

TRect TWPRTFTextInput::TextArea() const {
  return ClipRect_.IsEmpty() ? TRect{0, 0, WidthTW_, HeightTW_} : ClipRectLayout_;
}

// Moves the window's contents by (dx, dy) layout units and paints what the move uncovered, over the
// whole width (or height) of the text area.
void TWPRTFTextInput::ScrollContents(int dx, int dy) {
  PaintWindowControls();
  const TRect area = TextArea();
  TRect band = Canvas()->ScrollDC(dx, dy, area, area);
  if (dy != 0) {
    band.Left = area.Left;
    band.Right = area.Right;
  } else {
    band.Top = area.Top;
    band.Bottom = area.Bottom;
  }
  PaintArea(band);
}

void TWPRTFTextInput::RepaintWindow() {
  PaintWindowControls();
  Invalidate();
}

int TWPRTFTextInput::SnapToLineBelow(int y) {
  TLine* lastLine = nullptr;
  for (TParagraph* par = FirstParagraphReaching(y); par != nullptr; par = par->Next) {
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      lastLine = line;
      if (line->Y >= y && (line->Next != nullptr || par->Next != nullptr)) return line->Y;
    }
  }
  if (lastLine == nullptr) return std::max(0, y);
  // The end of the text shows in the lower part of the window.
  return std::max(0, lastLine->Y - lastLine->SpaceAbove - HeightTW_ * 2 / 3);
}

bool TWPRTFTextInput::VerticalScrollingOff() const {
  return (PaintMode & PaintModeBit::NoScrolling) || NoVertScrolling ||
         (EditBoxModes & (wpemLimitTextHeight | wpemCheckTextFlow));
}

void TWPRTFTextInput::ScrollDown(int pixels) {
  if (VerticalScrollingOff()) return;
  TScopedValue suppressed(CaretSuppressed, true);
  TScopedValue scrolling(Scrolling_, true);
  if (pixels < 0 && YOffset + ScreenToLayout(pixels) < 0) pixels = -LayoutToScreen(YOffset);
  int newOffset = YOffset + ScreenToLayout(pixels);
  if (pixels > HeightPx_) newOffset = SnapToLineBelow(newOffset);
  const int step = newOffset - YOffset;
  // The frame moves as far as the text does, which after snapping to a line is not what was asked.
  MoveObjectFrame(0, LayoutToScreen(step));
  YOffset = newOffset;
  {
    TCaretHidden caret(*this);
    if (step != 0) {
      if (ScrollsByFullRepaint(std::abs(step), HeightTW_))
        RepaintWindow();
      else
        ScrollContents(0, -step);
    }
    if (VertRangeHook) VertRangeHook();
  }
  ShowCursor();
}

void TWPRTFTextInput::ScrollUp(int pixels) {
  if (VerticalScrollingOff()) return;
  TScopedValue suppressed(CaretSuppressed, true);
  TScopedValue scrolling(Scrolling_, true);
  const int step = std::min(ScreenToLayout(std::max(0, pixels)), YOffset);
  MoveObjectFrame(0, -LayoutToScreen(step));
  YOffset -= step;
  {
    TCaretHidden caret(*this);
    if (step != 0) {
      if (ScrollsByFullRepaint(step, HeightTW_))
        RepaintWindow();
      else
        ScrollContents(0, step);
    }
    if (VertRangeHook) VertRangeHook();
  }
  ShowCursor();
}

bool TWPRTFTextInput::HorizontalScrollingOff() const {
  return (PaintMode & PaintModeBit::NoScrolling) || NoHorzScrolling || (EditBoxModes & wpemLimitTextWidth);
}

void TWPRTFTextInput::ScrollRight(int pixels) {
  if (HorizontalScrollingOff()) return;
  // The right edge of the text never moves left of the window's right edge.
  const int step = std::min(ScreenToLayout(pixels), Header.DevPageWidth - XOffset - WidthTW_);
  if (step < 1) return;
  MoveObjectFrame(-LayoutToScreen(step), 0);
  XOffset += step;
  AfterHorizontalScroll(step, -step);
}

void TWPRTFTextInput::ScrollLeft(int pixels) {
  if (HorizontalScrollingOff()) return;
  // The view never goes left of the page's left edge.
  const int step = std::min(ScreenToLayout(pixels), XOffset);
  if (step < 1) return;
  MoveObjectFrame(LayoutToScreen(step), 0);
  XOffset -= step;
  AfterHorizontalScroll(step, step);
}

void TWPRTFTextInput::AfterHorizontalScroll(int step, int dx) {
  {
    TCaretHidden caret(*this);
    if (ScrollsByFullRepaint(step, WidthTW_))
      RepaintWindow();
    else
      ScrollContents(dx, 0);
    if (HorzRangeHook) HorzRangeHook();
  }
  PostChange(ChangeBit::HorzView);
  ShowCursor();
}
