#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"

void TWPRTFTextInput::SetHeight(int pixels) {
  HeightTW_ = ScreenToLayout(pixels);
  HeightPx_ = pixels;
}

void TWPRTFTextInput::SetHeightTW(int height) {
  if (height == HeightTW_) return;
  SetHeight(LayoutToScreen(height));
}

void TWPRTFTextInput::SetWidth(int pixels) {
  if (pixels == WidthPx_) return;
  WidthPx_ = pixels;
  SetWidthTW(ScreenToLayout(pixels));
  CalcPageOffset();
}

void TWPRTFTextInput::SetWidthTW(int width) {
  if (width == WidthTW_) return;
  WidthPx_ = LayoutToScreen(width);
  WidthTW_ = width;
  // Word wrap fits the lines to the new width; otherwise only the pages are placed again.
  if (WordWrap && !(PaintMode & PaintModeBit::KeepHorzOffset)) {
    CalcPageOffset();
  } else {
    LayoutText(nullptr);
  }
  // A window as wide as the text has nothing to show right of it.
  if (WidthTW_ >= Header.DevPageWidth && XOffset > 0) ScrollLeft(LayoutToScreen(XOffset));
}

void TWPRTFTextInput::SetResizing(int percent) {
  if (percent <= 0 || percent == Resizing) return;
  Resizing = percent;
  Remeasure();
  Invalidate();
}

void TWPRTFTextInput::SetZooming(int percent) {
  if (percent <= 0 || percent == Zooming()) return;
  // A changed zoom is always kept; the device pass only covers recomputing the resolutions, so no
  // repaint or notice runs on the way. The text is measured again once, below.
  {
    TScopedValue devicePass(DevicePass, true);
    SetZoomingMetrics(percent);
  }
  // The window's pixels span another stretch of the layout at the new zoom: the scrolling that stops
  // at the page's right edge measures the window with it.
  SetHeight(HeightPx_);
  if (WidthPx_ > 0) WidthTW_ = ScreenToLayout(WidthPx_);
  // The page offsets are the margins at the zoom.
  CalcPageOffset();
  Header.Changed();
  // The characters' stored widths and heights were measured at the old zoom.
  Remeasure();
  ScrollToCursor();
  Invalidate();
}

void TWPRTFTextInput::SetScreenResMode(TWPScreenResMode mode) {
  if (mode == ScreenResMode) return;
  ScreenResMode = mode;
  // The pixel size stays; its layout values follow the new resolution.
  const int width = WidthPx_;
  WidthPx_ = -1;
  SetHeight(HeightPx_);
  WidthTW_ = ScreenToLayout(width);
  WidthPx_ = width;
  CalcPageOffset();
  // Back in pixels, the window's canvas measures in pixels again: left in layout units it would
  // measure the text wider than it paints.
  if (mode == rmNormal && Canvas() != nullptr) Canvas()->SetLogicalUnits(0);
  CanvasChanged();
  Remeasure();
  PaintWindowControls();
  Invalidate();
}

void TWPRTFTextInput::SetPaintMode(std::uint32_t mode) {
  const std::uint32_t old = PaintMode;
  PaintMode = mode;
  if ((old & PaintModeBit::NoCanvas) && !(mode & PaintModeBit::NoCanvas)) {
    Header.XPixelsPerInch = 0;
    Header.YPixelsPerInch = 0;
    CanvasChanged();
    CalcPageOffset();
  } else if (!(old & PaintModeBit::IgnoreZoom) && (mode & PaintModeBit::IgnoreZoom) && Zooming() != 100) {
    Remeasure();
  }
  if (!(mode & PaintModeBit::NoCanvas)) Invalidate();
}

void TWPRTFTextInput::SetWordWrap(bool on) {
  // Switching it on again refits lines that were left at another width.
  if (on == WordWrap && (!on || WrapRight() == WindowWrapRight())) return;
  WordWrap = on;
  if (!(PaintMode & PaintModeBit::KeepHorzOffset)) XOffset = 0;
  CalcPageOffset();
  Remeasure();
  Invalidate();
}

void TWPRTFTextInput::UpdateClipRect() {
  ClipOffset_ = ClipRect_.Left != 0 || ClipRect_.Top != 0;
  ClipRectLayout_ = {ScreenToLayout(ClipRect_.Left), ScreenToLayout(ClipRect_.Top),
                     ScreenToLayout(ClipRect_.Right), ScreenToLayout(ClipRect_.Bottom)};
}
