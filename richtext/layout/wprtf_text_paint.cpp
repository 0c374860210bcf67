#include "richtext/layout/wprtf_text_paint.h"

#include <algorithm>

#include "base/platform_services.h"
#include "base/scoped_value.h"
#include "richtext/model/mul_div.h"

TWPRTFTextPaint::TWPRTFTextPaint()
    : Breaker_(std::make_unique<TLineBreaker>(*this)), Painter_(std::make_unique<TLinePainter>(*this)) {
  PaintMode = PaintModeBit::NoCanvas;
}

// ---- Canvas and resolution ----

void TWPRTFTextPaint::SetCanvas(TCustomCanvas* canvas) {
  if (canvas == Canvas_) return;
  Canvas_ = canvas;
  OffScreen_.reset();
  if (canvas == nullptr) {
    PaintMode = PaintModeBit::NoCanvas;
    return;
  }
  PaintMode &= ~PaintModeBit::NoCanvas;
  CanvasChanged();
}

void TWPRTFTextPaint::SetCanvasKeepingLayout(TCustomCanvas& canvas) {
  if (&canvas == Canvas_) return;
  Canvas_ = &canvas;
  OffScreen_.reset();
  PaintMode &= ~PaintModeBit::NoCanvas;
  // The cached metrics would hold on the new canvas, but its font is not the one the cache last
  // selected: the next font taken is selected there.
  ResetFontCache();
  if (ScreenResMode == rm1440) canvas.SetLogicalUnits(LayoutUnitsPerInch());
}

void TWPRTFTextPaint::CanvasChanged() {
  TakeCanvasMetrics();
  // Device units changed with the resolution: every line is measured and broken again.
  if (!NoCanvas()) FormatAll();
}

void TWPRTFTextPaint::TakeCanvasMetrics() {
  ResetFontCache();
  if (NoCanvas()) return;
  Technology_ = Canvas_->DeviceCaps(dcTechnology);
  UpdateResolution();
  TAttr probe;
  probe.Size = kDefaultFontSize;
  SelectFont(probe);
  TSize size;
  if (Canvas_->TryTextExtent("A", size))
    DefaultLineHeight = static_cast<std::int16_t>(std::clamp(size.cy, 1, 32767));
}

void TWPRTFTextPaint::SetZooming(int percent) {
  SetZoomingMetrics(percent);
  if (!NoCanvas()) FormatAll();
}

void TWPRTFTextPaint::SetZoomingMetrics(int percent) {
  Zooming_ = std::max(1, percent);
  if (!NoCanvas()) TakeCanvasMetrics();
}

void TWPRTFTextPaint::UpdateResolution() {
  if (NoCanvas()) return;
  ScreenPpi_ = std::max(1, Canvas_->DeviceCaps(dcLogPixelsY));
  ScreenResolution = ScreenPpi_;
  if (ScreenResMode == rm1440) {
    SetResolution(0, 0);
  } else {
    SetResolution(Canvas_->DeviceCaps(dcLogPixelsX), Canvas_->DeviceCaps(dcLogPixelsY));
  }
}

int TWPRTFTextPaint::LayoutUnitsPerInch() const {
  if (PaintMode & PaintModeBit::IgnoreZoom) return kLayoutResolution;
  return WPMulDiv(kLayoutResolution, 100, std::max(1, Zooming_));
}

void TWPRTFTextPaint::SetResolution(int x, int y) {
  const bool layoutUnits = ScreenResMode == rm1440;
  const int base = layoutUnits ? kLayoutResolution : ScreenPpi_;
  if (x <= 0) x = base;
  if (y <= 0) y = base;
  // Layout units take the zoom from the canvas's mapping alone: scaled here as well, twips would
  // grow by the zoom twice and text, which the mapping alone zooms, once.
  if (!layoutUnits && !(PaintMode & PaintModeBit::IgnoreZoom)) {
    x = WPMulDiv(x, Zooming_, 100);
    y = WPMulDiv(y, Zooming_, 100);
  }
  x = std::max(1, x);
  y = std::max(1, y);
  if (layoutUnits) x = y;
  // The window's pixels and the layout units convert at the mapping's scale.
  LayoutResolution = layoutUnits ? LayoutUnitsPerInch() : kLayoutResolution;
  const bool changed = x != Header.XPixelsPerInch || y != Header.YPixelsPerInch;
  Header.XPixelsPerInch = x;
  Header.YPixelsPerInch = y;
  Header.RecalcDeviceValues();
  Header.RecalcTabDeviceValues();
  if (ScreenResMode == rm1440 && Canvas_ != nullptr) Canvas_->SetLogicalUnits(LayoutUnitsPerInch());
  if (changed) ResetFontCache();
}

// ---- Hidden text ----

void TWPRTFTextPaint::UpdateHiddenMask() {
  HiddenMask_ = 0;
  if (ViewOptions & wpShowInvisibleText) return;
  if (HideInsertPoints || InsertPointAttr.Hidden() == tsTRUE) HiddenMask_ |= afsIsInsertpoint;
  if (AutomaticTextAttr.Hidden() == tsTRUE) HiddenMask_ |= afsAutomatic;
  if (HyperlinkTextAttr.Hidden() == tsTRUE) HiddenMask_ |= afsHyperLink;
  if (ProtectedTextAttr.Hidden() == tsTRUE) HiddenMask_ |= afsProtected;
  if (BookmarkTextAttr.Hidden() == tsTRUE) HiddenMask_ |= afsBookmark;
  if (HiddenTextAttr.Hidden() == tsTRUE && !(PaintMode & PaintModeBit::ShowHidden)) HiddenMask_ |= afsHidden;
}

