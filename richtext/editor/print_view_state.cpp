#include "richtext/editor/print_view_state.h"

#include <utility>

#include "base/custom_canvas.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"

namespace {

// Paint-mode bits that change only how the lines are painted, never where they break.
constexpr std::uint32_t kPaintOnlyBits =
    PaintModeBit::Printing | PaintModeBit::NoSelection | PaintModeBit::NoCursor;

// Text measures the same on both: the same kind of device at the same dots per inch.
bool MeasuresAlike(TCustomCanvas& one, TCustomCanvas& other) {
  for (const TDeviceCap cap : {dcTechnology, dcLogPixelsX, dcLogPixelsY})
    if (one.DeviceCaps(cap) != other.DeviceCaps(cap)) return false;
  return true;
}

// Every paragraph is broken for its text as it reads now.
bool LinesAreCurrent(const TWPRTFTextInput& doc) {
  if (doc.Loading || doc.RemeasurePending) return false;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    if (par->Flags & parNeedsReformat) return false;
  return true;
}

}  // namespace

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
  PutOnCanvas(canvas, paintMode, true);
}

void TWPPrintViewState::UseCanvas(TCustomCanvas& canvas, std::uint32_t paintMode, const TRect& box) {
  const bool rewrap = box.Width() != Doc_.WindowBox().Width();
  Doc_.SetWindowBox(box);
  if (!PutOnCanvas(canvas, paintMode, false) && rewrap) Doc_.FormatAll();
  // Whatever this box did to the lines (and a line split to start a run), the window's come back.
  LaidOutAgain_ = true;
}

bool TWPPrintViewState::PutOnCanvas(TCustomCanvas& canvas, std::uint32_t paintMode, bool mayKeepLines) {
  Doc_.LayoutLock = true;
  const bool zoomChanges = ((paintMode ^ Doc_.PaintMode) & PaintModeBit::IgnoreZoom) != 0;
  const bool keepLines = mayKeepLines && &canvas != Doc_.Canvas() && KeepsLinesOn(canvas, paintMode);
  Doc_.PaintMode = paintMode & ~PaintModeBit::NoCanvas;
  if (keepLines) {
    Doc_.SetCanvasKeepingLayout(canvas);
    return false;
  }
  if (&canvas != Doc_.Canvas()) {
    LaidOutAgain_ = true;
    Doc_.SetCanvas(&canvas);
    return true;
  }
  if (!zoomChanges) return false;
  LaidOutAgain_ = true;
  Doc_.CanvasChanged();
  return true;
}

bool TWPPrintViewState::KeepsLinesOn(TCustomCanvas& canvas, std::uint32_t paintMode) const {
  TCustomCanvas* current = Doc_.Canvas();
  // The lines were broken on the document's canvas for the view this state keeps; anything the
  // caller changed since that shapes them (wrapping, field texts while printing, the zoom, hidden
  // text) breaks them anew.
  return current != nullptr && !LaidOutAgain_ && Doc_.WordWrap == WordWrap_ && Doc_.Printing == Printing_ &&
         ((paintMode ^ Doc_.PaintMode) & ~kPaintOnlyBits) == 0 && MeasuresAlike(canvas, *current) &&
         LinesAreCurrent(Doc_);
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
  if (Canvas_ != nullptr && Canvas_ != Doc_.Canvas() && !LaidOutAgain_) {
    // Painted with the lines it had: they still hold on the document's own canvas.
    Doc_.SetCanvasKeepingLayout(*Canvas_);
  } else if (Canvas_ != Doc_.Canvas()) {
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
