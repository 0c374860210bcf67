#include "richtext/editor/tab_list_text.h"

#include <algorithm>
#include <cstdio>

#include "richtext/model/page_def.h"

namespace {

constexpr char kFirstKindLetter = 'A';
constexpr int kKinds = 4;

// "%8.2f" of the position in the unit, with the caller's separator.
std::string Number(int twips, TWPEditUnit unit, char separator) {
  const double value = unit == euCm ? TwipsToCm(twips) : TwipsToInch(twips);
  char buffer[32];
  const int length = std::snprintf(buffer, sizeof buffer, "%8.2f", value);
  std::string text(buffer,
                   static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof buffer) - 1)));
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

}  // namespace

std::vector<TTabStopItem> ParagraphTabStops(const TTextHeader& header, TTabSet tabs) {
  std::vector<TTabStopItem> items;
  for (int i = 0; i < kTabPoolSize; ++i) {
    const TTabEntry& entry = header.Tab(i);
    if ((tabs >> i & 1u) && entry.Position > 0) items.push_back({entry.Position, entry.Kind});
  }
  std::sort(items.begin(), items.end(), [](const TTabStopItem& a, const TTabStopItem& b) {
    return a.Position < b.Position || (a.Position == b.Position && a.Kind < b.Kind);
  });
  return items;
}

std::string TabListItemText(const TTabStopItem& item, TWPEditUnit unit, char separator) {
  const char letter = static_cast<char>(kFirstKindLetter + std::min<int>(item.Kind, kKinds - 1));
  return letter + Number(item.Position, unit, separator);
}

std::string TabPositionText(int twips, TWPEditUnit unit, char separator) {
  return Number(twips, unit, separator) + (unit == euCm ? " cm" : " in");
}

int TabKindOfItem(std::string_view text) {
  if (text.empty() || text.front() < kFirstKindLetter || text.front() >= kFirstKindLetter + kKinds) return -1;
  return text.front() - kFirstKindLetter;
}
