#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "base/ansi_string.h"
#include "base/exception.h"
#include "base/picture_quotes.h"

namespace {

constexpr int kMillisecondsPerDay = 24 * 60 * 60 * 1000;
// Locale formats are formatted with this function too; they may not nest without end.
constexpr int kMaxNesting = 2;

// Days since 1 March of year 0 in the proleptic Gregorian calendar.
long long DaysFromCivil(int year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long yearOfEra = year - era * 400;
  const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra;
}

void CivilFromDays(long long days, int& year, int& month, int& day) {
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long monthIndex = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

const long long kEpoch = DaysFromCivil(1899, 12, 30);

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

std::string Padded(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof(buffer), "%0*d", width, value);
  return buffer;
}

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (AnsiLowerChar(text[at + i]) != word[i]) return false;
  return true;
}

// Whether an AM/PM mark outside quotes makes the hours count to 12.
bool UsesTwelveHours(std::string_view format) {
  TPictureQuotes quotes;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (quotes.Consume(format[i])) continue;
    if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p") ||
        StartsWithNoCase(format, i, "ampm")) {
      return true;
    }
  }
  return false;
}

std::size_t RunLength(std::string_view format, std::size_t at) {
  const char letter = AnsiLowerChar(format[at]);
  std::size_t end = at;
  while (end < format.size() && AnsiLowerChar(format[end]) == letter) ++end;
  return end - at;
}

class TDateFormatter {
 public:
  TDateFormatter(const TDateParts& parts, bool hasTime, const TLocaleValues& locale)
      : Parts_(parts), HasTime_(hasTime), Locale_(locale) {}

  void Format(std::string_view format, int nesting) {
    if (nesting > kMaxNesting) return;
    const bool twelveHours = UsesTwelveHours(format);
    bool afterHour = false;
    std::size_t i = 0;
    while (i < format.size()) {
      const char c = format[i];
      const char lower = AnsiLowerChar(c);
      const std::size_t run = RunLength(format, i);
      if (c == '"' || c == '\'') {
        const std::size_t close = format.find(c, i + 1);
        const std::size_t end = close == std::string_view::npos ? format.size() : close;
        Out += format.substr(i + 1, end - i - 1);
        i = close == std::string_view::npos ? end : end + 1;
        continue;
      }
      switch (lower) {
        case 'c':
          Format(Locale_.ShortDateFormat, nesting + 1);
          if (HasTime_) {
            Out += ' ';
            Format(Locale_.LongTimeFormat, nesting + 1);
          }
          i += 1;
          break;
        case 'd':
          Day(std::min<std::size_t>(run, 6), nesting);
          afterHour = false;
          i += run;
          break;
        case 'm':
          if (afterHour) {
            Out += run >= 2 ? Padded(Parts_.Minute, 2) : std::to_string(Parts_.Minute);
            i += std::min<std::size_t>(run, 2);
          } else {
            Month(std::min<std::size_t>(run, 4));
            i += run;
          }
          afterHour = false;
          break;
        case 'y':
          Out += run <= 2 ? Padded(Parts_.Year % 100, 2) : Padded(Parts_.Year, 4);
          afterHour = false;
          i += run;
          break;
        case 'h': {
          int hour = Parts_.Hour;
          if (twelveHours) hour = hour % 12 == 0 ? 12 : hour % 12;
          Out += run >= 2 ? Padded(hour, 2) : std::to_string(hour);
          afterHour = true;
          i += std::min<std::size_t>(run, 2);
          break;
        }
        case 'n':
          Out += run >= 2 ? Padded(Parts_.Minute, 2) : std::to_string(Parts_.Minute);
          i += std::min<std::size_t>(run, 2);
          break;
        case 's':
          Out += run >= 2 ? Padded(Parts_.Second, 2) : std::to_string(Parts_.Second);
          i += std::min<std::size_t>(run, 2);
          break;
        case 'z':
          Out += run >= 3 ? Padded(Parts_.Millisecond, 3) : std::to_string(Parts_.Millisecond);
          i += std::min<std::size_t>(run, 3);
          break;
        case 't':
          Format(run >= 2 ? Locale_.LongTimeFormat : Locale_.ShortTimeFormat, nesting + 1);
          i += std::min<std::size_t>(run, 2);
          break;
        case 'a':
          i += Mark(format, i);
          break;
        case '/':
          Out += Locale_.DateSeparator;
          i += 1;
          break;
        case ':':
          Out += Locale_.TimeSeparator;
          i += 1;
          break;
        default:
          Out += c;
          i += 1;
          break;
      }
    }
  }

