// Keeping the document in step with the window: painting, the window's size, the scroll bars,
// zooming and the screen resolution mode.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/layout/paint_mode.h"
#include "win/key_state.h"

namespace {

// The widest range a scroll bar's thumb position reaches through the 16 bits of its messages.
constexpr int kScrollBitsWanted = 14;
// Room the automatic zoom leaves beside the page, in pixels.
constexpr int kAutoZoomSlack = 10;
constexpr int kWheelLineUp = 0;
constexpr int kWheelLineDown = 1;
// Line up, line down, page up, page down, thumb position, thumb track, top, bottom, end scroll.
constexpr int kScrollCodeCount = 9;

// The bar's units are document units shifted right, so the range stays below 32768.
int ScaleShift(int excess) {
  if (excess <= 0) return 0;
  const int s = static_cast<int>(std::lround(std::log2(static_cast<double>(excess))));
  return s > kScrollBitsWanted ? s - kScrollBitsWanted : 0;
}

// The thumb's offset from the start of its bar for `position`, as the system places it: the track
// between the arrow buttons, less the thumb's own length, is shared out over the positions the
// thumb can take.
int ThumbOffset(const SCROLLBARINFO& drawn, const SCROLLINFO& info, int position, int bar) {
  const RECT& area = drawn.rcScrollBar;
  const int length = bar == SB_VERT ? area.bottom - area.top : area.right - area.left;
  const int arrow = GetSystemMetrics(bar == SB_VERT ? SM_CYVSCROLL : SM_CXHSCROLL);
  const int track = length - 2 * arrow - (drawn.xyThumbBottom - drawn.xyThumbTop);
  const int last = info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
  if (track <= 0 || last <= info.nMin) return arrow;
  return MulDiv(track, position - info.nMin, last - info.nMin) + arrow;
}

// Begins painting the window and ends it however painting ends, so the window never stays invalid.
class TWindowPaint {
 public:
  explicit TWindowPaint(HWND window) : Window_(window) { BeginPaint(window, &Paint_); }
  ~TWindowPaint() { EndPaint(Window_, &Paint_); }
  TWindowPaint(const TWindowPaint&) = delete;
  TWindowPaint& operator=(const TWindowPaint&) = delete;

 private:
  HWND Window_;
  PAINTSTRUCT Paint_{};
};

// Puts the canvas on a device context that a paint message brought, mapped as the document lays
// out, and gives the canvas its own context back afterwards, and the caller's context its state,
// however painting ends.
class TPaintOnGiven {
 public:
  TPaintOnGiven(TCanvas& canvas, HDC given, int unitsPerInch)
      : Canvas_(canvas), Own_(canvas.Handle()), Given_(given), Saved_(SaveDC(given)) {
    canvas.SetHandle(given);
    if (unitsPerInch > 0) canvas.SetLogicalUnits(unitsPerInch);
  }
  ~TPaintOnGiven() {
    Canvas_.SetHandle(Own_);
    RestoreDC(Given_, Saved_);
  }
  TPaintOnGiven(const TPaintOnGiven&) = delete;
  TPaintOnGiven& operator=(const TPaintOnGiven&) = delete;

 private:
  TCanvas& Canvas_;
  HDC Own_;
  HDC Given_;
  int Saved_;
};

}  // namespace

// ---- Painting ----

