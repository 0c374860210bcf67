#include "base/format_float.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FormatFloatTest, PicturesPlaceDigitsSeparatorsAndText) {
  struct TCase {
    const char* Format;
    double Value;
    const char* Expected;
  };
  const TCase cases[] = {
      {"\"Ln \"0,", 1234567, "Ln 1,234,567"},
      {"\"Col \"0,", 7, "Col 7"},
      {",\"Pos \"0", 12345, "Pos 12,345"},
      {"0000", 233, "0233"},
      {"000", 7, "007"},
      {"0.00", 3.14159, "3.14"},
      {"0.00", 2.005, "2.00"},  // the double below 2.005 rounds down
      {"#.##", 0.5, ".5"},
      {"0.0#", 1.5, "1.5"},
      {"#,##0.00", 1234.5, "1,234.50"},
      {"0", -2.4, "-2"},
      {"0", -0.4, "0"},  // a value that rounds to zero has no sign
      {"0.00;(0.00);\"nil\"", -1.5, "(1.50)"},
      {"0.00;(0.00);\"nil\"", 0, "nil"},
      {"0.00;;\"nil\"", -1.5, "-1.50"},
      {"0.00E+00", 12345, "1.23E+04"},
      {"0.0E-0", 0.00012, "1.2E-4"},
      {"'x;y' 0", 5, "x;y 5"},
      {"", 2.5, "2.5"},
      {"0 %", 50, "50 %"},
  };
  const TLocaleValues us;
  for (const TCase& c : cases) EXPECT_EQ(FormatFloat(c.Format, c.Value, us), c.Expected) << c.Format;
}

TEST(FormatFloatTest, SeparatorsComeFromTheLocale) {
  TLocaleValues german;
  german.DecimalSeparator = ',';
  german.ThousandSeparator = '.';
  EXPECT_EQ(FormatFloat("#,##0.00", 1234567.891, german), "1.234.567,89");
  EXPECT_EQ(FormatFloat("0.00", 1e300, german).size(), 304u) << "huge values keep every digit";
  EXPECT_EQ(FormatFloat("0", std::numeric_limits<double>::quiet_NaN(), german), "NAN");
}

}  // namespace
