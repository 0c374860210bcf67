#pragma once

#include <cstdint>

class TCustomIniFile;

// Minutes the thesaurus and definitions data stay loaded after their last use, kept in the tray
// program's key (section "Options"), which both programs read once when they start.
inline constexpr char StayResidentValue[] = "Stay Resident";
inline constexpr std::int32_t DefaultStayResidentMinutes = 60;
inline constexpr std::int32_t MinStayResidentMinutes = 1;
// A day: longer would keep the data for good, and the unload timer holds no more than weeks.
inline constexpr std::int32_t MaxStayResidentMinutes = 1440;

// The stored minutes clamped to one minute to a day; missing or unreadable text gives the default.
std::int32_t ReadStayResidentMinutes(TCustomIniFile& tray);
