#include "common/win/force_foreground_window.h"

namespace {

// Attaches one thread's input to another's for the scope of the guard.
class TInputAttachment {
 public:
  TInputAttachment(DWORD thread, DWORD to) : Thread_(thread), To_(to) {
    Attached_ = thread != to && AttachThreadInput(thread, to, TRUE) != FALSE;
  }
  ~TInputAttachment() {
    if (Attached_) AttachThreadInput(Thread_, To_, FALSE);
  }
  TInputAttachment(const TInputAttachment&) = delete;
  TInputAttachment& operator=(const TInputAttachment&) = delete;
  bool Attached() const { return Attached_; }

 private:
  DWORD Thread_;
  DWORD To_;
  bool Attached_ = false;
};

// Lifts the foreground lock time-out for the scope of the guard.
class TForegroundLockLift {
 public:
  TForegroundLockLift() {
    SystemParametersInfoA(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &Saved_, 0);
    SystemParametersInfoA(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, SPIF_SENDCHANGE);
  }
  ~TForegroundLockLift() {
    SystemParametersInfoA(SPI_SETFOREGROUNDLOCKTIMEOUT, 0,
                          reinterpret_cast<void*>(static_cast<UINT_PTR>(Saved_)), SPIF_SENDCHANGE);
  }
  TForegroundLockLift(const TForegroundLockLift&) = delete;
  TForegroundLockLift& operator=(const TForegroundLockLift&) = delete;

 private:
  DWORD Saved_ = 0;
};

// Systems that lock the foreground: the NT family from version 5 on and the 95 family from 4.10.
bool HasForegroundLock() {
  const DWORD version = GetVersion();
  const DWORD major = LOBYTE(LOWORD(version));
  const DWORD minor = HIBYTE(LOWORD(version));
  const bool nt = (version & 0x80000000u) == 0;
  return nt ? major > 4 : (major > 4 || (major == 4 && minor > 0));
}

void BringForward(HWND window) {
  BringWindowToTop(window);
  SetForegroundWindow(window);
}

}  // namespace

bool ForceForegroundWindow(HWND window) {
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  if (GetForegroundWindow() == window) return true;
  if (!HasForegroundLock()) {
    BringForward(window);
    return GetForegroundWindow() == window;
  }
  {
    TInputAttachment attach(GetWindowThreadProcessId(window, nullptr),
                            GetWindowThreadProcessId(GetForegroundWindow(), nullptr));
    if (attach.Attached()) BringForward(window);
  }
  if (GetForegroundWindow() != window) {
    TForegroundLockLift lift;
    BringForward(window);
  }
  return GetForegroundWindow() == window;
}
