#pragma once

#include <string>
#include <vector>

#include "win/win_control.h"

class TNotebook;

// One page of a notebook: a panel the size of the notebook that holds the page's controls.
class TPage : public TCustomControl {
 public:
  explicit TPage(TNotebook& notebook);
  ~TPage() override;

  TNotebook& Notebook() const { return Notebook_; }

 private:
  TNotebook& Notebook_;
};

// A stack of pages without tabs, of which one shows at a time; the program picks it by index or
// by the page's caption.
class TNotebook : public TCustomControl {
 public:
  explicit TNotebook(TComponent* owner);
  ~TNotebook() override;

  // A new last page; the first page made is the one that shows.
  TPage* AddPage(const std::string& caption);
  int PageCount() const { return static_cast<int>(Pages_.size()); }
  // Throws EListError outside 0..PageCount-1.
  TPage* Pages(int index) const;
  int PageIndex() const { return PageIndex_; }
  // An index outside the pages changes nothing.
  void SetPageIndex(int value);
  std::string ActivePage() const;
  // Picks the page with this caption (compared without regard to case); none found changes nothing.
  void SetActivePage(const std::string& caption);

  TNotifyEvent OnPageChanged;

 private:
  friend class TPage;

  void PageGone(TPage* page);

  std::vector<TPage*> Pages_;
  int PageIndex_ = -1;
};
