#pragma once

#include <cstdint>
#include <string_view>

#include "base/geometry.h"

class TCustomIniFile;

// A main window's bounds and state as a section of its settings stores them: "Width", "Height",
// "Top", "Left" and "State" (0 normal, 1 minimised, 2 maximised).
struct TWindowPlacement {
  TRect Bounds;
  std::int32_t State = 0;

  static constexpr std::int32_t StateNormal = 0;
  static constexpr std::int32_t StateMinimized = 1;
  static constexpr std::int32_t StateMaximized = 2;
  // A window restored smaller than this could not show its menu and tabs.
  static constexpr int MinWidth = 320;
  static constexpr int MinHeight = 240;
};

// The stored placement, with `current` standing in for missing bounds. The stored values are outside
// input: the bounds are fitted into the work area (no larger, and moved inside it, so the window
// never comes back off the screen or too small to use), and a window is never restored minimised,
// where the user could not see that the program started.
TWindowPlacement ReadWindowPlacement(TCustomIniFile& store, std::string_view section, const TRect& current,
                                     const TRect& workArea);
// Whether the section holds any of the bounds, so a window without them can keep the place and size
// the system gives it.
bool HasStoredBounds(TCustomIniFile& store, std::string_view section);
// Stores the state, and the bounds only when the window is not maximised, so the bounds of the normal
// window outlive a session that ended maximised.
void WriteWindowPlacement(TCustomIniFile& store, std::string_view section, const TWindowPlacement& placement);

// A window of that size at that place, made no larger than the work area (and no smaller than the
// minimum where the area allows) and moved inside it. Any numbers are taken, the largest included.
TRect FitIntoWorkArea(int left, int top, int width, int height, const TRect& workArea);
