// Answers kept in front of a main dictionary must never outlive the file they came from, and the
// cache itself must never answer for a word it was not given.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "spell/main_dictionary.h"
#include "spell/word_answer_cache.h"
#include "tests/support/spell/adm_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(WordAnswerCache, AnswersOnlyForTheWordKept) {
  // Too large for a thread's stack on every platform.
  const auto owned = std::make_unique<TWordAnswerCache>();
  TWordAnswerCache& cache = *owned;
  const std::string longest(TWordAnswerCache::kMaxWordLength, 'a');
  const std::string tooLong(TWordAnswerCache::kMaxWordLength + 1, 'a');
  cache.Store("cat", true);
  cache.Store("dog", false);
  cache.Store(longest, true);
  cache.Store(tooLong, true);
  cache.Store("", true);
  struct TCase {
    std::string Word;
    bool Kept;
    bool Answer;
  };
  const TCase cases[] = {
      {"cat", true, true}, {"dog", true, false}, {longest, true, true},  {tooLong, false, false},
      {"", false, false},  {"ca", false, false}, {"cats", false, false}, {"Cat", false, false},
  };
  for (const TCase& c : cases) {
    bool answer = !c.Answer;
    EXPECT_EQ(cache.Find(c.Word, answer), c.Kept) << c.Word;
    if (c.Kept) {
      EXPECT_EQ(answer, c.Answer) << c.Word;
    }
  }
  cache.Store("cat", false);
  bool answer = true;
  EXPECT_TRUE(cache.Find("cat", answer));
  EXPECT_FALSE(answer);
  cache.Clear();
  EXPECT_FALSE(cache.Find("dog", answer));
}

// Words are kept packed by their bytes and length: words that share their first or last bytes, or
// differ only in length, must never answer for each other.
TEST(WordAnswerCache, WordsSharingBytesDoNotAnswerForEachOther) {
  std::vector<std::string> words;
  for (std::size_t length = 1; length <= TWordAnswerCache::kMaxWordLength; ++length) {
    words.push_back(std::string(length, 'a'));
    words.push_back(std::string(length - 1, 'a') + 'b');
    words.push_back('b' + std::string(length - 1, 'a'));
  }
  words.push_back(std::string("\0a", 2));
  words.push_back(std::string("a\0", 2));
  const auto owned = std::make_unique<TWordAnswerCache>();
  for (const std::string& kept : words) {
    owned->Clear();
    owned->Store(kept, true);
    for (const std::string& asked : words) {
      bool answer = false;
      EXPECT_EQ(owned->Find(asked, answer), asked == kept) << asked.size() << " after " << kept.size();
    }
  }
}

// A dictionary empties its cache whenever it opens a file: whether a few words or a whole text's
// were kept, none of them answers after that, and words kept afresh do.
TEST(WordAnswerCache, ClearForgetsEveryWordKept) {
  const auto owned = std::make_unique<TWordAnswerCache>();
  for (const int count : {1, 3, 5000}) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) words.push_back("w" + std::to_string(i));
    for (const std::string& word : words) owned->Store(word, true);
    owned->Clear();
    bool answer = false;
    for (const std::string& word : words) EXPECT_FALSE(owned->Find(word, answer)) << word << " of " << count;
    owned->Store("after", true);
    EXPECT_TRUE(owned->Find("after", answer)) << count;
    owned->Clear();
  }
}

TEST(WordAnswerCache, AnotherFileIsAskedAgain) {
  TTempFolder folder;
  SaveBytes(folder.File("first.adm"), CompileWords({"cat", "dog"}));
  SaveBytes(folder.File("second.adm"), CompileWords({"dog", "emu"}));
  TMainDictionary dictionary;
  dictionary.Open(folder.File("first.adm"));
  EXPECT_TRUE(dictionary.FindWord("cat"));
  EXPECT_FALSE(dictionary.FindWord("emu"));
  dictionary.Open(folder.File("second.adm"));
  EXPECT_FALSE(dictionary.FindWord("cat"));
  EXPECT_TRUE(dictionary.FindWord("emu"));
  // A file replaced while the dictionary was released is read anew on the next look-up.
  dictionary.SetActive(false);
  SaveBytes(folder.File("second.adm"), CompileWords({"cat"}));
  EXPECT_TRUE(dictionary.FindWord("cat"));
  EXPECT_FALSE(dictionary.FindWord("emu"));
}

}  // namespace
