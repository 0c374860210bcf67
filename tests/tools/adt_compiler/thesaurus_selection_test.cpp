#include "tools/adt_compiler/thesaurus_selection.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool ListHolds(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// The source lists one sense under each of its words; with room for a single master record, both
// entries of the sense still get it, and each finds the other's word in it.
TEST(ThesaurusSelection, EntriesOfOneSenseShareItsMasterRecord) {
  const TThesaurusSource source(
      "UTF-8\n"
      "glad|1\n"
      "(adj)|happy|willing (similar term)\n"
      "happy|1\n"
      "(adj)|glad|willing (similar term)\n"
      "sad|1\n"
      "(adj)|unhappy|sorrowful\n");
  TWordFrequency counts;
  counts.AddSenseCounts("happy%3:00:00:: 1 90\nglad%3:00:00:: 1 40\nsad%3:00:00:: 1 30\n");
  const TThesaurusSelection selection(source, counts, TThesaurusSelection::TLimits{1000, 1});

  const TThesaurusModel& model = selection.Model();
  ASSERT_EQ(model.Masters.size(), 1u);
  const auto& list = model.Masters.front().Lists[TThesaurusSource::kindAdjective - 1];
  for (const char* word : {"glad", "happy", "willing"}) EXPECT_TRUE(ListHolds(list, word)) << word;
  for (const char* entry : {"glad", "happy"}) {
    const auto found = model.Words.find(entry);
    ASSERT_NE(found, model.Words.end()) << entry;
    EXPECT_EQ(found->second.size(), 1u) << entry;
  }
  EXPECT_TRUE(model.Words.count("sad") == 0 || model.Words.at("sad").empty());
  EXPECT_EQ(selection.EntriesKept(), 2u);
}

}  // namespace
