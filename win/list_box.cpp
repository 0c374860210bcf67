#include "win/list_box.h"

TListBox::TListBox(TComponent* owner) : TWinControl(owner), Items_(*this, ListBoxMessages) {
  FallbackClassName_ = "LISTBOX";
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 121, 97);
}

void TListBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = "LISTBOX";
  params.SystemClass = true;
  params.Style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | LBS_HASSTRINGS;
  if (Sorted_) params.Style |= LBS_SORT;
  params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TListBox::CreateWnd() {
  TWinControl::CreateWnd();
  if (ItemHeight_ > 0) SendMessageA(Handle_, LB_SETITEMHEIGHT, 0, ItemHeight_);
  if (Saved_) {
    for (int i = 0; i < Saved_->Count(); ++i) Items_.AddObject(Saved_->Get(i), Saved_->GetObject(i));
    Saved_.reset();
    SetItemIndex(SavedIndex_);
  }
}

void TListBox::DestroyWnd() {
  Saved_ = std::make_unique<TStringList>();
  Saved_->Assign(Items_);
  SavedIndex_ = ItemIndex();
}

void TListBox::SetSorted(bool value) {
  if (value == Sorted_) return;
  Sorted_ = value;
  RecreateWnd();
}

void TListBox::SetItemHeight(int value) {
  ItemHeight_ = value;
  if (HandleAllocated() && value > 0) SendMessageA(Handle_, LB_SETITEMHEIGHT, 0, value);
}

int TListBox::ItemIndex() {
  return static_cast<int>(Perform(LB_GETCURSEL, 0, 0));
}

void TListBox::SetItemIndex(int value) {
  Perform(LB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

int TListBox::TopIndex() {
  return static_cast<int>(Perform(LB_GETTOPINDEX, 0, 0));
}

void TListBox::SetTopIndex(int value) {
  Perform(LB_SETTOPINDEX, static_cast<WPARAM>(value), 0);
}

int TListBox::ItemAtPos(TPoint point) {
  const LRESULT result = Perform(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.X, point.Y));
  if (HIWORD(result) != 0) return -1;
  return LOWORD(result);
}

void TListBox::CommandNotify(WORD code) {
  if (code == LBN_SELCHANGE) Click();
  if (code == LBN_DBLCLK) DblClick();
}
