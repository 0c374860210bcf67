// A base letter and a combining mark as the precomposed letter the code pages hold.
#include "base/code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterComposition, ALetterAndItsMarkAreOnePrecomposedLetter) {
  struct TCase {
    char16_t Base;
    char16_t Mark;
    char16_t Letter;
  };
  static const TCase kCases[] = {
      {u'a', 0x0308, 0x00E4},
      {u'E', 0x0301, 0x00C9},
      {u'z', 0x030C, 0x017E},
      {0x0438, 0x0306, 0x0439},
      {0x03B1, 0x0301, 0x03AC},
      // No page holds a "q" with a diaeresis; a mark is no base.
      {u'q', 0x0308, 0},
      {0x0308, 0x0308, 0},
      {u'a', u'b', 0},
  };
  for (const TCase& c : kCases) EXPECT_EQ(ComposedLetter(c.Base, c.Mark), c.Letter) << int(c.Base);
}

}  // namespace
