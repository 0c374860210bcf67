#pragma once

#include <vector>

#include "win/tab_control.h"

class TPageControl;

// One page of a page control; its controls show while it is the active page.
class TTabSheet : public TCustomControl {
 public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;

  TPageControl* PageControl() const { return PageControl_; }
  void SetPageControl(TPageControl* control);
  // Whether the page has a tab (a page without one cannot be chosen).
  bool TabVisible() const { return TabVisible_; }
  void SetTabVisible(bool value);
  int PageIndex() const;

 protected:
  void TextChanged() override;

 private:
  friend class TPageControl;
  TPageControl* PageControl_ = nullptr;
  bool TabVisible_ = true;
};

// Tabs, each showing one page of controls.
class TPageControl : public TCustomTabControl {
 public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(Pages_.size()); }
  TTabSheet* Pages(int index) const { return Pages_.at(static_cast<std::size_t>(index)); }
  TTabSheet* ActivePage() const { return ActivePage_; }
  // Showing a page from the program fires neither OnChanging nor OnChange.
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);

  bool DialogChar(char key) override;

  // How much wider the control must be for all its tabs to show in one row (0 when they do).
  int TabRowOverflow();

 protected:
  void CreateWnd() override;
  void Change() override;
  void AlignControls(TRect& rect) override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  // Rebuilds the tabs from the pages that have one, and selects the active page's tab.
  void UpdateTabs();
  int TabIndexOf(const TTabSheet* page) const;
  TTabSheet* PageOfTab(int tab) const;

  std::vector<TTabSheet*> Pages_;
  TTabSheet* ActivePage_ = nullptr;
};
