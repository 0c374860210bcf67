#include <string>

#include "base/platform_services.h"
#include "base/win/windows_api.h"

namespace {

constexpr int kLocaleBuffer = 128;

// One value of the user's locale; empty when the system has none.
std::string LocaleText(LCTYPE type) {
  char buffer[kLocaleBuffer] = {};
  const int length = GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buffer, kLocaleBuffer);
  return length > 1 ? std::string(buffer, static_cast<std::size_t>(length - 1)) : std::string();
}

void TakeChar(LCTYPE type, char& value) {
  const std::string text = LocaleText(type);
  if (!text.empty()) value = text[0];
}

void TakeText(LCTYPE type, std::string& value) {
  std::string text = LocaleText(type);
  if (!text.empty()) value = std::move(text);
}

// The system writes months as M and minutes as m, a 24-hour clock as H and the morning mark as t;
// our formats write months as m, minutes as n and the marks as ampm. Quoted text stays.
std::string FromSystemPicture(const std::string& picture) {
  const bool twelveHours = picture.find('h') != std::string::npos;
  std::string result;
  char quote = 0;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (quote != 0) {
      result += c;
      if (c == quote) quote = 0;
      continue;
    }
    switch (c) {
      case '\'':
      case '"':
        quote = c;
        result += c;
        break;
      case 'M':
        result += 'm';
        break;
      case 'm':
        result += 'n';
        break;
      case 'H':
        result += 'h';
        break;
      case 't':
        while (i + 1 < picture.size() && picture[i + 1] == 't') ++i;
        if (twelveHours) result += "ampm";
        break;
      case 'g':
        // The era has no letter of ours.
        break;
      default:
        result += c;
        break;
    }
  }
  // A 24-hour clock drops its mark, which may leave a blank at the end.
  while (!result.empty() && result.back() == ' ') result.pop_back();
  return result;
}

void TakePicture(LCTYPE type, std::string& value) {
  const std::string text = LocaleText(type);
  if (!text.empty()) value = FromSystemPicture(text);
}

}  // namespace

// The user's number, date and time formats from the system (the C runtime's locale always answers
// "."), and the system's ANSI code page. What the system cannot tell keeps its default.
TLocaleSeam::TValue TLocaleSeam::BuiltIn() {
  return [] {
    TLocaleValues values;
    TakeChar(LOCALE_SDECIMAL, values.DecimalSeparator);
    TakeChar(LOCALE_STHOUSAND, values.ThousandSeparator);
    TakeChar(LOCALE_SDATE, values.DateSeparator);
    TakeChar(LOCALE_STIME, values.TimeSeparator);
    TakePicture(LOCALE_SSHORTDATE, values.ShortDateFormat);
    TakePicture(LOCALE_SLONGDATE, values.LongDateFormat);
    TakePicture(LOCALE_STIMEFORMAT, values.LongTimeFormat);
    // The short time is the long one without its seconds.
    values.ShortTimeFormat = values.LongTimeFormat;
    for (const char* seconds : {":ss", ":s"}) {
      const std::size_t at = values.ShortTimeFormat.find(seconds);
      if (at != std::string::npos) {
        values.ShortTimeFormat.erase(at, std::char_traits<char>::length(seconds));
        break;
      }
    }
    TakeText(LOCALE_S1159, values.TimeAMString);
    TakeText(LOCALE_S2359, values.TimePMString);
    for (int i = 0; i < 12; ++i) {
      TakeText(LOCALE_SABBREVMONTHNAME1 + static_cast<LCTYPE>(i),
               values.ShortMonthNames[static_cast<std::size_t>(i)]);
      TakeText(LOCALE_SMONTHNAME1 + static_cast<LCTYPE>(i),
               values.LongMonthNames[static_cast<std::size_t>(i)]);
    }
    // The system's week starts on Monday (names 1..7); ours on Sunday.
    for (int i = 0; i < 7; ++i) {
      const auto ours = static_cast<std::size_t>((i + 1) % 7);
      TakeText(LOCALE_SABBREVDAYNAME1 + static_cast<LCTYPE>(i), values.ShortDayNames[ours]);
      TakeText(LOCALE_SDAYNAME1 + static_cast<LCTYPE>(i), values.LongDayNames[ours]);
    }
    values.AnsiCodePage = static_cast<int>(GetACP());
    return values;
  };
}