  std::string Out;

 private:
  void Day(std::size_t run, int nesting) {
    switch (run) {
      case 1:
        Out += std::to_string(Parts_.Day);
        break;
      case 2:
        Out += Padded(Parts_.Day, 2);
        break;
      case 3:
        Out += Locale_.ShortDayNames[static_cast<std::size_t>(Parts_.DayOfWeek)];
        break;
      case 4:
        Out += Locale_.LongDayNames[static_cast<std::size_t>(Parts_.DayOfWeek)];
        break;
      case 5:
        Format(Locale_.ShortDateFormat, nesting + 1);
        break;
      default:
        Format(Locale_.LongDateFormat, nesting + 1);
        break;
    }
  }

  void Month(std::size_t run) {
    const auto index = static_cast<std::size_t>(Parts_.Month - 1);
    switch (run) {
      case 1:
        Out += std::to_string(Parts_.Month);
        break;
      case 2:
        Out += Padded(Parts_.Month, 2);
        break;
      case 3:
        Out += Locale_.ShortMonthNames[index];
        break;
      default:
        Out += Locale_.LongMonthNames[index];
        break;
    }
  }

  // An AM/PM mark at `at`: written as the format writes it (am/pm, AM/PM, a/p) or the locale's
  // (ampm). Answers how many characters it took; a lone "a" is text.
  std::size_t Mark(std::string_view format, std::size_t at) {
    const bool morning = Parts_.Hour < 12;
    if (StartsWithNoCase(format, at, "am/pm")) {
      Out += morning ? format.substr(at, 2) : format.substr(at + 3, 2);
      return 5;
    }
    if (StartsWithNoCase(format, at, "a/p")) {
      Out += morning ? format[at] : format[at + 2];
      return 3;
    }
    if (StartsWithNoCase(format, at, "ampm")) {
      Out += morning ? Locale_.TimeAMString : Locale_.TimePMString;
      return 4;
    }
    Out += format[at];
    return 1;
  }

  const TDateParts& Parts_;
  bool HasTime_;
  const TLocaleValues& Locale_;
};

}  // namespace

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw EConvertError("Invalid argument to date encode");
  const auto days = static_cast<double>(DaysFromCivil(year, month, day) - kEpoch);
  const double time = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / kMillisecondsPerDay;
  // Before the epoch the time still counts forward from the day's start.
  return days >= 0 ? days + time : days - time;
}

TDateParts DecodeDateTime(TDateTime value) {
  TDateParts parts;
  if (!std::isfinite(value)) return parts;
  const double days = std::trunc(value);
  auto milliseconds = static_cast<long long>(std::llround(std::fabs(value - days) * kMillisecondsPerDay));
  milliseconds = std::min<long long>(milliseconds, kMillisecondsPerDay - 1);
  // Dates beyond the years 1..9999 are clamped to them.
  const long long day =
      std::clamp(static_cast<long long>(days) + kEpoch, DaysFromCivil(1, 1, 1), DaysFromCivil(9999, 12, 31));
  CivilFromDays(day, parts.Year, parts.Month, parts.Day);
  // 1 March of year 0 (day 0) was a Wednesday.
  parts.DayOfWeek = static_cast<int>(((day % 7) + 7 + 3) % 7);
  parts.Millisecond = static_cast<int>(milliseconds % 1000);
  parts.Second = static_cast<int>(milliseconds / 1000 % 60);
  parts.Minute = static_cast<int>(milliseconds / 60000 % 60);
  parts.Hour = static_cast<int>(milliseconds / 3600000);
  return parts;
}

TDateTime Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  const auto millisecond = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        std::min(local.tm_sec, 59), millisecond);
}

std::string FormatDateTime(std::string_view format, TDateTime value, const TLocaleValues& locale) {
  const TDateParts parts = DecodeDateTime(value);
  const bool hasTime = parts.Hour != 0 || parts.Minute != 0 || parts.Second != 0 || parts.Millisecond != 0;
  TDateFormatter formatter(parts, hasTime, locale);
  formatter.Format(format, 0);
  return formatter.Out;
}

std::string FormatDateTime(std::string_view format, TDateTime value) {
  return FormatDateTime(format, value, SystemLocale());
}
