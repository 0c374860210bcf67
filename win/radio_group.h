#pragma once

#include <vector>

#include "base/string_list.h"
#include "win/group_box.h"

class TRadioButton;

// A framed group of choices, one radio button per item, laid out in columns (filled top to
// bottom). ItemIndex is the chosen item or -1; choosing, by the user or the program, fires OnClick.
class TRadioGroup : public TGroupBox {
 public:
  explicit TRadioGroup(TComponent* owner);
  ~TRadioGroup() override;

  TStrings& Items() { return Items_; }
  int Columns() const { return Columns_; }
  // At least 1 and at most 16 columns.
  void SetColumns(int value);
  int ItemIndex() const { return ItemIndex_; }
  // An index outside the items chooses none.
  void SetItemIndex(int value);
  // The button that shows an item (for a test or a program that reaches the window itself).
  TRadioButton* Buttons(int index) const;

 protected:
  void BoundsChanged() override;
  void FontChanged() override;
  void EnabledChanged() override;

 private:
  void ItemsChanged();
  void ArrangeButtons();
  void ButtonClicked(TRadioButton* button);

  TStringList Items_;
  std::vector<TRadioButton*> Buttons_;
  int Columns_ = 1;
  int ItemIndex_ = -1;
  bool Choosing_ = false;
};
