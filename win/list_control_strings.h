#pragma once

#include <cstdint>

#include "base/strings.h"
#include "base/win/windows_api.h"

class TWinControl;

// The message numbers of a system list (list box or combo box).
struct TListMessages {
  UINT GetCount, GetText, GetTextLen, AddString, InsertString, DeleteString, ResetContent, GetItemData,
      SetItemData;
};

extern const TListMessages ListBoxMessages;
extern const TListMessages ComboBoxMessages;

// The items of a list box or combo box, kept by the control's window. The object of an item is
// its item data, so objects and integer data share one slot.
class TListControlStrings : public TStrings {
 public:
  TListControlStrings(TWinControl& control, const TListMessages& messages)
      : Control_(control), Msg_(messages) {}

  int Count() const override;
  std::string Get(int index) const override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  void Insert(int index, std::string s) override;
  // A sorted control places the item itself.
  int Add(std::string s) override;
  void Delete(int index) override;
  void Clear() override;

  std::intptr_t Data(int index) const;
  void SetData(int index, std::intptr_t data);

 private:
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;
  // Texts travel as UTF-16 (see interface_text.h).
  LRESULT SendWide(UINT message, WPARAM wParam, LPARAM lParam) const;
  void Check(int index) const;

  TWinControl& Control_;
  const TListMessages& Msg_;
};
