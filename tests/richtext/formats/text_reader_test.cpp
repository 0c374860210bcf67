#include "richtext/formats/text_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "base/class_registry.h"
#include "base/code_page.h"
#include "richtext/formats/format_classes.h"
#include "richtext/model/custom_text_writer.h"
#include "richtext/model/default_reader_writer.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/format_io.h"
#include "tests/support/richtext/model_invariants.h"

namespace {

struct TPlainCase {
  std::string Input;
  const char* Expected;
};

std::string ReadPlain(const std::string& input, bool created = true, std::uint8_t result = kReadDone) {
  TWPRTFText doc;
  TWPTextReader reader;
  if (!created) {
    reader.EscapeChar = 0;
    reader.InitialLineRoom = 0;
  }
  EXPECT_EQ(ReadDocument(doc, reader, input), result) << input;
  EXPECT_EQ(CheckModelInvariants(doc), "") << input;
  return DumpDocument(doc);
}

TEST(TextReader, ParagraphsLineEndsAndBytes) {
  using namespace std::string_literals;
  const TPlainCase cases[] = {
      {"", "^"},
      {"A\r\nB", "^A/B"},
      {"A\rB", "^A/B"},
      // A LF of its own ends a paragraph as well; only the LF of a CR LF pair is dropped.
      {"A\nB\n\nC", "^A/B//C"},
      {"A\r\rB", "^A//B"},
      {"A\r\n", "^A/"},
      {"A\n\r", "^A//"},
      // NUL bytes are skipped: callers cut zero-terminated data themselves.
      {"A\0B\r\nC"s, "^AB/C"},
      {"a\\b", "^a\\\\b"},
      {"x\ty", "^x\ty"},
  };
  for (const TPlainCase& c : cases) {
    EXPECT_EQ(ReadPlain(c.Input), c.Expected) << c.Input;
    EXPECT_EQ(ReadPlain(c.Input, false), c.Expected) << "without the constructor: " << c.Input;
  }
}

// A text that starts with a byte-order mark is decoded into the code pages of the document: a letter
// the active page lacks goes into a font of its script; a character no page holds becomes "?" and
// the read answers that it is not the whole text.
TEST(TextReader, UnicodeTextIsDecodedIntoTheCodePage) {
  using namespace std::string_literals;
  TCodePageScope western(TCodePage::cpWestern);
  // "é\r\nЖ" little-endian and big-endian: the Cyrillic letter is 0xC6 of a Cyrillic font.
  EXPECT_EQ(ReadPlain("\xFF\xFE\xE9\x00\r\x00\n\x00\x16\x04"s), "^\xE9/\xC6");
  EXPECT_EQ(ReadPlain("\xFE\xFF\x00\xE9\x00\r\x00\n\x04\x16"s), "^\xE9/\xC6");
  EXPECT_EQ(ReadPlain("\xFF\xFE\x2D\x4E"s, true, kReadPartly), "^?");  // Chinese
  EXPECT_EQ(ReadPlain("\xEF\xBB\xBF"
                      "caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D\r\nx"s),
            "^caf\xE9 \x93q\x94/x");
  EXPECT_EQ(ReadPlain("\xEF\xBB\xBF\xD0\x96 \xC3"s, true, kReadPartly), "^\xC6 ");
  // Without the whole mark the bytes are the code page's.
  EXPECT_EQ(ReadPlain("\xEF\xBB"
                      "a"s),
            "^\xEF\xBB"
            "a");
  {
    TCodePageScope cyrillic(TCodePage::cpCyrillic);
    EXPECT_EQ(ReadPlain("\xEF\xBB\xBF\xD0\x96"s), "^\xC6");
  }
  // A dangling odd byte at the end is not a character.
  EXPECT_EQ(ReadPlain("\xFF\xFE"
                      "A\x00"
                      "B"s),
            "^A");
}

// A text without a byte-order mark: a web page in the character set it declares, a text that is
// well-formed UTF-8 with letters above 127 as UTF-8, any other in the active code page.
TEST(TextReader, TextWithoutAMarkIsReadInItsOwnCharacterSet) {
  struct TCase {
    std::string Input;
    const char* Expected;
    std::uint8_t Result;
  };
  const TCase kCases[] = {
      {"17\xE2\x80\x94 caf\xC3\xA9\r\n\xD0\x96", "^17\x97 caf\xE9/\xC6", kReadDone},
      {"caf\xE9 \xC3\xA9\xFF", "^caf\xE9 \xC3\xA9\xFF", kReadDone},
      {"cafe\xCC\x81 a\xCC\x88", "^caf\xE9 \xE4", kReadDone},
      {"<meta charset=windows-1251>\xD4\xF0", "^\\<meta charset=windows-1251\\>\xD4\xF0", kReadDone},
      {"<?xml encoding='koi8-r'?>\xE9", "^\\<?xml encoding='koi8-r'?\\>\xC8", kReadDone},
      // A declaration wins over the look of the bytes; one outside a page is text.
      {"<meta content='text/html; charset=windows-1251'>\xC3\xA9",
       "^\\<meta content='text\\/html; charset=windows|-1251'\\>\xC3\xA9", kReadDone},
      {"charset=windows-1251 \xD4", "^charset=windows-1251 \xD4", kReadDone},
  };
  TCodePageScope western(TCodePage::cpWestern);
  for (const TCase& c : kCases) EXPECT_EQ(ReadPlain(c.Input, true, c.Result), c.Expected) << c.Input;
}

TEST(TextReader, LongParagraphContinuesInFurtherLines) {
  TWPRTFText doc;
  TWPTextReader reader;
  const std::string text(1000, 'x');
  ASSERT_EQ(ReadDocument(doc, reader, text + "\r\nend"), kReadDone);
  ASSERT_EQ(CheckModelInvariants(doc), "");
  std::string joined;
  int lines = 0;
  for (const TLine* line = doc.FirstPar->FirstLine; line != nullptr; line = line->Next, ++lines)
    joined.append(line->Text.get(), line->Length);
  EXPECT_EQ(joined, text);
  EXPECT_GT(lines, 1);
  EXPECT_EQ(ParagraphLength(doc.FirstPar->Next), 3);
}

TEST(TextReader, InsertBuildsItsOwnChainNumberedFromTheCursorParagraph) {
  TWPRTFText doc;
  BuildDocument(doc, "one/two");
  TWPTextReader reader;
  TMemoryStream stream{std::string_view("a\r\nb\r\nc")};
  reader.RtfText = &doc;
  reader.Header = &doc.Header;
  reader.ParNumber = 7;
  TParagraph* first = nullptr;
  reader.Parse(stream, first);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(DumpChain(first), "a/b/c");
  EXPECT_EQ(first->Number, 7);
  EXPECT_EQ(first->Next->Next->Number, 9);
  EXPECT_EQ(DumpDocument(doc), "^one/two");
  doc.FreeParagraphChain(first);
}

TEST(TextReader, MissingDocumentIsRefused) {
  TWPTextReader reader;
  TMemoryStream stream{std::string_view("x")};
  TParagraph* first = nullptr;
  EXPECT_THROW(reader.Parse(stream, first), Exception);
  EXPECT_EQ(reader.Result, kReadPartly);
}

TEST(TextReader, ReadersAndWritersAreFoundByTheirNames) {
  RegisterFormatClasses();
  const TDefaultReaderWriter names;
  for (const std::string& name : {names.TextReaderName, names.RTFReaderName})
    EXPECT_NE(TClassRegistry::Global().Create<TWPCustomTextReader>(name), nullptr) << name;
  EXPECT_NE(TClassRegistry::Global().Create<TWPCustomTextWriter>(names.TextWriterName), nullptr);
}

}  // namespace
