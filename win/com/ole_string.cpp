#include "win/com/ole_string.h"

#include <climits>

namespace {

// Texts beyond this are cut rather than overflow the platform's int lengths.
constexpr std::size_t MaxConvertedLength = INT_MAX / 4;

int ClampedLength(std::size_t length) {
  return static_cast<int>(length < MaxConvertedLength ? length : MaxConvertedLength);
}

}  // namespace

std::wstring AnsiToWide(std::string_view text) {
  if (text.empty()) return {};
  const int length = ClampedLength(text.size());
  const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(needed > 0 ? needed : 0), L'\0');
  if (needed > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), needed);
  return wide;
}

std::string WideToAnsi(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = ClampedLength(text.size());
  const int needed = WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<std::size_t>(needed > 0 ? needed : 0), '\0');
  if (needed > 0) WideCharToMultiByte(CP_ACP, 0, text.data(), length, ansi.data(), needed, nullptr, nullptr);
  return ansi;
}

BSTR AnsiToBstr(std::string_view text) {
  const std::wstring wide = AnsiToWide(text);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

std::string BstrToAnsi(BSTR text) {
  if (text == nullptr) return {};
  return WideToAnsi(std::wstring_view(text, SysStringLen(text)));
}

BSTR* TBStr::Out() {
  SysFreeString(Value_);
  Value_ = nullptr;
  return &Value_;
}