void TWPCustomRtfEdit::HandlePaint(HDC given) {
  RECT update{};
  const bool partial = given == nullptr && GetUpdateRect(Handle_, &update, FALSE) != FALSE;
  // A device context the message brings is painted on as it is; only a paint of the window's own
  // begins and ends on the window.
  std::optional<TWindowPaint> windowPaint;
  if (given == nullptr) windowPaint.emplace(Handle_);
  TWPRTFTextInput& doc = Document();
  if (FormatLocks_ > 0 || doc.PaintLock) return;
  if (doc.RemeasurePending) doc.Remeasure();
  EndScrollTracking();
  if (!Visible_) return;
  std::optional<TPaintOnGiven> onGiven;
  if (given != nullptr)
    onGiven.emplace(Canvas_, given, doc.ScreenResMode == rm1440 ? doc.LayoutUnitsPerInch() : 0);
  doc.SetHeight(ClientHeight());
  const TRect client = ClientRect();
  const TRect area{update.left, update.top, update.right, update.bottom};
  TakeScreenBackground(partial ? area : client);
  if (partial &&
      !(area.Left <= 0 && area.Top <= 0 && area.Right >= client.Right && area.Bottom >= client.Bottom)) {
    doc.PaintRect(area.Left, area.Top, area.Width(), area.Height());
  } else {
    doc.PaintWindow();
  }
  ShowCaretAtCursor();
}

// ---- Window size ----

LRESULT TWPCustomRtfEdit::HandleSize(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = TWPCustomRtfEditPrint::WndProc(message, wParam, lParam);
  if (AutoZoom_ == wpAutoZoomOff || WordWrap_) {
    AdjustToWindowSize();
  } else if (!AutoZoomPending_) {
    // One automatic zoom per burst of resizes.
    AutoZoomPending_ = true;
    PostMessageA(Handle_, kAutoZoomMessage, 0, 0);
  }
  return result;
}

void TWPCustomRtfEdit::HandleAutoZoom() {
  if (AutoZoom_ == wpAutoZoomWidth) ComputeAutoZoom(true, false);
  if (AutoZoom_ == wpAutoZoomFullPage) ComputeAutoZoom(true, true);
  AutoZoomPending_ = false;
}

void TWPCustomRtfEdit::AdjustToWindowSize() {
  if (AdjustingToWindow_ || !HandleAllocated()) return;
  AdjustingToWindow_ = true;
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{AdjustingToWindow_};
  TWPRTFTextInput& doc = Document();
  GiveDocumentClientArea();
  doc.CalcPageOffset();
  doc.Reformat(0);
  doc.RelayoutAll();
}

// ---- Scroll bars ----

void TWPCustomRtfEdit::SetScrollBarInfo(int bar, int range, int position, int page) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = range + page;
  info.nPage = static_cast<UINT>(page + 1);
  info.nPos = position;
  // Every scroll and keystroke asks again. A new range or page makes the system lay the window's
  // frame out again, which costs several milliseconds, so the bar is told only what changed.
  SCROLLINFO shown{};
  shown.cbSize = sizeof(shown);
  shown.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
  BOOL redraw = TRUE;
  if (GetScrollInfo(Handle_, bar, &shown) && shown.nMin == info.nMin && shown.nMax == info.nMax &&
      shown.nPage == info.nPage) {
    if (shown.nPos == info.nPos) return;
    info.fMask = SIF_POS;
    // While the user drags the thumb, the bar itself draws it where the mouse holds it. Drawing
    // the whole bar again, arrows included, costs a themed system more than the text's own scroll,
    // so a key or the wheel has it drawn a moment later, once for a burst of steps, after the text.
    redraw = FALSE;
    if (!(ThumbTrackedBar_ == bar && shown.nTrackPos == info.nPos) && ThumbMoves(bar, shown, info.nPos))
      DrawBarLater(bar);
  }
  SetScrollInfo(Handle_, bar, &info, redraw);
}

void TWPCustomRtfEdit::DrawBarLater(int bar) {
  BarsToDraw_ |= bar == SB_VERT ? kVertBarBit : kHorzBarBit;
  // Not restarted by later steps: a held key still sees the thumb follow.
  if (!BarDrawPending_) BarDrawPending_ = SetTimer(Handle_, kBarDrawTimer, kBarDrawDelay, nullptr) != 0;
  // Without a timer the bar is drawn now rather than left behind the view.
  if (!BarDrawPending_) DrawPendingBars();
}

