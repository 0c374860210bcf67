#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/win/windows_api.h"

// Locks a global memory block for the scope of the guard. Bytes() spans exactly the block's size,
// so a reader of clipboard data or a DEVMODE stays inside what was allocated.
class TGlobalLock {
 public:
  explicit TGlobalLock(HGLOBAL memory) : Memory_(memory), Data_(memory ? GlobalLock(memory) : nullptr) {}
  ~TGlobalLock() {
    if (Data_) GlobalUnlock(Memory_);
  }
  TGlobalLock(const TGlobalLock&) = delete;
  TGlobalLock& operator=(const TGlobalLock&) = delete;
  void* Data() const { return Data_; }
  std::span<const std::uint8_t> Bytes() const;

 private:
  HGLOBAL Memory_;
  void* Data_;
};

// A new movable block holding `bytes`; raises EOSError when there is no memory for it.
HGLOBAL GlobalFromBytes(std::string_view bytes);
