// The Insert menu's date and time items at a fixed moment and locale: the text each inserts and the
// caption that shows it.
#include "apps/editor/date_time_items.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTimeItemsTest, EachItemInsertsItsFormAndShowsItInItsCaption) {
  TLocaleValues locale;
  locale.ShortDateFormat = "m/d/yyyy";
  locale.LongTimeFormat = "h:nn:ss AMPM";
  const TDateTime moment = EncodeDateTime(2026, 3, 5, 14, 7, 9);
  const struct {
    const char* Text;
    const char* Caption;
  } expected[] = {
      {"Thursday, March 5, 2026, 2:07 PM", "&1. Thursday, March 5, 2026, 2:07 PM"},
      {"3/5/2026 2:07:09 PM", "&2. 3/5/2026 2:07:09 PM"},
      {"Thu, Mar 5, 2026, 02:07 PM", "&3. Thu, Mar 5, 2026, 02:07 PM"},
      {"<<3/5/2026 2:07:09 PM>>\r\n", "&4. <<3/5/2026 2:07:09 PM>>"},
      {"March 5, 2026", "&5. March 5, 2026"},
  };
  for (int item = 0; item < DateTimeItems::Count; ++item) {
    EXPECT_EQ(DateTimeItems::Text(item, moment, locale), expected[item].Text) << item;
    EXPECT_EQ(DateTimeItems::Caption(item, moment, locale), expected[item].Caption) << item;
  }
  EXPECT_EQ(DateTimeItems::Text(5, moment, locale), "");
  EXPECT_EQ(DateTimeItems::Caption(-1, moment, locale), "");
}

// A locale whose names hold "&" shows it in the caption instead of taking it for an access key.
TEST(DateTimeItemsTest, AnAmpersandInADateStaysVisibleInTheCaption) {
  TLocaleValues locale;
  locale.LongMonthNames[2] = "M&rz";
  const TDateTime moment = EncodeDateTime(2026, 3, 5);
  EXPECT_EQ(DateTimeItems::Caption(4, moment, locale), "&5. M&&rz 5, 2026");
  EXPECT_EQ(DateTimeItems::Text(4, moment, locale), "M&rz 5, 2026");
}

}  // namespace
