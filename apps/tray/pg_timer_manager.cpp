#include "apps/tray/pg_timer_manager.h"

#include <algorithm>

#include "base/platform_services.h"
#include "base/win/windows_api.h"

TPGTimerItem::TPGTimerItem(TPGTimerManager& manager) : TComponent(&manager), Manager_(manager) {}

void TPGTimerItem::SetEnabled(bool value) {
  if (value == Enabled_) return;
  Enabled_ = value;
  Manager_.Recompute();
}

void TPGTimerItem::SetInterval(std::uint32_t value) {
  if (value == Interval_) return;
  Interval_ = value;
  if (Enabled_) Manager_.Recompute();
}

TPGTimerManager::TPGTimerManager(TComponent* owner)
    : TComponent(owner), Clock([] { return static_cast<std::uint64_t>(GetTickCount64()); }) {}

// Marks a tick as running for its scope. A nested tick (a callback that runs a message loop) hands
// the news of the manager's end on to the tick around it.
class TPGTimerManager::TTickScope {
 public:
  explicit TTickScope(TPGTimerManager& manager) : Manager_(manager), Outer_(manager.Destroyed_) {
    manager.Destroyed_ = &Destroyed;
  }
  ~TTickScope() {
    if (!Destroyed) {
      Manager_.Destroyed_ = Outer_;
    } else if (Outer_) {
      *Outer_ = true;
    }
  }
  TTickScope(const TTickScope&) = delete;
  TTickScope& operator=(const TTickScope&) = delete;

  bool Destroyed = false;

 private:
  TPGTimerManager& Manager_;
  bool* Outer_;
};

TPGTimerManager::~TPGTimerManager() {
  if (Destroyed_) *Destroyed_ = true;
  StopTimer();
}

void TPGTimerManager::SetEnabled(bool value) {
  if (value == Enabled_) return;
  Enabled_ = value;
  Recompute();
}

TPGTimerItem* TPGTimerManager::AddItem(bool enabled, std::uint32_t interval, TNotifyEvent callback,
                                       TObject* object) {
  auto* item = new TPGTimerItem(*this);
  item->OnTimer = std::move(callback);
  item->Object = object;
  item->SetInterval(interval);
  item->SetEnabled(enabled);
  return item;
}

void TPGTimerManager::StopTimer() {
  if (Timer_) TTimerService::Current().Stop(Timer_);
  Timer_ = 0;
  TimerInterval_ = 0;
}

void TPGTimerManager::Recompute() {
  StopTimer();
  const std::uint64_t now = Clock();
  std::uint32_t interval = MaxTickInterval;
  bool anyEnabled = false;
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* item = dynamic_cast<TPGTimerItem*>(Components(i));
    if (!item || !item->Enabled()) continue;
    item->LastFired = now;
    interval = std::min(interval, item->Interval());
    anyEnabled = true;
  }
  if (!Enabled_ || !anyEnabled || (ComponentState & csDestroying)) return;
  // A zero interval would make a timer that never rests; the system gives it its shortest instead.
  TimerInterval_ = std::max<std::uint32_t>(interval, 1);
  Timer_ = TTimerService::Current().Start(TimerInterval_, [this] { Tick(); });
  if (!Timer_) TimerInterval_ = 0;
}

// A callback may enable, disable, add or free items, and may free the manager itself; the walk goes
// by index, re-reads the count and ends as soon as the manager is gone.
void TPGTimerManager::Tick() {
  TTickScope tick(*this);
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* item = dynamic_cast<TPGTimerItem*>(Components(i));
    if (!item || !item->Enabled() || !item->OnTimer) continue;
    const std::uint64_t now = Clock();
    if (now - item->LastFired < item->Interval()) continue;
    item->LastFired = now;
    item->OnTimer(item->Object);
    if (tick.Destroyed) return;
  }
}