void TWPCustomRtfEdit::DrawPendingBars() {
  if (std::exchange(BarDrawPending_, false)) KillTimer(Handle_, kBarDrawTimer);
  const int bars = std::exchange(BarsToDraw_, 0);
  for (const int bar : {SB_VERT, SB_HORZ}) {
    if ((bars & (bar == SB_VERT ? kVertBarBit : kHorzBarBit)) == 0) continue;
    SCROLLINFO shown{};
    shown.cbSize = sizeof(shown);
    shown.fMask = SIF_POS;
    if (GetScrollInfo(Handle_, bar, &shown)) SetScrollInfo(Handle_, bar, &shown, TRUE);
  }
}

bool TWPCustomRtfEdit::ThumbMoves(int bar, const SCROLLINFO& shown, int position) {
  // In a long text a page is less than a pixel of the bar, and drawing the bar again for a thumb
  // that stays where it is costs a step more than its text. The bar's own thumb checks the reckoning:
  // a system that places it otherwise always draws.
  SCROLLBARINFO drawn{};
  drawn.cbSize = sizeof(drawn);
  if (!GetScrollBarInfo(Handle_, bar == SB_VERT ? OBJID_VSCROLL : OBJID_HSCROLL, &drawn)) return true;
  const int offset = ThumbOffset(drawn, shown, shown.nPos, bar);
  return offset != drawn.xyThumbTop || ThumbOffset(drawn, shown, position, bar) != offset;
}

void TWPCustomRtfEdit::HideScrollBar(int bar) {
  // Asked again after every keystroke while the text fits: a bar already without range stays as it is.
  SCROLLINFO shown{};
  shown.cbSize = sizeof(shown);
  shown.fMask = SIF_RANGE;
  if (GetScrollInfo(Handle_, bar, &shown) && shown.nMin == 0 && shown.nMax == 0) return;
  SetScrollRange(Handle_, bar, 0, 0, TRUE);
}

bool TWPCustomRtfEdit::UpdateVertScrollBar() {
  TWPRTFTextInput& doc = Document();
  if (!HandleAllocated() || doc.PaintLock) return false;
  // Window and text compared in one unit, the one the vertical scroll offset counts in.
  int height = doc.TextHeight;
  if (LayoutMode_ == wplayLayout || LayoutMode_ == wplayFullLayout) {
    const int page = doc.TwipsToY(doc.Header.LayoutHeight() + doc.Header.PageGap);
    height = page * std::max(1, doc.CountPages());
  }
  const int window = doc.HeightTW();
  const int excess = height - window;
  const int shift = ScaleShift(excess);
  TScrollBarState bar;
  bar.Shift = shift;
  bar.Range = std::max(0, excess) >> shift;
  bar.Position = std::max(0, doc.YOffset) >> shift;
  bar.Page = std::max(1, window >> shift);
  const bool wasShown = VertBar_.Shown;
  if (ScrollBars_ == ssVertical || ScrollBars_ == ssBoth) {
    if (window < height) {
      bar.Shown = true;
      VertBar_ = bar;
      TPaintSuspension suspended(doc.PaintLock);
      SetScrollBarInfo(SB_VERT, bar.Range, bar.Position, bar.Page);
    } else {
      VertBar_ = bar;
      HideScrollBar(SB_VERT);
      if (!WordWrap_) doc.SetWidth(ClientWidth());
      if (doc.YOffset > 0) {
        // A text shorter than the window shows from its top.
        doc.YOffset = 0;
        doc.Invalidate();
      }
    }
  } else {
    VertBar_ = bar;
  }
  if (WordWrap_ && ClientWidth() != doc.WidthPixels()) doc.SetWidth(ClientWidth());
  return VertBar_.Shown != wasShown;
}

void TWPCustomRtfEdit::ShowViewLater() {
  if (!HandleAllocated() || ViewPending_) return;
  ViewPending_ = true;
  // A message that cannot be posted would never come back to show the view: it is shown now.
  if (PostMessageA(Handle_, kShowViewMessage, 0, 0) == FALSE) ShowDeferredView();
}

