#include "richtext/editor/print_view_state.h"

#include <utility>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"

TWPPrintViewState::TWPPrintViewState(TWPRTFTextInput& doc, std::function<void()> adjustToWindow)
    : Doc_(doc),
      AdjustToWindow_(std::move(adjustToWindow)),
      Canvas_(doc.Canvas()),
      PaintMode_(doc.PaintMode),
      Printing_(doc.Printing),
      WordWrap_(doc.WordWrap),
      LayoutLock_(doc.LayoutLock),
      XOffset_(doc.XOffset),
      YOffset_(doc.YOffset),
      PrintOffsetX_(doc.PrintOffsetX),
      PrintOffsetY_(doc.PrintOffsetY),
      WindowBox_(doc.WindowBox()) {}

TWPPrintViewState::~TWPPrintViewState() {
  if (Restored_) return;
  // An exception is on its way already; the view comes back as far as it can.
  try {
    Restore();
  } catch (...) {
  }
}

void TWPPrintViewState::UseCanvas(TCustomCanvas& canvas, std::uint32_t paintMode) {
  Doc_.LayoutLock = true;
  const bool zoomChanges = ((paintMode ^ Doc_.PaintMode) & PaintModeBit::IgnoreZoom) != 0;
  Doc_.PaintMode = paintMode & ~PaintModeBit::NoCanvas;
  if (&canvas != Doc_.Canvas()) {
    LaidOutAgain_ = true;
    Doc_.SetCanvas(&canvas);
  } else if (zoomChanges) {
    LaidOutAgain_ = true;
    Doc_.CanvasChanged();
  }
}

void TWPPrintViewState::UseCanvas(TCustomCanvas& canvas, std::uint32_t paintMode, const TRect& box) {
  const bool rewrap = box.Width() != Doc_.WindowBox().Width();
  Doc_.SetWindowBox(box);
  const bool laidOut = &canvas != Doc_.Canvas();
  UseCanvas(canvas, paintMode);
  if (rewrap && !laidOut) Doc_.FormatAll();
  // Whatever this box did to the lines (and a line split to start a run), the window's come back.
  LaidOutAgain_ = true;
}

void TWPPrintViewState::Restore() {
  Restored_ = true;
  Doc_.PaintMode = PaintMode_;
  Doc_.Printing = Printing_;
  Doc_.WordWrap = WordWrap_;
  Doc_.XOffset = XOffset_;
  Doc_.YOffset = YOffset_;
  Doc_.PrintOffsetX = PrintOffsetX_;
  Doc_.PrintOffsetY = PrintOffsetY_;
  Doc_.LayoutLock = LayoutLock_;
  Doc_.SetWindowBox(WindowBox_);
  if (Canvas_ != Doc_.Canvas()) {
    Doc_.SetCanvas(Canvas_);
  } else if (LaidOutAgain_) {
    Doc_.CanvasChanged();
  } else if (Canvas_ != nullptr && Doc_.ScreenResMode == rm1440) {
    // The painting mapped the canvas to its own scale.
    Canvas_->SetLogicalUnits(Doc_.LayoutUnitsPerInch());
  }
  if (!LaidOutAgain_) return;
  Doc_.CalcPageOffset();
  if (AdjustToWindow_) AdjustToWindow_();
  Doc_.Invalidate();
}
