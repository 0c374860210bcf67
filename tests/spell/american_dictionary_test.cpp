// The shipped American.adm against the word list it was compiled from.
#include <gtest/gtest.h>

#include <fstream>

#include "base/string_list.h"
#include "spell/main_dictionary.h"
#include "spell/phonetics_map.h"

namespace {

const std::string kDictionary = std::string(KESTO_DATA_DIR) + "/American.adm";
const char* const kWordList = "/usr/share/dict/american-english-large";

// The list's letters beyond ASCII are all Latin-1, which Windows-1252 holds at the same values.
bool Latin1FromUtf8(const std::string& line, std::string& word) {
  word.clear();
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c < 0x80) {
      word.push_back(static_cast<char>(c));
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < line.size()) {
      word.push_back(static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(line[++i]) & 0x3F)));
    } else {
      return false;
    }
  }
  return true;
}

class AmericanDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dictionary.Open(kDictionary);
    ASSERT_EQ(Dictionary.FileName(), kDictionary);
  }
  TMainDictionary Dictionary;
};

TEST_F(AmericanDictionaryTest, HeaderNamesTheList) {
  EXPECT_EQ(Dictionary.Title(), "American English");
  EXPECT_EQ(Dictionary.Language(), 0x0409u);
  EXPECT_EQ(Dictionary.WordCount(), 170836u);  // the list's 170,421 and 415 in plain letters
}

TEST_F(AmericanDictionaryTest, EveryWordOfTheListIsFound) {
  std::ifstream list(kWordList, std::ios::binary);
  ASSERT_TRUE(list) << kWordList;
  std::size_t count = 0;
  std::string word;
  for (std::string line; std::getline(list, line); ++count) {
    ASSERT_TRUE(Latin1FromUtf8(line, word)) << line;
    EXPECT_TRUE(Dictionary.FindWord(word)) << line;
  }
  EXPECT_EQ(count, 170421u);
}

TEST_F(AmericanDictionaryTest, NonWordsAreNotFound) {
  for (const char* word :
       {"",       "teh",    "recieve", "definately", "seperate",   "occured",  "happyness",
        "qwzx",   "zz",     "Dog",     "DOG",        "monday",     "england",  "dogs'",
        "cats's", "Aaron'", "cat ",    "a'",         "Bogot\xE1s", "d\xFCrer", "na\xEFve\xE9"})
    EXPECT_FALSE(Dictionary.FindWord(word)) << word;
  for (const char* word : {"a", "I", "dog", "Monday", "Bogot\xE1", "D\xFCrer", "Aaron's"})
    EXPECT_TRUE(Dictionary.FindWord(word)) << word;
}

// English text mostly drops the accents of borrowed words and names; the list writes them.
TEST_F(AmericanDictionaryTest, AccentedWordsAreFoundInPlainLetters) {
  for (const char* word : {"Durer", "adios", "Bogota", "Bogota's", "cafe", "fiancee", "Angstrom"})
    EXPECT_TRUE(Dictionary.FindWord(word)) << word;
  for (const char* word : {"durer", "Adios", "Naive"}) EXPECT_FALSE(Dictionary.FindWord(word)) << word;
}

// Plain words of nineteenth-century and modern prose that the smaller Debian list lacks.
TEST_F(AmericanDictionaryTest, WordsOfProseAreFound) {
  for (const char* word : {"cottagers", "twelvemonth", "unmolested", "wanderings", "allurements",
                           "straightway", "steersman", "billiard", "hast", "dost"})
    EXPECT_TRUE(Dictionary.FindWord(word)) << word;
}

TEST_F(AmericanDictionaryTest, SoundAlikeWordsAreSuggested) {
  TPhoneticsMap map;
  map.BuildRules(static_cast<std::int32_t>(Dictionary.Language()));
  TStringList list;
  Dictionary.AddPhoneticSuggestions("leter", map, list);
  EXPECT_GE(list.IndexOf("letter"), 0);
  EXPECT_GE(list.IndexOf("leader"), 0);
  EXPECT_LT(list.IndexOf("letters"), 0);
}

}  // namespace
