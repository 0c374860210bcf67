#include "apps/tray/sa_sys_hot_key.h"

#include "apps/tray/sa_key_codes.h"

namespace {

UINT SystemModifiers(std::uint8_t flags) {
  UINT modifiers = 0;
  if (flags & hkShift) modifiers |= MOD_SHIFT;
  if (flags & hkCtrl) modifiers |= MOD_CONTROL;
  if (flags & hkAlt) modifiers |= MOD_ALT;
  if (flags & hkWin) modifiers |= MOD_WIN;
  return modifiers;
}

}  // namespace

TSaSysHotKey::TSaSysHotKey(TComponent* owner) : TSaWindowedComponent(owner) {}

TSaSysHotKey::~TSaSysHotKey() {
  SetActive(false);
  DestroyHandle();
}

// A window for the keys that cannot be made raises out of RegisterAll and leaves the component
// inactive, so the caller learns the keys are not there.
void TSaSysHotKey::SetActive(bool value) {
  if (value == Active_) return;
  if (!(ComponentState & csLoading)) {
    if (value) {
      RegisterAll();
    } else {
      UnregisterAll();
    }
  }
  Active_ = value;
}

void TSaSysHotKey::Loaded() {
  TSaWindowedComponent::Loaded();
  if (Active_) RegisterAll();
}

int TSaSysHotKey::Add(std::uint8_t keyIndex, std::uint8_t flags) {
  Items_.push_back({flags, keyIndex, 0});
  const int index = Count() - 1;
  if (Active_) RegisterItem(index);
  return index;
}

void TSaSysHotKey::Clear() {
  if (Active_) UnregisterAll();
  Items_.clear();
}

// There is nothing to register for no key: the system would take a combination of modifiers alone.
void TSaSysHotKey::RegisterItem(int index) {
  if (index < 0 || index >= Count()) return;
  TSaHotKeyItem& item = Items_[static_cast<std::size_t>(index)];
  if (item.Registered) return;
  const bool hasKey = item.KeyIndex > 0 && item.KeyIndex < SaKeyCount;
  item.Registered =
      hasKey && RegisterHotKey(Handle(), index, SystemModifiers(item.Flags), SaKeyCodes[item.KeyIndex]) ? 1
                                                                                                        : 0;
}

void TSaSysHotKey::UnregisterItem(int index) {
  if (index < 0 || index >= Count()) return;
  TSaHotKeyItem& item = Items_[static_cast<std::size_t>(index)];
  if (!item.Registered) return;
  UnregisterHotKey(Handle(), index);
  item.Registered = 0;
}

TSaHotKeyItem TSaSysHotKey::GetHotKey(int index) const {
  return Items_.at(static_cast<std::size_t>(index));
}

void TSaSysHotKey::SetHotKey(int index, std::uint8_t flags, std::uint8_t keyIndex) {
  if (index < 0 || index >= Count()) return;
  if (Active_) UnregisterItem(index);
  Items_[static_cast<std::size_t>(index)].Flags = flags;
  Items_[static_cast<std::size_t>(index)].KeyIndex = keyIndex;
  if (Active_) RegisterItem(index);
}

void TSaSysHotKey::RegisterAll() {
  for (int i = 0; i < Count(); ++i) RegisterItem(i);
}

void TSaSysHotKey::UnregisterAll() {
  if (!HandleAllocated()) return;
  for (int i = 0; i < Count(); ++i) UnregisterItem(i);
}

bool TSaSysHotKey::WndProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_HOTKEY) {
    if (OnHotKey) OnHotKey(this, LOWORD(wParam));
    result = 0;
    return true;
  }
  if (message == WM_DESTROY) {
    SetActive(false);
    return false;
  }
  return TSaWindowedComponent::WndProc(message, wParam, lParam, result);
}
