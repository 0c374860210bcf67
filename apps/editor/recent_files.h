#pragma once

#include <functional>
#include <string>
#include <vector>

class TCustomIniFile;

inline constexpr char RecentFilesSection[] = "MRU Items";

// The recently used files, newest first. The list holds at most Limit + 1 entries: an addition first
// trims it to Limit, then puts a path it does not hold yet (compared without regard to case) on top,
// while a path it holds keeps its place.
class TRecentFiles {
 public:
  explicit TRecentFiles(int limit) : Limit_(limit) {}

  int Limit() const { return Limit_; }
  // Takes effect at the next addition.
  void SetLimit(int limit) { Limit_ = limit; }

  void Add(const std::string& path);
  // The entry at `index`, removed from the list (it comes back when its page is closed again); empty
  // for an index outside the list.
  std::string Take(int index);
  void Clear() { Items_.clear(); }
  // Drops, from the last entry to the first, every entry `exists` denies.
  void RemoveObsolete(const std::function<bool(const std::string& path)>& exists);
  const std::vector<std::string>& Items() const { return Items_; }
  bool Empty() const { return Items_.empty(); }

  // The entries stored as "F0" (the newest), "F1", ... Read by name, in that order, up to the first
  // missing name: a registry lists its values sorted by name, which puts "F10" before "F2".
  void Read(TCustomIniFile& store);
  // Empties the section and writes the entries from "F0" on.
  void Write(TCustomIniFile& store) const;

  // No more entries are read than the largest list can hold.
  static constexpr int MaxStoredEntries = 100;

 private:
  int Limit_;
  std::vector<std::string> Items_;
};
