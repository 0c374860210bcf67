#pragma once

#include <memory>

#include "base/string_list.h"
#include "win/list_control_strings.h"
#include "win/win_control.h"

// A list of strings to pick from. OnClick follows the user's changes of the selection.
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

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void CommandNotify(WORD code) override;

 private:
  TListControlStrings Items_;
  bool Sorted_ = false;
  int ItemHeight_ = 0;
  std::unique_ptr<TStringList> Saved_;
  int SavedIndex_ = -1;
};
