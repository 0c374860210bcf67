#include "apps/spelllib/com_zeph_spell_properties.h"

std::string TZephSpellProperties::BuildOptionString() const {
  return PlacementOptionString(Placement) + ";" + std::string(OptionSilent) + "=" +
         std::to_string(SilentMode);
}

std::optional<std::uint32_t> ResidentIntervalMs(std::int32_t minutes) {
  if (minutes < 0 || minutes > MaxResidentMinutes) return std::nullopt;
  return static_cast<std::uint32_t>(minutes) * MillisecondsPerMinute;
}
