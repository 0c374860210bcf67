#include "apps/tray/pg_timer_manager.h"

#include <algorithm>

#include "base/platform_services.h"
#include "win/windows_api.h"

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

TPGTimerManager::~TPGTimerManager() {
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

// A callback may enable, disable or add items; the walk goes by index and re-reads the count.
void TPGTimerManager::Tick() {
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* item = dynamic_cast<TPGTimerItem*>(Components(i));
    if (!item || !item->Enabled() || !item->OnTimer) continue;
    const std::uint64_t now = Clock();
    if (now - item->LastFired < item->Interval()) continue;
    item->LastFired = now;
    item->OnTimer(item->Object);
  }
}
