#include "win/clipboard.h"

#include <cstring>

#include "base/exception.h"
#include "win/application.h"
#include "win/windows_api.h"

namespace {

// Another program may hold the clipboard for a moment; a few tries before giving up.
class TClipboardOpen {
 public:
  TClipboardOpen() {
    for (int attempt = 0; attempt < 10 && !Open_; ++attempt) {
      Open_ = OpenClipboard(Application.Handle()) != FALSE;
      if (!Open_) Sleep(10);
    }
  }
  ~TClipboardOpen() {
    if (Open_) CloseClipboard();
  }
  TClipboardOpen(const TClipboardOpen&) = delete;
  TClipboardOpen& operator=(const TClipboardOpen&) = delete;
  bool IsOpen() const { return Open_; }

 private:
  bool Open_ = false;
};

// Locks a global memory block for the scope of the guard.
class TGlobalLock {
 public:
  explicit TGlobalLock(HGLOBAL memory) : Memory_(memory), Data_(memory ? GlobalLock(memory) : nullptr) {}
  ~TGlobalLock() {
    if (Data_) GlobalUnlock(Memory_);
  }
  TGlobalLock(const TGlobalLock&) = delete;
  TGlobalLock& operator=(const TGlobalLock&) = delete;
  void* Data() const { return Data_; }

 private:
  HGLOBAL Memory_;
  void* Data_;
};

}  // namespace

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

bool TClipboard::HasText() {
  return IsClipboardFormatAvailable(CF_TEXT) != FALSE;
}

std::string TClipboard::AsText() {
  TClipboardOpen open;
  if (!open.IsOpen()) return {};
  HGLOBAL memory = GetClipboardData(CF_TEXT);
  if (!memory) return {};
  TGlobalLock lock(memory);
  if (!lock.Data()) return {};
  const std::size_t size = std::min<std::size_t>(GlobalSize(memory), MaxTextBytes);
  const auto* text = static_cast<const char*>(lock.Data());
  const void* end = std::memchr(text, '\0', size);
  return std::string(text, end ? static_cast<const char*>(end) - text : size);
}

void TClipboard::SetAsText(const std::string& text) {
  TClipboardOpen open;
  if (!open.IsOpen()) throw Exception("Cannot open clipboard");
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (!memory) throw Exception("Out of memory for the clipboard");
  {
    TGlobalLock lock(memory);
    std::memcpy(lock.Data(), text.c_str(), text.size() + 1);
  }
  if (!SetClipboardData(CF_TEXT, memory)) {
    GlobalFree(memory);
    throw Exception("Cannot set clipboard data");
  }
}

void TClipboard::Clear() {
  TClipboardOpen open;
  if (open.IsOpen()) EmptyClipboard();
}
