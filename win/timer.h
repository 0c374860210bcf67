#pragma once

#include <cstdint>

#include "base/component.h"
#include "base/platform_services.h"
#include "win/control.h"

// A repeating timer component. It runs while Enabled with an Interval above 0 and an OnTimer
// handler; changing the interval restarts the count.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return Enabled_; }
  void SetEnabled(bool value);
  std::uint32_t Interval() const { return Interval_; }
  void SetInterval(std::uint32_t value);
  void SetOnTimer(TNotifyEvent handler);

  // Whether the platform timer is running now.
  bool Running() const { return Id_ != 0; }

 private:
  void Update();

  bool Enabled_ = true;
  std::uint32_t Interval_ = 1000;
  TNotifyEvent OnTimer_;
  TTimerService::TTimerId Id_ = 0;
};
