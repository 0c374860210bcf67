#include "win/interface_text.h"

#include <algorithm>

#include "win/code_module.h"
#include "win/control_windows.h"
#include "win/window_table.h"

namespace {

// Where a form keeps a code page of its own, for other programs of the suite and other modules of
// this one to read.
constexpr wchar_t CodePageProperty[] = L"TInterfaceCodePage";

// The same code pages for the windows of this module, without a round trip to the window server for
// each window walked: every text a control shows or reads walks up to its form.
TWindowTable<int>& OwnCodePages() {
  static auto* pages = new TWindowTable<int>();
  return *pages;
}

// Windows of this module, its controls and the windows of its own classes, keep their code pages in
// the table; any other window, of another program or of another module of this one, in its property.
int StoredCodePage(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  const bool ours = process == GetCurrentProcessId() &&
                    (ControlWindows().Find(window).Control != nullptr ||
                     reinterpret_cast<HMODULE>(GetClassLongPtrW(window, GCLP_HMODULE)) == CodeModule());
  if (ours) return OwnCodePages().Find(window);
  return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(window, CodePageProperty)));
}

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

std::optional<std::string> CodePageTextFromWideExactly(std::wstring_view text, int codePage) {
  std::string bytes = CodePageTextFromWide(text, codePage);
  if (CodePageTextToWide(bytes, codePage) != text) return std::nullopt;
  return bytes;
}

std::wstring InterfaceTextToWide(std::string_view text) {
  return CodePageTextToWide(text, InterfaceCodePage());
}

std::string InterfaceTextFromWide(std::wstring_view text) {
  return CodePageTextFromWide(text, InterfaceCodePage());
}

void SetWindowCodePage(HWND window, int codePage) {
  if (codePage != 0) {
    OwnCodePages().Set(window, codePage);
  } else {
    OwnCodePages().Erase(window);
  }
  if (codePage != 0)
    SetPropW(window, CodePageProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(codePage)));
  else
    RemovePropW(window, CodePageProperty);
}

int WindowCodePage(HWND window) {
  // A control may keep a code page of its own (a field of words in another language than its form's);
  // else it takes that of the windows it stands on, up to its form. Boxes and lists are owned by the
  // form they belong to. The chain may run through other programs' windows; a bounded walk reaches
  // any form of ours.
  constexpr int MaxSteps = 64;
  int steps = 0;
  for (HWND step = window; step != nullptr && steps < MaxSteps; ++steps) {
    if (const int stored = StoredCodePage(step); stored != 0) return stored;
    step = (GetWindowLongW(step, GWL_STYLE) & WS_CHILD) != 0 ? GetParent(step) : GetWindow(step, GW_OWNER);
  }
  return InterfaceCodePage();
}

std::wstring WindowTextToWide(HWND window, std::string_view text) {
  return CodePageTextToWide(text, WindowCodePage(window));
}

std::string WindowTextFromWide(HWND window, std::wstring_view text) {
  return CodePageTextFromWide(text, WindowCodePage(window));
}

void SetWindowInterfaceText(HWND window, std::string_view text) {
  const std::wstring wide = WindowTextToWide(window, text);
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
  return WindowTextFromWide(window, wide);
}
