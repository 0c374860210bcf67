#include "spell/adm_builder.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "base/exception.h"
#include "spell/main_dictionary.h"
#include "tests/support/spell/adm_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(AdmBuilder, RefusesWordsTheDictionaryCannotHold) {
  TAdmBuilder builder;
  EXPECT_FALSE(builder.AddWord(""));
  EXPECT_FALSE(builder.AddWord(std::string_view("a\0b", 3)));
  EXPECT_FALSE(builder.AddWord(std::string(adm::kMaxWordLength + 1, 'a')));
  EXPECT_TRUE(builder.AddWord(std::string(adm::kMaxWordLength, 'a')));
  builder.Title = std::string(256, 't');
  EXPECT_THROW(builder.Build(), Exception);
  builder.Title = std::string(255, 't');
  EXPECT_NO_THROW(builder.Build());
}

// Random words together with all their beginnings: every node ends a word, so no chain can be
// packed and the node count grows with the words.
std::vector<std::string> RandomWordsAndPrefixes(std::size_t count) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> length(10, 16);
  std::uniform_int_distribution<int> letter('a', 'z');
  std::vector<std::string> words;
  for (std::size_t i = 0; i < count; ++i) {
    std::string word(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : word) c = static_cast<char>(letter(random));
    for (std::size_t length = 1; length <= word.size(); ++length) words.push_back(word.substr(0, length));
  }
  return words;
}

std::vector<std::string> EveryByteAfter(char first) {
  std::vector<std::string> words;
  for (int c = 1; c < 256; ++c) words.push_back(std::string{first, static_cast<char>(c)});
  return words;
}

// Each compiled word is found; so is nothing one character longer, shorter or of another case
// unless that is a word of the list too.
TEST(AdmBuilder, CompiledDictionaryHoldsExactlyItsWords) {
  const struct {
    const char* What;
    std::vector<std::string> Words;
    bool ManyNodes;
  } cases[] = {
      {"prefixes and one-letter words",
       {"a", "I", "ab", "abc", "abd", "b", "b\xE9\xE9t", "\xE9t\xE9"},
       false},
      {"shared endings",
       {"run", "runs", "running", "runner", "gun", "guns", "gunning", "gunner", "gunners"},
       false},
      {"chains longer than one node",
       {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyzs", "q"},
       false},
      {"longest word", {"x" + std::string(adm::kMaxWordLength - 1, 'y'), "xy"}, false},
      {"every byte after one character", EveryByteAfter('m'), false},
      {"repeated words", {"echo", "echo", "echoes", "echo"}, false},
      {"more nodes than short entries can number", RandomWordsAndPrefixes(15000), true},
  };
  TTempFolder folder;
  const std::string name = folder.File("words.adm");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    SaveBytes(name, CompileWords(c.Words));
    TMainDictionary dictionary;
    dictionary.Open(name);
    const std::set<std::string> words(c.Words.begin(), c.Words.end());
    EXPECT_EQ(dictionary.WordCount(), words.size());
    EXPECT_EQ(dictionary.NodeCount() > adm::kMaxNodeCountForShortEntries, c.ManyNodes)
        << dictionary.NodeCount();
    for (const std::string& word : words) {
      ASSERT_TRUE(dictionary.FindWord(word)) << word;
      std::string changed = word;
      changed[0] = static_cast<char>(changed[0] ^ 0x20);
      for (const std::string& probe : {word + "q", word.substr(0, word.size() - 1), changed})
        EXPECT_EQ(dictionary.FindWord(probe), words.count(probe) == 1) << probe;
    }
  }
}

}  // namespace
