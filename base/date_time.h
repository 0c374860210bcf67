#pragma once

#include <string>
#include <string_view>

#include "base/platform_services.h"

// A point in time as a number of days since 30 December 1899, the fraction being the time of day
// (0.5 is noon). It is the form dates take in the programs' settings and in OLE.
using TDateTime = double;

struct TDateParts {
  int Year = 1899;
  int Month = 12;
  int Day = 30;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;
  int DayOfWeek = 0;  // 0 Sunday .. 6 Saturday
};

// Raises EConvertError for a date or time that does not exist (the year runs from 1 to 9999).
TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int millisecond = 0);
TDateParts DecodeDateTime(TDateTime value);
// The local time now.
TDateTime Now();

// Formats a date and time by the letters of `format` (case does not matter except in AM/PM):
// c  the short date, then the long time unless the time is midnight
// d dd ddd dddd  day, two-digit day, short and long day name; ddddd dddddd the short and long date
// m mm mmm mmmm  month, two-digit month, short and long name (minutes right after h or hh)
// yy yyyy  year in two or four digits; h hh hour; n nn minute; s ss second; z zzz millisecond
// t tt  the short and long time; am/pm a/p  a 12-hour clock with those marks; ampm  with the
// locale's marks; / and :  the locale's separators; "..." and '...' literal text.
std::string FormatDateTime(std::string_view format, TDateTime value, const TLocaleValues& locale);
std::string FormatDateTime(std::string_view format, TDateTime value);
