#include "win/combo_box.h"

#include <algorithm>

#include "win/application.h"
#include "win/form.h"
#include "win/interface_text.h"
#include "win/invalid_operation.h"
#include "win/window_table.h"

namespace {

constexpr int ListItemHeight = 16;

// A drop-down combo box's field, with the combo box that takes its messages (null once the combo box
// let it go) and the field's own procedure. Found here rather than through the platform's subclass
// list, which reads a window property for every message: the field gets several whenever the combo
// box's text is set, as moving the caret sets a font list's.
struct TFieldWindow {
  TComboBox* Combo = nullptr;
  WNDPROC Previous = nullptr;
};

// Outlives the program's other objects: a field may still get messages while it goes.
TWindowTable<TFieldWindow>& FieldWindows() {
  static auto* fields = new TWindowTable<TFieldWindow>();
  return *fields;
}

LRESULT CallField(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC previous = FieldWindows().Find(field).Previous;
  return previous != nullptr ? CallWindowProcW(previous, field, message, wParam, lParam)
                             : DefWindowProcW(field, message, wParam, lParam);
}

}  // namespace

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner), Items_(*this, ComboBoxMessages) {
  FallbackClassName_ = "COMBOBOX";
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 145, 21);
}

TComboBox::~TComboBox() {
  ReleaseField();
}

void TComboBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = "COMBOBOX";
  params.SystemClass = true;
  params.Style |= WS_VSCROLL | CBS_AUTOHSCROLL | CBS_HASSTRINGS;
  params.Style |= Style_ == csDropDown ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
  if (Style_ == csOwnerDrawFixed) params.Style |= CBS_OWNERDRAWFIXED;
  if (Style_ == csOwnerDrawVariable) params.Style |= CBS_OWNERDRAWVARIABLE;
  if (Sorted_) params.Style |= CBS_SORT;
}

void TComboBox::CreateWnd() {
  TWinControl::CreateWnd();
  if (MaxLength_ > 0) SendMessageA(Handle_, CB_LIMITTEXT, static_cast<WPARAM>(MaxLength_), 0);
  if (ItemHeight_ > 0 && Style_ != csDropDown && Style_ != csDropDownList) {
    // The field (-1) and the list's items take the same height.
    SendMessageA(Handle_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), ItemHeight_);
    SendMessageA(Handle_, CB_SETITEMHEIGHT, 0, ItemHeight_);
  }
  if (Saved_) {
    for (int i = 0; i < Saved_->Count(); ++i) Items_.AddObject(Saved_->Get(i), Saved_->GetObject(i));
    Saved_.reset();
    SetItemIndex(SavedIndex_);
  }
  HookField();
}

void TComboBox::HookField() {
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (Style_ != csDropDown || !GetComboBoxInfo(Handle_, &info) || info.hwndItem == nullptr) return;
  FieldText_.reset();
  Field_ = info.hwndItem;
  FieldWindows().Set(Field_, {this, reinterpret_cast<WNDPROC>(GetWindowLongPtrW(Field_, GWLP_WNDPROC))});
  SetWindowLongPtrW(Field_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TComboBox::FieldWndProc));
}

void TComboBox::ReleaseField() {
  if (Field_ == nullptr) return;
  const TFieldWindow entry = FieldWindows().Find(Field_);
  if (IsWindow(Field_) &&
      reinterpret_cast<WNDPROC>(GetWindowLongPtrW(Field_, GWLP_WNDPROC)) == &TComboBox::FieldWndProc) {
    SetWindowLongPtrW(Field_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.Previous));
    FieldWindows().Erase(Field_);
  } else if (IsWindow(Field_)) {
    // A procedure installed over ours still calls it: from now on ours passes everything on.
    FieldWindows().Set(Field_, {nullptr, entry.Previous});
  }
  Field_ = nullptr;
  FieldText_.reset();
}

LRESULT CALLBACK TComboBox::FieldWndProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  bool handled = false;
  if (TComboBox* combo = FieldWindows().Find(field).Combo) {
    combo->FieldTextMayChange(message);
    Application.Guard([&] { handled = combo->FieldMessage(message, wParam, lParam, result); });
  }
  if (!handled) result = CallField(field, message, wParam, lParam);
  // The combo box may have let the field go while it handled the message.
  if (TComboBox* combo = FieldWindows().Find(field).Combo) combo->FieldTextMayChange(message);
  if (message == WM_NCDESTROY) FieldWindows().Erase(field);
  return result;
}

void TComboBox::FieldTextMayChange(UINT message) {
  switch (message) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_ERASEBKGND:
      return;
    default:
      FieldText_.reset();
  }
}

std::string TComboBox::Text() const {
  if (Field_ == nullptr) return TWinControl::Text();
  if (!FieldText_) FieldText_ = TWinControl::Text();
  return *FieldText_;
}

bool TComboBox::FieldMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message != WM_CHAR) return false;
  // The library's handlers take characters as bytes of the system's code page.
  const HWND field = Field_;
  const bool wide = IsWindowUnicode(field) != FALSE;
  char key = static_cast<char>(wParam);
  if (wide) {
    const auto unit = static_cast<wchar_t>(wParam);
    key = '?';
    WideCharToMultiByte(CP_ACP, 0, &unit, 1, &key, 1, nullptr, nullptr);
  }
  const char typed = key;
  if (DoKeyPress(key) || key == 0) {
    result = 0;
    return true;
  }
  if (key == typed) return false;
  // A handler that put another character in its place: the field takes that one instead.
  WPARAM replaced = static_cast<unsigned char>(key);
  if (wide) {
    wchar_t unit = 0;
    MultiByteToWideChar(CP_ACP, 0, &key, 1, &unit, 1);
    replaced = unit;
  }
  result = CallField(field, message, replaced, lParam);
  return true;
}

