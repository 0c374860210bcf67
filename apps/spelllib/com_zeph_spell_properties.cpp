#include "apps/spelllib/com_zeph_spell_properties.h"

#include <algorithm>

std::string TZephSpellProperties::BuildOptionString() const {
  return PlacementOptionString(Placement) + ";" + std::string(OptionSilent) + "=" +
         std::to_string(SilentMode);
}

std::int32_t ClampResidentMinutes(std::int32_t minutes) {
  return std::clamp(minutes, MinResidentMinutes, MaxResidentMinutes);
}
