#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/persistent.h"

enum TSysTrayIconAnimationOptions : std::uint8_t { aoIconsInExe = 0, aoIconsAreFiles = 1 };

// The frames of an animated tray icon: names of icon resources of the program or of icon files,
// shown one after the other every Interval ms.
class TSysTrayIconAnimation : public TPersistent {
 public:
  std::uint32_t Interval() const { return Interval_; }
  void SetInterval(std::uint32_t value);
  const std::vector<std::string>& Icons() const { return Icons_; }
  void SetIcons(std::vector<std::string> value);

  TSysTrayIconAnimationOptions Options = aoIconsAreFiles;
  // The frame shown at the next tick.
  std::size_t Index = 0;

  // Told when the interval or the frames change, so a running animation can follow.
  std::function<void()> OnIntervalChange;
  std::function<void()> OnIconsChange;

 private:
  std::uint32_t Interval_ = 1000;
  std::vector<std::string> Icons_;
};
