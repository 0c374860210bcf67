#include "tests/support/win/system_call_counter.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <tuple>

#include "base/win/windows_api.h"

namespace {

TSystemCallCounter::TCounts Counts{};

void Note(TSystemCall call) {
  ++Counts[static_cast<std::size_t>(call)];
}

// How each counted function notes a call, given the call's own arguments.
template <TSystemCall Call>
constexpr auto Always = [](auto...) { Note(Call); };

// The scroll bar functions take "draw it again" last.
constexpr auto ScrollBarSet = [](auto... arguments) {
  Note(TSystemCall::ScrollInfoSet);
  if (std::get<sizeof...(arguments) - 1>(std::tie(arguments...)) != FALSE) Note(TSystemCall::ScrollBarDrawn);
};

// No rectangle or region means the whole window.
constexpr auto Invalidated = [](HWND, auto area, BOOL) {
  Note(area == nullptr ? TSystemCall::WholeWindowInvalid : TSystemCall::PartInvalid);
};

constexpr auto Redrawn = [](HWND, const RECT* area, HRGN region, UINT flags) {
  if ((flags & RDW_INVALIDATE) != 0)
    Note(area == nullptr && region == nullptr ? TSystemCall::WholeWindowInvalid : TSystemCall::PartInvalid);
  if ((flags & (RDW_UPDATENOW | RDW_ERASENOW)) != 0) Note(TSystemCall::WindowUpdated);
};

constexpr auto Sent = [](HWND, UINT message, WPARAM, LPARAM) {
  if (message == WM_SETTEXT) Note(TSystemCall::WindowTextSet);
  if (message == SB_SETTEXTA || message == SB_SETTEXTW) Note(TSystemCall::StatusTextSet);
};

// A system function's exported name, as a template argument: it tells the stand-ins apart, since
// several functions share one type (SendMessageA and SendMessageW).
template <std::size_t N>
struct TFunctionName {
  constexpr TFunctionName(const char (&name)[N]) { std::copy_n(name, N, Text); }
  char Text[N]{};
};

// The counting stand-in for one system function: notes the call, then makes it through the real
// function the import table named before the counter took its slots.
template <TFunctionName Name, auto Noted, typename F>
struct TCounted;

template <TFunctionName Name, auto Noted, typename R, typename... A>
struct TCounted<Name, Noted, R(WINAPI*)(A...)> {
  static inline R(WINAPI* Real)(A...) = nullptr;
  static R WINAPI Counting(A... arguments) {
    Noted(arguments...);
    return Real(arguments...);
  }
};

struct TStandIn {
  const char* Library;
  const char* Name;
  void** Real;
  void* Counting;
};

// `F` is the type of the function named; `Noted` is called with each call's arguments.
template <TFunctionName Name, auto Noted, typename F>
TStandIn StandIn(const char* library) {
  using TCounting = TCounted<Name, Noted, F>;
  return {library, Name.Text, reinterpret_cast<void**>(&TCounting::Real),
          reinterpret_cast<void*>(&TCounting::Counting)};
}

constexpr const char* User32 = "user32.dll";
constexpr const char* Kernel32 = "kernel32.dll";
constexpr const char* Comctl32 = "comctl32.dll";

const std::array StandIns = {
    StandIn<"SetScrollInfo", ScrollBarSet, decltype(&SetScrollInfo)>(User32),
    StandIn<"SetScrollPos", ScrollBarSet, decltype(&SetScrollPos)>(User32),
    StandIn<"SetScrollRange", ScrollBarSet, decltype(&SetScrollRange)>(User32),
    StandIn<"InvalidateRect", Invalidated, decltype(&InvalidateRect)>(User32),
    StandIn<"InvalidateRgn", Invalidated, decltype(&InvalidateRgn)>(User32),
    StandIn<"RedrawWindow", Redrawn, decltype(&RedrawWindow)>(User32),
    StandIn<"ScrollWindowEx", Always<TSystemCall::ContentsScrolled>, decltype(&ScrollWindowEx)>(User32),
    StandIn<"ScrollWindow", Always<TSystemCall::ContentsScrolled>, decltype(&ScrollWindow)>(User32),
    StandIn<"ScrollDC", Always<TSystemCall::ContentsScrolled>, decltype(&ScrollDC)>(User32),
    StandIn<"UpdateWindow", Always<TSystemCall::WindowUpdated>, decltype(&UpdateWindow)>(User32),
    StandIn<"SetWindowTextA", Always<TSystemCall::WindowTextSet>, decltype(&SetWindowTextA)>(User32),
    StandIn<"SetWindowTextW", Always<TSystemCall::WindowTextSet>, decltype(&SetWindowTextW)>(User32),
    StandIn<"SendMessageA", Sent, decltype(&SendMessageA)>(User32),
    StandIn<"SendMessageW", Sent, decltype(&SendMessageW)>(User32),
    StandIn<"EnableMenuItem", Always<TSystemCall::MenuItemSet>, decltype(&EnableMenuItem)>(User32),
    StandIn<"CheckMenuItem", Always<TSystemCall::MenuItemSet>, decltype(&CheckMenuItem)>(User32),
    StandIn<"SetMenuItemInfoW", Always<TSystemCall::MenuItemSet>, decltype(&SetMenuItemInfoW)>(User32),
    StandIn<"SetMenuItemInfoA", Always<TSystemCall::MenuItemSet>, decltype(&SetMenuItemInfoA)>(User32),
    StandIn<"DrawMenuBar", Always<TSystemCall::MenuItemSet>, decltype(&DrawMenuBar)>(User32),
    StandIn<"IsClipboardFormatAvailable", Always<TSystemCall::ClipboardRead>,
            decltype(&IsClipboardFormatAvailable)>(User32),
    StandIn<"OpenClipboard", Always<TSystemCall::ClipboardRead>, decltype(&OpenClipboard)>(User32),
    StandIn<"GetFileAttributesA", Always<TSystemCall::FileLookedUp>, decltype(&GetFileAttributesA)>(Kernel32),
    StandIn<"GetFileAttributesW", Always<TSystemCall::FileLookedUp>, decltype(&GetFileAttributesW)>(Kernel32),
    StandIn<"GetFileAttributesExA", Always<TSystemCall::FileLookedUp>, decltype(&GetFileAttributesExA)>(
        Kernel32),
    StandIn<"GetPropA", Always<TSystemCall::PropertyRead>, decltype(&GetPropA)>(User32),
    StandIn<"GetPropW", Always<TSystemCall::PropertyRead>, decltype(&GetPropW)>(User32),
    StandIn<"DefSubclassProc", Always<TSystemCall::PropertyRead>, decltype(&DefSubclassProc)>(Comctl32),
};

// Writes `to` over every slot of the program's import table that holds `from`.
void ReplaceImports(void* from, void* to) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return;
  for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       library->Name != 0; ++library) {
    for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk); slot->u1.Function != 0;
         ++slot) {
      if (slot->u1.Function != reinterpret_cast<ULONG_PTR>(from)) continue;
      DWORD protection = 0;
      VirtualProtect(&slot->u1.Function, sizeof(slot->u1.Function), PAGE_READWRITE, &protection);
      slot->u1.Function = reinterpret_cast<ULONG_PTR>(to);
      VirtualProtect(&slot->u1.Function, sizeof(slot->u1.Function), protection, &protection);
    }
  }
}

