#include "spell/edit_distance.h"

#include <gtest/gtest.h>

namespace {

TEST(EditDistance, Examples) {
  struct TCase {
    std::string A, B;
    std::int32_t Distance;
  };
  const std::string long255(255, 'a');
  std::string long255b = long255;
  long255b[100] = 'b';
  for (const TCase& c : {TCase{"form", "from", 1}, TCase{"ab", "ba", 1}, TCase{"teh", "the", 1},
                         TCase{"word", "word", 0}, TCase{"", "abc", 3}, TCase{"abc", "", 3}, TCase{"", "", 0},
                         TCase{"kitten", "sitting", 3}, TCase{"Form", "form", 1},  // letter case counts
                         TCase{"acress", "caress", 1}, TCase{"abcd", "badc", 1},
                         // Two different words are never at distance 0, nor made closer than one edit.
                         TCase{"abab", "baba", 1}, TCase{"ab", "bab", 1}, TCase{"aab", "aba", 1},
                         TCase{long255, long255b, 255}, TCase{long255, "aaa", 255},
                         TCase{std::string(254, 'a'), std::string(253, 'a') + "b", 1}}) {
    EXPECT_EQ(EditDistance(c.A, c.B), c.Distance) << c.A.substr(0, 12) << " / " << c.B.substr(0, 12);
  }
}

TEST(EditDistance, DifferentWordsAreNeverAtZero) {
  const char letters[] = "ab";
  // Every pair of different words of up to five letters over a two-letter alphabet.
  std::vector<std::string> words{""};
  for (std::size_t i = 0; i < words.size() && words.size() < 63; ++i) {
    for (char c : std::string_view(letters, 2)) words.push_back(words[i] + c);
  }
  for (const auto& a : words) {
    for (const auto& b : words) {
      const std::int32_t d = EditDistance(a, b);
      EXPECT_EQ(d == 0, a == b) << a << " / " << b;
      EXPECT_EQ(d, EditDistance(b, a)) << a << " / " << b;
    }
  }
}

}  // namespace
