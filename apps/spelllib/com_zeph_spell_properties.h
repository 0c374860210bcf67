#pragma once

#include <cstdint>
#include <optional>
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

// How long StayResident keeps the library loaded, as the resident timer's interval: 0 minutes keeps
// it for good (the timer never runs), 1 to a day's minutes keep it that long. A negative count or
// one above a day has no interval and is refused rather than cut to another time.
inline constexpr std::int32_t MaxResidentMinutes = 1440;
inline constexpr std::uint32_t MillisecondsPerMinute = 60000;
std::optional<std::uint32_t> ResidentIntervalMs(std::int32_t minutes);
