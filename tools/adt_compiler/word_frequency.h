#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// How often words and two-word phrases occur in running text, counted without regard to case; the
// compiler ranks thesaurus entries by it so that the entries of common words are kept first.
class TWordFrequency {
 public:
  // Counts the words of one Windows-1252 text. A word is a run of letters, which may hold an
  // apostrophe or a hyphen between two letters ("don't", "well-known").
  void AddText(std::string_view text);

  // How often the lower-case form of a word or phrase (words separated by one blank) occurred.
  std::uint32_t Count(std::string_view phrase) const;
  bool Empty() const { return Counts_.empty(); }

 private:
  std::unordered_map<std::string, std::uint32_t> Counts_;
};
