#include "win/window_hook.h"

#include <set>

#include "win/application.h"

namespace {

// Hooks sit on windows that are not ours, which outlive a DLL of ours; all of them are found here.
std::set<TWindowHook*>& InstalledHooks() {
  static auto* hooks = new std::set<TWindowHook*>();
  return *hooks;
}

}  // namespace

bool TWindowHook::Install(HWND window, THandler before, TAfterHandler after) {
  Remove();
  if (window == nullptr || !IsWindow(window)) return false;
  if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return false;
  Before_ = std::move(before);
  After_ = std::move(after);
  if (!SetWindowSubclass(window, &TWindowHook::Proc, reinterpret_cast<UINT_PTR>(this),
                         reinterpret_cast<DWORD_PTR>(this)))
    return false;
  Window_ = window;
  WindowDestroyed_ = false;
  InstalledHooks().insert(this);
  return true;
}

void TWindowHook::Remove() {
  if (Window_ == nullptr) return;
  if (IsWindow(Window_)) RemoveWindowSubclass(Window_, &TWindowHook::Proc, reinterpret_cast<UINT_PTR>(this));
  Detached();
}

void TWindowHook::Detached() {
  Window_ = nullptr;
  InstalledHooks().erase(this);
}

void RemoveThreadWindowHooks() {
  // Remove takes each hook out of the set, so work on a copy.
  const std::set<TWindowHook*> hooks = InstalledHooks();
  for (TWindowHook* hook : hooks)
    if (GetWindowThreadProcessId(hook->Window(), nullptr) == GetCurrentThreadId() ||
        !IsWindow(hook->Window()))
      hook->Remove();
}

std::set<DWORD> WindowHookThreads() {
  std::set<DWORD> threads;
  for (const TWindowHook* hook : InstalledHooks())
    if (IsWindow(hook->Window())) threads.insert(GetWindowThreadProcessId(hook->Window(), nullptr));
  return threads;
}

LRESULT CALLBACK TWindowHook::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR data) {
  auto* hook = reinterpret_cast<TWindowHook*>(data);
  LRESULT result = 0;
  bool handled = false;
  if (hook->Before_) Application.Guard([&] { handled = hook->Before_(message, wParam, lParam, result); });
  if (!handled) result = DefSubclassProc(window, message, wParam, lParam);
  if (hook->After_) Application.Guard([&] { hook->After_(message, wParam, lParam); });
  if (message == WM_NCDESTROY) {
    // The window is gone; the hook comes off with it.
    RemoveWindowSubclass(window, &TWindowHook::Proc, reinterpret_cast<UINT_PTR>(hook));
    hook->Detached();
    hook->WindowDestroyed_ = true;
  }
  return result;
}
