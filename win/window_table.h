#pragma once

#include <mutex>
#include <unordered_map>

#include "base/win/windows_api.h"

// What this process keeps about its windows, where a window property would do the same: the window
// server keeps those, and reading one is a round trip each, under Wine tens of microseconds, paid on
// every message or text that needs it. Windows of several threads meet in one table.
template <class TValue>
class TWindowTable {
 public:
  void Set(HWND window, TValue value) {
    const std::scoped_lock lock(Lock_);
    Entries_.insert_or_assign(window, value);
  }
  // The value kept for the window, or an empty one.
  TValue Find(HWND window) const {
    const std::scoped_lock lock(Lock_);
    const auto found = Entries_.find(window);
    return found != Entries_.end() ? found->second : TValue{};
  }
  void Erase(HWND window) {
    const std::scoped_lock lock(Lock_);
    Entries_.erase(window);
  }

 private:
  mutable std::mutex Lock_;
  std::unordered_map<HWND, TValue> Entries_;
};
