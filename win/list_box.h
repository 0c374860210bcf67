#pragma once

#include <memory>

#include "base/string_list.h"
#include "win/list_control_strings.h"
#include "win/owner_draw.h"
#include "win/win_control.h"

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

// A list of strings to pick from. OnClick follows the user's changes of the selection. Owner-drawn
// styles leave the items' drawing to OnDrawItem (and their heights to OnMeasureItem).
class TListBox : public TWinControl {
 public:
  explicit TListBox(TComponent* owner);

  TListControlStrings& Items() { return Items_; }
  int ItemIndex();
  void SetItemIndex(int value);
  int TopIndex();
  void SetTopIndex(int value);
  bool Sorted() const { return Sorted_; }
  void SetSorted(bool value);
  int ItemHeight() const { return ItemHeight_; }
  void SetItemHeight(int value);
  // Index of the item at a client point, or -1.
  int ItemAtPos(TPoint point);
  void Clear() { Items_.Clear(); }
  TListBoxStyle Style() const { return Style_; }
  void SetStyle(TListBoxStyle value);
  // The width the items can be scrolled across (0: no horizontal scrolling).
  int ScrollWidth() const { return ScrollWidth_; }
  void SetScrollWidth(int value);
  // The canvas of the item being drawn; only valid inside OnDrawItem.
  TCanvas& Canvas();

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void CommandNotify(WORD code) override;
  bool DrawItem(DRAWITEMSTRUCT& item) override;
  bool MeasureItem(MEASUREITEMSTRUCT& item) override;

 private:
  TListControlStrings Items_;
  TListBoxStyle Style_ = lbStandard;
  int ScrollWidth_ = 0;
  TCanvas* DrawCanvas_ = nullptr;
  bool Sorted_ = false;
  int ItemHeight_ = 0;
  std::unique_ptr<TStringList> Saved_;
  int SavedIndex_ = -1;
};
