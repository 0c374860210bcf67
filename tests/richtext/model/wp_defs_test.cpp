#include <gtest/gtest.h>

#include <string>

#include "richtext/model/attr.h"
#include "richtext/model/default_reader_writer.h"
#include "richtext/model/word_delimiters.h"
#include "richtext/model/wp_defs.h"

namespace {

TEST(WordDelimitersTest, StartupTableEndsWordsBelowLettersExceptDigits) {
  const std::array<bool, 256> table = StartupWordDelimiters();
  for (char c : std::string(" ,.-':@\t\r\n\x01")) EXPECT_TRUE(table[static_cast<unsigned char>(c)]) << int(c);
  for (char c : std::string("09AZaz[_`{~\x7f")) EXPECT_FALSE(table[static_cast<unsigned char>(c)]) << c;
  for (int code = 128; code < 256; ++code) EXPECT_FALSE(table[code]) << code;
  EXPECT_EQ(WordDelimiters, table);
}

TEST(FormatGroupCaptionTest, TrimsBlanksAndTrailingColons) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"  Margins: ", " Margins "}, {"Page::", " Page "}, {"Size", " Size "}, {"", "  "}, {"   ", "  "},
      {"a : b:", " a : b "},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGroupCaption(c.text), c.expected) << c.text;
  EXPECT_EQ(FormatGroupCaption(std::string(300, 'x')).size(), 257u);
}

TEST(LoadOffsetStringTest, ShiftsIdentifiersByTheLanguageOffset) {
  const auto saved = StringResources;
  StringResources = [](int id, std::string& text) {
    if (id < 1000) return false;
    text = "text " + std::to_string(id);
    return true;
  };
  std::string text = "stale";
  StringOffset = 0;
  WPLoadStr(1005, text);
  EXPECT_EQ(text, "text 1005");
  StringOffset = 20;
  WPLoadStr(1005, text);
  EXPECT_EQ(text, "text 1025");
  WPLoadStr(10, text);  // no such resource
  EXPECT_EQ(text, "");
  StringOffset = 0;
  StringResources = nullptr;
  WPLoadStr(1005, text);
  EXPECT_EQ(text, "");
  StringResources = saved;
}

TEST(HexDigitTablesTest, FlagAndValueOfEveryCode) {
  for (int c = 0; c < 256; ++c) {
    int expected = c >= '0' && c <= '9'   ? c - '0'
                   : c >= 'a' && c <= 'f' ? c - 'a' + 10
                   : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                          : -1;
    EXPECT_EQ(HexDigitFlag[c], expected >= 0) << c;
    EXPECT_EQ(HexDigitValue[c], expected >= 0 ? expected : 0) << c;
  }
}

TEST(MoveCharAttrsTest, MovesOverlappingRangesAndIgnoresBadArguments) {
  TAttr attrs[6];
  for (int i = 0; i < 6; ++i) attrs[i].Tag = static_cast<std::uint16_t>(i);
  MoveCharAttrs(attrs, 1, attrs, 4, 0);
  const int shifted[] = {0, 0, 1, 2, 3, 5};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(attrs[i].Tag, shifted[i]) << i;
  MoveCharAttrs(attrs, 0, attrs, 0, 3);
  MoveCharAttrs(nullptr, 0, attrs, 3, 0);
  MoveCharAttrs(attrs, 0, nullptr, 3, 0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(attrs[i].Tag, shifted[i]) << i;
}

TEST(DefaultReaderWriterTest, HoldsTheSixStartupClassNames) {
  const TDefaultReaderWriter& names = DefaultReaderWriter();
  EXPECT_EQ(names.TextWriterName, "TWPTextWriter");
  EXPECT_EQ(names.RTFWriterName, "TWPRTFWriter");
  EXPECT_EQ(names.HTMLWriterName, "TWPHTMLWriter");
  EXPECT_EQ(names.TextReaderName, "TWPTextReader");
  EXPECT_EQ(names.RTFReaderName, "TWPRTFReader");
  EXPECT_EQ(names.HTMLReaderName, "TWPHTMLReader");
  EXPECT_EQ(&names, &DefaultReaderWriter());
}

}  // namespace
