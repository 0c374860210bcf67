#include "win/popup_menu.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/win/windows_api.h"
#include "win/application.h"
#include "win/menu_builder.h"

namespace {

bool HasAccel(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (caption[i + 1] != '&') return true;
      ++i;
    }
  }
  return false;
}

char AccelOf(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (caption[i + 1] != '&') return AnsiUpperChar(caption[i + 1]);
      ++i;
    }
  }
  return 0;
}

bool IsHotkeyCandidate(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
  if (Parent_ != nullptr) Parent_->Remove(this);
  for (TMenuItem* item : Items_) item->Parent_ = nullptr;
}

void TMenuItem::Add(TMenuItem* item) {
  Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (item == nullptr || item->Parent_ != nullptr) return;
  if (item->Owner() == nullptr) InsertComponent(std::unique_ptr<TComponent>(item));
  index = std::clamp(index, 0, Count());
  Items_.insert(Items_.begin() + index, item);
  item->Parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(Items_.begin(), Items_.end(), item);
  if (it == Items_.end()) return;
  Items_.erase(it);
  item->Parent_ = nullptr;
}

void TMenuItem::Clear() {
  // Items this one owns go with it; others only leave the list.
  while (!Items_.empty()) {
    TMenuItem* item = Items_.back();
    Remove(item);
    if (item->Owner() == this) delete item;
  }
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), Items_(new TMenuItem(this)) {}

std::string TPopupMenu::DisplayCaption(const TMenuItem& item) const {
  if (AutoHotkeys == maManual || HasAccel(item.Caption) || item.ParentItem() == nullptr) return item.Caption;
  // Letters taken by siblings, those with their own mark first, then the earlier automatic ones.
  std::string used;
  const TMenuItem& parent = *item.ParentItem();
  for (int i = 0; i < parent.Count(); ++i) {
    if (char c = AccelOf(parent.Items(i)->Caption)) used += c;
  }
  for (int i = 0; i < parent.Count(); ++i) {
    const TMenuItem& sibling = *parent.Items(i);
    if (sibling.IsLine() || HasAccel(sibling.Caption)) continue;
    for (std::size_t k = 0; k < sibling.Caption.size(); ++k) {
      const char c = sibling.Caption[k];
      if (!IsHotkeyCandidate(c) || used.find(AnsiUpperChar(c)) != std::string::npos) continue;
      if (&sibling == &item) {
        std::string text = item.Caption;
        text.insert(k, 1, '&');
        return text;
      }
      used += AnsiUpperChar(c);
      break;
    }
    if (&sibling == &item) break;
  }
  return item.Caption;
}

void TPopupMenu::Popup(int x, int y) {
  if (OnPopup) OnPopup(this);
  TMenuBuilder builder([this](const TMenuItem& item) { return DisplayCaption(item); }, TextCodePage);
  HMENU menu = builder.BuildPopup(*Items_);
  HWND owner = GetActiveWindow();
  if (owner == nullptr) owner = Application.Handle();
  const UINT id =
      TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, x, y, owner, nullptr);
  if (TMenuItem* item = builder.ItemOf(id)) item->Click();
}
