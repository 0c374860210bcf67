#include "win/tab_control.h"

#include <algorithm>

#include "win/interface_text.h"

namespace {
constexpr int MaxTabText = 256;
}

LRESULT TTabStrings::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return const_cast<TWinControl&>(Control_).Perform(message, wParam, lParam);
}

int TTabStrings::Count() const {
  return static_cast<int>(Send(TCM_GETITEMCOUNT, 0, 0));
}

std::string TTabStrings::Get(int index) const {
  if (index < 0 || index >= Count()) Error(index);
  wchar_t buffer[MaxTabText] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = buffer;
  item.cchTextMax = MaxTabText;
  Send(TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return Control_.FromWideText(item.pszText ? item.pszText : L"");
}

void TTabStrings::Put(int index, std::string s) {
  if (index < 0 || index >= Count()) Error(index);
  std::wstring wide = Control_.ToWideText(s);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = wide.data();
  Send(TCM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

TObject* TTabStrings::GetObject(int index) const {
  if (index < 0 || index >= Count()) Error(index);
  TCITEMA item{};
  item.mask = TCIF_PARAM;
  Send(TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return reinterpret_cast<TObject*>(item.lParam);
}

void TTabStrings::PutObject(int index, TObject* object) {
  if (index < 0 || index >= Count()) Error(index);
  TCITEMA item{};
  item.mask = TCIF_PARAM;
  item.lParam = reinterpret_cast<LPARAM>(object);
  Send(TCM_SETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

void TTabStrings::Insert(int index, std::string s) {
  if (index < 0 || index > Count()) Error(index);
  std::wstring wide = Control_.ToWideText(s);
  TCITEMW item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = wide.data();
  Send(TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

void TTabStrings::Delete(int index) {
  if (index < 0 || index >= Count()) Error(index);
  Send(TCM_DELETEITEM, static_cast<WPARAM>(index), 0);
}

void TTabStrings::Clear() {
  Send(TCM_DELETEALLITEMS, 0, 0);
}

TCustomTabControl::TCustomTabControl(TComponent* owner) : TWinControl(owner) {
  FallbackClassName_ = "SysTabControl32";
  SetTabStop(true);
  SetBounds(0, 0, 289, 193);
}

void TCustomTabControl::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = WC_TABCONTROLA;
  params.SystemClass = true;
  params.Style |= WS_CLIPCHILDREN;
  params.Style |= TabStyle();
}

DWORD TCustomTabControl::TabStyle() const {
  DWORD style = MultiLine_ ? TCS_MULTILINE : 0;
  switch (TabPosition_) {
    case tpBottom:
      style |= TCS_BOTTOM;
      break;
    case tpLeft:
      style |= TCS_VERTICAL | TCS_MULTILINE;
      break;
    case tpRight:
      style |= TCS_VERTICAL | TCS_RIGHT | TCS_MULTILINE;
      break;
    case tpTop:
      break;
  }
  return style;
}

void TCustomTabControl::ApplyTabStyle() {
  if (!HandleAllocated()) return;
  constexpr LONG_PTR tabBits = TCS_MULTILINE | TCS_BOTTOM | TCS_RIGHT | TCS_VERTICAL;
  const LONG_PTR style = GetWindowLongPtrA(Handle_, GWL_STYLE);
  SetWindowLongPtrA(Handle_, GWL_STYLE, (style & ~tabBits) | static_cast<LONG_PTR>(TabStyle()));
  Realign();
  Invalidate();
}

void TCustomTabControl::SetMultiLine(bool value) {
  if (value == MultiLine_) return;
  MultiLine_ = value;
  ApplyTabStyle();
}

void TCustomTabControl::SetTabPosition(TTabPosition value) {
  if (value == TabPosition_) return;
  TabPosition_ = value;
  ApplyTabStyle();
}

TRect TCustomTabControl::DisplayRect() {
  const TRect client = ClientRect();
  RECT r{client.Left, client.Top, client.Right, client.Bottom};
  if (HandleAllocated()) SendMessageA(Handle_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  return TRect{static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
               static_cast<int>(r.bottom)};
}

TRect TCustomTabControl::AlignArea() const {
  return const_cast<TCustomTabControl*>(this)->DisplayRect();
}

int TCustomTabControl::CurrentTab() {
  return static_cast<int>(Perform(TCM_GETCURSEL, 0, 0));
}

void TCustomTabControl::SelectTab(int index) {
  Perform(TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

bool TCustomTabControl::NotifyReflect(NMHDR& header, LRESULT& result) {
  if (header.code == TCN_SELCHANGING) {
    result = CanChange() ? FALSE : TRUE;
    return true;
  }
  if (header.code == TCN_SELCHANGE) {
    Change();
    result = 0;
    return true;
  }
  return false;
}

bool TCustomTabControl::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TCustomTabControl::Change() {
  if (OnChange) OnChange(this);
}

TTabControl::TTabControl(TComponent* owner)
    : TCustomTabControl(owner), Tabs_(std::make_unique<TTabStrings>(*this)) {}
