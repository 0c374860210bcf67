#include "win/bars/bar_menu.h"

#include "win/bars/bar_item.h"
#include "win/bars/bar_sub_item.h"
#include "win/interface_text.h"

namespace {

// Menu ids are 16 bits in WM_COMMAND; ids start again below this so a long session never runs out.
constexpr UINT LastMenuId = 0xEFFF;

}  // namespace

TBarMenu::TBarMenu(bool menuBar) : Handle_(menuBar ? CreateMenu() : CreatePopupMenu()) {}

TBarMenu::~TBarMenu() {
  // A menu bar still set on a window is destroyed with the window instead.
  if (Handle_ && IsMenu(Handle_)) DestroyMenu(Handle_);
}

void TBarMenu::Build(const std::vector<TBarItem*>& links) {
  Clear(Handle_);
  AddItems(Handle_, links);
}

void TBarMenu::AddItems(HMENU menu, const std::vector<TBarItem*>& links) {
  for (TBarItem* item : links) {
    if (!item->Visible) continue;
    if (item->BeginGroup && GetMenuItemCount(menu) > 0) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item->AddToMenu(*this, menu);
  }
}

UINT TBarMenu::NewId(std::function<void()> action) {
  if (NextId_ > LastMenuId) NextId_ = 1;
  const UINT id = NextId_++;
  Actions_[id] = std::move(action);
  return id;
}

void TBarMenu::AddCommand(HMENU menu, const std::string& text, bool enabled, bool checked,
                          std::function<void()> action) {
  const UINT id = NewId(std::move(action));
  UINT flags = MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED) | (checked ? MF_CHECKED : MF_UNCHECKED);
  AppendMenuW(menu, flags, id, InterfaceTextToWide(text).c_str());
}

void TBarMenu::AddPictureCommand(HMENU menu, HBITMAP picture, bool enabled, bool checked,
                                 std::function<void()> action, const std::string& text) {
  const UINT id = NewId(std::move(action));
  const UINT state = (enabled ? MFS_ENABLED : MFS_GRAYED) | (checked ? MFS_CHECKED : MFS_UNCHECKED);
  if (text.empty()) {
    AppendMenuW(menu, MF_BITMAP | state, id, reinterpret_cast<LPCWSTR>(picture));
    return;
  }
  // The picture stands before the text, as a menu item's own picture.
  std::wstring wide = InterfaceTextToWide(text);
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_ID | MIIM_STATE | MIIM_STRING | MIIM_BITMAP;
  info.wID = id;
  info.fState = state;
  info.dwTypeData = wide.data();
  info.hbmpItem = picture;
  InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info);
}

void TBarMenu::AddSubMenu(HMENU menu, const std::string& text, bool enabled, TBarSubItem& subItem) {
  HMENU popup = CreatePopupMenu();
  SubMenus_[popup] = &subItem;
  AppendMenuW(menu, MF_POPUP | MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED),
              reinterpret_cast<UINT_PTR>(popup), InterfaceTextToWide(text).c_str());
}

bool TBarMenu::InitPopup(HMENU menu) {
  auto found = SubMenus_.find(menu);
  if (found == SubMenus_.end()) return false;
  TBarSubItem* subItem = found->second;
  Clear(menu);
  if (subItem->OnPopup) subItem->OnPopup(subItem);
  AddItems(menu, subItem->ItemLinks);
  return true;
}

bool TBarMenu::Command(UINT id) {
  auto found = Actions_.find(id);
  if (found == Actions_.end()) return false;
  // The action may rebuild this menu.
  std::function<void()> action = found->second;
  action();
  return true;
}

void TBarMenu::Clear(HMENU menu) {
  for (int index = GetMenuItemCount(menu) - 1; index >= 0; --index) {
    if (HMENU popup = GetSubMenu(menu, index)) {
      Clear(popup);
      SubMenus_.erase(popup);
    } else {
      Actions_.erase(GetMenuItemID(menu, index));
    }
    DeleteMenu(menu, static_cast<UINT>(index), MF_BYPOSITION);
  }
}
