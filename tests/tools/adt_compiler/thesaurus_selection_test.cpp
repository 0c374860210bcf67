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

// A word the file answers nothing for is worse off than a common word that shows one meaning fewer.
TEST(ThesaurusSelection, EveryRankedWordGetsAMeaningBeforeAnyGetsASecond) {
  const TThesaurusSource source(
      "UTF-8\n"
      "alpha|2\n(noun)|first\n(noun)|second\n"
      "beta|1\n(noun)|third\n");
  TWordFrequency ranking;
  ranking.AddSenseCounts("alpha%1:00:00:: 1 10000\nbeta%1:00:00:: 1 1\n");
  const TThesaurusSelection selection(source, ranking, {.MaxNodes = 65536, .MaxMasters = 2});
  const auto& words = selection.Model().Words;
  EXPECT_EQ(words.at("alpha").size(), 1u);
  ASSERT_TRUE(words.count("beta"));
  EXPECT_EQ(words.at("beta").size(), 1u);
}

// Sense counts never saw most everyday words; the common-word list puts them before rare words, even
// before a rare word with more meanings.
TEST(ThesaurusSelection, CommonWordsComeBeforeWordsNeitherCountedNorCommon) {
  const TThesaurusSource source(
      "UTF-8\n"
      "zymurgy|2\n(noun)|brewing\n(noun)|chemistry\n"
      "hammock|1\n(noun)|bed\n");
  TWordFrequency ranking;
  ranking.AddSenseCounts("dog%1:05:00:: 1 42\n");
  ranking.AddCommonWords("dog\nHammock\n");
  const TThesaurusSelection selection(source, ranking, {.MaxNodes = 65536, .MaxMasters = 1});
  const auto& words = selection.Model().Words;
  ASSERT_TRUE(words.count("hammock"));
  EXPECT_EQ(words.at("hammock").size(), 1u);
  EXPECT_FALSE(words.count("zymurgy") && !words.at("zymurgy").empty());
}

// Among words the sense counts never saw, those the definitions of the lexical database use come
// first; a phrase gives way to a word of the same count.
TEST(ThesaurusSelection, DefinitionsRankWordsTheCountsMissedAndPhrasesComeAfterWords) {
  const TThesaurusSource source(
      "UTF-8\n"
      "look up|1\n(verb)|consult\n"
      "zebra|1\n(noun)|equine\n"
      "seek|1\n(verb)|try\n"
      "harpoon|1\n(noun)|spear\n");
  TWordFrequency ranking;
  ranking.AddSenseCounts("look_up%2:32:00:: 1 5\nseek%2:32:00:: 1 5\n");
  ranking.AddDefinitions("00002000 03 n 01 harpoon 0 000 | a spear thrown with a harpoon gun\n");
  ranking.AddCommonWords("zebra\nharpoon\n");
  const TThesaurusSelection selection(source, ranking, {.MaxNodes = 65536, .MaxMasters = 2});
  const auto& words = selection.Model().Words;
  for (const char* kept : {"seek", "harpoon"}) EXPECT_TRUE(words.count(kept)) << kept;
  for (const char* left : {"look up", "zebra"}) EXPECT_FALSE(words.count(left)) << left;
}

// One record holds a noun and an adjective meaning whose lists start with the same word; each
// meaning's reference names the list of its own part of speech.
TEST(ThesaurusSelection, MeaningsOfDifferentPartsOfSpeechShareARecord) {
  const TThesaurusSource source(
      "UTF-8\n"
      "colossus|1\n(noun)|giant|titan\n"
      "huge|1\n(adj)|giant|vast\n");
  TWordFrequency ranking;
  ranking.AddSenseCounts("colossus%1:00:00:: 1 5\nhuge%3:00:00:: 1 5\ngiant%1:00:00:: 1 5\n");
  const TThesaurusSelection selection(source, ranking, {.MaxNodes = 65536, .MaxMasters = 1});
  const auto& model = selection.Model();
  ASSERT_EQ(model.Masters.size(), 1u);
  EXPECT_EQ(model.Masters[0].HeadWord, "giant");
  EXPECT_EQ(model.Masters[0].Lists[0], (std::vector<std::string>{"giant", "titan"}));
  EXPECT_EQ(model.Masters[0].Lists[2], (std::vector<std::string>{"giant", "vast"}));
  EXPECT_EQ(model.Words.at("colossus"), (References{TThesaurusSource::kindNoun}));
  EXPECT_EQ(model.Words.at("huge"), (References{TThesaurusSource::kindAdjective}));
}

// A new record is named by the most common word of its meaning rather than the first: the name the
// dialog shows, and the word that meanings of other parts of speech share.
TEST(ThesaurusSelection, ARecordIsNamedByTheCommonestWordOfItsMeaning) {
  const TThesaurusSource source(
      "UTF-8\n"
      "huge|1\n(adj)|vast|giant\n"
      "vast|1\n(adj)|immense\n"
      "giant|1\n(noun)|titan\n");
  TWordFrequency ranking;
  ranking.AddSenseCounts("huge%3:00:00:: 1 9\nvast%3:00:00:: 1 1\ngiant%1:00:00:: 1 20\n");
  const TThesaurusSelection selection(source, ranking);
  const auto& model = selection.Model();
  const References& huge = model.Words.at("huge");
  ASSERT_EQ(huge.size(), 1u);
  EXPECT_EQ(model.Masters[huge[0] / ThesaurusFormat::KindCount].HeadWord, "giant");
}

// A list names a word as its generic term for another sense ("music", as in facing the music, is a
// kind of punishment): the word is not taken to show that sense, neither when it waits for a meaning
// of its own nor when it looks for the lists that hold it. "medicine", a synonym proper, shows it.
TEST(ThesaurusSelection, AGenericTermShowsNoOtherSenseAndWaitsForNone) {
  const TThesaurusSource source(
      "UTF-8\n"
      "music|1\n(noun)|medicine|punishment (generic term)\n"
      "glad|1\n(adj)|happy\n"
      "punishment|1\n(noun)|penalty|social control (generic term)\n");
  TWordFrequency ranking;
  ranking.AddSenseCounts("music%1:00:00:: 1 100\npunishment%1:00:00:: 1 50\nglad%3:00:00:: 1 10\n");
  const TThesaurusSelection selection(source, ranking, {.MaxNodes = 65536, .MaxMasters = 2});
  const auto& model = selection.Model();
  const References& music = model.Words.at("music");
  const References& punishment = model.Words.at("punishment");
  ASSERT_EQ(music.size(), 1u);
  ASSERT_EQ(punishment.size(), 1u);
  EXPECT_EQ(model.Masters[punishment[0] / ThesaurusFormat::KindCount].Lists[0],
            (std::vector<std::string>{"penalty", "social control"}));
  EXPECT_EQ(model.Words.at("medicine"), music);
  EXPECT_TRUE(model.Words.at("social control").empty());
}

}  // namespace
