#pragma once

#include <string_view>

// Whether Word is a number in the user's format: an optional sign, digits with at most one decimal
// separator (at least one digit in all), and an optional exponent ("e" or "E", optional sign,
// digits). Nothing else counts: no "inf", no "nan", no hexadecimal, no blanks.
bool IsNumberWord(std::string_view Word, char DecimalSeparator);

// Whether Word is a number of digits followed by its English ordinal suffix: "st", "nd" and "rd"
// after a last digit 1, 2 and 3 except in 11, 12 and 13, "th" after every other number ("1st",
// "12th", "22nd", "101st"). The suffix is in lower case or in capitals ("21ST" in a heading).
bool IsOrdinalWord(std::string_view Word);
