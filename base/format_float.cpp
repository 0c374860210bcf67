#include "base/format_float.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/picture_quotes.h"

namespace {

// A picture's digits cannot ask for more than a double holds.
constexpr int kMaxDecimals = 18;

// The pictures of a format, split at the semicolons outside quotes.
std::vector<std::string_view> Sections(std::string_view format) {
  std::vector<std::string_view> sections;
  TPictureQuotes quotes;
  std::size_t start = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (quotes.Consume(format[i])) continue;
    if (format[i] == ';' && sections.size() < 2) {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

// What a picture asks for, read once before the digits are placed.
struct TPicture {
  int IntegerDigits = 0;     // placeholders before the decimal point
  int RequiredInteger = 0;   // "0"s among them, counted from the first "0"
  int Decimals = 0;          // placeholders after the point
  int RequiredDecimals = 0;  // up to the last "0" after the point
  bool Thousands = false;
  bool HasPoint = false;
  bool Exponent = false;
  int ExponentDigits = 0;
  bool ExponentPlus = false;
};

TPicture Read(std::string_view picture) {
  TPicture result;
  TPictureQuotes quotes;
  bool firstZeroSeen = false;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (quotes.Consume(c)) continue;
    if (result.Exponent) {
      if (c == '0') ++result.ExponentDigits;
    } else if ((c == 'E' || c == 'e') && i + 1 < picture.size() &&
               (picture[i + 1] == '+' || picture[i + 1] == '-')) {
      result.Exponent = true;
      result.ExponentPlus = picture[i + 1] == '+';
      ++i;
    } else if (c == '.') {
      result.HasPoint = true;
    } else if (c == ',' && !result.HasPoint) {
      result.Thousands = true;
    } else if (c == '0' || c == '#') {
      if (result.HasPoint) {
        ++result.Decimals;
        if (c == '0') result.RequiredDecimals = result.Decimals;
      } else {
        ++result.IntegerDigits;
        if (c == '0') firstZeroSeen = true;
        if (firstZeroSeen) ++result.RequiredInteger;
      }
    }
  }
  result.Decimals = std::min(result.Decimals, kMaxDecimals);
  result.RequiredDecimals = std::min(result.RequiredDecimals, result.Decimals);
  return result;
}

// The digits of |value| rounded to `decimals` places: the integer digits (no leading zeros, "" for
// zero) and exactly `decimals` fraction digits.
void Digits(double value, int decimals, std::string& integer, std::string& fraction) {
  char buffer[400];
  std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, std::fabs(value));
  std::string text = buffer;
  const std::size_t point = text.find('.');
  integer = text.substr(0, point);
  fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
}

std::string Grouped(const std::string& digits, char separator) {
  std::string result;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) result += separator;
    result += digits[i];
  }
  return result;
}

// Formats with one picture; `shown` tells whether any digit of the number is not zero.
std::string Apply(std::string_view picture, double value, const TLocaleValues& locale, bool& shown) {
  const TPicture p = Read(picture);
  int exponent = 0;
  double scaled = value;
  if (p.Exponent && value != 0) {
    // One digit before the point for every integer placeholder.
    exponent = static_cast<int>(std::floor(std::log10(std::fabs(value)))) - std::max(p.IntegerDigits, 1) + 1;
    scaled = value / std::pow(10.0, exponent);
    if (std::fabs(scaled) >=
        std::pow(10.0, std::max(p.IntegerDigits, 1)) - 0.5 * std::pow(10.0, -p.Decimals)) {
      ++exponent;
      scaled /= 10;
    }
  }
  std::string integer;
  std::string fraction;
  Digits(scaled, p.Decimals, integer, fraction);
  shown = (integer + fraction).find_first_not_of('0') != std::string::npos;
  while (static_cast<int>(fraction.size()) > p.RequiredDecimals && !fraction.empty() &&
         fraction.back() == '0')
    fraction.pop_back();
  if (static_cast<int>(integer.size()) < p.RequiredInteger)
    integer.insert(0, static_cast<std::size_t>(p.RequiredInteger) - integer.size(), '0');
  std::string number = p.Thousands ? Grouped(integer, locale.ThousandSeparator) : integer;
  if (!fraction.empty()) number += locale.DecimalSeparator + fraction;
  if (p.Exponent) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < p.ExponentDigits)
      digits.insert(0, static_cast<std::size_t>(p.ExponentDigits) - digits.size(), '0');
    number += 'E';
    if (exponent < 0) {
      number += '-';
    } else if (p.ExponentPlus) {
      number += '+';
    }
    number += digits;
  }
  // The number stands where the picture's first digit or point is; the other text stays in place.
  std::string result;
  bool placed = false;
  TPictureQuotes quotes;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (quotes.Consume(c, &result)) continue;
    const bool exponentMark =
        (c == 'E' || c == 'e') && i + 1 < picture.size() && (picture[i + 1] == '+' || picture[i + 1] == '-');
    // The thousands mark only asks for grouping; it places nothing.
    if (c == ',') continue;
    const bool placeholder = c == '0' || c == '#' || c == '.' || exponentMark;
    if (!placeholder) {
      result += c;
      continue;
    }
    if (exponentMark) ++i;
    if (!placed) {
      result += number;
      placed = true;
    }
  }
  if (!placed) result += number;
  return result;
}

}  // namespace

std::string FormatFloat(std::string_view format, double value, const TLocaleValues& locale) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : value > 0 ? "INF" : "-INF";
  if (format.empty()) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.15g", value);
    std::string text = buffer;
    for (char& c : text)
      if (c == '.') c = locale.DecimalSeparator;
    return text;
  }
  const std::vector<std::string_view> sections = Sections(format);
  bool shown = false;
  if (value == 0 && sections.size() > 2 && !sections[2].empty())
    return Apply(sections[2], value, locale, shown);
  if (value < 0 && sections.size() > 1 && !sections[1].empty())
    return Apply(sections[1], value, locale, shown);
  std::string text = Apply(sections[0], value, locale, shown);
  // A value that rounds to nothing shows no sign.
  if (value < 0 && shown) text.insert(0, 1, '-');
  return text;
}

std::string FormatFloat(std::string_view format, double value) {
  return FormatFloat(format, value, SystemLocale());
}
