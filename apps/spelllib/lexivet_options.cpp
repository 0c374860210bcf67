#include "apps/spelllib/lexivet_options.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "base/ansi_string.h"

namespace {

constexpr char EntrySeparator = ';';
constexpr char NameValueSeparator = '=';

// The raw value of the first entry named `name` in an already lower-cased option string.
std::optional<std::string_view> FindEntry(std::string_view options, std::string_view name) {
  while (!options.empty()) {
    const std::size_t end = std::min(options.find(EntrySeparator), options.size());
    const std::string_view entry = options.substr(0, end);
    const std::size_t equals = entry.find(NameValueSeparator);
    if (equals != std::string_view::npos && entry.substr(0, equals) == name) return entry.substr(equals + 1);
    options.remove_prefix(std::min(end + 1, options.size()));
  }
  return std::nullopt;
}

// The placement's options with the fields they fill, in the order an option string lists them.
struct TPlacementOption {
  std::string_view Name;
  std::int32_t TViewerPlacement::*Field;
};
constexpr TPlacementOption PlacementOptions[] = {
    {OptionLeft, &TViewerPlacement::Left},           {OptionTop, &TViewerPlacement::Top},
    {OptionWidth, &TViewerPlacement::Width},         {OptionHeight, &TViewerPlacement::Height},
    {OptionMaxWidth, &TViewerPlacement::MaxWidth},   {OptionMinWidth, &TViewerPlacement::MinWidth},
    {OptionMaxHeight, &TViewerPlacement::MaxHeight}, {OptionMinHeight, &TViewerPlacement::MinHeight},
};

bool IsPlacementName(std::string_view name) {
  return name == OptionLeft || name == OptionTop || name == OptionWidth || name == OptionHeight;
}

std::int32_t DefaultOf(std::string_view name) {
  return IsPlacementName(name) ? -1 : 0;
}

std::int32_t DigitsToInt(std::string_view digits) {
  constexpr std::int64_t Largest = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (char c : digits) value = std::min(value * 10 + (c - '0'), Largest);
  return static_cast<std::int32_t>(value);
}

std::optional<std::string> DigitsOf(std::string_view options, std::string_view name) {
  const std::string lowered = AnsiLowerCase(options);
  const std::optional<std::string_view> value = FindEntry(lowered, name);
  if (!value || !IsAllDigits(*value)) return std::nullopt;
  return std::string(*value);
}

}  // namespace

bool IsAllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::int32_t ReadOptionInt(std::string_view options, std::string_view name) {
  const std::optional<std::string> digits = DigitsOf(options, name);
  return digits ? DigitsToInt(*digits) : DefaultOf(name);
}

std::string ReadOptionStr(std::string_view options, std::string_view name) {
  if (name == OptionIniFile) {
    const std::string lowered = AnsiLowerCase(options);
    return std::string(FindEntry(lowered, name).value_or(std::string_view{}));
  }
  return DigitsOf(options, name).value_or(std::to_string(DefaultOf(name)));
}

std::string PlacementOptionString(const TViewerPlacement& placement) {
  std::string options;
  for (const auto& [name, field] : PlacementOptions) {
    if (!options.empty()) options += EntrySeparator;
    options += name;
    options += NameValueSeparator;
    options += std::to_string(placement.*field);
  }
  return options;
}

TViewerOptions ReadViewerOptions(std::string_view options) {
  TViewerOptions result;
  for (const auto& [name, field] : PlacementOptions) result.Placement.*field = ReadOptionInt(options, name);
  result.Silent = ReadOptionInt(options, OptionSilent) != 0;
  result.IniFile = ReadOptionStr(options, OptionIniFile);
  return result;
}
