#include "reference/trim_lookup_word.h"

#include <gtest/gtest.h>

namespace {

TEST(TrimLookupWord, StripsBlanksControlsAndClingingPunctuation) {
  struct Case {
    const char* Text;
    const char* Expected;
  };
  const Case cases[] = {
      {"word", "word"},
      {"(word),", "word"},
      {"  \"word.\"\t\r\n", "word"},
      {"'tis", "tis"},
      {"rock 'n' roll;", "rock 'n' roll"},
      {"e.g.", "e.g"},
      {"U.S.A.)", "U.S.A"},
      {"-word-", "-word-"},
      {"word!?", "word!?"},
      {"!\"'(),.:; ", ""},
      {"", ""},
      {"\x01\x1F", ""},
      {"caf\xE9.", "caf\xE9"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrimLookupWord(c.Text), c.Expected) << c.Text;
}

}  // namespace
