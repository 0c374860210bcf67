#include "richtext/editor/win/painted_handover.h"

#include "base/win/windows_api.h"

namespace {

constexpr std::chrono::milliseconds kFrame{16};

}  // namespace

void TPaintedHandover::AfterKey() {
  const auto now = std::chrono::steady_clock::now();
  if (now - Last_ < kFrame) return;
  Last_ = now;
  MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
}
