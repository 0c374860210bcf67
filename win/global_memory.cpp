#include "win/global_memory.h"

#include <cstring>

#include "win/os_error.h"

std::span<const std::uint8_t> TGlobalLock::Bytes() const {
  if (!Data_) return {};
  return {static_cast<const std::uint8_t*>(Data_), GlobalSize(Memory_)};
}

HGLOBAL GlobalFromBytes(std::string_view bytes) {
  HGLOBAL memory = Win32Check(GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size()), "GlobalAlloc");
  TGlobalLock lock(memory);
  if (!lock.Data()) {
    GlobalFree(memory);
    RaiseLastOSError("GlobalLock");
  }
  if (!bytes.empty()) std::memcpy(lock.Data(), bytes.data(), bytes.size());
  return memory;
}
