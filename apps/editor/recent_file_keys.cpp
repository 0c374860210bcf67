#include "apps/editor/recent_file_keys.h"

#include <string_view>

namespace {

constexpr std::string_view EntryKeys = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

std::vector<char> RecentFileKeys(std::size_t count, const std::function<bool(char key)>& taken) {
  std::vector<char> keys;
  keys.reserve(count);
  for (const char key : EntryKeys) {
    if (keys.size() == count) break;
    if (!taken(key)) keys.push_back(key);
  }
  keys.resize(count, '\0');
  return keys;
}
