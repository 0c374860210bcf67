#include "spell/text_hash.h"

#include <gtest/gtest.h>

namespace {

TEST(TextHash, NextHashSizeIsTheFirstPrimeAbove) {
  struct TCase {
    std::uint32_t N;
    std::int32_t Size;
  };
  for (const TCase& c : {TCase{0, 251}, TCase{250, 251}, TCase{251, 509}, TCase{509, 1021},
                         TCase{65520, 65521}, TCase{65521, 131071}, TCase{1073741789, 2147483647},
                         TCase{2147483646, 2147483647}, TCase{0xFFFFFFFFu, 2147483647}}) {
    EXPECT_EQ(NextHashSize(c.N), c.Size) << c.N;
  }
}

TEST(TextHash, HashStepIsModulo97PlusOne) {
  EXPECT_EQ(HashStep(96), 97);
  EXPECT_EQ(HashStep(97), 1);
  EXPECT_EQ(HashStep(0), 1);
  EXPECT_EQ(HashStep(200), 7);
}

// Values worked out independently with the stored files' arithmetic (32-bit wrap-around,
// remainders that take the dividend's sign); existing user dictionaries depend on them.
TEST(TextHash, HashTextMatchesTheStoredFilesArithmetic) {
  struct TCase {
    std::string_view Text;
    std::int32_t Size, Hash;
  };
  for (const TCase& c :
       {TCase{"a", 251, 97}, TCase{"hello", 1021, 502}, TCase{"Hello", 1021, 118},
        TCase{"supercalifragilisticexpialidocious", 2147483647, 68719313}, TCase{"\xE9t\xE9", 509, 507},
        TCase{"ab", 2, 0}, TCase{"zz top", 65521, 31206}, TCase{"", 251, 0}}) {
    EXPECT_EQ(HashText(c.Text, c.Size), c.Hash) << c.Text;
  }
}

TEST(TextHash, HashTextStopsAtZeroAndStaysInRange) {
  EXPECT_EQ(HashText(std::string_view("hello\0junk", 10), 1021), HashText("hello", 1021));
  EXPECT_EQ(HashText("hello", 1), 0);
  EXPECT_EQ(HashText("hello", 0), 0);
  EXPECT_EQ(HashText("hello", -5), 0);
  std::string text;
  for (int i = 0; i < 600; ++i) {
    text += static_cast<char>(1 + (i * 37) % 255);
    for (std::int32_t size : {2, 251, 4093, 2147483647}) {
      const std::int32_t h = HashText(text, size);
      ASSERT_GE(h, 0);
      ASSERT_LT(h, size);
    }
  }
}

}  // namespace
