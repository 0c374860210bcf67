#include "apps/spelllib/library_word_delimiters.h"

#include <gtest/gtest.h>

#include "base/scoped_value.h"
#include "richtext/model/word_delimiters.h"

namespace {

TEST(LibraryWordDelimiters, PunctuationAndTheAtSignEndWordsTheApostropheDoesNot) {
  TScopedValue<std::array<bool, 256>> kept(WordDelimiters, WordDelimiters);
  WordDelimiters.fill(false);
  WordDelimiters['\''] = true;
  SetLibraryWordDelimiters();
  for (int c : {0x21, 0x26, 0x28, 0x2F, 0x3A, 0x40, 0x5B, 0x60, 0x7B, 0x7E, 0x82, 0x84, 0x91, 0x97, 0xA1,
                0xA3, 0xAB, 0xBB, 0xBF})
    EXPECT_TRUE(WordDelimiters[static_cast<std::size_t>(c)]) << c;
  // Letters, digits, the apostrophe and codes not named keep their entries.
  for (int c : {0x27, 0x61, 0x5A, 0x30, 0x39, 0x83, 0x98, 0xA4, 0xE9})
    EXPECT_FALSE(WordDelimiters[static_cast<std::size_t>(c)]) << c;
}

}  // namespace
