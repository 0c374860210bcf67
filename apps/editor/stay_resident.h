#pragma once

#include <cstdint>
#include <string_view>

class TCustomIniFile;

// Minutes the thesaurus and definitions data stay loaded after their last use, kept in the tray
// program's key (section "Options") as the decimal text the tray program writes. The holders of both
// programs read it once when the programs start; the tray program also hands its own minutes to the
// spell library.
inline constexpr char StayResidentValue[] = "Stay Resident";
inline constexpr std::int32_t DefaultStayResidentMinutes = 60;
inline constexpr std::int32_t MinStayResidentMinutes = 1;
// A day: longer would keep the data for good, and the unload timer holds no more than weeks.
inline constexpr std::int32_t MaxStayResidentMinutes = 1440;

// The minutes a stored text stands for: a whole decimal number held to a minute to a day. Anything
// else (blanks, a fraction, a hexadecimal spelling, words) gives `fallback`.
std::int32_t StayResidentMinutesFromText(std::string_view text, std::int32_t fallback);

// The holders' minutes as the tray program's key holds them; missing or unreadable text gives 60.
std::int32_t ReadStayResidentMinutes(TCustomIniFile& tray);
