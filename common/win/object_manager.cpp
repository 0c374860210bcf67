#include "common/win/object_manager.h"

#include <algorithm>

#include "win/timer.h"

namespace {
constexpr std::uint64_t MsPerMinute = 60000;
}

std::uint32_t TObjectManager::IntervalFor(std::uint32_t minutes) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(minutes * MsPerMinute, MaxIntervalMs));
}

TObjectManager::TObjectManager(std::uint32_t minutes) : UnloadTimer_(std::make_unique<TTimer>(nullptr)) {
  UnloadTimer_->SetEnabled(false);
  UnloadTimer_->SetInterval(IntervalFor(minutes));
  UnloadTimer_->SetOnTimer([this](TObject*) { UnloadTimerFired(); });
}

TObjectManager::~TObjectManager() {
  UnloadTimer_.reset();
  ManagedObject_.reset();
}

TObject* TObjectManager::Acquire() {
  EnsureLoaded();
  ++UseCount_;
  return nullptr;
}

void TObjectManager::Release() {
  if (UseCount_ > 0) --UseCount_;
  if (UseCount_ == 0 && Loaded_) UnloadTimer_->SetEnabled(true);
}

void TObjectManager::EnsureLoaded() {
  if (Loaded_) {
    // A pending release is cancelled; the countdown starts afresh at the next release.
    UnloadTimer_->SetEnabled(false);
    return;
  }
  CreateObject();
  Loaded_ = true;
}

void TObjectManager::UnloadTimerFired() {
  UnloadTimer_->SetEnabled(false);
  if (UseCount_ > 0) return;
  ManagedObject_.reset();
  Loaded_ = false;
}
