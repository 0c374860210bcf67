// Telling UTF-8 text from text of a code page, in a string and in a stream.
#include "base/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

#include "base/memory_stream.h"

namespace {

using namespace std::string_literals;

struct TUtf8Case {
  std::string Bytes;
  bool Utf8;
};

TEST(Utf8Text, WellFormedTextWithLettersAboveAsciiIsUtf8) {
  const TUtf8Case kCases[] = {
      {"caf\xC3\xA9 17\xE2\x80\x94", true},
      {"\xF0\x9F\x98\x80", true},
      // ASCII alone reads the same in every code page.
      {"plain", false},
      {"", false},
      // Text of a code page: a lone high byte, a lead without its continuation.
      {"caf\xE9", false},
      {"\xD4\xF0\xE0\xED\xEA", false},
      {"\xC3", false},
      {"\xE2\x80", false},
      // Overlong forms, surrogates and numbers beyond the last character are no UTF-8.
      {"\xC0\xAF", false},
      {"\xE0\x80\xAF", false},
      {"\xED\xA0\x80", false},
      {"\xF4\x90\x80\x80", false},
      {"\xF5\x80\x80\x80", false},
  };
  for (const TUtf8Case& c : kCases) EXPECT_EQ(IsUtf8Text(c.Bytes), c.Utf8) << c.Bytes;
}

TEST(Utf8Text, AStreamIsScannedFromItsPositionWhichItKeeps) {
  // Longer than one read, with the letter past the first.
  const std::string text = "x\xE9" + std::string(5000, 'a') + "\xC3\xA9\0\xFF"s;
  TMemoryStream stream{std::string_view(text)};
  stream.SetPosition(2);
  EXPECT_TRUE(StreamHoldsUtf8Text(stream, true));
  EXPECT_EQ(stream.Position(), 2);
  EXPECT_FALSE(StreamHoldsUtf8Text(stream, false));
  EXPECT_EQ(stream.Position(), 2);
  stream.SetPosition(0);
  EXPECT_FALSE(StreamHoldsUtf8Text(stream, true));
}

}  // namespace
