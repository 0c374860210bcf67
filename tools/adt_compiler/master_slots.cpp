#include "tools/adt_compiler/master_slots.h"

std::optional<std::size_t> TMasterSlots::Place(const std::vector<const std::string*>& heads,
                                               const std::vector<std::string>& words, std::size_t listNumber,
                                               std::size_t maxRecords) {
  if (heads.empty() || listNumber < 1 || listNumber > ThesaurusFormat::WordListCount) return std::nullopt;
  const std::size_t list = listNumber - 1;
  for (const std::string* head : heads)
    if (const auto found = ByHead_.find(*head); found != ByHead_.end())
      for (const std::size_t record : found->second)
        if (const auto* taken = Records_[record].Lists[list]; taken != nullptr && *taken == words)
          return record;
  for (const std::string* head : heads)
    if (const auto found = ByHead_.find(*head); found != ByHead_.end())
      for (const std::size_t record : found->second)
        if (Records_[record].Lists[list] == nullptr) {
          Records_[record].Lists[list] = &words;
          return record;
        }
  if (Records_.size() >= maxRecords) return std::nullopt;
  Records_.push_back(TRecord{heads.front(), {}});
  Records_.back().Lists[list] = &words;
  ByHead_[*heads.front()].push_back(Records_.size() - 1);
  return Records_.size() - 1;
}
