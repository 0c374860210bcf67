#include "apps/editor/date_time_items.h"

#include <string_view>

namespace DateTimeItems {
namespace {

constexpr std::array<std::string_view, Count> Formats = {
    "dddd, mmmm d, yyyy, h:mm AM/PM", "c", "ddd, mmm d, yyyy, hh:mm AM/PM", "<<c>>", "mmmm d, yyyy"};
constexpr int BlockItem = 3;

std::string Escaped(const std::string& text) {
  std::string shown;
  for (char c : text) shown += c == '&' ? std::string("&&") : std::string(1, c);
  return shown;
}

}  // namespace

std::string Text(int index, TDateTime moment, const TLocaleValues& locale) {
  if (index < 0 || index >= Count) return {};
  std::string text = FormatDateTime(Formats[static_cast<std::size_t>(index)], moment, locale);
  if (index == BlockItem) text += "\r\n";
  return text;
}

std::string Caption(int index, TDateTime moment, const TLocaleValues& locale) {
  if (index < 0 || index >= Count) return {};
  const std::string text = FormatDateTime(Formats[static_cast<std::size_t>(index)], moment, locale);
  return "&" + std::to_string(index + 1) + ". " + Escaped(text);
}

}  // namespace DateTimeItems
