#pragma once

#include <cstdint>
#include <functional>

// Where window timers come from. The program uses the platform's timers; tests install a service
// that fires them when the test moves its clock.
class TTimerService {
 public:
  using TTimerId = std::uintptr_t;

  virtual ~TTimerService() = default;
  // A repeating timer; the callback runs on the GUI thread. Answers 0 when no timer could be made.
  virtual TTimerId Start(std::uint32_t intervalMs, std::function<void()> callback) = 0;
  virtual void Stop(TTimerId id) = 0;

  // The service in use.
  static TTimerService& Current();
};

// Installs a service for the scope of the guard.
class TTimerServiceOverride {
 public:
  explicit TTimerServiceOverride(TTimerService& service);
  ~TTimerServiceOverride();
  TTimerServiceOverride(const TTimerServiceOverride&) = delete;
  TTimerServiceOverride& operator=(const TTimerServiceOverride&) = delete;

 private:
  TTimerService* Saved_;
};
