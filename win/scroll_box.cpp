#include "win/scroll_box.h"

#include <algorithm>

void TControlScrollBar::SetPosition(int value) {
  const int limit = std::max(0, Range() - PageSize());
  value = std::clamp(value, 0, limit);
  if (value == Position_) return;
  const int delta = Position_ - value;
  Position_ = value;
  if (Kind_ == sbVertical) {
    Box_.ScrollBy(0, delta);
  } else {
    Box_.ScrollBy(delta, 0);
  }
  Box_.UpdateScrollBars();
}

int TControlScrollBar::Range() const {
  return Range_ > 0 ? Range_ : Box_.ContentExtent(Kind_);
}

void TControlScrollBar::SetRange(int value) {
  Range_ = std::max(value, 0);
  Box_.UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool value) {
  if (value == Visible_) return;
  Visible_ = value;
  Box_.UpdateScrollBars();
}

int TControlScrollBar::PageSize() const {
  const TRect client = Box_.ClientRect();
  return Kind_ == sbVertical ? client.Height() : client.Width();
}

bool TControlScrollBar::IsScrollBarVisible() const {
  return Visible_ && Range() > PageSize();
}

TScrollBox::TScrollBox(TComponent* owner)
    : TCustomControl(owner), Horz_(*this, sbHorizontal), Vert_(*this, sbVertical) {
  FallbackClassName_ = "TScrollBox";
  SetBounds(0, 0, 185, 41);
}

void TScrollBox::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  params.ExStyle |= WS_EX_CLIENTEDGE;
}

int TScrollBox::ContentExtent(TScrollBarKind kind) const {
  int extent = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* control = Controls(i);
    if (!control->Visible()) continue;
    extent = std::max(
        extent, kind == sbVertical ? control->Top() + control->Height() : control->Left() + control->Width());
  }
  // Children sit at their scrolled places; their extent counts from the unscrolled origin.
  return extent + (kind == sbVertical ? Vert_.Position_ : Horz_.Position_);
}

void TScrollBox::ScrollBy(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* control = Controls(i);
    control->SetBounds(control->Left() + dx, control->Top() + dy, control->Width(), control->Height());
  }
  Invalidate();
}

void TScrollBox::UpdateScrollBars() {
  if (!HandleAllocated() || Updating_) return;
  Updating_ = true;
  for (TControlScrollBar* bar : {&Horz_, &Vert_}) {
    const int which = bar->Kind_ == sbVertical ? SB_VERT : SB_HORZ;
    const bool show = bar->IsScrollBarVisible();
    ShowScrollBar(Handle_, which, show);
    if (!show) {
      // A bar that goes away scrolls its content home.
      if (bar->Position_ != 0) {
        const int delta = bar->Position_;
        bar->Position_ = 0;
        ScrollBy(bar->Kind_ == sbHorizontal ? delta : 0, bar->Kind_ == sbVertical ? delta : 0);
      }
      continue;
    }
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = bar->Range() - 1;
    info.nPage = static_cast<UINT>(bar->PageSize());
    info.nPos = bar->Position_;
    SetScrollInfo(Handle_, which, &info, TRUE);
  }
  Updating_ = false;
}

void TScrollBox::Scroll(TControlScrollBar& bar, int code, int track) {
  int position = bar.Position();
  switch (code) {
    case SB_LINEUP:
      position -= bar.Increment;
      break;
    case SB_LINEDOWN:
      position += bar.Increment;
      break;
    case SB_PAGEUP:
      position -= bar.PageSize();
      break;
    case SB_PAGEDOWN:
      position += bar.PageSize();
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = track;
      break;
    case SB_TOP:
      position = 0;
      break;
    case SB_BOTTOM:
      position = bar.Range();
      break;
    default:
      return;
  }
  bar.SetPosition(position);
}

LRESULT TScrollBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_VSCROLL:
    case WM_HSCROLL: {
      // A scroll bar control inside the box reports to itself, not to the box's own bars.
      if (lParam != 0) break;
      TControlScrollBar& bar = message == WM_VSCROLL ? Vert_ : Horz_;
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(Handle_, message == WM_VSCROLL ? SB_VERT : SB_HORZ, &info);
      Scroll(bar, LOWORD(wParam), info.nTrackPos);
      return 0;
    }
    case WM_SIZE: {
      const LRESULT result = TCustomControl::WndProc(message, wParam, lParam);
      UpdateScrollBars();
      return result;
    }
    default:
      break;
  }
  return TCustomControl::WndProc(message, wParam, lParam);
}
