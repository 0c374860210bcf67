#include "win/interface_text.h"

#include <algorithm>

namespace {

int& CurrentCodePage() {
  static int codePage = static_cast<int>(GetACP());
  return codePage;
}

}  // namespace

int InterfaceCodePage() {
  return CurrentCodePage();
}

void SetInterfaceCodePage(int codePage) {
  CurrentCodePage() = codePage;
}

std::wstring CodePageTextToWide(std::string_view text, int codePage) {
  if (text.empty()) return {};
  const auto page = static_cast<UINT>(codePage);
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(page, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
  if (length > 0) MultiByteToWideChar(page, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string CodePageTextFromWide(std::wstring_view text, int codePage) {
  if (text.empty()) return {};
  const auto page = static_cast<UINT>(codePage);
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(page, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(std::max(length, 0)), '\0');
  if (length > 0) WideCharToMultiByte(page, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

std::wstring InterfaceTextToWide(std::string_view text) {
  return CodePageTextToWide(text, InterfaceCodePage());
}

std::string InterfaceTextFromWide(std::wstring_view text) {
  return CodePageTextFromWide(text, InterfaceCodePage());
}

void SetWindowInterfaceText(HWND window, std::string_view text) {
  const std::wstring wide = InterfaceTextToWide(text);
  if (IsWindowUnicode(window)) {
    SetWindowTextW(window, wide.c_str());
    return;
  }
  DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

std::string WindowInterfaceText(HWND window) {
  std::wstring wide;
  if (IsWindowUnicode(window)) {
    wide.resize(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1);
    wide.resize(static_cast<std::size_t>(
        std::max(GetWindowTextW(window, wide.data(), static_cast<int>(wide.size())), 0)));
  } else {
    const auto length = static_cast<std::size_t>(DefWindowProcW(window, WM_GETTEXTLENGTH, 0, 0));
    wide.resize(length + 1);
    const auto copied =
        DefWindowProcW(window, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(wide.data()));
    wide.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, static_cast<LRESULT>(length))));
  }
  return InterfaceTextFromWide(wide);
}
