#include "tests/support/win/system_call_counter.h"

#include <cstddef>
#include <cstdio>

#include "win/windows_api.h"

namespace {

TSystemCallCounter::TCounts Counts{};

void Note(TSystemCall call) {
  ++Counts[static_cast<std::size_t>(call)];
}

// The real functions, as the import table named them before the counter took its slots.
decltype(&SetScrollInfo) RealSetScrollInfo = nullptr;
decltype(&SetScrollPos) RealSetScrollPos = nullptr;
decltype(&SetScrollRange) RealSetScrollRange = nullptr;
decltype(&InvalidateRect) RealInvalidateRect = nullptr;
decltype(&InvalidateRgn) RealInvalidateRgn = nullptr;
decltype(&RedrawWindow) RealRedrawWindow = nullptr;
decltype(&ScrollWindowEx) RealScrollWindowEx = nullptr;
decltype(&ScrollWindow) RealScrollWindow = nullptr;
decltype(&ScrollDC) RealScrollDC = nullptr;
decltype(&UpdateWindow) RealUpdateWindow = nullptr;
decltype(&SetWindowTextA) RealSetWindowTextA = nullptr;
decltype(&SetWindowTextW) RealSetWindowTextW = nullptr;
decltype(&SendMessageA) RealSendMessageA = nullptr;
decltype(&SendMessageW) RealSendMessageW = nullptr;
decltype(&EnableMenuItem) RealEnableMenuItem = nullptr;
decltype(&CheckMenuItem) RealCheckMenuItem = nullptr;
decltype(&SetMenuItemInfoW) RealSetMenuItemInfoW = nullptr;
decltype(&SetMenuItemInfoA) RealSetMenuItemInfoA = nullptr;
decltype(&DrawMenuBar) RealDrawMenuBar = nullptr;
decltype(&IsClipboardFormatAvailable) RealIsClipboardFormatAvailable = nullptr;
decltype(&OpenClipboard) RealOpenClipboard = nullptr;
decltype(&GetFileAttributesA) RealGetFileAttributesA = nullptr;
decltype(&GetFileAttributesW) RealGetFileAttributesW = nullptr;
decltype(&GetFileAttributesExA) RealGetFileAttributesExA = nullptr;

void NoteSent(UINT message) {
  if (message == WM_SETTEXT) Note(TSystemCall::WindowTextSet);
  if (message == SB_SETTEXTA || message == SB_SETTEXTW) Note(TSystemCall::StatusTextSet);
}

void NoteScrollBarSet(BOOL redraw) {
  Note(TSystemCall::ScrollInfoSet);
  if (redraw != FALSE) Note(TSystemCall::ScrollBarDrawn);
}

int WINAPI CountedSetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw) {
  NoteScrollBarSet(redraw);
  return RealSetScrollInfo(window, bar, info, redraw);
}
int WINAPI CountedSetScrollPos(HWND window, int bar, int position, BOOL redraw) {
  NoteScrollBarSet(redraw);
  return RealSetScrollPos(window, bar, position, redraw);
}
BOOL WINAPI CountedSetScrollRange(HWND window, int bar, int low, int high, BOOL redraw) {
  NoteScrollBarSet(redraw);
  return RealSetScrollRange(window, bar, low, high, redraw);
}
BOOL WINAPI CountedInvalidateRect(HWND window, const RECT* area, BOOL erase) {
  Note(area == nullptr ? TSystemCall::WholeWindowInvalid : TSystemCall::PartInvalid);
  return RealInvalidateRect(window, area, erase);
}
BOOL WINAPI CountedInvalidateRgn(HWND window, HRGN region, BOOL erase) {
  Note(region == nullptr ? TSystemCall::WholeWindowInvalid : TSystemCall::PartInvalid);
  return RealInvalidateRgn(window, region, erase);
}
BOOL WINAPI CountedRedrawWindow(HWND window, const RECT* area, HRGN region, UINT flags) {
  if ((flags & RDW_INVALIDATE) != 0)
    Note(area == nullptr && region == nullptr ? TSystemCall::WholeWindowInvalid : TSystemCall::PartInvalid);
  if ((flags & (RDW_UPDATENOW | RDW_ERASENOW)) != 0) Note(TSystemCall::WindowUpdated);
  return RealRedrawWindow(window, area, region, flags);
}
int WINAPI CountedScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip,
                                 HRGN update, LPRECT updated, UINT flags) {
  Note(TSystemCall::ContentsScrolled);
  return RealScrollWindowEx(window, dx, dy, scroll, clip, update, updated, flags);
}
BOOL WINAPI CountedScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip) {
  Note(TSystemCall::ContentsScrolled);
  return RealScrollWindow(window, dx, dy, scroll, clip);
}
BOOL WINAPI CountedScrollDC(HDC dc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
                            LPRECT updated) {
  Note(TSystemCall::ContentsScrolled);
  return RealScrollDC(dc, dx, dy, scroll, clip, update, updated);
}
BOOL WINAPI CountedUpdateWindow(HWND window) {
  Note(TSystemCall::WindowUpdated);
  return RealUpdateWindow(window);
}
BOOL WINAPI CountedSetWindowTextA(HWND window, LPCSTR text) {
  Note(TSystemCall::WindowTextSet);
  return RealSetWindowTextA(window, text);
}
BOOL WINAPI CountedSetWindowTextW(HWND window, LPCWSTR text) {
  Note(TSystemCall::WindowTextSet);
  return RealSetWindowTextW(window, text);
}
LRESULT WINAPI CountedSendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  NoteSent(message);
  return RealSendMessageA(window, message, wParam, lParam);
}
LRESULT WINAPI CountedSendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  NoteSent(message);
  return RealSendMessageW(window, message, wParam, lParam);
}
BOOL WINAPI CountedEnableMenuItem(HMENU menu, UINT item, UINT flags) {
  Note(TSystemCall::MenuItemSet);
  return RealEnableMenuItem(menu, item, flags);
}
DWORD WINAPI CountedCheckMenuItem(HMENU menu, UINT item, UINT flags) {
  Note(TSystemCall::MenuItemSet);
  return RealCheckMenuItem(menu, item, flags);
}
BOOL WINAPI CountedSetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info) {
  Note(TSystemCall::MenuItemSet);
  return RealSetMenuItemInfoW(menu, item, byPosition, info);
}
BOOL WINAPI CountedSetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) {
  Note(TSystemCall::MenuItemSet);
  return RealSetMenuItemInfoA(menu, item, byPosition, info);
}
BOOL WINAPI CountedDrawMenuBar(HWND window) {
  Note(TSystemCall::MenuItemSet);
  return RealDrawMenuBar(window);
}

