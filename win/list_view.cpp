#include "win/list_view.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/list_index_error.h"
#include "win/canvas.h"
#include "win/interface_text.h"

// ---- sub-items ----

std::string TSubItems::Get(int index) const {
  if (index < 0 || index >= Count()) Error(index);
  return Texts_[static_cast<std::size_t>(index)];
}

void TSubItems::Put(int index, std::string s) {
  if (index < 0 || index >= Count()) Error(index);
  Texts_[static_cast<std::size_t>(index)] = std::move(s);
  Refresh(index);
}

void TSubItems::Insert(int index, std::string s) {
  if (index < 0 || index > Count()) Error(index);
  Texts_.insert(Texts_.begin() + index, std::move(s));
  Refresh(index);
}

void TSubItems::Delete(int index) {
  if (index < 0 || index >= Count()) Error(index);
  Texts_.erase(Texts_.begin() + index);
  Texts_.push_back({});
  Refresh(index);
  Texts_.pop_back();
}

void TSubItems::Clear() {
  std::fill(Texts_.begin(), Texts_.end(), std::string());
  Refresh(0);
  Texts_.clear();
}

// Column k of the control shows sub-item k - 1.
void TSubItems::Refresh(int from) {
  for (int i = from; i < Count(); ++i) {
    Item_.Owner_.SetItemText(Item_, i + 1, Texts_[static_cast<std::size_t>(i)]);
  }
}

// ---- items ----

TListItem::TListItem(TListView& owner) : Owner_(owner), SubItems_(*this) {}

int TListItem::Index() const {
  LVFINDINFOA find{};
  find.flags = LVFI_PARAM;
  find.lParam = reinterpret_cast<LPARAM>(this);
  return static_cast<int>(
      Owner_.Perform(LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

void TListItem::SetCaption(const std::string& value) {
  if (value == Caption_) return;
  Caption_ = value;
  Owner_.SetItemText(*this, 0, value);
  if (Owner_.SortType_ == stText) Owner_.AlphaSort();
}

UINT TListItem::State(UINT mask) const {
  return static_cast<UINT>(Owner_.Perform(LVM_GETITEMSTATE, static_cast<WPARAM>(Index()), mask));
}

void TListItem::SetState(UINT state, UINT mask) {
  LVITEMA item{};
  item.stateMask = mask;
  item.state = state;
  Owner_.Perform(LVM_SETITEMSTATE, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&item));
}

bool TListItem::Checked() const {
  return (State(LVIS_STATEIMAGEMASK) >> 12) == 2;
}
void TListItem::SetChecked(bool value) {
  SetState(INDEXTOSTATEIMAGEMASK(value ? 2 : 1), LVIS_STATEIMAGEMASK);
}
bool TListItem::Selected() const {
  return State(LVIS_SELECTED) != 0;
}
void TListItem::SetSelected(bool value) {
  SetState(value ? LVIS_SELECTED : 0, LVIS_SELECTED);
}
bool TListItem::Focused() const {
  return State(LVIS_FOCUSED) != 0;
}
void TListItem::SetFocused(bool value) {
  SetState(value ? LVIS_FOCUSED : 0, LVIS_FOCUSED);
}

void TListItem::Delete() {
  Owner_.DeleteItem(Index());
}

void TListItem::MakeVisible(bool partialOK) {
  Owner_.Perform(LVM_ENSUREVISIBLE, static_cast<WPARAM>(Index()), partialOK);
}

TRect TListItem::DisplayRect(TDisplayCode code) const {
  static constexpr int codes[] = {LVIR_BOUNDS, LVIR_ICON, LVIR_LABEL, LVIR_SELECTBOUNDS};
  RECT r{};
  r.left = codes[code];
  Owner_.Perform(LVM_GETITEMRECT, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&r));
  return FromRECT(r);
}

void TListItem::EditCaption() {
  Owner_.SetFocus();
  Owner_.Perform(LVM_EDITLABELA, static_cast<WPARAM>(Index()), 0);
}

// ---- columns ----

void TListColumn::SetCaption(const std::string& value) {
  Caption_ = value;
  std::wstring wide = Owner_.ToWideText(value);
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT;
  column.pszText = wide.data();
  Owner_.Perform(LVM_SETCOLUMNW, static_cast<WPARAM>(Index_), reinterpret_cast<LPARAM>(&column));
}

int TListColumn::Width() const {
  return static_cast<int>(Owner_.Perform(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(Index_), 0));
}

void TListColumn::SetWidth(int value) {
  Owner_.Perform(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(Index_), MAKELPARAM(value, 0));
}

void TListColumn::SetAutoSize(bool value) {
  AutoSize_ = value;
  Owner_.FitAutoSizeColumns();
}

// ---- the list view ----

TListView::TListView(TComponent* owner) : TWinControl(owner) {
  FallbackClassName_ = "SysListView32";
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 250, 150);
}

