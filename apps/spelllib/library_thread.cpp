#include "apps/spelllib/library_thread.h"

#include "apps/spelllib/data_spell.h"
#include "base/win/windows_api.h"
#include "win/application.h"

namespace {

// The thread whose windows the library uses, held open so that its end can be seen; none before the
// first call.
struct TWindowThread {
  DWORD Id = 0;
  HANDLE Handle = nullptr;
};

TWindowThread& WindowThread() {
  static TWindowThread thread;
  return thread;
}

bool Ended(HANDLE thread) {
  return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
}

// The ended thread's windows are gone already; what held them is freed, and made again on demand.
void LetGoOfEndedThread() {
  FreeDataSpell();
  Application.DestroyHandles();
}

}  // namespace

void FollowCallingThread() {
  TWindowThread& thread = WindowThread();
  const DWORD caller = GetCurrentThreadId();
  if (thread.Id == caller) return;
  // A thread that still runs keeps its windows, and the library keeps using them.
  if (thread.Handle != nullptr && !Ended(thread.Handle)) return;
  if (thread.Handle != nullptr) {
    LetGoOfEndedThread();
    CloseHandle(thread.Handle);
  }
  thread.Id = caller;
  thread.Handle = OpenThread(SYNCHRONIZE, FALSE, caller);
}
