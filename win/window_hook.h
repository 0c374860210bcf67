#pragma once

#include <functional>
#include <set>
#include <span>

#include "base/win/windows_api.h"

// Sees the messages of a window that belongs to someone else (another control, the owner form)
// before its own procedure does. The hook chains through the platform's subclass list, so it can
// be removed in any order with other hooks; removing it touches only a window that still exists.
// Only a window of the calling thread can be hooked: a window of another thread, or of another
// program, is refused, since its messages never run through this thread's procedure and our hook
// data must not be left in another program's window.
//
// A window whose procedure is the library's own (a control's, see TWinControl) calls its hooks
// itself, first thing, in the same order: the platform's subclass list reads a window property for
// every message and every hook, a round trip to the window server each, and a form's hooks see
// every message the form gets.
class TWindowHook {
 public:
  // Answers true when it handled the message itself (result set); false passes it on.
  using THandler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;
  // Runs after the window's own procedure (for notices such as "the window moved").
  using TAfterHandler = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

  TWindowHook() = default;
  ~TWindowHook() { Remove(); }
  TWindowHook(const TWindowHook&) = delete;
  TWindowHook& operator=(const TWindowHook&) = delete;

  // False, and nothing installed, for a window that is gone or belongs to another thread.
  bool Install(HWND window, THandler before, TAfterHandler after = nullptr);
  void Remove();
  bool Installed() const { return Window_ != nullptr; }
  HWND Window() const { return Window_; }
  // The hooked window was destroyed while the hook was on it.
  bool WindowDestroyed() const { return WindowDestroyed_; }

  // For the library's own window procedure: whether hooks wait on the window, and the message
  // through them, newest first, and then through `procedure`.
  static bool AnyOn(HWND window);
  static LRESULT CallOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam, WNDPROC procedure);

 private:
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  // The hooks of `hooks` still on the window, each around the next, and then `procedure`.
  static LRESULT CallFrom(std::span<TWindowHook* const> hooks, HWND window, UINT message, WPARAM wParam,
                          LPARAM lParam, WNDPROC procedure);
  template <class TNext, class TStillOn>
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam, TNext next, TStillOn stillOn);
  void Detached();
  void WindowGone();

  HWND Window_ = nullptr;
  bool WindowDestroyed_ = false;
  // Called by the window's own procedure rather than from the platform's subclass list.
  bool InOwnProcedure_ = false;
  THandler Before_;
  TAfterHandler After_;
};

// Takes every hook off the calling thread's windows, and forgets those whose window is gone (the DLL
// that holds the hook procedure is going). Only the window's own thread can take a hook off it.
void RemoveThreadWindowHooks();
// The threads whose windows carry a hook.
std::set<DWORD> WindowHookThreads();
