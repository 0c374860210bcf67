#pragma once

#include <optional>
#include <string>
#include <vector>

// The filter list of the open and save dialogs as the Options dialog edits it: one entry per file
// type, "description (pattern)|pattern", kept in the order the dialogs offer them. The list never
// runs empty, and an entry it makes always splits into one description and one non-empty pattern,
// so the joined filter stays one the file dialogs can read.
class TFileFilterList {
 public:
  // Entries of a filter "A|*.a|B|*.b": every second "|" ends an entry; what follows the last pair is
  // the last entry. An empty filter gives one empty entry.
  static std::vector<std::string> Split(const std::string& filter);
  static std::string Join(const std::vector<std::string>& entries);

  // The entry for a description and a pattern, or why there is none: a pattern must hold more than
  // blanks, and neither may hold "|", which would split the entry.
  static constexpr char NoPatternRefusal[] = "Enter a file pattern (example: *.txt).";
  static constexpr char SeparatorRefusal[] = "A filter's description and pattern cannot hold \"|\".";
  static std::optional<std::string> MakeEntry(const std::string& description, const std::string& pattern,
                                              std::string& refusal);
  // The description and the pattern an entry was made of.
  static std::string DescriptionOf(const std::string& entry);
  static std::string PatternOf(const std::string& entry);

  explicit TFileFilterList(const std::string& filter) : Entries_(Split(filter)) {}

  const std::vector<std::string>& Entries() const { return Entries_; }
  std::string Filter() const { return Join(Entries_); }

  void Append(std::string entry) { Entries_.push_back(std::move(entry)); }
  // Out-of-range indexes change nothing.
  void Replace(int index, std::string entry);
  // The last entry stays: a filter without any would leave the file dialogs nothing to offer.
  bool CanRemove(int index) const;
  void Remove(int index);
  // Exchanges the entry with its neighbour above (-1) or below (+1); the entry's new index, or the
  // index unchanged when there is no such neighbour.
  int Move(int index, int by);

 private:
  bool Valid(int index) const { return index >= 0 && index < static_cast<int>(Entries_.size()); }

  std::vector<std::string> Entries_;
};
