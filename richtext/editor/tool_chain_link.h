#pragma once

#include <functional>

#include "base/scoped_value.h"

// One tool bar's place in a chain of tool bars that one editor drives. A call passed on to the next
// tool bar runs with this link busy; a pass-on that finds its next link busy has gone round a loop.
// The loop is reported once and cut at that link, so the same loop is neither walked forever nor
// reported again at the next call.
class TToolChainLink {
 public:
  bool Busy() const { return Busy_; }

  // Runs `call` (the next tool bar's operation) with this link busy. When `next` is busy the call
  // would come round again: `reportLoop` runs, `cut` removes this link's next tool bar, and the
  // answer is false.
  template <class Call>
  bool PassOn(const TToolChainLink* next, Call&& call, const std::function<void()>& reportLoop,
              const std::function<void()>& cut) {
    if (next != nullptr && next->Busy_) {
      cut();
      if (reportLoop) reportLoop();
      return false;
    }
    const TScopedValue busy(Busy_, true);
    call();
    return true;
  }

 private:
  bool Busy_ = false;
};
