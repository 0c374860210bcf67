#include "richtext/editor/tool_button_addressing.h"

namespace {

bool Addressed(const TToolButtonEntry& entry, int index, int group) {
  return index != 0 ? entry.CommandIndex == index : entry.Group == group;
}

}  // namespace

std::optional<std::size_t> FindToolButton(std::span<const TToolButtonEntry> entries, int index, int group,
                                          int number) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TToolButtonEntry& entry = entries[i];
    if (Addressed(entry, index, group) && (index != 0 || number == 0 || entry.Number == number)) return i;
  }
  return std::nullopt;
}

std::vector<std::size_t> ToolButtonsToEnable(std::span<const TToolButtonEntry> entries, int index, int group,
                                             int number) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TToolButtonEntry& entry = entries[i];
    if (!Addressed(entry, index, group)) continue;
    const bool matches =
        index != 0 || number == 0 || (number > 0 ? entry.Number == number : entry.Number != -number);
    if (matches) found.push_back(i);
  }
  return found;
}