// The combo box and its field draw a text set through the window themselves: painting all of the
// combo box again as well would draw it twice, on every move of the caret that sets a font list.
void TComboBox::TextChanged() {}

void TComboBox::DestroyWnd() {
  ReleaseField();
  Saved_ = std::make_unique<TStringList>();
  Saved_->Assign(Items_);
  SavedIndex_ = ItemIndex();
}

int TComboBox::WindowHeight() const {
  return Height_ + DropDownCount_ * ListItemHeight + 2;
}

void TComboBox::SetStyle(TComboBoxStyle value) {
  if (value == Style_) return;
  Style_ = value;
  RecreateWnd();
}

void TComboBox::SetDropDownCount(int value) {
  if (value < 1) value = 1;
  if (value == DropDownCount_) return;
  DropDownCount_ = value;
  if (HandleAllocated())
    SetWindowPos(Handle_, nullptr, 0, 0, Width_, WindowHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TComboBox::SetSorted(bool value) {
  if (value == Sorted_) return;
  Sorted_ = value;
  RecreateWnd();
}

void TComboBox::SetMaxLength(int value) {
  MaxLength_ = value < 0 ? 0 : value;
  if (HandleAllocated()) SendMessageA(Handle_, CB_LIMITTEXT, static_cast<WPARAM>(MaxLength_), 0);
}

void TComboBox::SetItemHeight(int value) {
  ItemHeight_ = std::clamp(value, 0, 255);
  if (HandleAllocated()) RecreateWnd();
}

TCanvas& TComboBox::Canvas() {
  if (DrawCanvas_ == nullptr) throw EInvalidOperation("The combo box draws no item now");
  return *DrawCanvas_;
}

bool TComboBox::DrawItem(DRAWITEMSTRUCT& item) {
  const auto index = static_cast<int>(item.itemID);
  const std::string text = index >= 0 && index < Items_.Count() ? Items_.Get(index) : std::string();
  DrawOwnerItem(*this, item, text, OnDrawItem, DrawCanvas_);
  return true;
}

bool TComboBox::MeasureItem(MEASUREITEMSTRUCT& item) {
  int height = ItemHeight_ > 0 ? ItemHeight_ : static_cast<int>(item.itemHeight);
  if (Style_ == csOwnerDrawVariable && OnMeasureItem)
    OnMeasureItem(this, static_cast<int>(item.itemID), height);
  item.itemHeight = static_cast<UINT>(std::clamp(height, 1, 255));
  return true;
}

int TComboBox::ItemIndex() {
  return static_cast<int>(Perform(CB_GETCURSEL, 0, 0));
}

void TComboBox::SetItemIndex(int value) {
  Perform(CB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

bool TComboBox::DroppedDown() {
  return Perform(CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void TComboBox::SetDroppedDown(bool value) {
  Perform(CB_SHOWDROPDOWN, value, 0);
}

int TComboBox::AddItem(const std::string& text, std::intptr_t data) {
  const int index = Items_.Add(text);
  if (index >= 0) Items_.SetData(index, data);
  return index;
}

void TComboBox::SetText(const std::string& value) {
  if (Style_ != csDropDown) {
    // Only an item's text can show; anything else clears the selection.
    const LRESULT index =
        Perform(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    SetItemIndex(index == CB_ERR ? -1 : static_cast<int>(index));
    return;
  }
  TWinControl::SetText(value);
  LastText_ = Text();
}

unsigned TComboBox::DialogCode(MSG& msg) {
  unsigned code = TWinControl::DialogCode(msg);
  // An open list takes Enter and Escape to close itself.
  if (HandleAllocated() && DroppedDown()) code |= DLGC_WANTALLKEYS;
  return code;
}

void TComboBox::CommandNotify(WORD code) {
  switch (code) {
    case CBN_EDITCHANGE: {
      // The field may report a keystroke it refused (beyond MaxLength); only real changes count.
      const std::string text = Text();
      if (text == LastText_) break;
      LastText_ = text;
      Change();
      break;
    }
    case CBN_SELCHANGE:
      // The field shows the picked item only after this notice; handlers read it now.
      if (const int index = ItemIndex(); index >= 0 && Style_ == csDropDown) {
        LastText_ = Items_.Get(index);
        SetWindowInterfaceText(Handle_, LastText_);
      }
      Click();
      if (OnSelect) {
        OnSelect(this);
      } else {
        Change();
      }
      break;
    case CBN_DROPDOWN:
      if (OnDropDown) OnDropDown(this);
      break;
    case CBN_CLOSEUP:
      if (OnCloseUp) OnCloseUp(this);
      break;
    case CBN_SETFOCUS:
      if (TCustomForm* form = ParentForm()) form->FocusChanged(this);
      break;
    default:
      break;
  }
}

void TComboBox::Change() {
  if (OnChange) OnChange(this);
}
