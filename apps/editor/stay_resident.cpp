#include "apps/editor/stay_resident.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "apps/editor/editor_settings.h"
#include "base/ini_file.h"

std::int32_t StayResidentMinutesFromText(std::string_view text, std::int32_t fallback) {
  std::int64_t minutes = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, minutes);
  if (error == std::errc::invalid_argument || stop != end) return fallback;
  // A number too large for 64 bits is still more than a day.
  if (error == std::errc::result_out_of_range)
    return text.front() == '-' ? MinStayResidentMinutes : MaxStayResidentMinutes;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(minutes, MinStayResidentMinutes, MaxStayResidentMinutes));
}

std::int32_t ReadStayResidentMinutes(TCustomIniFile& tray) {
  return StayResidentMinutesFromText(tray.ReadString(OptionsSection, StayResidentValue, ""),
                                     DefaultStayResidentMinutes);
}
