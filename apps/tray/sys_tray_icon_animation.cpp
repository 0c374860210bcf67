#include "apps/tray/sys_tray_icon_animation.h"

void TSysTrayIconAnimation::SetInterval(std::uint32_t value) {
  if (value == Interval_) return;
  Interval_ = value;
  if (OnIntervalChange) OnIntervalChange();
}

void TSysTrayIconAnimation::SetIcons(std::vector<std::string> value) {
  Icons_ = std::move(value);
  if (Index >= Icons_.size()) Index = 0;
  if (OnIconsChange) OnIconsChange();
}
