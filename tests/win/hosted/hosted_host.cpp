// A host program that registers the Delphi-style class names "TForm" and "TApplication" before it
// loads a DLL built on our class library, lets the DLL show a dialog, frees it and keeps handling
// messages. With "--free-from-another-thread" a second thread frees the DLL while the first, which
// made the DLL's windows and timers, handles messages. The exit code holds one bit for every check
// that failed (HostedFailure).
#include <cstdio>
#include <cstring>
#include <utility>

#include "base/win/windows_api.h"
#include "tests/win/hosted/hosted_failures.h"

namespace {

// Windows the host's own classes were asked to create for someone else.
int WindowsLent = 0;
bool CreatingOwnWindow = false;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE && !CreatingOwnWindow) ++WindowsLent;
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterHostClass(const char* name) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = HostProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = name;
  RegisterClassA(&windowClass);
}

BOOL CALLBACK CountModuleWindows(HWND window, LPARAM data) {
  auto* counter = reinterpret_cast<std::pair<HINSTANCE, int>*>(data);
  if (reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)) == counter->first)
    ++counter->second;
  return TRUE;
}

// Handles messages for a while, as a host that goes on running does.
void PumpFor(DWORD milliseconds) {
  const UINT_PTR tick = SetTimer(nullptr, 0, 20, nullptr);
  const DWORD end = GetTickCount() + milliseconds;
  MSG msg;
  while (static_cast<LONG>(end - GetTickCount()) > 0) {
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
  }
  KillTimer(nullptr, tick);
}

// An entry of the loaded library; the detour through void(*)() is the one cast between function types
// the compiler accepts as deliberate.
template <class TFunction>
TFunction* Entry(HMODULE module, const char* name) {
  return reinterpret_cast<TFunction*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

DWORD WINAPI FreeLibraryThread(LPVOID library) {
  FreeLibrary(static_cast<HMODULE>(library));
  return 0;
}

// Frees the library from a thread of its own, handling this thread's messages until it has.
void FreeFromAnotherThread(HMODULE library) {
  HANDLE thread = CreateThread(nullptr, 0, &FreeLibraryThread, library, 0, nullptr);
  if (!thread) return;
  MSG msg;
  while (MsgWaitForMultipleObjects(1, &thread, FALSE, 10000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  CloseHandle(thread);
}

}  // namespace

int main(int argc, char** argv) {
  const bool fromAnotherThread = argc > 1 && std::strcmp(argv[1], "--free-from-another-thread") == 0;
  RegisterHostClass("TForm");
  RegisterHostClass("TApplication");
  CreatingOwnWindow = true;
  HWND hostWindow = CreateWindowExA(0, "TForm", "host", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
  CreatingOwnWindow = false;
  int failures = 0;
  HMODULE guest = LoadLibraryA("hosted_guest.dll");
  if (!guest) return HostedGuestNotLoaded;
  auto show = Entry<int(HWND)>(guest, "GuestShowDialog");
  auto inUse = Entry<int()>(guest, "GuestInUse");
  auto className = Entry<void(char*, int)>(guest, "GuestFormClassName");
  if (!show || !inUse || !className) return HostedGuestNotLoaded;

  if (show(hostWindow) != 1) failures |= HostedDialogNotConfirmed;
  if (WindowsLent != 0) failures |= HostedClassLent;
  if (inUse() != 1) failures |= HostedNotInUse;
  char formClass[256] = {};
  className(formClass, sizeof formClass);

  if (fromAnotherThread)
    FreeFromAnotherThread(guest);
  else
    FreeLibrary(guest);
  std::pair<HINSTANCE, int> left{guest, 0};
  EnumThreadWindows(GetCurrentThreadId(), &CountModuleWindows, reinterpret_cast<LPARAM>(&left));
  if (left.second != 0) failures |= HostedWindowsLeft;
  WNDCLASSA info{};
  if (GetClassInfoA(guest, formClass, &info)) failures |= HostedClassLeft;
  // A timer or a hook of the freed DLL would now call into unmapped code.
  SendMessageA(hostWindow, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("still here"));
  PumpFor(300);
  DestroyWindow(hostWindow);
  std::printf("failures %d\n", failures);
  return failures;
}