TListView::~TListView() {
  // The window goes first; its deletion notices no longer reach us, so the items go here.
  DestroyHandle();
  Items_.clear();
}

DWORD TListView::Styles() const {
  static constexpr DWORD views[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
  DWORD style = views[ViewStyle_] | LVS_SHAREIMAGELISTS;
  if (!ReadOnly_) style |= LVS_EDITLABELS;
  if (!ShowColumnHeaders_) style |= LVS_NOCOLUMNHEADER;
  if (!HideSelection_) style |= LVS_SHOWSELALWAYS;
  if (!ColumnClick_) style |= LVS_NOSORTHEADER;
  return style;
}

DWORD TListView::ExtendedStyles() const {
  DWORD style = 0;
  if (Checkboxes_) style |= LVS_EX_CHECKBOXES;
  if (RowSelect_) style |= LVS_EX_FULLROWSELECT;
  if (HotTrackStyles_ & htUnderlineHot) style |= LVS_EX_UNDERLINEHOT | LVS_EX_TRACKSELECT;
  return style;
}

void TListView::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = WC_LISTVIEWA;
  params.SystemClass = true;
  params.Style |= Styles();
  params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TListView::CreateWnd() {
  TWinControl::CreateWnd();
  SendMessageA(Handle_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(ExtendedStyles()));
}

LRESULT TListView::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = TWinControl::WndProc(message, wParam, lParam);
  if (message == WM_SIZE) FitAutoSizeColumns();
  return result;
}

void TListView::FitAutoSizeColumns() {
  if (!HandleAllocated()) return;
  RECT client{};
  GetClientRect(Handle_, &client);
  int fixed = 0;
  int autoSized = 0;
  for (const auto& column : Columns_) {
    if (column->AutoSize()) {
      ++autoSized;
    } else {
      fixed += column->Width();
    }
  }
  if (autoSized == 0) return;
  int free = std::max(static_cast<int>(client.right) - fixed, 0);
  for (const auto& column : Columns_) {
    if (!column->AutoSize()) continue;
    const int share = free / autoSized--;
    free -= share;
    if (column->Width() != share) column->SetWidth(share);
  }
}

void TListView::ApplyStyles() {
  if (!HandleAllocated()) return;
  constexpr DWORD mask =
      LVS_TYPEMASK | LVS_EDITLABELS | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
  LONG_PTR style = GetWindowLongPtrA(Handle_, GWL_STYLE);
  style = (style & ~static_cast<LONG_PTR>(mask)) | Styles();
  SetWindowLongPtrA(Handle_, GWL_STYLE, style);
  SendMessageA(Handle_, LVM_SETEXTENDEDLISTVIEWSTYLE,
               LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_UNDERLINEHOT | LVS_EX_TRACKSELECT,
               static_cast<LPARAM>(ExtendedStyles()));
  Invalidate();
}

