#include "richtext/editing/page_list.h"

#include <charconv>
#include <cstddef>
#include <optional>

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view s) {
  std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// The whole text as a decimal integer; nothing for an empty text, other characters or an overflow.
std::optional<int> PageNumber(std::string_view text) {
  text = Trimmed(text);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void ParsePageList(std::string_view text, std::span<TPageRange> pairs) {
  for (TPageRange& pair : pairs) pair = {};
  std::size_t next = 0;
  while (!text.empty() && next < pairs.size()) {
    std::size_t comma = text.find(',');
    std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);

    std::size_t dash = item.find('-');
    std::optional<int> from = PageNumber(item.substr(0, dash));
    if (!from) continue;
    TPageRange& pair = pairs[next++];
    pair.From = *from;
    if (dash != std::string_view::npos) pair.To = PageNumber(item.substr(dash + 1)).value_or(0);
  }
}
