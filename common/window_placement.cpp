#include "common/window_placement.h"

#include <algorithm>
#include <array>

#include "base/ini_file.h"
#include "common/dialog_placement.h"

namespace {

constexpr std::string_view WidthValue = "Width";
constexpr std::string_view HeightValue = "Height";
constexpr std::string_view TopValue = "Top";
constexpr std::string_view LeftValue = "Left";
constexpr std::string_view StateValue = "State";

int FitExtent(int extent, int minimum, int available) {
  return std::clamp(extent, std::min(minimum, available), std::max(available, 0));
}

}  // namespace

TRect FitIntoWorkArea(int left, int top, int width, int height, const TRect& workArea) {
  const TFormSize size{FitExtent(width, TWindowPlacement::MinWidth, workArea.Width()),
                       FitExtent(height, TWindowPlacement::MinHeight, workArea.Height())};
  // Brought near the area first, so no sum below can overflow.
  left = std::clamp(left, workArea.Left, workArea.Right);
  top = std::clamp(top, workArea.Top, workArea.Bottom);
  const TScreenPoint corner = ClampToMonitor(workArea, size, left, top);
  return Bounds(corner.X, corner.Y, size.Width, size.Height);
}

TWindowPlacement ReadWindowPlacement(TCustomIniFile& store, std::string_view section, const TRect& current,
                                     const TRect& workArea) {
  const int width = store.ReadInteger(section, WidthValue, current.Width());
  const int height = store.ReadInteger(section, HeightValue, current.Height());
  const int top = store.ReadInteger(section, TopValue, current.Top);
  const int left = store.ReadInteger(section, LeftValue, current.Left);
  TWindowPlacement placement;
  placement.Bounds = FitIntoWorkArea(left, top, width, height, workArea);
  const std::int32_t state = store.ReadInteger(section, StateValue, TWindowPlacement::StateNormal);
  placement.State = state == TWindowPlacement::StateMaximized ? state : TWindowPlacement::StateNormal;
  return placement;
}

bool HasStoredBounds(TCustomIniFile& store, std::string_view section) {
  return std::ranges::any_of(std::array{WidthValue, HeightValue, TopValue, LeftValue},
                             [&](std::string_view name) { return store.ValueExists(section, name); });
}

void WriteWindowPlacement(TCustomIniFile& store, std::string_view section,
                          const TWindowPlacement& placement) {
  store.WriteInteger(section, StateValue, placement.State);
  if (placement.State == TWindowPlacement::StateMaximized) return;
  store.WriteInteger(section, TopValue, placement.Bounds.Top);
  store.WriteInteger(section, LeftValue, placement.Bounds.Left);
  store.WriteInteger(section, WidthValue, placement.Bounds.Width());
  store.WriteInteger(section, HeightValue, placement.Bounds.Height());
}
