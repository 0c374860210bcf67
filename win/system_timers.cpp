#include "win/system_timers.h"

#include <map>
#include <set>

#include "base/win/windows_api.h"
#include "win/application.h"

namespace {

// Thread timers without a window: the message loop dispatches WM_TIMER to the procedure.
class TSystemTimerService : public TTimerService {
 public:
  TTimerId Start(std::uint32_t intervalMs, std::function<void()> callback) override {
    const UINT_PTR id = SetTimer(nullptr, 0, intervalMs, &TSystemTimerService::TimerProc);
    if (id != 0) Callbacks()[id] = TRunning{GetCurrentThreadId(), std::move(callback)};
    return id;
  }

  void Stop(TTimerId id) override {
    if (id == 0) return;
    KillTimer(nullptr, id);
    Callbacks().erase(id);
  }

  static std::size_t Running() { return Callbacks().size(); }

  // A thread timer can be killed only by the thread that set it.
  static void StopThisThreads() {
    const DWORD thread = GetCurrentThreadId();
    std::erase_if(Callbacks(), [thread](const auto& entry) {
      if (entry.second.Thread != thread) return false;
      KillTimer(nullptr, entry.first);
      return true;
    });
  }

  static std::set<DWORD> Threads() {
    std::set<DWORD> threads;
    for (const auto& [id, running] : Callbacks()) threads.insert(running.Thread);
    return threads;
  }

 private:
  struct TRunning {
    DWORD Thread;
    std::function<void()> Callback;
  };

  // Kept for the whole run: timers of objects that live until the program ends stop after
  // ordinary statics are gone.
  static std::map<UINT_PTR, TRunning>& Callbacks() {
    static auto* callbacks = new std::map<UINT_PTR, TRunning>();
    return *callbacks;
  }

  static void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    auto it = Callbacks().find(id);
    if (it == Callbacks().end()) return;
    // The callback may stop or restart its own timer.
    std::function<void()> callback = it->second.Callback;
    Application.Guard([&] { callback(); });
  }
};

}  // namespace

// Kept for the whole run, like the callbacks: timers of forms freed at the very end stop here.
TTimerService& SystemTimers() {
  static auto* service = new TSystemTimerService();
  return *service;
}

std::size_t RunningSystemTimers() {
  return TSystemTimerService::Running();
}

void StopThreadSystemTimers() {
  TSystemTimerService::StopThisThreads();
}

std::set<DWORD> SystemTimerThreads() {
  return TSystemTimerService::Threads();
}
