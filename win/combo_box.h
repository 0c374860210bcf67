#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/string_list.h"
#include "win/list_control_strings.h"
#include "win/owner_draw.h"
#include "win/win_control.h"

// The owner-drawn styles are drop-down lists whose items the program draws (OnDrawItem) and, for
// the variable one, measures (OnMeasureItem). Characters typed into the field of csDropDown pass
// OnKeyPress (and the form's key preview) first, as they would on the combo box itself.
enum TComboBoxStyle { csDropDown, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// A drop-down list, with an edit field for csDropDown. OnChange fires only for the user's changes
// (typing, or picking an item); setting ItemIndex or Text from the program fires nothing.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* owner);
  ~TComboBox() override;

  TListControlStrings& Items() { return Items_; }
  int ItemIndex();
  void SetItemIndex(int value);
  TComboBoxStyle Style() const { return Style_; }
  void SetStyle(TComboBoxStyle value);
  int DropDownCount() const { return DropDownCount_; }
  void SetDropDownCount(int value);
  bool Sorted() const { return Sorted_; }
  void SetSorted(bool value);
  int MaxLength() const { return MaxLength_; }
  void SetMaxLength(int value);
  bool DroppedDown();
  void SetDroppedDown(bool value);

  // An item with integer data.
  int AddItem(const std::string& text, std::intptr_t data);
  std::intptr_t ItemData(int index) const { return Items_.Data(index); }
  void Clear() { Items_.Clear(); }

  // The height of the items of the owner-drawn styles (0: the system's).
  int ItemHeight() const { return ItemHeight_; }
  void SetItemHeight(int value);
  // The canvas of the item being drawn; only valid inside OnDrawItem.
  TCanvas& Canvas();

  // The field's text is read from its window once after each message that may have changed it: a
  // read passes the field's hook, which the platform finds through a window property, and the main
  // window reads its lists' texts after every key.
  std::string Text() const override;
  void SetText(const std::string& value) override;
  unsigned DialogCode(MSG& msg) override;

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void CommandNotify(WORD code) override;
  void TextChanged() override;
  int WindowHeight() const override;
  bool DrawItem(DRAWITEMSTRUCT& item) override;
  bool MeasureItem(MEASUREITEMSTRUCT& item) override;
  virtual void Change();

 private:
  // The field is the system's own child window; its messages come through FieldWndProc, which the
  // field's procedure is replaced with.
  void HookField();
  void ReleaseField();
  static LRESULT CALLBACK FieldWndProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam);
  bool FieldMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Any message but a read of the text or a paint may change it, before and while the field handles
  // it.
  void FieldTextMayChange(UINT message);

  TListControlStrings Items_;
  TComboBoxStyle Style_ = csDropDown;
  int DropDownCount_ = 8;
  bool Sorted_ = false;
  int MaxLength_ = 0;
  int ItemHeight_ = 0;
  TCanvas* DrawCanvas_ = nullptr;
  std::unique_ptr<TStringList> Saved_;
  int SavedIndex_ = -1;
  std::string LastText_;
  HWND Field_ = nullptr;
  mutable std::optional<std::string> FieldText_;
};
