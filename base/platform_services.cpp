#include "base/platform_services.h"

#include <chrono>

namespace {

// A program without a message loop has nothing to fire timers: every request is refused.
class TNoTimers : public TTimerService {
 public:
  TTimerId Start(std::uint32_t, std::function<void()>) override { return 0; }
  void Stop(TTimerId) override {}
};

}  // namespace

TClockSeam::TValue TClockSeam::BuiltIn() {
  return [] {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
  };
}

std::uint64_t MonotonicMs() {
  return TPlatformSeam<TClockSeam>::Current()();
}

TTimerSeam::TValue TTimerSeam::BuiltIn() {
  // Kept for the whole run: timers of objects that live until the program ends stop after
  // ordinary statics are gone.
  static auto* none = new TNoTimers();
  return none;
}

TTimerService& TTimerService::Current() {
  return *TPlatformSeam<TTimerSeam>::Current();
}

TKeyStateSeam::TValue TKeyStateSeam::BuiltIn() {
  return [](int) { return false; };
}

TShellOpenSeam::TValue TShellOpenSeam::BuiltIn() {
  return [](const std::string&, const std::string&, const std::string&, const std::string&, int) {
    return false;
  };
}

THelpSeam::TValue THelpSeam::BuiltIn() {
  return [](int) { return false; };
}

bool ShowContextHelp(int context) {
  return TPlatformSeam<THelpSeam>::Current()(context);
}

TLocaleValues SystemLocale() {
  return TPlatformSeam<TLocaleSeam>::Current()();
}
