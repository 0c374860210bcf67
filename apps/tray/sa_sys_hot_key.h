#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "apps/tray/hot_key_rec.h"
#include "apps/tray/sa_windowed_component.h"

struct TSaHotKeyItem {
  std::uint8_t Flags = 0;
  std::uint8_t KeyIndex = 0;    // into SaKeyCodes; 0 is no key
  std::uint8_t Registered = 0;  // the system accepted the combination
};

using TSaHotKeyEvent = std::function<void(TObject* sender, int index)>;

// A list of system-wide key combinations, each registered with the system under its list index
// while Active; a pressed combination is reported through OnHotKey with that index. A combination
// the system refuses (another program holds it, or there is no key) stays in the list unregistered
// and never fires.
class TSaSysHotKey : public TSaWindowedComponent {
 public:
  explicit TSaSysHotKey(TComponent* owner);
  ~TSaSysHotKey() override;

  bool Active() const { return Active_; }
  void SetActive(bool value);
  TSaHotKeyEvent OnHotKey;

  // Appends an entry and registers it when active; the new entry's index.
  int Add(std::uint8_t keyIndex, std::uint8_t flags);
  // Unregisters (when active) and removes every entry; the next Add is index 0 again.
  void Clear();
  void RegisterItem(int index);
  void UnregisterItem(int index);
  virtual TSaHotKeyItem GetHotKey(int index) const;
  virtual void SetHotKey(int index, std::uint8_t flags, std::uint8_t keyIndex);
  int Count() const { return static_cast<int>(Items_.size()); }

  void Loaded() override;

 protected:
  bool WndProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void RegisterAll();
  void UnregisterAll();

  bool Active_ = false;
  std::vector<TSaHotKeyItem> Items_;
};
