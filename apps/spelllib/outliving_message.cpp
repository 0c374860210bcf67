#include "apps/spelllib/outliving_message.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Copies abandoned to windows that did not answer in time. Never destroyed: a late answer may come
// at any moment until the process ends.
void KeepForever(std::unique_ptr<std::byte[]> copy) {
  static std::mutex guard;
  static auto* kept =
      new std::vector<std::unique_ptr<std::byte[]>>;  // NOLINT(cppcoreguidelines-owning-memory)
  const std::lock_guard<std::mutex> lock(guard);
  kept->push_back(std::move(copy));
}

std::size_t TerminatedTextBytes(LPARAM text, std::size_t charSize) {
  if (charSize == sizeof(wchar_t))
    return (std::wcslen(reinterpret_cast<const wchar_t*>(text)) + 1) * charSize;
  return std::strlen(reinterpret_cast<const char*>(text)) + 1;
}

}  // namespace

TOutlivingMessage::TOutlivingMessage(UINT message, WPARAM wParam, LPARAM lParam, std::size_t charSize)
    : Message_(message), CallerWParam_(wParam), CallerLParam_(lParam), WParam_(wParam), LParam_(lParam) {
  switch (message) {
    case EM_GETSEL: {
      // Either end may be asked for alone.
      CopyIn(nullptr, 2 * sizeof(DWORD));
      if (wParam) WParam_ = reinterpret_cast<WPARAM>(Copy_.get());
      if (lParam) LParam_ = reinterpret_cast<LPARAM>(Copy_.get() + sizeof(DWORD));
      break;
    }
    case WM_GETTEXT:
      if (!lParam || !wParam) break;
      CopyIn(nullptr, wParam * charSize);
      LParam_ = reinterpret_cast<LPARAM>(Copy_.get());
      break;
    case EM_GETLINE: {
      // The buffer's first word holds its capacity in characters.
      if (!lParam) break;
      WORD capacity = 0;
      std::memcpy(&capacity, reinterpret_cast<const void*>(lParam), sizeof(capacity));
      CopyIn(nullptr, std::max<std::size_t>(capacity * charSize, sizeof(capacity)));
      std::memcpy(Copy_.get(), &capacity, sizeof(capacity));
      LParam_ = reinterpret_cast<LPARAM>(Copy_.get());
      break;
    }
    case EM_REPLACESEL:
    case WM_SETTEXT:
      if (!lParam) break;
      CopyIn(reinterpret_cast<const void*>(lParam), TerminatedTextBytes(lParam, charSize));
      LParam_ = reinterpret_cast<LPARAM>(Copy_.get());
      break;
    default:
      break;
  }
}

void TOutlivingMessage::CopyIn(const void* source, std::size_t size) {
  Copy_ = std::make_unique<std::byte[]>(size);
  Size_ = size;
  if (source) std::memcpy(Copy_.get(), source, size);
}

void TOutlivingMessage::CopyBack() const {
  if (!Copy_) return;
  switch (Message_) {
    case EM_GETSEL:
      if (CallerWParam_) std::memcpy(reinterpret_cast<void*>(CallerWParam_), Copy_.get(), sizeof(DWORD));
      if (CallerLParam_)
        std::memcpy(reinterpret_cast<void*>(CallerLParam_), Copy_.get() + sizeof(DWORD), sizeof(DWORD));
      break;
    case WM_GETTEXT:
    case EM_GETLINE:
      std::memcpy(reinterpret_cast<void*>(CallerLParam_), Copy_.get(), Size_);
      break;
    default:
      break;
  }
}

void TOutlivingMessage::Abandon() {
  if (Copy_) KeepForever(std::move(Copy_));
}
