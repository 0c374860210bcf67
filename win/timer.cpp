#include "win/timer.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
  if (Id_ != 0) TTimerService::Current().Stop(Id_);
}

void TTimer::SetEnabled(bool value) {
  if (value == Enabled_) return;
  Enabled_ = value;
  Update();
}

void TTimer::SetInterval(std::uint32_t value) {
  if (value == Interval_) return;
  Interval_ = value;
  Update();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  OnTimer_ = std::move(handler);
  Update();
}

void TTimer::Update() {
  if (Id_ != 0) {
    TTimerService::Current().Stop(Id_);
    Id_ = 0;
  }
  if (!Enabled_ || Interval_ == 0 || !OnTimer_) return;
  Id_ = TTimerService::Current().Start(Interval_, [this] {
    if (OnTimer_) OnTimer_(this);
  });
}
