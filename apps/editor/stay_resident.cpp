#include "apps/editor/stay_resident.h"

#include <algorithm>

#include "apps/editor/editor_settings.h"
#include "base/ini_file.h"

std::int32_t ReadStayResidentMinutes(TCustomIniFile& tray) {
  return std::clamp(tray.ReadInteger(OptionsSection, StayResidentValue, DefaultStayResidentMinutes),
                    MinStayResidentMinutes, MaxStayResidentMinutes);
}
