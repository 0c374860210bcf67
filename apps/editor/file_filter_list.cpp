#include "apps/editor/file_filter_list.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char Separator = '|';

bool OnlyBlanks(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

std::vector<std::string> TFileFilterList::Split(const std::string& filter) {
  std::vector<std::string> entries;
  std::string entry;
  bool secondOfPair = false;
  for (char c : filter) {
    if (c == Separator && secondOfPair) {
      entries.push_back(std::move(entry));
      entry.clear();
      secondOfPair = false;
      continue;
    }
    if (c == Separator) secondOfPair = true;
    entry += c;
  }
  entries.push_back(std::move(entry));
  return entries;
}

std::string TFileFilterList::Join(const std::vector<std::string>& entries) {
  std::string filter;
  for (std::size_t index = 0; index < entries.size(); ++index) {
    if (index > 0) filter += Separator;
    filter += entries[index];
  }
  return filter;
}

std::optional<std::string> TFileFilterList::MakeEntry(const std::string& description,
                                                      const std::string& pattern, std::string& refusal) {
  if (OnlyBlanks(pattern)) {
    refusal = NoPatternRefusal;
    return std::nullopt;
  }
  if (description.find(Separator) != std::string::npos || pattern.find(Separator) != std::string::npos) {
    refusal = SeparatorRefusal;
    return std::nullopt;
  }
  return description + " (" + pattern + ")" + Separator + pattern;
}

std::string TFileFilterList::DescriptionOf(const std::string& entry) {
  const std::size_t bar = entry.find(Separator);
  const std::size_t parenthesis = entry.find('(');
  // Without a parenthesis before the pattern, the whole text before it describes the entry.
  if (parenthesis == std::string::npos || parenthesis > bar) return entry.substr(0, bar);
  // The blank before the parenthesis belongs to the entry's form, not to the description.
  return entry.substr(0, parenthesis > 0 ? parenthesis - 1 : 0);
}

std::string TFileFilterList::PatternOf(const std::string& entry) {
  const std::size_t bar = entry.find(Separator);
  return bar == std::string::npos ? std::string() : entry.substr(bar + 1);
}

void TFileFilterList::Replace(int index, std::string entry) {
  if (Valid(index)) Entries_[static_cast<std::size_t>(index)] = std::move(entry);
}

bool TFileFilterList::CanRemove(int index) const {
  return Valid(index) && Entries_.size() > 1;
}

void TFileFilterList::Remove(int index) {
  if (CanRemove(index)) Entries_.erase(Entries_.begin() + index);
}

int TFileFilterList::Move(int index, int by) {
  const int target = index + by;
  if (!Valid(index) || !Valid(target)) return index;
  std::swap(Entries_[static_cast<std::size_t>(index)], Entries_[static_cast<std::size_t>(target)]);
  return target;
}
