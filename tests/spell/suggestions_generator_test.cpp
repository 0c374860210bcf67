#include "spell/suggestions_generator.h"

#include <gtest/gtest.h>

#include <set>

#include "base/string_list.h"
#include "tests/support/string_items.h"

namespace {

using TWords = std::vector<std::string>;

// A dictionary of a few words (letter case counts) that records every candidate it is asked.
struct TFakeDictionary {
  explicit TFakeDictionary(std::set<std::string, std::less<>> words) : Words(std::move(words)) {}

  TSuggestionsGenerator::TAcceptCallback Callback() {
    return [this](std::string_view candidate, bool& accepted) {
      Asked.emplace_back(candidate);
      accepted = Words.count(candidate) > 0;
    };
  }

  std::set<std::string, std::less<>> Words;
  TWords Asked;
};

struct TSuggestCase {
  const char* Name;
  std::string Word;
  std::set<std::string, std::less<>> Known;
  TWords Expected;
};

class Suggestions : public testing::TestWithParam<TSuggestCase> {};

TEST_P(Suggestions, GenerateKeepsAcceptedCandidatesInOrder) {
  TFakeDictionary dictionary(GetParam().Known);
  TStringList list;
  TSuggestionsGenerator generator;
  generator.Generate(GetParam().Word, -1, dictionary.Callback(), &list);
  EXPECT_EQ(Items(list), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Suggestions,
    testing::Values(
        TSuggestCase{"NeighboursExchanged", "teh", {"the"}, {"the"}},
        TSuggestCase{"OnlyOneSwapMadeForThreeLetters", "cta", {"cat", "act"}, {"cat"}},
        TSuggestCase{"CapitalKeepsFullAlphabet", "Teh", {"The", "the"}, {"The"}},
        // Insertions at the end come first, then towards the front; deletions, replacements follow.
        TSuggestCase{"EditOrder",
                     "cart",
                     {"carts", "scart", "car", "cat", "cars", "bart"},
                     {"carts", "scart", "car", "cat", "cars", "bart"}},
        TSuggestCase{"LettersOneApart", "tacs", {"cats"}, {"cats"}},
        TSuggestCase{"Split", "inthe", {"in", "the"}, {"in the"}},
        TSuggestCase{"PeriodSplit", "of.The", {"of", "The"}, {"of.  The"}},
        TSuggestCase{"PeriodSplitNeedsCaselessOrCapitalAfter", "of.the", {"of", "the"}, {}},
        // For an all lower-case word the lower-case form wins over a capitalised candidate.
        TSuggestCase{"LowerCaseFormPreferred", "xhe", {"The", "the"}, {"the"}},
        TSuggestCase{"CapitalisedWhenOnlyThatIsKnown", "xhe", {"The"}, {"The"}},
        TSuggestCase{"MixedCaseTailRefused", "AbCx", {"AbCd"}, {}},
        TSuggestCase{"UpperCaseTailAccepted", "ABCX", {"ABCD"}, {"ABCD"}},
        // "hELLO" is mixed case with a lower-case first letter: the second pass looks at "hello".
        TSuggestCase{"SecondPassInLowerCase", "hELLOx", {"hello"}, {"hello"}},
        TSuggestCase{"SecondPassCapitalised", "WOrdx", {"Word"}, {"Word"}},
        TSuggestCase{"OneLetterCandidatesNotTried", "ab", {"a", "b"}, {}}),
    [](const testing::TestParamInfo<TSuggestCase>& info) { return info.param.Name; });

TEST(SuggestionsGenerator, SwapsComeFirstRightToLeft) {
  struct TCase {
    const char* Word;
    TWords FirstAsked;
  };
  for (const TCase& c : {TCase{"abc", {"acb", "bac", "abc'"}}, TCase{"ab", {"ab'", "aba"}}}) {
    TFakeDictionary dictionary({});
    TStringList list;
    TSuggestionsGenerator generator;
    generator.GenerateFor(c.Word, -1, dictionary.Callback(), &list);
    ASSERT_GE(dictionary.Asked.size(), c.FirstAsked.size());
    EXPECT_EQ(TWords(dictionary.Asked.begin(), dictionary.Asked.begin() + c.FirstAsked.size()), c.FirstAsked)
        << c.Word;
    EXPECT_EQ(std::count(dictionary.Asked.begin(), dictionary.Asked.end(), "act"), 0);
  }
}

TEST(SuggestionsGenerator, CandidateCountsFollowTheAlphabets) {
  // n+1 insertion places (n inner, one first), n deletions, n replacements, n-1 + n-2 swaps, and
  // splits asking both halves only when the first is known.
  const std::string word = "abcde";
  const std::size_t n = word.size();
  const std::size_t inner = TSuggestionsGenerator::LowerCaseAlphabet.size();
  const std::size_t first = TSuggestionsGenerator::FullAlphabet.size();
  EXPECT_EQ(inner, 64u);
  EXPECT_EQ(first, 119u);
  TFakeDictionary dictionary({});
  TStringList list;
  TSuggestionsGenerator generator;
  generator.GenerateFor(word, -1, dictionary.Callback(), &list);
  const std::size_t splits = n - 3;
  EXPECT_EQ(dictionary.Asked.size(),
            (n - 1) + (n * inner + first) + n + ((n - 1) * inner + first) + (n - 2) + splits);
}

TEST(SuggestionsGenerator, NextLettersSkipOnlyCandidatesNoWordBeginsLike) {
  const std::set<std::string, std::less<>> known = {"carts", "scart", "car", "cat", "cars", "bart"};
  TFakeDictionary unfiltered(known);
  TFakeDictionary filtered(known);
  TStringList all;
  TStringList some;
  TSuggestionsGenerator generator;
  generator.Generate("cart", -1, unfiltered.Callback(), &all);
  TWords prefixes;
  generator.NextLetters = [&](std::string_view prefix, std::bitset<256>& letters) {
    prefixes.emplace_back(prefix);
    for (const std::string& word : known)
      if (word.size() > prefix.size() && word.starts_with(prefix))
        letters.set(static_cast<std::uint8_t>(word[prefix.size()]));
  };
  generator.Generate("cart", -1, filtered.Callback(), &some);
  EXPECT_EQ(Items(some), Items(all));
  // Insertion places from behind the last letter to the front, then replaced letters likewise.
  EXPECT_EQ(prefixes, (TWords{"cart", "car", "ca", "c", "", "car", "ca", "c", ""}));
  // The swaps, deletions and split halves are asked as before; of the 375 insertions and 311
  // replacements only the 17 that begin like a known word.
  EXPECT_EQ(filtered.Asked.size(), unfiltered.Asked.size() - 686 + 17);
}

TEST(SuggestionsGenerator, MaxCountLimitsTheList) {
  std::set<std::string, std::less<>> known = {"bat", "cat", "eat", "fat", "hat"};
  struct TCase {
    std::int32_t MaxCount;
    std::size_t Size;
  };
  for (const TCase& c : {TCase{0, 0}, TCase{1, 2}, TCase{3, 4}, TCase{-1, 5}}) {
    TFakeDictionary dictionary(known);
    TStringList list;
    TSuggestionsGenerator generator;
    generator.Generate("xat", c.MaxCount, dictionary.Callback(), &list);
    EXPECT_EQ(static_cast<std::size_t>(list.Count()), c.Size) << c.MaxCount;
  }
}

TEST(SuggestionsGenerator, NothingWithoutItsInputs) {
  TFakeDictionary dictionary({"ab"});
  TStringList list;
  TSuggestionsGenerator generator;
  generator.Generate(std::string(251, 'a'), -1, dictionary.Callback(), &list);
  generator.Generate("", -1, dictionary.Callback(), &list);
  generator.Generate("abx", -2, dictionary.Callback(), &list);
  generator.Generate("abx", -1, {}, &list);
  generator.Generate("abx", -1, dictionary.Callback(), nullptr);
  EXPECT_TRUE(dictionary.Asked.empty());
  EXPECT_EQ(list.Count(), 0);
  generator.Generate(std::string(250, 'a'), 1, dictionary.Callback(), &list);
  EXPECT_FALSE(dictionary.Asked.empty());
}

TEST(SuggestionsGenerator, ListHoldsEachSuggestionOnce) {
  TFakeDictionary dictionary({"the", "in"});
  TStringList list;
  list.Add("The");  // a hit in another letter case does not count
  list.Add("in the");
  TSuggestionsGenerator generator;
  generator.Generate("inthe", -1, dictionary.Callback(), &list);
  generator.Generate("teh", -1, dictionary.Callback(), &list);
  generator.Generate("teh", -1, dictionary.Callback(), &list);
  EXPECT_EQ(Items(list), (TWords{"The", "in the", "the"}));
}

TEST(SuggestionsGenerator, SameMixedCaseWordIsNotGeneratedTwice) {
  TFakeDictionary once({});
  TFakeDictionary twice({});
  TStringList list;
  TSuggestionsGenerator generator;
  generator.GenerateFor("Teh", -1, once.Callback(), &list);
  generator.Generate("Teh", -1, twice.Callback(), &list);
  EXPECT_EQ(twice.Asked, once.Asked);
}

}  // namespace
