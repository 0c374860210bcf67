#pragma once

#include <string>
#include <string_view>

#include "base/platform_services.h"

// Formats a number by a picture: "0" a digit that always shows, "#" a digit that shows when it
// counts, "." the decimal separator, "," anywhere before it groups the thousands, "E+" or "E-"
// with zeros an exponent, "..." and '...' literal text, and ";" between the pictures for positive,
// negative and zero values (a negative value in its own picture shows no minus sign). Other
// characters are text. An empty picture gives the number as it is.
std::string FormatFloat(std::string_view format, double value, const TLocaleValues& locale);
std::string FormatFloat(std::string_view format, double value);
