#include <gtest/gtest.h>

#include "base/date_time.h"
#include "base/format_float.h"

namespace {

// The system's own pictures (M for months, H for 24 hours, tt for the marks) come in our letters,
// whatever language the machine is set to.
TEST(LocaleFormatsTest, TheSystemsFormatsAreReadInOurLetters) {
  const TLocaleValues locale = SystemLocale();
  for (const std::string* picture :
       {&locale.ShortDateFormat, &locale.LongDateFormat, &locale.ShortTimeFormat, &locale.LongTimeFormat}) {
    EXPECT_EQ(picture->find_first_of("MHt"), std::string::npos) << *picture;
    EXPECT_FALSE(picture->empty());
  }
  EXPECT_EQ(locale.LongTimeFormat.find("mm"), std::string::npos) << "minutes are n";
  EXPECT_EQ(locale.ShortTimeFormat.find('s'), std::string::npos) << "the short time has no seconds";

  const TDateTime when = EncodeDateTime(2026, 12, 13, 14, 5, 9);
  const std::string date = FormatDateTime("ddddd", when);
  EXPECT_NE(date.find("13"), std::string::npos) << date;
  EXPECT_NE(date.find("12"), std::string::npos) << date;
  const std::string time = FormatDateTime("tt", when);
  EXPECT_NE(time.find("05"), std::string::npos) << time;
  EXPECT_NE(time.find("09"), std::string::npos) << time;
  EXPECT_EQ(FormatDateTime("dddd", when), locale.LongDayNames[0]);
  const std::string number = FormatFloat("#,##0.0", 1234.5);
  EXPECT_EQ(number, std::string("1") + locale.ThousandSeparator + "234" + locale.DecimalSeparator + "5");
}

}  // namespace
