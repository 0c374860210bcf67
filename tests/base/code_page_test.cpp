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

TEST(CodePage, EveryScriptPageMapsItsLettersAndTheirFonts) {
  struct TRow {
    int CodePage;
    int Charset;
    unsigned char Byte;
    char16_t Letter;
  };
  // A letter of each script and the byte its page gives it; bytes above 0xC0 are no longer one
  // contiguous range in most of these pages.
  constexpr TRow rows[] = {
      {1250, 238, 0xF5, u'\u0151'}, {1250, 238, 0x8A, u'\u0160'}, {1251, 204, 0xFF, u'\u044F'},
      {1252, 0, 0xE9, u'\u00E9'},   {1253, 161, 0xE1, u'\u03B1'}, {1253, 161, 0xA2, u'\u0386'},
      {1254, 162, 0xF0, u'\u011F'}, {1254, 162, 0xFD, u'\u0131'}, {1255, 177, 0xE0, u'\u05D0'},
      {1256, 178, 0xC7, u'\u0627'}, {1257, 186, 0xE0, u'\u0105'}, {1258, 163, 0xD5, u'\u01A0'},
      {874, 222, 0xA1, u'\u0E01'},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(testing::Message() << row.CodePage << " byte " << int(row.Byte));
    const TCodePage* page = TCodePage::Find(row.CodePage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ToUnicode(static_cast<char>(row.Byte)), row.Letter);
    char byte = 0;
    EXPECT_TRUE(page->FromUnicode(row.Letter, byte));
    EXPECT_EQ(static_cast<unsigned char>(byte), row.Byte);
    EXPECT_EQ(CharsetOfCodePage(row.CodePage), row.Charset);
    EXPECT_EQ(CodePageOfCharset(row.Charset), row.CodePage);
  }
  EXPECT_EQ(TCodePage::Find(932), nullptr);
  // The default set and a font without one are the active page; a symbol font is in none.
  EXPECT_EQ(CodePageOfCharset(-1), 1252);
  EXPECT_EQ(CodePageOfCharset(1), 1252);
  EXPECT_EQ(CodePageOfCharset(2), 0);
  EXPECT_EQ(CodePageOfCharset(128), 0);
  EXPECT_EQ(TCodePage::Find(1253)->ToUtf8("\xE1\xE2 x"), "\xCE\xB1\xCE\xB2 x");
  EXPECT_EQ(TCodePage::Find(874)->ToUtf8("\xA1"), "\xE0\xB8\x81");
}

TEST(CodePage, ScriptPagesHaveTheCaseOfTheirLetters) {
  const TCodePage& greek = *TCodePage::Find(1253);
  EXPECT_EQ(greek.UpperCase("\xE1\xDC\xF2"), "\xC1\xA2\xF2");  // alpha, alpha with tonos, final sigma
  EXPECT_TRUE(greek.IsAlpha('\xF2'));
  const TCodePage& turkish = *TCodePage::Find(1254);
  // Dotless i and dotted capital I have no partner of their own in the page.
  EXPECT_EQ(turkish.UpperCase("i\xFD\xDD"), "I\xFD\xDD");
  EXPECT_EQ(turkish.LowerCase("\xD0"), "\xF0");
  EXPECT_TRUE(TCodePage::Find(1255)->IsAlpha('\xE0'));
  EXPECT_TRUE(TCodePage::Find(874)->IsAlpha('\xA1'));
  EXPECT_FALSE(TCodePage::Find(874)->IsAlpha('\xF0'));  // a Thai digit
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
