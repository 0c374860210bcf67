#include "apps/spelllib/lexivet_options.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(LexivetOptions, NumbersAreReadByTheirExactLowerCasedName) {
  struct TCase {
    std::string Options;
    std::string_view Name;
    std::int32_t Expected;
  };
  const TCase cases[] = {
      {"x=100;y=80;w=400;h=300;sil=1", "h", 300},
      {"X=10", "x", 10},   // the whole string is lower-cased
      {" x=10", "x", -1},  // a blank is part of the name
      {"x= 10", "x", -1},  // and of the value
      {"x=-5", "x", -1},   // a sign makes the value count as absent
      {"w=1.5", "w", -1},
      {"y=", "y", -1},
      {"maxw=", "maxw", 0},
      {"x;x=7", "x", 7},    // an entry without "=" is skipped
      {"x=1;x=2", "x", 1},  // the first entry counts
      {"maxw=300;w=500", "maxw", 300},
      {"maxw=300;w=500", "w", 500},
      {"sil=yes", "sil", 0},
      {"", "minh", 0},
      {";;=;==3;sil=2", "sil", 2},
      {"x=99999999999999999999", "x", std::numeric_limits<std::int32_t>::max()},
      {"h=2147483647", "h", 2147483647},
  };
  for (const TCase& c : cases) EXPECT_EQ(ReadOptionInt(c.Options, c.Name), c.Expected) << c.Options;
}

TEST(LexivetOptions, TextValuesGiveTheIniPathUnchangedAndNumbersWithTheirDefaults) {
  EXPECT_EQ(ReadOptionStr("sil=1;IniFile=C:\\Hosts\\My App.INI;x=3", "inifile"), "c:\\hosts\\my app.ini");
  // Absent means the default file, never a file named after a number.
  EXPECT_EQ(ReadOptionStr("sil=1", "inifile"), "");
  EXPECT_EQ(ReadOptionStr("inifile=", "inifile"), "");
  EXPECT_EQ(ReadOptionStr("", "x"), "-1");
  EXPECT_EQ(ReadOptionStr("", "sil"), "0");
  EXPECT_EQ(ReadOptionStr("w=0420", "w"), "0420");
}

TEST(LexivetOptions, AllDigitsMeansNonEmptyAndNothingButDigits) {
  EXPECT_TRUE(IsAllDigits("0123456789"));
  for (std::string_view text : {"", " 1", "1 ", "+1", "-1", "1e3", "\xB2"})
    EXPECT_FALSE(IsAllDigits(text)) << text;
}

TEST(LexivetOptions, AViewerReadsEveryOptionOfItsString) {
  TViewerOptions expected;
  expected.Placement.Left = 10;
  expected.Placement.Top = 20;
  expected.Placement.Width = 500;
  expected.Placement.Height = 400;
  expected.Placement.MaxWidth = 300;
  expected.Placement.MinHeight = 100;
  expected.Silent = true;
  expected.IniFile = "d:\\x.ini";
  EXPECT_EQ(ReadViewerOptions("X=10;y=20;w=500;h=400;maxw=300;minh=100;sil=1;inifile=D:\\X.ini"), expected);
  EXPECT_EQ(ReadViewerOptions(""), TViewerOptions{});
  EXPECT_FALSE(ReadViewerOptions("sil=0").Silent);
}

}  // namespace
