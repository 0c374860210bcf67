#include "base/code_page.h"

#include <gtest/gtest.h>

namespace {

struct TCaseRow {
  int CodePage;
  unsigned char Lower;
  unsigned char Upper;
};

// Letter pairs that differ between the two code pages, and the edges of the ranges.
constexpr TCaseRow kCasePairs[] = {
    {1252, 'a', 'A'},   {1252, 'z', 'Z'},   {1252, 0xE0, 0xC0}, {1252, 0xFE, 0xDE}, {1252, 0xFF, 0x9F},
    {1252, 0x9A, 0x8A}, {1252, 0x9C, 0x8C}, {1252, 0x9E, 0x8E}, {1251, 'q', 'Q'},   {1251, 0xE0, 0xC0},
    {1251, 0xFF, 0xDF}, {1251, 0xB8, 0xA8}, {1251, 0x90, 0x80}, {1251, 0x83, 0x81}, {1251, 0xB4, 0xA5},
    {1251, 0xBE, 0xBD}, {1251, 0xA2, 0xA1}, {1251, 0x9F, 0x8F},
};

TEST(CodePage, LetterPairsMapBothWays) {
  for (const auto& row : kCasePairs) {
    const TCodePage& cp = TCodePage::Get(row.CodePage);
    SCOPED_TRACE(testing::Message() << row.CodePage << " byte " << int(row.Lower));
    EXPECT_EQ(cp.Upper(static_cast<char>(row.Lower)), static_cast<char>(row.Upper));
    EXPECT_EQ(cp.Lower(static_cast<char>(row.Upper)), static_cast<char>(row.Lower));
    EXPECT_TRUE(cp.IsLower(static_cast<char>(row.Lower)));
    EXPECT_TRUE(cp.IsUpper(static_cast<char>(row.Upper)));
  }
}

TEST(CodePage, NonLettersAndCaselessLettersKeepTheirCase) {
  struct TRow {
    int CodePage;
    unsigned char Byte;
    bool Alpha;
  };
  constexpr TRow rows[] = {
      {1252, '1', false},  {1252, 0xD7, false}, {1252, 0xF7, false}, {1252, 0xDF, true},
      {1252, 0xB5, true},  {1252, 0x83, true},  {1252, 0x92, false}, {1251, 0xD7, true},
      {1251, 0xB9, false}, {1251, 0x98, false}, {1251, 0xDF, true},
  };
  for (const auto& row : rows) {
    const TCodePage& cp = TCodePage::Get(row.CodePage);
    char c = static_cast<char>(row.Byte);
    SCOPED_TRACE(testing::Message() << row.CodePage << " byte " << int(row.Byte));
    EXPECT_EQ(cp.IsAlpha(c), row.Alpha);
    if (row.CodePage == 1252 || row.Byte < 0xC0) {
      EXPECT_EQ(cp.Upper(c), c);
      EXPECT_EQ(cp.Lower(c), c);
    }
  }
}

TEST(CodePage, EveryByteSurvivesARoundTripThroughUtf16) {
  for (int id : {1252, 1251}) {
    const TCodePage& cp = TCodePage::Get(id);
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(cp.FromUtf16(cp.ToUtf16(all)), all) << id;
  }
}

TEST(CodePage, MapsKnownCharacters) {
  EXPECT_EQ(TCodePage::Get(1252).ToUnicode('\x80'), u'\u20AC');
  EXPECT_EQ(TCodePage::Get(1251).ToUnicode('\x88'), u'\u20AC');
  EXPECT_EQ(TCodePage::Get(1251).ToUnicode('\xC0'), u'\u0410');
  EXPECT_EQ(TCodePage::Get(1251).ToUnicode('\xB9'), u'\u2116');
  EXPECT_EQ(TCodePage::Get(1252).FromUtf16(u"caf\u00E9 \u0416"), "caf\xE9 ?");
  EXPECT_EQ(TCodePage::Get(1251).FromUtf16(u"\u0416\u0451"), "\xC6\xB8");
}

TEST(CodePage, SurrogatePairBecomesOneReplacement) {
  EXPECT_EQ(TCodePage::Get(1252).FromUtf16(u"a\U0001F600b"), "a?b");
  // A lone surrogate is replaced on its own and does not swallow the next character.
  EXPECT_EQ(TCodePage::Get(1252).FromUtf16(std::u16string{u'a', 0xD800, u'b'}), "a?b");
}

TEST(CodePage, UnknownNumberFallsBackToWestern) {
  EXPECT_EQ(TCodePage::Get(437).Id(), 1252);
}

TEST(CodePage, ScopeRestoresThePreviousCodePageEvenOnException) {
  ASSERT_EQ(ActiveCodePage().Id(), 1252);
  try {
    TCodePageScope scope(1251);
    EXPECT_EQ(ActiveCodePage().Id(), 1251);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(ActiveCodePage().Id(), 1252);
}

}  // namespace
