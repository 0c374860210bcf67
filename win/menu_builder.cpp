#include "win/menu_builder.h"

#include "win/interface_text.h"
#include "win/popup_menu.h"

TMenuBuilder::TMenuBuilder(std::function<std::string(const TMenuItem&)> caption, int codePage)
    : Caption_(std::move(caption)), CodePage_(codePage) {}

TMenuBuilder::~TMenuBuilder() {
  if (Root_) DestroyMenu(Root_);
}

HMENU TMenuBuilder::BuildPopup(TMenuItem& root) {
  Root_ = Fill(root);
  return Root_;
}

HMENU TMenuBuilder::BuildBar(TMenuItem& root) {
  Root_ = CreateMenu();
  for (int i = 0; i < root.Count(); ++i) Append(Root_, *root.Items(i));
  return Root_;
}

TMenuItem* TMenuBuilder::ItemOf(UINT id) const {
  auto it = Commands_.find(id);
  return it == Commands_.end() ? nullptr : it->second;
}

void TMenuBuilder::SyncStates() const {
  if (Root_ == nullptr) return;
  for (const auto& [id, item] : Commands_) {
    EnableMenuItem(Root_, id, MF_BYCOMMAND | (item->Enabled ? MF_ENABLED : MF_GRAYED));
    CheckMenuItem(Root_, id, MF_BYCOMMAND | (item->Checked ? MF_CHECKED : MF_UNCHECKED));
    // A caption the program changed while the menu was closed (a clock in it, say) shows as it is now.
    const std::wstring text = WideCaption(*item);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<wchar_t*>(text.c_str());
    SetMenuItemInfoW(Root_, id, FALSE, &info);
  }
}

std::wstring TMenuBuilder::WideCaption(const TMenuItem& item) const {
  const int codePage = item.TextCodePage != 0 ? item.TextCodePage : CodePage_;
  return codePage != 0 ? CodePageTextToWide(Caption_(item), codePage) : InterfaceTextToWide(Caption_(item));
}

HMENU TMenuBuilder::Fill(TMenuItem& parent) {
  HMENU menu = CreatePopupMenu();
  for (int i = 0; i < parent.Count(); ++i) Append(menu, *parent.Items(i));
  return menu;
}

void TMenuBuilder::Append(HMENU menu, TMenuItem& item) {
  if (!item.Visible) return;
  if (item.IsLine()) {
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    return;
  }
  UINT flags = MF_STRING;
  if (item.Checked) flags |= MF_CHECKED;
  if (!item.Enabled) flags |= MF_GRAYED;
  const std::wstring text = WideCaption(item);
  if (item.Count() > 0) {
    AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(Fill(item)), text.c_str());
    return;
  }
  const UINT id = NextId_++;
  Commands_[id] = &item;
  AppendMenuW(menu, flags, id, text.c_str());
  if (item.Default) SetMenuDefaultItem(menu, id, FALSE);
}