BOOL WINAPI CountedIsClipboardFormatAvailable(UINT format) {
  Note(TSystemCall::ClipboardRead);
  return RealIsClipboardFormatAvailable(format);
}
BOOL WINAPI CountedOpenClipboard(HWND owner) {
  Note(TSystemCall::ClipboardRead);
  return RealOpenClipboard(owner);
}
DWORD WINAPI CountedGetFileAttributesA(LPCSTR name) {
  Note(TSystemCall::FileLookedUp);
  return RealGetFileAttributesA(name);
}
DWORD WINAPI CountedGetFileAttributesW(LPCWSTR name) {
  Note(TSystemCall::FileLookedUp);
  return RealGetFileAttributesW(name);
}
BOOL WINAPI CountedGetFileAttributesExA(LPCSTR name, GET_FILEEX_INFO_LEVELS level, LPVOID data) {
  Note(TSystemCall::FileLookedUp);
  return RealGetFileAttributesExA(name, level, data);
}

struct TStandIn {
  const char* Library;
  const char* Name;
  void** Real;
  void* Counting;
};

template <typename F>
TStandIn StandIn(const char* library, const char* name, F& real, F counting) {
  return {library, name, reinterpret_cast<void**>(&real), reinterpret_cast<void*>(counting)};
}

const std::array StandIns = {
    StandIn("user32.dll", "SetScrollInfo", RealSetScrollInfo, &CountedSetScrollInfo),
    StandIn("user32.dll", "SetScrollPos", RealSetScrollPos, &CountedSetScrollPos),
    StandIn("user32.dll", "SetScrollRange", RealSetScrollRange, &CountedSetScrollRange),
    StandIn("user32.dll", "InvalidateRect", RealInvalidateRect, &CountedInvalidateRect),
    StandIn("user32.dll", "InvalidateRgn", RealInvalidateRgn, &CountedInvalidateRgn),
    StandIn("user32.dll", "RedrawWindow", RealRedrawWindow, &CountedRedrawWindow),
    StandIn("user32.dll", "ScrollWindowEx", RealScrollWindowEx, &CountedScrollWindowEx),
    StandIn("user32.dll", "ScrollWindow", RealScrollWindow, &CountedScrollWindow),
    StandIn("user32.dll", "ScrollDC", RealScrollDC, &CountedScrollDC),
    StandIn("user32.dll", "UpdateWindow", RealUpdateWindow, &CountedUpdateWindow),
    StandIn("user32.dll", "SetWindowTextA", RealSetWindowTextA, &CountedSetWindowTextA),
    StandIn("user32.dll", "SetWindowTextW", RealSetWindowTextW, &CountedSetWindowTextW),
    StandIn("user32.dll", "SendMessageA", RealSendMessageA, &CountedSendMessageA),
    StandIn("user32.dll", "SendMessageW", RealSendMessageW, &CountedSendMessageW),
    StandIn("user32.dll", "EnableMenuItem", RealEnableMenuItem, &CountedEnableMenuItem),
    StandIn("user32.dll", "CheckMenuItem", RealCheckMenuItem, &CountedCheckMenuItem),
    StandIn("user32.dll", "SetMenuItemInfoW", RealSetMenuItemInfoW, &CountedSetMenuItemInfoW),
    StandIn("user32.dll", "SetMenuItemInfoA", RealSetMenuItemInfoA, &CountedSetMenuItemInfoA),
    StandIn("user32.dll", "DrawMenuBar", RealDrawMenuBar, &CountedDrawMenuBar),
    StandIn("user32.dll", "IsClipboardFormatAvailable", RealIsClipboardFormatAvailable,
            &CountedIsClipboardFormatAvailable),
    StandIn("user32.dll", "OpenClipboard", RealOpenClipboard, &CountedOpenClipboard),
    StandIn("kernel32.dll", "GetFileAttributesA", RealGetFileAttributesA, &CountedGetFileAttributesA),
    StandIn("kernel32.dll", "GetFileAttributesW", RealGetFileAttributesW, &CountedGetFileAttributesW),
    StandIn("kernel32.dll", "GetFileAttributesExA", RealGetFileAttributesExA, &CountedGetFileAttributesExA),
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
