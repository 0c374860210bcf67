#include "apps/spelllib/result_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/spelllib/line_breaks.h"

namespace {

// A buffer of MaxLen takes MaxLen characters and the zero after them: what fits is written, the
// zero ends it, the byte after the zero is never touched, and unusable buffers get nothing.
TEST(ResultBuffer, ACallerBufferGetsAtMostMaxLenCharactersAndTheZero) {
  struct TCase {
    std::int32_t MaxLen;
    bool Filled;
    std::string Expected;
  };
  const TCase cases[] = {
      {-1, false, ""},   {0, true, ""},      {1, true, "a"},
      {4, true, "abcd"}, {5, true, "abcde"}, {9, true, "abcde"},
  };
  for (const TCase& c : cases) {
    std::vector<char> bytes(12, '#');
    const TResultBuffer buffer{bytes.data(), c.MaxLen};
    EXPECT_EQ(buffer.Fill("abcde"), c.Filled) << c.MaxLen;
    const std::size_t written = c.Filled ? c.Expected.size() + 1 : 0;
    EXPECT_EQ(std::string(bytes.data(), written), c.Filled ? c.Expected + '\0' : "") << c.MaxLen;
    EXPECT_EQ(bytes[written], '#') << c.MaxLen;
  }
  EXPECT_FALSE((TResultBuffer{nullptr, 10}.Fill("x")));
}

TEST(LineBreaks, EveryBreakBecomesOneCrLfAndZerosGo) {
  struct TCase {
    std::string Text;
    std::string Expected;
  };
  const TCase cases[] = {
      {"a\rb", "a\r\nb"},
      {"a\r\nb", "a\r\nb"},
      {"a\nb", "a\r\nb"},
      {"a\r\r\nb\r", "a\r\n\r\nb\r\n"},
      {std::string("a\0b\0", 4), "ab"},
      {"", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(FixLineBreaks(c.Text), c.Expected);
}

}  // namespace
