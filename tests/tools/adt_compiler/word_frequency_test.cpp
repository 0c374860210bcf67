#include "tools/adt_compiler/word_frequency.h"

#include <gtest/gtest.h>

#include "base/exception.h"

namespace {

TEST(WordFrequency, SenseCountsAddUpPerLemma) {
  TWordFrequency counts;
  counts.AddSenseCounts(
      "look_up%2:32:00:: 1 12\r\n"
      "car%1:06:00:: 1 71\n"
      "car%1:06:01:: 2 2\n"
      "\n"
      "colour%1:07:00:: 1 4\n"
      "look_up%2:39:00:: 2 3");
  struct TCase {
    const char* Phrase;
    std::uint32_t Count;
  };
  const TCase cases[] = {{"car", 73},    {"Car", 73},   {"look up", 15},
                         {"look_up", 0}, {"colour", 4}, {"color", 0}};
  for (const TCase& c : cases) EXPECT_EQ(counts.Count(c.Phrase), c.Count) << c.Phrase;
}

// An inflected form counts as often as its most frequent base, whether an exception list or a
// regular ending leads to it; its own count holds when that is larger.
TEST(WordFrequency, InflectedFormsTakeTheCountOfTheirBase) {
  TWordFrequency counts;
  counts.AddSenseCounts(
      "say%2:32:00:: 1 2167\n"
      "said%5:00:00:aforesaid:00 1 1\n"
      "day%1:28:00:: 1 349\n"
      "goose%1:05:00:: 1 5\n"
      "stop%2:38:00:: 1 80\n"
      "glass%1:27:00:: 1 20\n"
      "glasses%1:06:00:: 1 30\n"
      "big%3:00:01:: 1 40\n"
      "make%2:36:00:: 1 1352\n"
      "b%1:10:00:: 1 500\n");
  counts.AddExceptions("geese goose\nsaid say\r\nmade make\nbigger big\n");
  struct TCase {
    const char* Word;
    std::uint32_t Count;
  };
  const TCase cases[] = {
      {"said", 2167},  {"Said", 2167},   {"days", 349},  {"geese", 5},    {"stopped", 80}, {"stopping", 80},
      {"glasses", 30}, {"making", 1352}, {"made", 1352}, {"biggest", 40}, {"bed", 0},      {"dayz", 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(counts.CountWithBaseForms(c.Word), c.Count) << c.Word;
  EXPECT_EQ(counts.Count("said"), 1u);
}

TEST(WordFrequency, MostFrequentWordsLeaveOutPhrases) {
  TWordFrequency counts;
  counts.AddText("the sea, the sea and the ship; a ship at sea");
  EXPECT_EQ(counts.Count("the sea"), 2u);
  EXPECT_EQ(counts.MostFrequentWords(3), (std::vector<std::string>{"sea", "the", "ship"}));
  EXPECT_EQ(counts.MostFrequentWords(99).size(), 6u);
}

TEST(WordFrequency, CommonWordsAreKnownInAnyLetterCase) {
  TWordFrequency counts;
  EXPECT_TRUE(counts.Empty());
  counts.AddCommonWords("hammock\r\nElizabeth\ncaf\xC3\xA9\n\nharpoon's\n");
  EXPECT_FALSE(counts.Empty());
  struct TCase {
    const char* Word;
    bool Common;
  };
  const TCase cases[] = {{"hammock", true}, {"HAMMOCK", true},  {"elizabeth", true}, {"caf\xE9", true},
                         {"Caf\xC9", true}, {"harpoon", false}, {"", false},         {"hammocks", false}};
  for (const TCase& c : cases) EXPECT_EQ(counts.IsCommon(c.Word), c.Common) << c.Word;
  EXPECT_EQ(counts.Count("hammock"), 0u);
}

// The words of each sense's definition and examples count as a share of all such words, beside the
// share of the sense counts; the licence at the head of a data file and lines without a definition
// count for nothing.
TEST(WordFrequency, DefinitionsAddTheirShareOfWords) {
  TWordFrequency counts;
  counts.AddSenseCounts("dog%1:05:00:: 1 3\ncar%1:06:00:: 1 1\n");
  counts.AddDefinitions(
      "  1 This software and database is provided | to you\n"
      "00001740 03 n 01 entity 0 000 | that which is perceived; \"it is a life\"\r\n"
      "00002000 03 n 01 harpoon 0 000 | a spear for whales; \"the whaler threw the harpoon\"\n"
      "00003000 03 n 01 bar 0 000 no definition\n");
  constexpr double kWords = 17;
  struct TCase {
    const char* Word;
    double Share;
  };
  const TCase cases[] = {
      {"dog", 0.75},      {"car", 0.25},          {"harpoon", 1 / kWords}, {"Harpoon", 1 / kWords},
      {"is", 2 / kWords}, {"whales", 1 / kWords}, {"software", 0},         {"to", 0},
      {"bar", 0},         {"entity", 0},          {"harpoons", 1 / kWords}};
  for (const TCase& c : cases) EXPECT_DOUBLE_EQ(counts.Share(c.Word), c.Share) << c.Word;
  EXPECT_EQ(counts.Count("harpoon"), 0u);
}

TEST(WordFrequency, MalformedSenseCountLinesAreRefusedByNumber) {
  const char* const lines[] = {"car 1 71", "%1:06:00:: 1 71", "car%1:06:00:: 71", "car%1:06:00:: 1 7x",
                               "car%1:06:00:: 1 "};
  for (const char* line : lines) {
    TWordFrequency counts;
    try {
      counts.AddSenseCounts(std::string("dog%1:05:00:: 1 42\n") + line);
      ADD_FAILURE() << line;
    } catch (const Exception& e) {
      EXPECT_NE(e.Message.find("line 2"), std::string::npos) << e.Message;
    }
  }
}

}  // namespace