void TWPCustomRtfEdit::ShowDeferredView() {
  if (!std::exchange(ViewPending_, false)) return;
  UpdateVertScrollBar();
  Invalidate();
}

void TWPCustomRtfEdit::UpdateHorzScrollBar() {
  TWPRTFTextInput& doc = Document();
  if (!HandleAllocated() || doc.PaintLock) return;
  TScrollBarState bar;
  // The bar spans what the document scrolls over: the whole page, its margins included, which every
  // layout shows at the text's left.
  bar.Range = doc.LayoutToScreen(doc.Header.DevPageWidth) - ClientWidth();
  bar.Position = doc.LayoutToScreen(doc.XOffset);
  bar.Page = ClientWidth();
  if (ScrollBars_ != ssHorizontal && ScrollBars_ != ssBoth) {
    HorzBar_ = bar;
    return;
  }
  if (!WordWrap_ && bar.Range > 0) {
    bar.Shown = true;
    HorzBar_ = bar;
    SetScrollBarInfo(SB_HORZ, bar.Range, bar.Position, bar.Page);
  } else if (ScrollTracking_) {
    // The bar the user drags stays until the drag is over.
    DeferredHorzHide_ = true;
  } else {
    HorzBar_ = bar;
    HideScrollBar(SB_HORZ);
  }
}

void TWPCustomRtfEdit::EndScrollTracking() {
  if (!ScrollTracking_) return;
  ScrollTracking_ = false;
  if (std::exchange(DeferredHorzHide_, false)) UpdateHorzScrollBar();
}

void TWPCustomRtfEdit::HandleVertScroll(int code, int position) {
  ScrollTracking_ = true;
  if (code < 0 || code >= kScrollCodeCount) return;
  // The thumb reports 16 bits; the real position is read back from the bar itself.
  if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_TRACKPOS;
    if (GetScrollInfo(Handle_, SB_VERT, &info)) position = info.nTrackPos;
  }
  const int shift = VertBar_.Range > 0 ? VertBar_.Shift : 0;
  const TScopedValue tracked(ThumbTrackedBar_, code == SB_THUMBTRACK ? SB_VERT : kNoBar);
  Document().VertScroll(code, position << shift);
  if (OnYPosChanged) OnYPosChanged(this);
}

void TWPCustomRtfEdit::HandleHorzScroll(int code, int position) {
  ScrollTracking_ = true;
  if (code < 0 || code >= kScrollCodeCount) return;
  TWPRTFTextInput& doc = Document();
  const TScopedValue tracked(ThumbTrackedBar_, code == SB_THUMBTRACK ? SB_HORZ : kNoBar);
  doc.HorzScroll(code, HorzBar_.Range > 0 ? doc.ScreenToLayout(position) : 0);
  if (OnXPosChanged) OnXPosChanged(this);
}

bool TWPCustomRtfEdit::HandleWheel(WPARAM wParam, LPARAM lParam) {
  if (DoMouseWheel(CurrentShiftState(), GET_WHEEL_DELTA_WPARAM(wParam),
                   {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}))
    return true;
  Document().VertScroll(GET_WHEEL_DELTA_WPARAM(wParam) < 0 ? kWheelLineDown : kWheelLineUp, 0);
  if (OnYPosChanged) OnYPosChanged(this);
  return true;
}

void TWPCustomRtfEdit::FireXYPosChanged() {
  if (OnXPosChanged) OnXPosChanged(this);
  if (OnYPosChanged) OnYPosChanged(this);
}

// ---- Zoom ----

namespace {

// Below 1 means unset (100); the tool bar goes no lower than 10.
int ClampPercent(int value) {
  if (value < 1) return 100;
  return std::max(value, TWPCustomRtfEdit::kMinZoom);
}

}  // namespace

