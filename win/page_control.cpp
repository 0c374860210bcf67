#include "win/page_control.h"

#include <algorithm>

#include "win/interface_text.h"

TTabSheet::TTabSheet(TComponent* owner) : TCustomControl(owner) {
  FallbackClassName_ = "TTabSheet";
  SetVisibleFlag(false);
}

TTabSheet::~TTabSheet() {
  SetPageControl(nullptr);
}

void TTabSheet::SetPageControl(TPageControl* control) {
  if (control == PageControl_) return;
  if (PageControl_ != nullptr) PageControl_->RemovePage(this);
  PageControl_ = control;
  // The tab first: the page gets its windows in the place and size it shows in.
  if (control != nullptr) control->InsertPage(this);
  SetParent(control);
}

void TTabSheet::SetTabVisible(bool value) {
  if (value == TabVisible_) return;
  TabVisible_ = value;
  if (PageControl_ != nullptr) PageControl_->UpdateTabs();
}

int TTabSheet::PageIndex() const {
  if (PageControl_ == nullptr) return -1;
  const auto& pages = PageControl_->Pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::TextChanged() {
  TCustomControl::TextChanged();
  if (PageControl_ != nullptr) PageControl_->UpdateTabs();
}

TPageControl::TPageControl(TComponent* owner) : TCustomTabControl(owner) {}

TPageControl::~TPageControl() {
  for (TTabSheet* page : Pages_) page->PageControl_ = nullptr;
}

void TPageControl::CreateWnd() {
  TCustomTabControl::CreateWnd();
  UpdateTabs();
}

void TPageControl::InsertPage(TTabSheet* page) {
  Pages_.push_back(page);
  UpdateTabs();
  if (ActivePage_ == nullptr) SetActivePage(page);
}

void TPageControl::RemovePage(TTabSheet* page) {
  Pages_.erase(std::remove(Pages_.begin(), Pages_.end(), page), Pages_.end());
  if (ActivePage_ == page) {
    ActivePage_ = nullptr;
    for (TTabSheet* other : Pages_) {
      if (other->TabVisible()) {
        SetActivePage(other);
        break;
      }
    }
  }
  UpdateTabs();
}

int TPageControl::TabIndexOf(const TTabSheet* page) const {
  int tab = 0;
  for (TTabSheet* p : Pages_) {
    if (!p->TabVisible()) continue;
    if (p == page) return tab;
    ++tab;
  }
  return -1;
}

TTabSheet* TPageControl::PageOfTab(int tab) const {
  for (TTabSheet* p : Pages_) {
    if (!p->TabVisible()) continue;
    if (tab-- == 0) return p;
  }
  return nullptr;
}

int TPageControl::TabRowOverflow() {
  const int tabs = static_cast<int>(Perform(TCM_GETITEMCOUNT, 0, 0));
  if (tabs == 0) return 0;
  RECT last{};
  Perform(TCM_GETITEMRECT, static_cast<WPARAM>(tabs - 1), reinterpret_cast<LPARAM>(&last));
  // The selected tab stands out a few pixels beyond its neighbours.
  constexpr int SelectedTabOutset = 4;
  return std::max(static_cast<int>(last.right) + SelectedTabOutset - Width(), 0);
}

void TPageControl::UpdateTabs() {
  if (!HandleAllocated()) return;
  Perform(TCM_DELETEALLITEMS, 0, 0);
  int tab = 0;
  for (TTabSheet* page : Pages_) {
    if (!page->TabVisible()) continue;
    std::wstring text = ToWideText(page->Caption());
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    Perform(TCM_INSERTITEMW, static_cast<WPARAM>(tab++), reinterpret_cast<LPARAM>(&item));
  }
  if (ActivePage_ != nullptr && !ActivePage_->TabVisible()) {
    TTabSheet* next = PageOfTab(0);
    ActivePage_->SetVisible(false);
    ActivePage_ = nullptr;
    if (next != nullptr) SetActivePage(next);
  }
  SelectTab(TabIndexOf(ActivePage_));
  Realign();
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page != nullptr && (page->PageControl() != this || !page->TabVisible())) return;
  if (page == ActivePage_) return;
  TTabSheet* old = ActivePage_;
  ActivePage_ = page;
  if (page != nullptr) {
    Realign();
    page->SetVisible(true);
    page->BringToFront();
  }
  if (old != nullptr) old->SetVisible(false);
  if (HandleAllocated()) SelectTab(TabIndexOf(page));
}

int TPageControl::ActivePageIndex() const {
  return ActivePage_ == nullptr ? -1 : ActivePage_->PageIndex();
}

void TPageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= PageCount()) {
    SetActivePage(nullptr);
    return;
  }
  SetActivePage(Pages(index));
}

void TPageControl::AlignControls(TRect& rect) {
  for (TTabSheet* page : Pages_) page->SetBoundsRect(rect);
  TCustomTabControl::AlignControls(rect);
}

void TPageControl::Change() {
  SetActivePage(PageOfTab(CurrentTab()));
  TCustomTabControl::Change();
}

bool TPageControl::DialogChar(char key) {
  for (TTabSheet* page : Pages_) {
    if (!page->TabVisible() || !IsAccel(key, page->Caption())) continue;
    if (page != ActivePage_ && CanChange()) {
      SetActivePage(page);
      TCustomTabControl::Change();
    }
    return true;
  }
  return false;
}
