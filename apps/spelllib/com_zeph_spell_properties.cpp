#include "apps/spelllib/com_zeph_spell_properties.h"

#include <algorithm>

std::string TZephSpellProperties::BuildOptionString() const {
  const std::pair<const char*, std::int32_t> entries[] = {
      {"x", XPOS},        {"y", YPOS},         {"w", Width},        {"h", Height},       {"maxw", MAXWidth},
      {"minw", MINWidth}, {"maxh", MAXHeight}, {"minh", MINHeight}, {"sil", SilentMode},
  };
  std::string options;
  for (const auto& [name, value] : entries) {
    if (!options.empty()) options += ';';
    options += name;
    options += '=';
    options += std::to_string(value);
  }
  return options;
}

std::int32_t ClampResidentMinutes(std::int32_t minutes) {
  return std::clamp(minutes, MinResidentMinutes, MaxResidentMinutes);
}
