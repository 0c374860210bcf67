#include "richtext/formats/rtf_control_words.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace rtf;

TEST(RtfControlWords, LookupFindsTheFirstEntryOfEveryWord) {
  const auto table = ControlWords();
  ASSERT_EQ(table.size(), 295u);
  std::set<std::string_view> seen;
  for (const TControlWord& entry : table) {
    const TControlWord* found = FindControlWord(entry.Word);
    ASSERT_NE(found, nullptr) << entry.Word;
    // Later entries of a word are shadowed by the first.
    if (seen.insert(entry.Word).second)
      EXPECT_EQ(found, &entry) << entry.Word;
    else
      EXPECT_LT(found, &entry) << entry.Word;
  }
}

TEST(RtfControlWords, WordsAndTheirMeaning) {
  struct TCase {
    const char* Word;
    TWordKind Kind;
    int Action;
    int Default;
    bool UseDefault;
  };
  const TCase cases[] = {
      {"tab", kwChar, 9, 0, false},
      {"ldblquote", kwChar, 34, 0, false},  // the property entry after it never wins
      {"pict", kwDestination, dPicture, 0, false},
      {"qr", kwProperty, pAlign, 1, true},
      {"fs", kwProperty, pFontSize, 100, false},
      {"langfe", kwProperty, pEastAsianLanguage, 0, false},
      {"paperh", kwProperty, pPaperHeight, 15480, false},
      {"headerl", kwDestination, dHeader, 108, true},
      {"bin", kwSpecial, sBinary, 0, false},
      {"\n", kwProperty, pPar, 0, false},
      {"rtlpar", kwProperty, pRightToLeft, 1, true},
      {"ltrpar", kwProperty, pRightToLeft, 0, true},
      {"deff", kwProperty, pDefaultFont, 0, false},
  };
  for (const TCase& c : cases) {
    const TControlWord* entry = FindControlWord(c.Word);
    ASSERT_NE(entry, nullptr) << c.Word;
    EXPECT_EQ(entry->Kind, c.Kind) << c.Word;
    EXPECT_EQ(entry->Action, c.Action) << c.Word;
    EXPECT_EQ(entry->Default, c.Default) << c.Word;
    EXPECT_EQ(entry->UseDefault, c.UseDefault) << c.Word;
  }
  for (const char* unknown : {"B", "rtf", "ansi", "deflang", "u", "", "pla", "plainx"})
    EXPECT_EQ(FindControlWord(unknown), nullptr) << unknown;
}

}  // namespace
