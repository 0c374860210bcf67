#include "richtext/editor/tool_list_numbers.h"

#include <charconv>

std::optional<int> ListItemNumber(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

TListNumberPlace PlaceNumberInList(std::span<const std::optional<int>> itemNumbers, int number) {
  for (std::size_t i = 0; i < itemNumbers.size(); ++i)
    if (itemNumbers[i] == number) return {static_cast<int>(i), false, {}};
  std::size_t before = 0;
  while (before < itemNumbers.size() && !(itemNumbers[before] && *itemNumbers[before] > number)) ++before;
  return {static_cast<int>(before), true, " " + std::to_string(number)};
}

int FindShownItem(std::span<const std::string> items, std::string_view text) {
  for (const std::string_view prefix : {"", " ", "  "}) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string_view item = items[i];
      if (item.size() == prefix.size() + text.size() && item.starts_with(prefix) && item.ends_with(text))
        return static_cast<int>(i);
    }
  }
  return -1;
}