// ---- Line breaking and layout ----

int TWPRTFTextPaint::BreakParagraph(TParagraph* par, bool compare) {
  if (par == nullptr || Loading) return 0;
  const TLineBreaker::TOptions options = BreakOptions();
  // Deletions and joins change a line's bytes without measuring it again: its pairs are marked
  // anew, so a byte whose partner went is no longer taken for half of a pair.
  if ((DBCSMode & wpdb_Enabled) && !NoCanvas()) MarkDoubleBytesAgain(par, options.CodePage);
  if (OnLexivetWord && !(PaintMode & PaintModeBit::Printing)) CheckParagraphWords(par, false);
  if (KeepStoredLines) {
    ComputeLineSpacing(par);
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) CalcLineHeight(par, line);
    par->Flags &= ~parNeedsReformat;
    PlaceParagraphObjects(par);
    return 0;
  }
  const int result = Breaker_->Break(par, compare, options);
  // An edit that keeps the paragraph's height is laid out no further: its objects move here.
  PlaceParagraphObjects(par);
  return result;
}

void TWPRTFTextPaint::BreakParagraphAt(TParagraph* par, int offset) {
  if (par == nullptr || Loading || NoCanvas()) return;
  TLineBreaker::TOptions options = BreakOptions();
  options.LineStart = offset;
  // Lines a file brought stay as they came, split once more.
  options.KeepBreaks |= KeepStoredLines;
  Breaker_->Break(par, false, options);
  LayoutText(nullptr);
}

TLineBreaker::TOptions TWPRTFTextPaint::BreakOptions() const {
  TLineBreaker::TOptions options;
  options.HiddenMask = HiddenMask_;
  options.DBCSMode = DBCSMode;
  options.KeepBreaks = KeepPageStarts;
  // Only double-byte mode tells lead bytes apart.
  if (const int page = SystemPairPage(); page != 0) options.CodePage = page;
  return options;
}

int TWPRTFTextPaint::SystemPairPage() const {
  return (DBCSMode & wpdb_Enabled) ? SystemLocale().AnsiCodePage : 0;
}

int TWPRTFTextPaint::LayoutText(TParagraph* par) {
  if (Loading || LayoutSuppressed || NoCanvas()) return 0;
  const int height = TWPRTFTextIo::LayoutText(par);
  PlaceObjectsOfLastLayout();
  TextHeightScreen_ = LayoutToScreen(height);
  // The text's height may have changed: the edit that follows checks its box.
  if (EditBoxActive_) EditBoxCheckPending_ = true;
  if (par == nullptr) UpdateScrollRanges();
  return height;
}

void TWPRTFTextPaint::RefreshLayout() {
  if (Loading || LayoutSuppressed || NoCanvas()) return;
  if (LayoutCurrent())
    UpdateScrollRanges();
  else
    LayoutText(nullptr);
}

int TWPRTFTextPaint::LayoutChanged(TParagraph* first, TParagraph* last) {
  if (Loading || LayoutSuppressed || NoCanvas()) return 0;
  const int height = TWPRTFTextIo::LayoutChanged(first, last);
  PlaceObjectsOfLastLayout();
  TextHeightScreen_ = LayoutToScreen(height);
  if (EditBoxActive_) EditBoxCheckPending_ = true;
  UpdateScrollRanges();
  return height;
}

void TWPRTFTextPaint::PlaceObjectsOfLastLayout() {
  const TLayoutStart& start = LayoutStarts()[LayoutStamp() % kLayoutStartHistory];
  if (start.Stamp == LayoutStamp()) PlaceInlineObjects(start.From);
}

void TWPRTFTextPaint::UpdateScrollRanges() {
  if (PaintMode & PaintModeBit::NoScrolling) return;
  if (VertRangeHook) VertRangeHook();
  if (HorzRangeHook) HorzRangeHook();
}

int TWPRTFTextPaint::FormatAll() {
  if (NoCanvas() || Loading) return 0;
  UpdateHiddenMask();
  LayoutSpecialTexts();
  {
    TScopedValue<bool> suppress(LayoutSuppressed, true);
    for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
      MeasureParagraph(par);
      BreakParagraph(par, false);
    }
  }
  return LayoutText(nullptr);
}

// ---- Change notification ----

void TWPRTFTextPaint::PostChange(int bits) {
  if (PaintMode & PaintModeBit::Printing) return;
  const bool wasEmpty = PendingChanges_ == 0;
  PendingChanges_ |= bits;
  if (!wasEmpty && !PostOwed_) return;
  PostOwed_ = Host == nullptr || !Host->PostChangeMessage();
}

int TWPRTFTextPaint::TakeChanges() {
  const int bits = PendingChanges_;
  PendingChanges_ = 0;
  return bits;
}
