#include "base/ansi_string.h"

#include <gtest/gtest.h>

#include "base/code_page.h"
#include "base/exception.h"

namespace {

TEST(AnsiString, CaseFollowsTheActiveCodePage) {
  // 0xE0 is a-grave in the Western code page and Cyrillic a in the Cyrillic one; 0xB8 is the
  // cedilla (not a letter) in one and yo in the other.
  EXPECT_EQ(AnsiUpperCase("ab\xE0\xB8"), "AB\xC0\xB8");
  TCodePageScope cyrillic(1251);
  EXPECT_EQ(AnsiUpperCase("ab\xE0\xB8"), "AB\xC0\xA8");
  EXPECT_EQ(AnsiLowerCase("\xC0\xA8Z"), "\xE0\xB8z");
  EXPECT_TRUE(AnsiSameText("\xB8\xE6", "\xA8\xC6"));
}

TEST(AnsiString, AsciiFunctionsLeaveHighLettersAlone) {
  EXPECT_EQ(UpperCase("ab\xE0"), "AB\xE0");
  EXPECT_EQ(LowerCase("AB\xC0"), "ab\xC0");
  EXPECT_TRUE(SameText("TClass", "tclass"));
  EXPECT_FALSE(SameText("\xE0", "\xC0"));
}

TEST(AnsiString, Comparisons) {
  struct TRow {
    const char* A;
    const char* B;
    int Text;  // sign of AnsiCompareText
    int Str;   // sign of AnsiCompareStr
  };
  constexpr TRow rows[] = {
      {"abc", "ABC", 0, 1}, {"abc", "abd", -1, -1}, {"ab", "abc", -1, -1},   {"", "", 0, 0},
      {"b", "A", 1, 1},     {"\xE9", "e", 1, 1},    {"\xC9", "\xE9", 0, -1},
  };
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.A << " / " << row.B);
    EXPECT_EQ(sign(AnsiCompareText(row.A, row.B)), row.Text);
    EXPECT_EQ(sign(AnsiCompareText(row.B, row.A)), -row.Text);
    EXPECT_EQ(sign(AnsiCompareStr(row.A, row.B)), row.Str);
  }
}

TEST(AnsiString, TrimRemovesBlanksAndControls) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_EQ(Trim("   "), "");
}

TEST(AnsiString, StrToInt) {
  struct TRow {
    const char* Text;
    bool Ok;
    std::int32_t Value;
  };
  constexpr TRow rows[] = {
      {"0", true, 0},
      {" 42 ", true, 42},
      {"-17", true, -17},
      {"+5", true, 5},
      {"$1F", true, 31},
      {"0x10", true, 16},
      {"$FFFFFFFF", true, -1},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"$100000000", false, 0},
      {"99999999999999999999999", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"$", false, 0},
      {"12a", false, 0},
      {"1 2", false, 0},
      {"--1", false, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Text);
    std::int32_t value = 123;
    EXPECT_EQ(TryStrToInt(row.Text, value), row.Ok);
    if (row.Ok) {
      EXPECT_EQ(value, row.Value);
    }
    EXPECT_EQ(StrToIntDef(row.Text, -99), row.Ok ? row.Value : -99);
  }
  EXPECT_THROW(StrToInt("x"), EConvertError);
}

TEST(AnsiString, NumbersToText) {
  EXPECT_EQ(IntToStr(-9000000000), "-9000000000");
  EXPECT_EQ(IntToHex(0x1a, 4), "001A");
  EXPECT_EQ(IntToHex(0x12345, 2), "12345");
}

TEST(AnsiString, StringReplace) {
  struct TRow {
    const char* S;
    const char* Old;
    const char* New;
    unsigned Flags;
    const char* Expected;
  };
  constexpr TRow rows[] = {
      {"aXbXc", "X", "--", 0, "a--bXc"},
      {"aXbXc", "X", "--", rfReplaceAll, "a--b--c"},
      {"aXbxc", "x", "", rfReplaceAll, "aXbc"},
      {"aXbxc", "x", "", rfReplaceAll | rfIgnoreCase, "abc"},
      {"aaa", "aa", "b", rfReplaceAll, "ba"},
      {"abc", "", "z", rfReplaceAll, "abc"},
      {"abc", "abc", "abcabc", rfReplaceAll, "abcabc"},
      {"", "a", "b", rfReplaceAll, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.S);
    EXPECT_EQ(StringReplace(row.S, row.Old, row.New, row.Flags), row.Expected);
  }
}

TEST(AnsiString, FindTextAndQuoting) {
  EXPECT_EQ(AnsiFindText("Hello World", "WORLD"), 6u);
  EXPECT_EQ(AnsiFindText("Hello", "x"), std::string_view::npos);
  EXPECT_EQ(AnsiFindText("Hello", "l", 10), std::string_view::npos);
  EXPECT_EQ(AnsiFindText("Hello", "", 2), 2u);
  EXPECT_EQ(AnsiQuotedStr("it's", '\''), "'it''s'");
}

}  // namespace
