#include "apps/spelllib/plain_text_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/model/paragraph.h"
#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/document_notation.h"

namespace {

// Documents as the notation builds them: never laid out, so every character has a width of 0.
TEST(PlainTextCopy, TheTextAReaderSeesWithCrLfBetweenParagraphs) {
  struct TCase {
    std::string_view Notation;
    std::string Expected;
  };
  const TCase cases[] = {
      {"", ""},
      {"ab/cd", "ab\r\ncd"},
      {"ab|cd/e", "abcd\r\ne"},           // lines of one paragraph join
      {"ab//cd", "ab\r\n\r\ncd"},         // an empty paragraph keeps its break
      {"a{H:xx}b", "ab"},                 // hidden characters
      {"ab/<hid>secret/cd", "ab\r\ncd"},  // a hidden paragraph gives no break either
      {"<hid>secret/ab", "ab"},
      {"ab/<hid>secret", "ab"},
      {"a{O5}b", "ab"},                // an object placeholder
      {"con\xADtent", "con\xADtent"},  // a soft hyphen stays
      {"{B:bold} {W:checked}", "bold checked"},
  };
  for (const TCase& c : cases) {
    TWPRTFText doc;
    BuildDocument(doc, c.Notation);
    EXPECT_EQ(GetPlainText(doc), c.Expected) << c.Notation;
    EXPECT_EQ(PlainTextLength(doc), static_cast<std::int64_t>(c.Expected.size())) << c.Notation;
  }
}

TEST(PlainTextCopy, DeletedCharactersAreLeftOut) {
  TWPRTFText doc;
  BuildDocument(doc, "abcd");
  TLine& line = *doc.FirstPar->FirstLine;
  line.Attrs[1].Style |= afsDelete;
  line.Attrs[2].Style |= afsIsRTFCode;
  EXPECT_EQ(GetPlainText(doc), "ad");
}

// The buffer is filled up to its size and never beyond; a zero follows when room is left; a break
// that does not fit whole is left out.
TEST(PlainTextCopy, ABufferIsNeverWrittenPastItsSize) {
  struct TCase {
    std::size_t Size;
    std::string Expected;
  };
  const TCase cases[] = {
      {0, ""}, {2, "ab"}, {3, "ab"}, {4, "ab\r\n"}, {6, "ab\r\ncd"}, {7, std::string("ab\r\ncd\0", 7)},
  };
  TWPRTFText doc;
  BuildDocument(doc, "ab/cd");
  for (const TCase& c : cases) {
    std::vector<char> buffer(c.Size + 1, '#');
    const std::int64_t written = CopyPlainText(doc, std::span<char>(buffer.data(), c.Size));
    const std::string expectedText = c.Expected.substr(0, c.Expected.find('\0'));
    EXPECT_EQ(written, static_cast<std::int64_t>(expectedText.size())) << c.Size;
    EXPECT_EQ(std::string(buffer.data(), c.Expected.size()), c.Expected) << c.Size;
    EXPECT_EQ(buffer[c.Size], '#') << c.Size;
  }
}

}  // namespace
