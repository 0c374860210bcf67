#include "richtext/editor/spin_repeat.h"

#include <array>

namespace {

struct TRepeatStage {
  std::uint64_t HeldUpTo;  // milliseconds since the press
  std::uint32_t Delay;
};

constexpr std::array<TRepeatStage, 4> kStages = {{{1000, 300}, {2000, 200}, {3000, 100}, {4000, 66}}};

}  // namespace

std::uint32_t TSpinRepeat::Press() {
  PressedAt_ = Clock_();
  return kFirstDelay;
}

std::uint32_t TSpinRepeat::NextDelay() const {
  const std::uint64_t held = Clock_() - PressedAt_;
  for (const TRepeatStage& stage : kStages)
    if (held <= stage.HeldUpTo) return stage.Delay;
  return kFastest;
}
