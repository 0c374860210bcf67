#include "richtext/editor/unit_value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "richtext/model/twips.h"

namespace {

// Far beyond any page or indent, and well inside an int once converted to twips.
constexpr double kLargestNumber = 1e6;

struct TUnitFormat {
  double TwipsPerUnit;
  int Decimals;
  bool TrimZeros;  // trailing zero decimals are left out
};

TUnitFormat FormatOf(TWPEditUnit unit) {
  switch (unit) {
    case euInch:
      return {kTwipsPerInch, 2, false};
    case euCm:
      return {kTwipsPerCm, 2, false};
    case euPt:
      return {kTwipsPerPoint, 2, true};
    case euMultiple:
      return {kTwipsPerLine, 1, false};
    case euTwips:
    case euPercent:
      break;
  }
  return {1, 0, false};
}

std::string FixedText(double value, int decimals, char separator) {
  char buffer[64];
  const auto [end, error] =
      std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed, decimals);
  std::string text(std::begin(buffer), error == std::errc() ? end : std::begin(buffer));
  // A tiny negative value shows as zero, not as "-0.00".
  if (text.find_first_not_of("-0.") == std::string::npos && !text.empty() && text.front() == '-')
    text.erase(0, 1);
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

void TrimZeroDecimals(std::string& text, char separator) {
  const std::size_t point = text.find(separator);
  if (point == std::string::npos) return;
  while (text.back() == '0') text.pop_back();
  if (text.back() == separator) text.pop_back();
}

// The leading characters that may belong to the number.
std::string_view NumberPart(std::string_view text, char separator, bool allowNegative) {
  std::size_t n = 0;
  while (n < text.size()) {
    const char c = text[n];
    if (!((c >= '0' && c <= '9') || c == separator || (allowNegative && c == '-'))) break;
    ++n;
  }
  return text.substr(0, n);
}

std::optional<double> NumberOf(std::string_view part, char separator) {
  const bool negative = !part.empty() && part.front() == '-';
  if (negative) part.remove_prefix(1);
  if (std::count(part.begin(), part.end(), separator) > 1 || part.find('-') != std::string_view::npos)
    return std::nullopt;
  if (std::none_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::string plain(part);
  std::replace(plain.begin(), plain.end(), separator, '.');
  if (plain.front() == '.') plain.insert(plain.begin(), '0');
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc() || end != plain.data() + plain.size() || value > kLargestNumber)
    return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

int EditUnitStep(TWPEditUnit unit) {
  switch (unit) {
    case euInch:
      return 144;
    case euCm:
      return 56;
    case euPt:
      return kTwipsPerPoint;
    case euMultiple:
      return kTwipsPerLine / 2;
    case euTwips:
    case euPercent:
      break;
  }
  return 1;
}

std::string_view EditUnitText(TWPEditUnit unit) {
  switch (unit) {
    case euTwips:
      return "tw";
    case euInch:
      return "in";
    case euCm:
      return "cm";
    case euPt:
      return "pt";
    case euPercent:
      return "%";
    case euMultiple:
      break;
  }
  return {};
}

std::string FormatUnitValue(int twips, TWPEditUnit unit, char separator) {
  const TUnitFormat format = FormatOf(unit);
  std::string text;
  if (format.Decimals == 0) {
    text = std::to_string(twips);
  } else {
    text = FixedText(twips / format.TwipsPerUnit, format.Decimals, separator);
    if (format.TrimZeros) TrimZeroDecimals(text, separator);
  }
  const std::string_view unitText = EditUnitText(unit);
  if (!unitText.empty()) (text += ' ') += unitText;
  return text;
}

std::optional<int> ParseUnitValue(std::string_view text, TWPEditUnit unit, char separator,
                                  bool allowNegative) {
  const std::optional<double> number = NumberOf(NumberPart(text, separator, allowNegative), separator);
  if (!number) return std::nullopt;
  // The default rounding mode rounds to the nearest, ties to even.
  return static_cast<int>(std::nearbyint(*number * FormatOf(unit).TwipsPerUnit));
}
