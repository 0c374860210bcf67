#pragma once

#include <string>

#include "base/string_list.h"
#include "win/bars/bar_item.h"
#include "win/combo_box.h"

// A combo item: an editable combo or a drop-down list on a docked bar. OnChange fires for every new
// text, the program's as well as the user's (typed, or an item picked); programs rely on setting
// the text to apply it. There is no separate event for a picked item.
class TBarCombo : public TBarItem {
 public:
  explicit TBarCombo(TBarManager& manager) : TBarItem(manager) {}

  TStringList Items;
  // csDropDown: the user may type; csDropDownList: only the items.
  TComboBoxStyle Style = csDropDown;
  int Width = 100;
  int DropDownCount = 8;
  // Whether typed text becomes the item's text (and fires OnChange) only on Enter or once the field
  // is left, so a program that applies each new text never applies a half-typed one; a pick from the
  // list counts at once either way.
  bool TypedTextOnEnter = false;

  const std::string& Text() const { return Text_; }
  void SetText(const std::string& value);
  // Sets Enabled and the combo on a bar follows it.
  void SetEnabled(bool value);
  // The item whose text the combo shows, or -1.
  int ItemIndex() const;
  void SetItemIndex(int index);

  TNotifyEvent OnChange;
  // A character typed into the combo on a bar; setting it to 0 drops it. With TypedTextOnEnter, Enter
  // comes here once the typed text is the item's.
  TKeyPressEvent OnKeyPress;

  // The combo on a docked bar; null while the item stands on none.
  TComboBox* Control() const { return Control_; }

  // Combos stand on bars only.
  void AddToMenu(TBarMenu&, HMENU) override {}
  TControl* CreateControl(TWinControl* parent) override;
  void ForgetControl() override { Control_ = nullptr; }
  int HeldListWidth() const override { return Width; }

 protected:
  void ShowTexts() override;

 private:
  void ShowText();

  std::string Text_;
  TComboBox* Control_ = nullptr;
};
