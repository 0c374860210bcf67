#include "win/list_box.h"

#include <algorithm>

#include "win/invalid_operation.h"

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
  // The horizontal bar shows only while ScrollWidth is wider than the list.
  params.Style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | LBS_HASSTRINGS;
  if (Sorted_) params.Style |= LBS_SORT;
  if (Style_ == lbOwnerDrawFixed) params.Style |= LBS_OWNERDRAWFIXED;
  if (Style_ == lbOwnerDrawVariable) params.Style |= LBS_OWNERDRAWVARIABLE;
  params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TListBox::CreateWnd() {
  TWinControl::CreateWnd();
  if (ItemHeight_ > 0) SendMessageA(Handle_, LB_SETITEMHEIGHT, 0, ItemHeight_);
  SendMessageA(Handle_, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(ScrollWidth_), 0);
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

void TListBox::SetStyle(TListBoxStyle value) {
  if (value == Style_) return;
  Style_ = value;
  RecreateWnd();
}

void TListBox::SetScrollWidth(int value) {
  ScrollWidth_ = std::max(value, 0);
  if (HandleAllocated()) Perform(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(ScrollWidth_), 0);
}

TCanvas& TListBox::Canvas() {
  if (DrawCanvas_ == nullptr) throw EInvalidOperation("The list box draws no item now");
  return *DrawCanvas_;
}

bool TListBox::DrawItem(DRAWITEMSTRUCT& item) {
  const auto index = static_cast<int>(item.itemID);
  const std::string text = index >= 0 && index < Items_.Count() ? Items_.Get(index) : std::string();
  DrawOwnerItem(*this, item, text, OnDrawItem, DrawCanvas_);
  return true;
}

bool TListBox::MeasureItem(MEASUREITEMSTRUCT& item) {
  int height = ItemHeight_ > 0 ? ItemHeight_ : static_cast<int>(item.itemHeight);
  if (Style_ == lbOwnerDrawVariable && OnMeasureItem)
    OnMeasureItem(this, static_cast<int>(item.itemID), height);
  // The list takes heights of 1 to 255 pixels.
  item.itemHeight = static_cast<UINT>(std::clamp(height, 1, 255));
  return true;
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