constexpr std::array<const char*, static_cast<std::size_t>(TSystemCall::Count)> CallNames = {
    "scroll bar states set",
    "scroll bars drawn again",
    "whole windows invalidated",
    "parts of windows invalidated",
    "window contents scrolled",
    "paints forced at once",
    "window texts set",
    "status panel texts set",
    "menu items set",
    "clipboard reads",
    "files looked up",
    "window properties read",
};

}  // namespace

TSystemCallCounter::TSystemCallCounter() {
  Reset();
  for (const TStandIn& standIn : StandIns) {
    *standIn.Real = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(standIn.Library), standIn.Name));
    if (*standIn.Real != nullptr) ReplaceImports(*standIn.Real, standIn.Counting);
  }
}

TSystemCallCounter::~TSystemCallCounter() {
  for (const TStandIn& standIn : StandIns)
    if (*standIn.Real != nullptr) ReplaceImports(standIn.Counting, *standIn.Real);
}

int TSystemCallCounter::operator[](TSystemCall call) const {
  return Counts[static_cast<std::size_t>(call)];
}

void TSystemCallCounter::Reset() {
  Counts.fill(0);
}

void TSystemCallCounter::AddTo(TCounts& total) const {
  for (std::size_t call = 0; call < Counts.size(); ++call) total[call] += Counts[call];
}

void TSystemCallCounter::Print(int actions, const char* per) const {
  Print(Counts, actions, per);
}

void TSystemCallCounter::Print(const TCounts& counts, int actions, const char* per) {
  for (std::size_t call = 0; call < counts.size(); ++call)
    std::printf("    %s: %d (%.2f %s)\n", CallNames[call], counts[call],
                static_cast<double>(counts[call]) / (actions > 0 ? actions : 1), per);
}
