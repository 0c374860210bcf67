#pragma once

#include <cstdint>
#include <functional>

#include "base/component.h"
#include "win/control.h"

class TPGTimerManager;

// One timed callback served by a timer manager. It fires when its interval has passed since it
// last fired, checked on each tick of the manager's window timer.
class TPGTimerItem : public TComponent {
 public:
  explicit TPGTimerItem(TPGTimerManager& manager);

  bool Enabled() const { return Enabled_; }
  void SetEnabled(bool value);
  std::uint32_t Interval() const { return Interval_; }
  void SetInterval(std::uint32_t value);

  // The callback and the object it is called with.
  TNotifyEvent OnTimer;
  TObject* Object = nullptr;
  // The manager's clock when the item last fired (or was last armed).
  std::uint64_t LastFired = 0;

 private:
  TPGTimerManager& Manager_;
  bool Enabled_ = false;
  std::uint32_t Interval_ = 1000;
};

// Serves many timed callbacks from one window timer. The timer runs at the shortest interval of
// the enabled items, but never slower than every MaxTickInterval ms, and only while the manager
// and at least one item are enabled.
class TPGTimerManager : public TComponent {
 public:
  static constexpr std::uint32_t MaxTickInterval = 150;

  explicit TPGTimerManager(TComponent* owner);
  ~TPGTimerManager() override;

  bool Enabled() const { return Enabled_; }
  void SetEnabled(bool value);

  // A new item owned by the manager.
  TPGTimerItem* AddItem(bool enabled, std::uint32_t interval, TNotifyEvent callback, TObject* object);

  // Restarts the window timer for the items as they are now; every enabled item counts from now.
  void Recompute();
  // The interval the window timer runs at, 0 while it is off.
  std::uint32_t TimerInterval() const { return TimerInterval_; }

  // Milliseconds on a clock that never goes back; tests give the manager theirs.
  std::function<std::uint64_t()> Clock;

 private:
  class TTickScope;

  void Tick();
  void StopTimer();

  // Set while a tick walks the items: a callback may free the manager (with the icon that owns it),
  // and the walk must then stop without touching it again.
  bool* Destroyed_ = nullptr;
  bool Enabled_ = true;
  std::uintptr_t Timer_ = 0;  // the timer service's id
  std::uint32_t TimerInterval_ = 0;
};
