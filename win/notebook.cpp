#include "win/notebook.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/list_index_error.h"

TPage::TPage(TNotebook& notebook) : TCustomControl(&notebook), Notebook_(notebook) {
  FallbackClassName_ = "TPage";
  SetAlign(alClient);
  SetParentColor(true);
}

TPage::~TPage() {
  Notebook_.PageGone(this);
}

TNotebook::TNotebook(TComponent* owner) : TCustomControl(owner) {
  FallbackClassName_ = "TNotebook";
  SetBounds(0, 0, 150, 150);
}

TNotebook::~TNotebook() {
  // The pages go while the notebook can still take note of it.
  while (!Pages_.empty()) delete Pages_.back();
}

TPage* TNotebook::AddPage(const std::string& caption) {
  auto* page = new TPage(*this);
  page->SetCaption(caption);
  page->SetVisible(Pages_.empty());
  page->SetParent(this);
  Pages_.push_back(page);
  if (PageIndex_ < 0) PageIndex_ = 0;
  return page;
}

TPage* TNotebook::Pages(int index) const {
  if (index < 0 || index >= PageCount()) RaiseListIndexError(index);
  return Pages_[static_cast<std::size_t>(index)];
}

void TNotebook::SetPageIndex(int value) {
  if (value < 0 || value >= PageCount() || value == PageIndex_) return;
  // The new page shows before the old one hides, so the notebook never flashes empty.
  Pages_[static_cast<std::size_t>(value)]->Show();
  if (PageIndex_ >= 0) Pages_[static_cast<std::size_t>(PageIndex_)]->Hide();
  PageIndex_ = value;
  if (OnPageChanged) OnPageChanged(this);
}

std::string TNotebook::ActivePage() const {
  return PageIndex_ >= 0 ? Pages_[static_cast<std::size_t>(PageIndex_)]->Caption() : std::string();
}

void TNotebook::SetActivePage(const std::string& caption) {
  const auto it = std::find_if(Pages_.begin(), Pages_.end(),
                               [&](TPage* page) { return AnsiCompareText(page->Caption(), caption) == 0; });
  if (it != Pages_.end()) SetPageIndex(static_cast<int>(it - Pages_.begin()));
}

void TNotebook::PageGone(TPage* page) {
  const auto it = std::find(Pages_.begin(), Pages_.end(), page);
  if (it == Pages_.end()) return;
  const int index = static_cast<int>(it - Pages_.begin());
  Pages_.erase(it);
  if (index < PageIndex_) {
    --PageIndex_;
  } else if (index == PageIndex_) {
    PageIndex_ = -1;
    if (!Pages_.empty()) {
      PageIndex_ = std::min(index, PageCount() - 1);
      Pages_[static_cast<std::size_t>(PageIndex_)]->Show();
    }
  }
}
