#pragma once

#include <functional>
#include <utility>

#include "base/win/windows_api.h"

// A hook of kind `Kind` (WH_CBT, WH_CALLWNDPROC...) on the calling thread for as long as it lives,
// for tests that watch what the code under test asks of the window system without reaching into it.
// `Seen` gets what the system hands a hook procedure and answers whether to let it go on: a CBT hook
// that answers false refuses, say, the window about to be made, as a system out of resources does.
// One hook of a kind at a time.
template <int Kind>
class TThreadHook {
 public:
  using TSeen = std::function<bool(int code, WPARAM wParam, LPARAM lParam)>;

  explicit TThreadHook(TSeen seen) : Seen_(std::move(seen)) {
    Current_ = this;
    Hook_ = SetWindowsHookExA(Kind, &Proc, nullptr, GetCurrentThreadId());
  }
  ~TThreadHook() {
    UnhookWindowsHookEx(Hook_);
    Current_ = nullptr;
  }
  TThreadHook(const TThreadHook&) = delete;
  TThreadHook& operator=(const TThreadHook&) = delete;

 private:
  static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && Current_ != nullptr && !Current_->Seen_(code, wParam, lParam)) return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static inline TThreadHook* Current_ = nullptr;
  TSeen Seen_;
  HHOOK Hook_ = nullptr;
};
