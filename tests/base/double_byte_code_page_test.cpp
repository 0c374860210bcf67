#include "base/double_byte_code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TTextRow {
  int CodePage;
  std::u16string Text;
  std::string Bytes;
};

// Words of each script with the bytes Windows keeps them in, and the Japanese page's single-byte
// half-width katakana and the Chinese page's euro sign.
const TTextRow kWords[] = {
    {932, u"日本語のテキスト", "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x83\x65\x83\x4c\x83\x58\x83\x67"},
    {932, u"ｱｲA",
     "\xb1\xb2"
     "A"},
    {936, u"简体中文€", "\xbc\xf2\xcc\xe5\xd6\xd0\xce\xc4\x80"},
    {949, u"한국어 글", "\xc7\xd1\xb1\xb9\xbe\xee \xb1\xdb"},
    {950, u"繁體中文", "\xc1\x63\xc5\xe9\xa4\xa4\xa4\xe5"},
};

TEST(DoubleByteCodePage, WordsOfEachScriptConvertBothWays) {
  for (const TTextRow& row : kWords) {
    const TDoubleByteCodePage* page = TDoubleByteCodePage::Find(row.CodePage);
    ASSERT_NE(page, nullptr) << row.CodePage;
    EXPECT_EQ(page->FromUtf16(row.Text), row.Bytes) << row.CodePage;
    EXPECT_EQ(page->ToUtf16(row.Bytes), row.Text) << row.CodePage;
  }
}

// A character that several byte pairs stand for is written as Windows writes it, and each of the
// pairs still reads as the character.
TEST(DoubleByteCodePage, ACharacterOfSeveralPairsTakesTheOneWindowsWrites) {
  const struct {
    int CodePage;
    char16_t Unicode;
    std::string Written;
    std::string AlsoRead;
  } rows[] = {
      {932, u'\u2252', "\x81\xe0", "\x87\x90"},  // JIS before NEC's row 13
      {932, u'\u2160', "\x87\x54", "\xfa\x4a"},  // NEC's row 13 before IBM's extensions
      {932, u'\u7e8a', "\xfa\x5c", "\xed\x40"},  // IBM's extensions before NEC's selection of them
      {950, u'\u5341', "\xa4\x51", "\xa2\xcc"},
  };
  for (const auto& row : rows) {
    const TDoubleByteCodePage& page = *TDoubleByteCodePage::Find(row.CodePage);
    std::string bytes;
    ASSERT_TRUE(page.FromUnicode(row.Unicode, bytes)) << row.CodePage << " " << int(row.Unicode);
    EXPECT_EQ(bytes, row.Written) << int(row.Unicode);
    EXPECT_EQ(page.ToUtf16(row.AlsoRead), std::u16string(1, row.Unicode)) << int(row.Unicode);
  }
}

TEST(DoubleByteCodePage, WhatAPageLacksOrCannotReadBecomesTheReplacement) {
  const TDoubleByteCodePage& japanese = *TDoubleByteCodePage::Find(932);
  EXPECT_EQ(japanese.FromUtf16(u"a한b\U0001F600"), "a?b?");
  std::string bytes;
  EXPECT_FALSE(japanese.FromUnicode(u'한', bytes));
  // A lead byte at the end, and a pair that stands for nothing, each give one replacement.
  EXPECT_EQ(japanese.ToUtf16("a\x93"), u"a?");
  EXPECT_EQ(japanese.ToUtf16("\x85\x40z"), u"?z");
  EXPECT_EQ(japanese.ToUtf16(std::string("\0\x82\xa0", 3)), std::u16string(u"\0あ", 2));
}

TEST(DoubleByteCodePage, LeadBytesFollowEachPage) {
  const struct {
    int CodePage;
    unsigned char Byte;
    bool Lead;
  } rows[] = {
      {932, 0x80, false}, {932, 0x81, true},  {932, 0x9f, true},  {932, 0xa0, false},
      {932, 0xb1, false}, {932, 0xdf, false}, {932, 0xe0, true},  {932, 0xfc, true},
      {932, 0xfd, false}, {936, 0x80, false}, {936, 0x81, true},  {936, 0xfe, true},
      {949, 0xb1, true},  {950, 0xa4, true},  {950, 0xff, false}, {950, 0x7f, false},
  };
  for (const auto& row : rows)
    EXPECT_EQ(TDoubleByteCodePage::Find(row.CodePage)->IsLeadByte(row.Byte), row.Lead)
        << row.CodePage << " byte " << int(row.Byte);
}

TEST(DoubleByteCodePage, EachPageBelongsToItsCharacterSet) {
  const struct {
    int Charset;
    int CodePage;
  } rows[] = {{128, 932}, {134, 936}, {129, 949}, {136, 950}};
  for (const auto& row : rows) {
    EXPECT_EQ(DoubleByteCodePageOfCharset(row.Charset), row.CodePage);
    EXPECT_EQ(CharsetOfDoubleBytePage(row.CodePage), row.Charset);
  }
  EXPECT_EQ(DoubleByteCodePageOfCharset(0), 0);
  EXPECT_EQ(CharsetOfDoubleBytePage(1252), -1);
  EXPECT_EQ(TDoubleByteCodePage::Find(1252), nullptr);
}

}  // namespace