void TWPCustomRtfEdit::SetZooming(int value) {
  value = ClampPercent(value);
  if (value == Zooming_) return;
  // The frame of a selected object would stand where the object was before the zoom.
  Document().SelectObject(nullptr);
  const bool zoomingOut = value < Zooming_;
  Zooming_ = value;
  if (!AutoZoomPending_) AutoZoom_ = wpAutoZoomOff;
  TWPRTFTextInput& doc = Document();
  if (HandleAllocated()) {
    {
      TPaintSuspension suspended(doc.PaintLock);
      if (zoomingOut) doc.XOffset = 0;
      doc.SetZooming(value);
    }
    UpdateVertScrollBar();
    Activate();
    doc.ScrollToCursor();
    doc.RelayoutAll();
    UpdateVertScrollBar();
    UpdateHorzScrollBar();
    FireXYPosChanged();
  } else {
    doc.SetZooming(value);
  }
  Invalidate();
  if (OnChangeZooming) OnChangeZooming(this);
}

void TWPCustomRtfEdit::SetResizing(int value) {
  value = ClampPercent(value);
  if (value == Resizing_) return;
  Resizing_ = value;
  Document().SetResizing(value);
  if (HandleAllocated()) {
    UpdateVertScrollBar();
    Document().ScrollToCursor();
  }
  Invalidate();
}

void TWPCustomRtfEdit::SetAutoZoom(TWPAutoZoom value) {
  if (value == AutoZoom_) return;
  AutoZoom_ = value;
  AutoZoomPending_ = true;
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{AutoZoomPending_};
  if (value == wpAutoZoomWidth) ComputeAutoZoom(true, false);
  if (value == wpAutoZoomFullPage) ComputeAutoZoom(true, true);
  UpdateStatus(0);
}

void TWPCustomRtfEdit::ComputeAutoZoom(bool Width, bool Height) {
  TWPRTFTextInput& doc = Document();
  const TTextHeader& header = doc.Header;
  const bool wholePage = LayoutMode_ == wplayLayout || LayoutMode_ == wplayFullLayout;
  // The page as it is laid out: lying in landscape.
  int pageWidth = header.LayoutWidth();
  int pageHeight = header.LayoutHeight();
  if (!wholePage) {
    pageWidth -= header.GetLeftMargin() + header.GetRightMargin();
    pageHeight -= header.GetTopMargin() + header.GetBottomMargin();
  }
  // Margins wider than the page leave no text width: the page itself is fitted then.
  if (pageWidth <= 0) pageWidth = header.LayoutWidth();
  if (pageHeight <= 0) pageHeight = header.LayoutHeight();
  const int ppi = doc.ScreenPixelsPerInch();
  const int room = 2 * XOffset_ + kAutoZoomSlack;
  auto fit = [&](int client, int twips) {
    const int divisor = WPMulDiv(twips, ppi, kTwipsPerInch) + room;
    if (divisor <= 0) return Zooming_;
    return std::clamp(WPMulDiv(client, 100, divisor), kMinZoom, kMaxZoom);
  };
  const int widthZoom = fit(ClientWidth(), pageWidth);
  if (Width && Height) {
    SetZooming(std::min(widthZoom, fit(ClientHeight(), pageHeight)));
  } else if (Width) {
    doc.XOffset = 0;
    SetZooming(widthZoom);
  }
  doc.ShowCursor();
  doc.ScrollToCursor();
}

// ---- Screen resolution mode ----

void TWPCustomRtfEdit::SetScreenResMode(TWPScreenResMode value) {
  if (value == ScreenResMode_) return;
  ScreenResMode_ = value;
  TWPRTFTextInput& doc = Document();
  {
    TPaintSuspension suspended(doc.PaintLock);
    doc.SetScreenResMode(value);
    doc.ShowCursor();
    if (value == rmNormal && WordWrap_) {
      // The document kept the window's pixels and wrapped at them anew; the control's area (a scroll
      // bar may have come or gone meanwhile) is given once more.
      AdjustToWindowSize();
    } else {
      doc.CalcPageOffset();
    }
  }
  doc.ScrollToCursor();
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
  Invalidate();
}
