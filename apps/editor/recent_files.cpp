#include "apps/editor/recent_files.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/ini_file.h"

namespace {

std::string EntryName(int index) {
  return "F" + std::to_string(index);
}

}  // namespace

void TRecentFiles::Add(const std::string& path) {
  const auto limit = static_cast<std::size_t>(std::max(Limit_, 0));
  if (Items_.size() > limit) Items_.resize(limit);
  const bool listed = std::any_of(Items_.begin(), Items_.end(),
                                  [&path](const std::string& item) { return AnsiSameText(item, path); });
  if (!listed) Items_.insert(Items_.begin(), path);
}

std::string TRecentFiles::Take(int index) {
  if (index < 0 || index >= static_cast<int>(Items_.size())) return {};
  std::string path = std::move(Items_[static_cast<std::size_t>(index)]);
  Items_.erase(Items_.begin() + index);
  return path;
}

void TRecentFiles::RemoveObsolete(const std::function<bool(const std::string& path)>& exists) {
  for (auto index = Items_.size(); index-- > 0;) {
    if (!exists(Items_[index])) Items_.erase(Items_.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

void TRecentFiles::Read(TCustomIniFile& store) {
  Items_.clear();
  for (int index = 0; index < MaxStoredEntries; ++index) {
    const std::string name = EntryName(index);
    if (!store.ValueExists(RecentFilesSection, name)) break;
    std::string path = store.ReadString(RecentFilesSection, name, "");
    if (!path.empty()) Items_.push_back(std::move(path));
  }
}

void TRecentFiles::Write(TCustomIniFile& store) const {
  store.EraseSection(RecentFilesSection);
  for (std::size_t index = 0; index < Items_.size(); ++index)
    store.WriteString(RecentFilesSection, EntryName(static_cast<int>(index)), Items_[index]);
}
