#pragma once

#include <cstdint>
#include <string>

#include "apps/spelllib/lexivet_options.h"

// What a ZephSpell object keeps for its client between calls: the placement and size limits of the
// "Spelling" window and the silent end, turned into an option string for every check, and values a
// client stores and reads back. A negative position or size counts as absent in that string, so a
// new object leaves the window where its stored placement puts it.
struct TZephSpellProperties {
  bool ActiveSpell = false;
  // XPOS, YPOS, Width, Height, MAXWidth, MAXHeight, MINWidth and MINHeight.
  TViewerPlacement Placement;
  std::int32_t MAXLength = 0;
  bool AutoSave = false;
  bool MaximizeWindow = false;
  std::int32_t SilentMode = 0;

  // "x=..;y=..;w=..;h=..;maxw=..;minw=..;maxh=..;minh=..;sil=.." in that order.
  std::string BuildOptionString() const;
};

// How long StayResident keeps the library loaded: a day at most, and never less than a minute, so a
// client's 0 or negative count cannot make a timer that fires at once or never.
inline constexpr std::int32_t MinResidentMinutes = 1;
inline constexpr std::int32_t MaxResidentMinutes = 1440;
std::int32_t ClampResidentMinutes(std::int32_t minutes);
