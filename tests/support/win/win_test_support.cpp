#include "tests/support/win/win_test_support.h"

#include <gtest/gtest.h>

#include <memory>

#include "win/key_state.h"

namespace wintest {

namespace {

// The modifier keys a test holds down, seen both by our code and by TranslateMessage.
class THeldKeys {
 public:
  THeldKeys(bool shift, bool alt)
      : Override_([shift, alt](int vk) {
          if (vk == VK_SHIFT || vk == VK_LSHIFT) return shift;
          if (vk == VK_MENU || vk == VK_LMENU) return alt;
          return false;
        }) {
    GetKeyboardState(Saved_);
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_SHIFT] = state[VK_LSHIFT] = shift ? 0x80 : 0;
    state[VK_MENU] = state[VK_LMENU] = alt ? 0x80 : 0;
    state[VK_CONTROL] = state[VK_LCONTROL] = 0;
    SetKeyboardState(state);
  }
  ~THeldKeys() { SetKeyboardState(Saved_); }

 private:
  TKeyStateOverride Override_;
  BYTE Saved_[256];
};

}  // namespace

void PressKey(TKey key, HWND target) {
  THeldKeys held(key.Shift, key.Alt);
  if (target == nullptr) target = GetFocus();
  const UINT down = key.Alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
  const UINT up = key.Alt ? WM_SYSKEYUP : WM_KEYUP;
  const UINT scan = MapVirtualKeyA(key.VirtualKey, 0);
  const LPARAM flags = 1 | (static_cast<LPARAM>(scan) << 16) | (key.Alt ? (1 << 29) : 0);
  PostMessageA(target, down, key.VirtualKey, flags);
  PostMessageA(target, up, key.VirtualKey, flags | (1u << 30) | (1u << 31));
  Pump();
}

void PressKeys(std::initializer_list<TKey> keys) {
  for (const TKey& key : keys) PressKey(key);
}

void TypeText(const std::string& text) {
  for (char c : text) {
    const SHORT code = VkKeyScanA(c);
    PressKey({static_cast<WORD>(code & 0xFF), (code & 0x100) != 0});
  }
}

void WhenIdle(std::function<void()> action) {
  auto pending = std::make_shared<std::function<void()>>(std::move(action));
  Application.OnIdle = [pending](TObject*, bool&) {
    if (!*pending) return;
    auto run = std::move(*pending);
    *pending = nullptr;
    Application.OnIdle = nullptr;
    run();
    // The loop re-checks its condition before it waits again.
    PostMessageA(Application.Handle(), WM_NULL, 0, 0);
  };
  // Makes sure the loop wakes up to run the idle handler.
  PostMessageA(Application.Handle(), WM_NULL, 0, 0);
}

TDisplayLock::TDisplayLock() : Mutex_(CreateMutexA(nullptr, FALSE, "KestoTestDisplay")) {
  // A test that died holding the lock leaves it abandoned, which counts as acquired.
  WaitForSingleObject(Mutex_, 10 * 60 * 1000);
}

TDisplayLock::~TDisplayLock() {
  ReleaseMutex(Mutex_);
  CloseHandle(Mutex_);
}

TWatchdog::TWatchdog(unsigned milliseconds)
    : Timer_(SetTimer(nullptr, 0, milliseconds, [](HWND, UINT, UINT_PTR, DWORD) {
        ADD_FAILURE() << "the test did not finish in time";
        PostQuitMessage(1);
      })) {}

TWatchdog::~TWatchdog() {
  KillTimer(nullptr, Timer_);
}

void MoveMouse(HWND window, int x, int y) {
  POINT screen{x, y};
  ClientToScreen(window, &screen);
  SetCursorPos(screen.x, screen.y);
  PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

void ClickAt(HWND window, int x, int y) {
  const LPARAM point = MAKELPARAM(x, y);
  MoveMouse(window, x, y);
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageA(window, WM_LBUTTONUP, 0, point);
  Pump();
}

TFakeTimers::TFakeTimers() : Override_(*this) {}

TFakeTimers::~TFakeTimers() = default;

TTimerService::TTimerId TFakeTimers::Start(std::uint32_t intervalMs, std::function<void()> callback) {
  const TTimerId id = NextId_++;
  Timers_[id] = {intervalMs, Now_ + intervalMs, std::move(callback)};
  return id;
}

void TFakeTimers::Stop(TTimerId id) {
  Timers_.erase(id);
}

void TFakeTimers::Advance(std::uint64_t ms) {
  const std::uint64_t end = Now_ + ms;
  for (;;) {
    auto next = Timers_.end();
    for (auto it = Timers_.begin(); it != Timers_.end(); ++it) {
      if (it->second.Due <= end && (next == Timers_.end() || it->second.Due < next->second.Due)) next = it;
    }
    if (next == Timers_.end()) break;
    Now_ = next->second.Due;
    next->second.Due += next->second.Interval;
    // The callback may stop or restart its own timer.
    std::function<void()> callback = next->second.Callback;
    callback();
  }
  Now_ = end;
}

namespace {

// The roots the sandbox redirects, each to its own sub-key of the test's key.
struct TSandboxedRoot {
  HKEY Root;
  const char* SubKey;
};
const TSandboxedRoot SandboxedRoots[] = {
    {HKEY_CLASSES_ROOT, "ClassesRoot"}, {HKEY_LOCAL_MACHINE, "LocalMachine"}, {HKEY_CURRENT_USER, ""}};

}  // namespace

TRegistrySandbox::TRegistrySandbox()
    : Path_("Software\\KestoTests\\" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(GetTickCount())) {
  // The current user's root goes last: the other roots' keys are made below the real one.
  for (const TSandboxedRoot& root : SandboxedRoots) {
    const std::string path = *root.SubKey ? Path_ + "\\" + root.SubKey : Path_;
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    RegOverridePredefKey(root.Root, key);
    RegCloseKey(key);
  }
}

TRegistrySandbox::~TRegistrySandbox() {
  for (const TSandboxedRoot& root : SandboxedRoots) RegOverridePredefKey(root.Root, nullptr);
  RegDeleteTreeA(HKEY_CURRENT_USER, Path_.c_str());
}

}  // namespace wintest
