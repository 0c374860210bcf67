#pragma once

#include <string_view>

// Whether Word is a number in the user's format: an optional sign, digits with at most one decimal
// separator (at least one digit in all), and an optional exponent ("e" or "E", optional sign,
// digits). Nothing else counts: no "inf", no "nan", no hexadecimal, no blanks.
bool IsNumberWord(std::string_view Word, char DecimalSeparator);