void TListView::SetViewStyle(TViewStyle value) {
  ViewStyle_ = value;
  ApplyStyles();
}
void TListView::SetCheckboxes(bool value) {
  Checkboxes_ = value;
  ApplyStyles();
}
void TListView::SetRowSelect(bool value) {
  RowSelect_ = value;
  ApplyStyles();
}
void TListView::SetReadOnly(bool value) {
  ReadOnly_ = value;
  ApplyStyles();
}
void TListView::SetShowColumnHeaders(bool value) {
  ShowColumnHeaders_ = value;
  ApplyStyles();
}
void TListView::SetHideSelection(bool value) {
  HideSelection_ = value;
  ApplyStyles();
}
void TListView::SetColumnClick(bool value) {
  ColumnClick_ = value;
  ApplyStyles();
}
void TListView::SetHotTrackStyles(unsigned value) {
  HotTrackStyles_ = value;
  ApplyStyles();
  if (value & htHandPoint) SetCursor(crHandPoint);
}

void TListView::SetSortType(TSortType value) {
  SortType_ = value;
  if (value == stText) AlphaSort();
}

TListColumn& TListView::AddColumn() {
  const int index = ColumnCount();
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = 50;
  char empty[] = "";
  column.pszText = empty;
  Perform(LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
  Columns_.push_back(std::make_unique<TListColumn>(*this, index));
  return *Columns_.back();
}

int TListView::ItemCount() {
  return static_cast<int>(Perform(LVM_GETITEMCOUNT, 0, 0));
}

TListItem* TListView::ItemOfParam(LPARAM param) const {
  auto* item = reinterpret_cast<TListItem*>(param);
  for (const auto& owned : Items_) {
    if (owned.get() == item) return item;
  }
  return nullptr;
}

TListItem* TListView::Item(int index) {
  if (index < 0 || index >= ItemCount()) RaiseListIndexError(index);
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = index;
  Perform(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return ItemOfParam(item.lParam);
}

TListItem* TListView::AddItem() {
  return InsertItem(ItemCount());
}

TListItem* TListView::InsertItem(int index) {
  Items_.push_back(std::make_unique<TListItem>(*this));
  TListItem* created = Items_.back().get();
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = std::clamp(index, 0, ItemCount());
  char empty[] = "";
  item.pszText = empty;
  item.lParam = reinterpret_cast<LPARAM>(created);
  if (Perform(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) < 0) {
    Items_.pop_back();
    throw Exception("Cannot add a list item");
  }
  return created;
}

void TListView::DeleteItem(int index) {
  if (index < 0 || index >= ItemCount()) RaiseListIndexError(index);
  Perform(LVM_DELETEITEM, static_cast<WPARAM>(index), 0);
}

void TListView::ClearItems() {
  Perform(LVM_DELETEALLITEMS, 0, 0);
}

void TListView::ReleaseItem(TListItem* item) {
  if (OnDeletion) OnDeletion(this, item);
  auto it =
      std::find_if(Items_.begin(), Items_.end(), [item](const auto& owned) { return owned.get() == item; });
  if (it != Items_.end()) Items_.erase(it);
}

TListItem* TListView::Selected() {
  const auto index = static_cast<int>(Perform(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  return index < 0 ? nullptr : Item(index);
}

TListItem* TListView::ItemFocused() {
  const auto index = static_cast<int>(Perform(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
  return index < 0 ? nullptr : Item(index);
}

void TListView::SetItemFocused(TListItem* item) {
  if (item != nullptr) {
    item->SetFocused(true);
  } else if (TListItem* focused = ItemFocused()) {
    focused->SetFocused(false);
  }
}

int TListView::SelCount() {
  return static_cast<int>(Perform(LVM_GETSELECTEDCOUNT, 0, 0));
}

TListItem* TListView::GetItemAt(int x, int y) {
  LVHITTESTINFO info{};
  info.pt = POINT{x, y};
  const auto index = static_cast<int>(Perform(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
  return index < 0 ? nullptr : Item(index);
}

TListItem* TListView::TopItem() {
  const auto index = static_cast<int>(Perform(LVM_GETTOPINDEX, 0, 0));
  return index < 0 || index >= ItemCount() ? nullptr : Item(index);
}

int TListView::VisibleRowCount() {
  return static_cast<int>(Perform(LVM_GETCOUNTPERPAGE, 0, 0));
}

void TListView::Scroll(int dx, int dy) {
  Perform(LVM_SCROLL, static_cast<WPARAM>(dx), dy);
}

void TListView::AlphaSort() {
  if (!HandleAllocated()) return;
  Perform(LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(+[](LPARAM a, LPARAM b, LPARAM) -> int {
            return AnsiCompareText(reinterpret_cast<TListItem*>(a)->Caption(),
                                   reinterpret_cast<TListItem*>(b)->Caption());
          }));
}

void TListView::BeginUpdate() {
  if (UpdateCount_++ == 0) Perform(WM_SETREDRAW, FALSE, 0);
}

void TListView::EndUpdate() {
  if (UpdateCount_ == 0) return;
  if (--UpdateCount_ == 0) {
    Perform(WM_SETREDRAW, TRUE, 0);
    Invalidate();
  }
}

bool TListView::IsEditing() {
  return HandleAllocated() && Perform(LVM_GETEDITCONTROL, 0, 0) != 0;
}

unsigned TListView::DialogCode(MSG& msg) {
  unsigned code = TWinControl::DialogCode(msg);
  // While a caption is edited, Enter and Escape end the edit.
  if (IsEditing()) code |= DLGC_WANTALLKEYS;
  return code;
}

void TListView::SetItemText(const TListItem& item, int subItem, const std::string& text) {
  std::wstring wide = ToWideText(text);
  LVITEMW lv{};
  lv.iSubItem = subItem;
  lv.pszText = wide.data();
  Perform(LVM_SETITEMTEXTW, static_cast<WPARAM>(item.Index()), reinterpret_cast<LPARAM>(&lv));
}

bool TListView::NotifyReflect(NMHDR& header, LRESULT& result) {
  switch (header.code) {
    case LVN_ITEMCHANGING: {
      auto& change = reinterpret_cast<NMLISTVIEW&>(header);
      TListItem* item = ItemOfParam(change.lParam);
      bool allow = true;
      if (item != nullptr && OnChanging) {
        const TItemChange kind = change.uChanged == LVIF_TEXT ? ctText : ctState;
        OnChanging(this, item, kind, allow);
      }
      result = allow ? FALSE : TRUE;
      return true;
    }
    case LVN_ITEMCHANGED: {
      auto& change = reinterpret_cast<NMLISTVIEW&>(header);
      TListItem* item = ItemOfParam(change.lParam);
      if (item == nullptr) return false;
      if (change.uChanged == LVIF_TEXT) {
        if (OnChange) OnChange(this, item, ctText);
      } else if (change.uChanged & LVIF_STATE) {
        if (OnChange) OnChange(this, item, ctState);
        if (((change.uOldState ^ change.uNewState) & LVIS_SELECTED) && OnSelectItem)
          OnSelectItem(this, item, (change.uNewState & LVIS_SELECTED) != 0);
      }
      result = 0;
      return true;
    }
    case LVN_DELETEITEM: {
      auto& change = reinterpret_cast<NMLISTVIEW&>(header);
      if (TListItem* item = ItemOfParam(change.lParam)) ReleaseItem(item);
      result = 0;
      return true;
    }
    case LVN_DELETEALLITEMS:
      // Answering false asks for one deletion notice per item.
      result = FALSE;
      return true;
    case LVN_BEGINLABELEDITA: {
      auto& info = reinterpret_cast<NMLVDISPINFOA&>(header);
      TListItem* item = ItemOfParam(info.item.lParam);
      bool allow = item != nullptr && !ReadOnly_;
      if (allow && OnEditing) OnEditing(this, item, allow);
      result = allow ? FALSE : TRUE;
      return true;
    }
    case LVN_ENDLABELEDITA: {
      auto& info = reinterpret_cast<NMLVDISPINFOA&>(header);
      TListItem* item = ItemOfParam(info.item.lParam);
      result = FALSE;
      if (item == nullptr || info.item.pszText == nullptr) return true;
      std::string text = info.item.pszText;
      if (OnEdited) OnEdited(this, item, text);
      item->SetCaption(text);
      return true;
    }
    case NM_CLICK:
      Click();
      return false;
    case NM_DBLCLK:
      DblClick();
      return false;
    default:
      return false;
  }
}
