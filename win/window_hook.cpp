#include "win/window_hook.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

#include "win/application.h"
#include "win/win_control.h"

namespace {

// Hooks sit on windows that are not ours, which outlive a DLL of ours; all of them are found here.
std::set<TWindowHook*>& InstalledHooks() {
  static auto* hooks = new std::set<TWindowHook*>();
  return *hooks;
}

// The hooks that windows of the library's own procedure call, newest first, by window. A message
// goes through a copy of its window's list, each hook looked up again before it is called: a
// handler may take another hook off, or free it.
class TOwnProcedureHooks {
 public:
  // More than this on one window go on the platform's subclass list.
  static constexpr std::size_t MaxPerWindow = 8;
  using TCopy = std::array<TWindowHook*, MaxPerWindow>;

  bool Add(HWND window, TWindowHook* hook) {
    const std::scoped_lock lock(Lock_);
    std::vector<TWindowHook*>& hooks = Windows_[window];
    if (hooks.size() >= MaxPerWindow) return false;
    hooks.insert(hooks.begin(), hook);
    WindowCount_ = Windows_.size();
    return true;
  }
  void Remove(HWND window, TWindowHook* hook) {
    const std::scoped_lock lock(Lock_);
    const auto found = Windows_.find(window);
    if (found == Windows_.end()) return;
    std::erase(found->second, hook);
    if (found->second.empty()) Windows_.erase(found);
    WindowCount_ = Windows_.size();
  }
  bool Contains(HWND window, const TWindowHook* hook) const {
    const std::scoped_lock lock(Lock_);
    const auto found = Windows_.find(window);
    return found != Windows_.end() && std::ranges::find(found->second, hook) != found->second.end();
  }
  // Most windows carry no hook: they learn so without the lock.
  bool Any(HWND window) const {
    if (WindowCount_ == 0) return false;
    const std::scoped_lock lock(Lock_);
    return Windows_.contains(window);
  }
  std::span<TWindowHook* const> Copy(HWND window, TCopy& copy) const {
    const std::scoped_lock lock(Lock_);
    const auto found = Windows_.find(window);
    if (found == Windows_.end()) return {};
    std::ranges::copy(found->second, copy.begin());
    return {copy.data(), found->second.size()};
  }
  std::vector<TWindowHook*> Take(HWND window) {
    const std::scoped_lock lock(Lock_);
    const auto found = Windows_.find(window);
    if (found == Windows_.end()) return {};
    std::vector<TWindowHook*> hooks = std::move(found->second);
    Windows_.erase(found);
    WindowCount_ = Windows_.size();
    return hooks;
  }

 private:
  mutable std::mutex Lock_;
  std::unordered_map<HWND, std::vector<TWindowHook*>> Windows_;
  std::atomic<std::size_t> WindowCount_ = 0;
};

// Outlives the program's other objects: windows may still get messages while they go.
TOwnProcedureHooks& OwnProcedureHooks() {
  static auto* hooks = new TOwnProcedureHooks();
  return *hooks;
}

}  // namespace

bool TWindowHook::Install(HWND window, THandler before, TAfterHandler after) {
  Remove();
  if (window == nullptr || !IsWindow(window)) return false;
  if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return false;
  Before_ = std::move(before);
  After_ = std::move(after);
  // Only while the library's procedure is the window's first does a hook it calls come first.
  InOwnProcedure_ = TWinControl::CallsWindowHooks(window) && OwnProcedureHooks().Add(window, this);
  if (!InOwnProcedure_ && !SetWindowSubclass(window, &TWindowHook::Proc, reinterpret_cast<UINT_PTR>(this),
                                             reinterpret_cast<DWORD_PTR>(this)))
    return false;
  Window_ = window;
  WindowDestroyed_ = false;
  InstalledHooks().insert(this);
  return true;
}

void TWindowHook::Remove() {
  if (Window_ == nullptr) return;
  if (InOwnProcedure_) {
    OwnProcedureHooks().Remove(Window_, this);
  } else if (IsWindow(Window_)) {
    RemoveWindowSubclass(Window_, &TWindowHook::Proc, reinterpret_cast<UINT_PTR>(this));
  }
  Detached();
}

void TWindowHook::Detached() {
  Window_ = nullptr;
  InOwnProcedure_ = false;
  InstalledHooks().erase(this);
}

void TWindowHook::WindowGone() {
  Detached();
  WindowDestroyed_ = true;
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

template <class TNext, class TStillOn>
LRESULT TWindowHook::Handle(UINT message, WPARAM wParam, LPARAM lParam, TNext next, TStillOn stillOn) {
  LRESULT result = 0;
  bool handled = false;
  if (Before_) Application.Guard([&] { handled = Before_(message, wParam, lParam, result); });
  if (!handled) result = next();
  if (stillOn() && After_) Application.Guard([&] { After_(message, wParam, lParam); });
  return result;
}

LRESULT CALLBACK TWindowHook::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR data) {
  auto* hook = reinterpret_cast<TWindowHook*>(data);
  const LRESULT result = hook->Handle(
      message, wParam, lParam, [&] { return DefSubclassProc(window, message, wParam, lParam); },
      [] { return true; });
  if (message == WM_NCDESTROY) {
    // The window is gone; the hook comes off with it.
    RemoveWindowSubclass(window, &TWindowHook::Proc, reinterpret_cast<UINT_PTR>(hook));
    hook->WindowGone();
  }
  return result;
}

bool TWindowHook::AnyOn(HWND window) {
  return OwnProcedureHooks().Any(window);
}

LRESULT TWindowHook::CallFrom(std::span<TWindowHook* const> hooks, HWND window, UINT message, WPARAM wParam,
                              LPARAM lParam, WNDPROC procedure) {
  const TOwnProcedureHooks& live = OwnProcedureHooks();
  while (!hooks.empty() && !live.Contains(window, hooks.front())) hooks = hooks.subspan(1);
  if (hooks.empty()) return procedure(window, message, wParam, lParam);
  TWindowHook* hook = hooks.front();
  return hook->Handle(
      message, wParam, lParam,
      [&] { return CallFrom(hooks.subspan(1), window, message, wParam, lParam, procedure); },
      [&] { return live.Contains(window, hook); });
}

LRESULT TWindowHook::CallOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam, WNDPROC procedure) {
  TOwnProcedureHooks::TCopy copy{};
  const LRESULT result =
      CallFrom(OwnProcedureHooks().Copy(window, copy), window, message, wParam, lParam, procedure);
  if (message == WM_NCDESTROY)
    for (TWindowHook* hook : OwnProcedureHooks().Take(window)) hook->WindowGone();
  return result;
}
