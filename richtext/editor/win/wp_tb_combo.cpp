#include "richtext/editor/win/wp_tb_combo.h"

#include "richtext/editor/tool_list_numbers.h"

TWPTBCombo::TWPTBCombo(TComponent* owner) : TComboBox(owner) {
  SetStyle(csOwnerDrawFixed);
}

void TWPTBCombo::SetEditable(bool value) {
  if (value == Editable_) return;
  Editable_ = value;
  // The class library's drop-down style keeps the field; the owner-drawn items come from CreateParams.
  SetStyle(value ? csDropDown : csOwnerDrawFixed);
}

void TWPTBCombo::CreateParams(TCreateParams& params) {
  TComboBox::CreateParams(params);
  if (Editable_) params.Style |= CBS_OWNERDRAWFIXED;
}

void TWPTBCombo::CreateWnd() {
  TComboBox::CreateWnd();
  if (Editable_ && ItemHeight() > 0) {
    SendMessageA(Handle_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), ItemHeight());
    SendMessageA(Handle_, CB_SETITEMHEIGHT, 0, ItemHeight());
  }
}

void TWPTBCombo::CommandNotify(WORD code) {
  switch (code) {
    case CBN_DROPDOWN:
      DroppedText_ = Text();
      ChoiceWhileDropped_ = false;
      TComboBox::CommandNotify(code);
      return;
    case CBN_SELCHANGE:
      if (DroppedDown()) {
        // Walking the open list; the choice counts when the list closes.
        ChoiceWhileDropped_ = true;
        if (const int index = ItemIndex(); index >= 0 && Editable_) SetText(Items().Get(index));
        return;
      }
      ReportChoice();
      return;
    case CBN_CLOSEUP: {
      const int index = ItemIndex();
      const std::string chosen = index >= 0 ? Items().Get(index) : Text();
      if (chosen != DroppedText_ || ChoiceWhileDropped_) {
        if (Editable_) SetText(chosen);
        ChoiceWhileDropped_ = false;
        if (chosen != DroppedText_) {
          ReportChoice();
          return;
        }
      }
      // Closed without a new choice: the tool bar gives the focus back to the editor.
      TComboBox::CommandNotify(code);
      return;
    }
    default:
      TComboBox::CommandNotify(code);
  }
}

void TWPTBCombo::ReportChoice() {
  Click();
  if (OnChange) OnChange(this);
}

bool TWPTBCombo::DialogKey(unsigned short key, bool focused) {
  // Enter in the field takes what was typed (a size the list does not hold, say).
  if (focused && key == VK_RETURN && Editable_ && !DroppedDown()) {
    ReportChoice();
    return true;
  }
  return TComboBox::DialogKey(key, focused);
}

void TWPTBCombo::ShowNumber(int number) {
  std::vector<std::optional<int>> numbers;
  for (int i = 0; i < Items().Count(); ++i) numbers.push_back(ListItemNumber(Items().Get(i)));
  const TListNumberPlace place = PlaceNumberInList(numbers, number);
  if (place.Insert) {
    Items().Insert(place.Index, place.Text);
    Items().SetData(place.Index, number);
  }
  SetItemIndex(place.Index);
}
