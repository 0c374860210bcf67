#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "reference/thesaurus_file_format.h"

// Places kept meanings in master records. A record has one word list per part of speech, and the
// reader shows the list that the meaning reference's kind names, so one record serves meanings of
// different parts of speech under one head word: "giant" as a noun and "giant" as an adjective.
// Meanings with equal lists share one list. Records are numbered in the order they are opened. The
// word lists placed must outlive the slots.
class TMasterSlots {
 public:
  // The record that shows a meaning with these words in list `listNumber` (1 to 4), under one of the
  // `heads` (words of the meaning that may name it, the best first): a record that has this list
  // already, else one under one of the heads whose list is free, else a new record under the first
  // head while fewer than `maxRecords` are open. Nothing when it would take one more.
  std::optional<std::size_t> Place(const std::vector<const std::string*>& heads,
                                   const std::vector<std::string>& words, std::size_t listNumber,
                                   std::size_t maxRecords);
  std::size_t Count() const { return Records_.size(); }
  const std::string& Head(std::size_t record) const { return *Records_[record].Head; }

 private:
  struct TRecord {
    const std::string* Head;
    std::array<const std::vector<std::string>*, ThesaurusFormat::WordListCount> Lists{};  // null: free
  };
  std::vector<TRecord> Records_;
  std::unordered_map<std::string, std::vector<std::size_t>> ByHead_;
};
