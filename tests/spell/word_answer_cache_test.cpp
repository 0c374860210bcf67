// Answers kept in front of a main dictionary must never outlive the file they came from, and the
// cache itself must never answer for a word it was not given.
#include <gtest/gtest.h>

#include <memory>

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
