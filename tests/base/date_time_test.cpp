#include "base/date_time.h"

#include <gtest/gtest.h>

#include <array>

#include "base/exception.h"

namespace {

TEST(DateTimeTest, DatesCountDaysFromTheEndOf1899) {
  EXPECT_EQ(EncodeDateTime(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDateTime(1900, 1, 1), 2.0);
  EXPECT_EQ(EncodeDateTime(2000, 2, 29), 36585.0);
  EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 30, 18), 0.75);
  EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 29, 6), -1.25) << "before 1899 the time still runs forward";
  const TDateParts parts = DecodeDateTime(EncodeDateTime(2026, 12, 13, 23, 59, 58, 999));
  EXPECT_EQ(parts.Year, 2026);
  EXPECT_EQ(parts.Month, 12);
  EXPECT_EQ(parts.Day, 13);
  EXPECT_EQ(parts.Hour, 23);
  EXPECT_EQ(parts.Minute, 59);
  EXPECT_EQ(parts.Second, 58);
  EXPECT_EQ(parts.Millisecond, 999);
  EXPECT_EQ(parts.DayOfWeek, 0) << "a Sunday";
  EXPECT_EQ(DecodeDateTime(-1.25).Hour, 6);
  EXPECT_EQ(DecodeDateTime(1e12).Year, 9999) << "dates beyond the calendar are clamped";
  for (auto bad :
       {std::array{2023, 2, 29}, std::array{2024, 13, 1}, std::array{0, 1, 1}, std::array{2024, 4, 31}})
    EXPECT_THROW(EncodeDateTime(bad[0], bad[1], bad[2]), EConvertError);
  EXPECT_THROW(EncodeDateTime(2024, 1, 1, 24), EConvertError);
  const TDateParts now = DecodeDateTime(Now());
  EXPECT_GE(now.Year, 2020);
}

TEST(DateTimeTest, FormatsFollowTheLettersAndTheLocale) {
  struct TCase {
    const char* Format;
    const char* Expected;
  };
  // Sunday 13 December 2026, 14:05:09.045
  const TDateTime when = EncodeDateTime(2026, 12, 13, 14, 5, 9, 45);
  const TCase cases[] = {
      {"dddd, mmmm d, yyyy, h:mm AM/PM", "Sunday, December 13, 2026, 2:05 PM"},
      {"c", "12/13/2026 2:05:09 PM"},
      {"ddd, mmm d, yyyy, hh:mm AM/PM", "Sun, Dec 13, 2026, 02:05 PM"},
      {"<<c>>", "<<12/13/2026 2:05:09 PM>>"},
      {"mmmm d, yyyy", "December 13, 2026"},
      {"dd/mm/yy hh:nn:ss.zzz", "13/12/26 14:05:09.045"},
      {"h:n:s z am/pm a/p", "2:5:9 45 pm p"},
      {"ddddd | dddddd", "12/13/2026 | Sunday, December 13, 2026"},
      {"t | tt", "2:05 PM | 2:05:09 PM"},
      {"\"day\" d 'of' m", "day 13 of 12"},
      {"yyyy-mm-dd\"T\"hh:nn", "2026-12-13T14:05"},
      {"'unclosed", "unclosed"},
  };
  const TLocaleValues us;
  for (const TCase& c : cases) EXPECT_EQ(FormatDateTime(c.Format, when, us), c.Expected) << c.Format;
  EXPECT_EQ(FormatDateTime("c", EncodeDateTime(2026, 1, 2), us), "1/2/2026") << "midnight shows no time";
  EXPECT_EQ(FormatDateTime("h AM/PM", EncodeDateTime(2026, 1, 2, 0, 30), us), "12 AM");

  TLocaleValues german;
  german.DateSeparator = '.';
  german.ShortDateFormat = "dd/mm/yyyy";
  german.LongTimeFormat = "hh:nn:ss";
  german.LongMonthNames[11] = "Dezember";
  EXPECT_EQ(FormatDateTime("c", when, german), "13.12.2026 14:05:09");
  EXPECT_EQ(FormatDateTime("d. mmmm", when, german), "13. Dezember");
  german.ShortDateFormat = "c";  // a locale format that names itself ends
  EXPECT_EQ(FormatDateTime("c", EncodeDateTime(2026, 1, 2), german), "");
}

}  // namespace
