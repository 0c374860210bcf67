#include "reference/gloss_packing.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) {
  return std::vector<std::uint8_t>(s.begin(), s.end());
}

std::string Unpack(const std::string& packed, std::size_t maxLength = 3000) {
  std::string text;
  const auto bytes = Bytes(packed);
  const TUnpackedGloss result = UnpackGloss(bytes, text, maxLength);
  EXPECT_TRUE(result.Complete);
  EXPECT_EQ(result.PackedSize, packed.size());
  return text;
}

TEST(GlossPacking, FragmentsAreReplacedGroupByGroup) {
  // "the " is one code; "relation " loses "ation " first, then "el"; "of" is a two-letter code.
  const std::string packed = PackGloss("the relation of");
  EXPECT_EQ(Bytes(packed), (std::vector<std::uint8_t>{150, 'r', 181, 123, 69, 0}));
  EXPECT_EQ(Unpack(packed), "the relation of");
}

TEST(GlossPacking, EscapesAndReplacements) {
  struct TCase {
    const char* Text;
    const char* Packed;  // without the closing 0 byte
    const char* Unpacked;
  };
  const TCase cases[] = {
      {"x_q", "x q", "x q"},            // underscore becomes a blank
      {"`x", "'x", "'x"},               // grave accent becomes an apostrophe
      {"Bx", "/Bx", "Bx"},              // capitals other than A are escaped
      {"Ax", "Ax", "Ax"},               // capital A stands for itself
      {"x\xE9y", "x/\xE9y", "x\xE9y"},  // characters above 127 are escaped
      {"a/b", "a//b", "a/b"},           // so is the escape character itself
      {"x#y", "x/#y", "x#y"},           // and bytes that are codes
  };
  for (const TCase& c : cases) {
    const std::string packed = PackGloss(c.Text);
    EXPECT_EQ(packed, std::string(c.Packed) + '\0') << c.Text;
    EXPECT_EQ(Unpack(packed), c.Unpacked) << c.Text;
  }
}

TEST(GlossPacking, RandomTextsComeBackWithinTwiceTheirLength) {
  std::mt19937 random(29);
  // Everything but the two characters that packing changes on purpose (underscore, grave accent).
  std::string alphabet;
  for (int c = 1; c < 256; ++c) {
    if (c != '_' && c != '`') alphabet += static_cast<char>(c);
  }
  const std::string common = "the of and a ing tion ation e;s; ;the ;a especially";
  for (int round = 0; round < 500; ++round) {
    std::string text;
    const std::size_t length = random() % 200;
    while (text.size() < length) {
      if (random() % 3 == 0) {
        const std::size_t at = random() % common.size();
        text += common.substr(at, 1 + random() % 8);
      } else {
        text += alphabet[random() % alphabet.size()];
      }
    }
    const std::string packed = PackGloss(text);
    ASSERT_LE(packed.size(), 2 * text.size() + 1);
    ASSERT_EQ(Unpack(packed), text);
  }
}

TEST(GlossPacking, UnpackingStaysWithinItsLimits) {
  std::string text;
  // No closing 0 byte.
  EXPECT_FALSE(UnpackGloss(Bytes("abc"), text, 100).Complete);
  // An escape at the very end.
  EXPECT_FALSE(UnpackGloss(Bytes("ab/"), text, 100).Complete);
  // The text would pass its limit: "especially " is eleven characters.
  const std::string packed = PackGloss("especially ");
  EXPECT_FALSE(UnpackGloss(Bytes(packed), text, 10).Complete);
  EXPECT_LE(text.size(), 10u);
  EXPECT_TRUE(UnpackGloss(Bytes(packed), text, 11).Complete);
}

}  // namespace
