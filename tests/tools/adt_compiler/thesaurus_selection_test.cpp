#include "tools/adt_compiler/thesaurus_selection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using References = std::vector<std::uint16_t>;

// Two master records for three entries: "happy" and "glad" keep their first meanings, "happy"'s
// second and "rare" give way. "cheerful" is a word of both kept lists but no entry.
const char* const kSource =
    "UTF-8\n"
    "happy|2\n"
    "(adj)|glad|cheerful\n"
    "(adj)|felicitous\n"
    "glad|1\n"
    "(adj)|happy|cheerful\n"
    "rare|1\n"
    "(adj)|uncommon\n";

class ThesaurusSelectionTest : public ::testing::Test {
 protected:
  ThesaurusSelectionTest() { Ranking.AddSenseCounts("happy%3:00:00:: 1 47\nglad%3:00:00:: 1 10\n"); }

  const References& Meanings(const TThesaurusSelection& selection, const char* word) {
    static const References none;
    const auto found = selection.Model().Words.find(word);
    return found == selection.Model().Words.end() ? none : found->second;
  }

  TThesaurusSource Source{kSource};
  TWordFrequency Ranking;
};

TEST_F(ThesaurusSelectionTest, MasterRecordsGoToTheFirstMeaningsOfTheCommonestWords) {
  const TThesaurusSelection selection(Source, Ranking, {.MaxNodes = 65536, .MaxMasters = 2});
  EXPECT_EQ(selection.Model().Masters.size(), 2u);
  EXPECT_EQ(selection.MeaningsKept(), 2u);
  EXPECT_EQ(Meanings(selection, "happy").size(), 1u);
  EXPECT_EQ(Meanings(selection, "glad").size(), 1u);
  EXPECT_TRUE(Meanings(selection, "felicitous").empty());
  EXPECT_TRUE(Meanings(selection, "rare").empty());
}

// A word that is only a synonym shows the kept meanings whose lists hold it, the more used first,
// while an entry keeps its own meanings alone.
TEST_F(ThesaurusSelectionTest, ASynonymShowsTheMeaningsThatListIt) {
  const TThesaurusSelection selection(Source, Ranking, {.MaxNodes = 65536, .MaxMasters = 2});
  const References happy = Meanings(selection, "happy");
  const References glad = Meanings(selection, "glad");
  ASSERT_EQ(happy.size(), 1u);
  ASSERT_EQ(glad.size(), 1u);
  EXPECT_EQ(Meanings(selection, "cheerful"), (References{happy[0], glad[0]}));
}

TEST_F(ThesaurusSelectionTest, ASourceThatFitsIsKeptWhole) {
  const TThesaurusSelection selection(Source, Ranking);
  EXPECT_EQ(selection.MeaningsKept(), selection.SourceMeanings());
  EXPECT_EQ(Meanings(selection, "happy").size(), 2u);
  EXPECT_EQ(Meanings(selection, "rare").size(), 1u);
}

}  // namespace
