#include "win/module_release.h"

#include <atomic>
#include <set>
#include <vector>

#include "win/application.h"
#include "win/code_module.h"
#include "win/system_timers.h"
#include "win/utility_window.h"
#include "win/win_control.h"
#include "win/window_hook.h"

namespace {

// How long the releasing thread waits for another thread to take down its part. A thread that does
// not handle messages meanwhile (hung, or waiting for the release itself) keeps the DLL's unload from
// blocking for good.
constexpr DWORD ThreadReleaseWaitMs = 2000;

bool IsOurs(HWND window) {
  return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)) == CodeModule();
}

bool IsOurProcess(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId();
}

BOOL CALLBACK CollectOurs(HWND window, LPARAM list) {
  if (IsOurs(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

BOOL CALLBACK CollectOurThreads(HWND window, LPARAM threads) {
  if (IsOurProcess(window) && IsOurs(window))
    reinterpret_cast<std::set<DWORD>*>(threads)->insert(GetWindowThreadProcessId(window, nullptr));
  return TRUE;
}

BOOL CALLBACK FindHeldWindow(HWND window, LPARAM found) {
  if (!IsOurProcess(window) || !IsOurs(window)) return TRUE;
  if (TWinControl::FromHandle(window) == nullptr && !TUtilityWindow::IsUtilityWindow(window)) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

// Every thread with a window, a timer or a hook of this module.
std::set<DWORD> ThreadsHoldingUs() {
  std::set<DWORD> threads = SystemTimerThreads();
  threads.merge(WindowHookThreads());
  EnumWindows(&CollectOurThreads, reinterpret_cast<LPARAM>(&threads));
  return threads;
}

// What only the thread that made them can undo: its timers, its hooks and its windows.
void ReleaseThreadPart() {
  StopThreadSystemTimers();
  RemoveThreadWindowHooks();
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), &CollectOurs, reinterpret_cast<LPARAM>(&windows));
  // Destroying an owner takes its owned windows with it; the others are checked before each call.
  for (HWND window : windows)
    if (IsWindow(window)) DestroyWindow(window);
}

// The thread asked to release its part, and the event that says it has.
std::atomic<DWORD> ReleasingThread = 0;
HANDLE ThreadReleased = nullptr;

LRESULT CALLBACK ReleaseOnMessage(int code, WPARAM wParam, LPARAM lParam) {
  DWORD self = GetCurrentThreadId();
  if (code == HC_ACTION && ReleasingThread.compare_exchange_strong(self, 0)) {
    ReleaseThreadPart();
    SetEvent(ThreadReleased);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The window procedures of a thread that did not answer: its windows stay, answering as plain windows.
BOOL CALLBACK Neutralise(HWND window, LPARAM) {
  if (!IsOurs(window)) return TRUE;
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcW));
  EnumChildWindows(window, &Neutralise, 0);
  return TRUE;
}

// Runs ReleaseThreadPart on another thread of the process, from the next message it takes.
void ReleaseOnThread(DWORD thread) {
  ThreadReleased = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HHOOK hook = ThreadReleased != nullptr
                   ? SetWindowsHookExA(WH_GETMESSAGE, &ReleaseOnMessage, nullptr, thread)
                   : nullptr;
  bool answered = false;
  if (hook != nullptr) {
    ReleasingThread = thread;
    answered = PostThreadMessageA(thread, WM_NULL, 0, 0) &&
               WaitForSingleObject(ThreadReleased, ThreadReleaseWaitMs) == WAIT_OBJECT_0;
    ReleasingThread = 0;
    UnhookWindowsHookEx(hook);
  }
  if (ThreadReleased != nullptr) CloseHandle(ThreadReleased);
  ThreadReleased = nullptr;
  if (!answered) EnumThreadWindows(thread, &Neutralise, 0);
}

}  // namespace

bool CodeModuleInUse() {
  bool found = false;
  EnumWindows(&FindHeldWindow, reinterpret_cast<LPARAM>(&found));
  return found || RunningSystemTimers() > 0;
}

void ReleaseCodeModule() {
  for (DWORD thread : ThreadsHoldingUs())
    if (thread != GetCurrentThreadId()) ReleaseOnThread(thread);
  Application.DestroyHandles();
  ReleaseThreadPart();
  UnregisterOwnWindowClasses();
}
