#include "reference/static_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "reference/compress_error.h"

namespace {

TEST(StaticModels, IndexWordsComeBack) {
  for (const char* word : {"CAT", "A", "Z", "MOTHERINLAW", "3D", "1900S", "ZZZZZZZZZZZZZZZZZZZZZZ"}) {
    const TCode code = EncodeIndexWord(word);
    EXPECT_EQ(code.size(), IndexWordLength(word)) << word;
    std::string decoded;
    ASSERT_TRUE(DecodeIndexWord(code, decoded)) << word;
    EXPECT_EQ(decoded, word);
  }
  EXPECT_THROW(EncodeIndexWord("cat"), ECompressError);
  EXPECT_THROW(EncodeIndexWord("A/B"), ECompressError);
}

// The index relies on it: of two words, the alphabetically earlier one has the higher code.
TEST(StaticModels, HigherIndexCodesAreEarlierWords) {
  std::mt19937 random(17);
  const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::vector<std::string> words;
  for (int i = 0; i < 400; ++i) {
    std::string w(1 + random() % 8, 'A');
    for (char& c : w) c = alphabet[random() % alphabet.size()];
    words.push_back(w);
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  for (std::size_t i = 1; i < words.size(); ++i) {
    EXPECT_GT(EncodeIndexWord(words[i - 1]), EncodeIndexWord(words[i])) << words[i - 1] << " " << words[i];
  }
}

TEST(StaticModels, SynsetHeadersComeBack) {
  std::mt19937 random(23);
  for (int round = 0; round < 200; ++round) {
    const std::size_t n = round == 0 ? 0 : random() % 300;
    TSymbols types(n), numbers(2 * n);
    for (auto& t : types) t = static_cast<std::uint8_t>(random() % 12);
    for (auto& w : numbers) w = static_cast<std::uint8_t>(random() % 4 == 0 ? random() % 28 : 0);
    const TCode code = EncodeSynsetHeader(types, numbers);
    EXPECT_EQ(code.size(), SynsetHeaderLength(types, numbers));
    TSymbols decodedTypes, decodedNumbers;
    ASSERT_TRUE(DecodeSynsetHeader(code, decodedTypes, decodedNumbers));
    EXPECT_EQ(decodedTypes, types);
    EXPECT_EQ(decodedNumbers, numbers);
  }
  // No pointers: the code of the end mark alone, and two empty results.
  const TCode empty = EncodeSynsetHeader({}, {});
  EXPECT_EQ(empty,
            EncodeString(std::vector<std::uint8_t>{kPointerTypeEnd, kPointerTypeEnd}, PointerTypeModel));
  const std::vector<std::uint8_t> badType{12};
  EXPECT_THROW(EncodeSynsetHeader(badType, std::vector<std::uint8_t>{0, 0}), ECompressError);
}

TEST(StaticModels, CountsComeBackAndStayInRange) {
  const std::vector<std::uint8_t> counts{1, 2, 128, 7, 1, 1, 64};
  const TCode code = EncodeCounts(counts);
  EXPECT_EQ(code.size(), CountsLength(counts));
  TSymbols decoded;
  ASSERT_TRUE(DecodeCounts(code, decoded));
  EXPECT_EQ(decoded, counts);
  EXPECT_THROW(EncodeCounts(std::vector<std::uint8_t>{1, 129}), ECompressError);
  EXPECT_THROW(EncodeCounts(std::vector<std::uint8_t>{0}), ECompressError);
}

TEST(StaticModels, DamagedCodesAreRefusedWithinTheLimit) {
  // Zero bits pick the last symbol of a row and one bits the first, so these never reach an end mark.
  const std::vector<std::uint8_t> zeros(64, 0x00);
  const std::vector<std::uint8_t> ones(64, 0xFF);
  TSymbols symbols, numbers;
  EXPECT_FALSE(DecodeCounts(zeros, symbols));
  EXPECT_LE(symbols.size(), kMaxDecodedSymbols);
  std::string word;
  EXPECT_FALSE(DecodeIndexWord(zeros, word));
  EXPECT_LE(word.size(), kMaxDecodedSymbols);
  EXPECT_FALSE(DecodeSynsetHeader(ones, symbols, numbers));
}

}  // namespace
