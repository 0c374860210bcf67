#include "win/scroll_bar.h"

#include <algorithm>

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
  FallbackClassName_ = "SCROLLBAR";
  SetTabStop(true);
  SetBounds(0, 0, 121, GetSystemMetrics(SM_CYHSCROLL));
}

void TScrollBar::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = "SCROLLBAR";
  params.SystemClass = true;
  params.Style |= Kind_ == sbVertical ? SBS_VERT : SBS_HORZ;
}

void TScrollBar::CreateWnd() {
  TWinControl::CreateWnd();
  ShowParams();
}

void TScrollBar::SetKind(TScrollBarKind value) {
  if (value == Kind_) return;
  Kind_ = value;
  SetBounds(Left(), Top(), Height(), Width());
  if (HandleAllocated()) RecreateWnd();
}

int TScrollBar::Highest() const {
  // With a page, the thumb's top reaches only Max less the page, as the system bar places it.
  return std::max(Min_, PageSize_ > 0 ? Max_ - PageSize_ + 1 : Max_);
}

void TScrollBar::SetParams(int position, int min, int max) {
  Min_ = min;
  Max_ = std::max(min, max);
  PageSize_ = std::clamp(PageSize_, 0, Max_ - Min_ + 1);
  const int old = Position_;
  Position_ = std::clamp(position, Min_, Highest());
  ShowParams();
  if (Position_ != old && OnChange) OnChange(this);
}

void TScrollBar::SetPageSize(int value) {
  PageSize_ = std::clamp(value, 0, Max_ - Min_ + 1);
  SetParams(Position_, Min_, Max_);
}

void TScrollBar::ShowParams() {
  if (!HandleAllocated()) return;
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = Min_;
  info.nMax = Max_;
  info.nPage = static_cast<UINT>(PageSize_);
  info.nPos = Position_;
  SetScrollInfo(Handle_, SB_CTL, &info, TRUE);
}

void TScrollBar::ScrollNotify(WORD code) {
  int position = Position_;
  TScrollCode scroll = scEndScroll;
  switch (code) {
    case SB_LINEUP:
      scroll = scLineUp;
      position -= SmallChange;
      break;
    case SB_LINEDOWN:
      scroll = scLineDown;
      position += SmallChange;
      break;
    case SB_PAGEUP:
      scroll = scPageUp;
      position -= LargeChange;
      break;
    case SB_PAGEDOWN:
      scroll = scPageDown;
      position += LargeChange;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      scroll = code == SB_THUMBTRACK ? scTrack : scPosition;
      // The message carries only 16 bits of the position; the bar itself has all 32.
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(Handle_, SB_CTL, &info);
      position = info.nTrackPos;
      break;
    }
    case SB_TOP:
      scroll = scTop;
      position = Min_;
      break;
    case SB_BOTTOM:
      scroll = scBottom;
      position = Max_;
      break;
    default:
      break;
  }
  if (OnScroll) OnScroll(this, scroll, position);
  SetPosition(position);
}
