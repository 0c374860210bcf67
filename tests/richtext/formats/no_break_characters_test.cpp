// The no-break hyphen (U+2011) and the narrow no-break space (U+202F) through an open and a save: a
// file that holds them gets them back wherever its encoding holds them, and the page's hyphen or
// no-break space (or a character reference, in a web page) where it does not.
#include <gtest/gtest.h>

#include <string>

#include "base/code_page.h"
#include "richtext/formats/text_reader.h"
#include "richtext/model/no_break_chars.h"
#include "tests/richtext/formats/html_round_trip.h"
#include "tests/richtext/formats/plain_round_trip.h"
#include "tests/richtext/formats/rtf_fixture.h"
#include "tests/richtext/formats/rtf_write.h"
#include "tests/support/richtext/format_io.h"

namespace {

using namespace std::string_literals;

// U+2010, U+2011, U+2009 and U+202F between letters, in UTF-8.
const std::string kTypographic = "a\u2010b a\u2011b a\u2009b a\u202Fb";

// Plain text as the editor opens it (double-byte mode on) and saves it.
std::string SavedText(const std::string& text) {
  TWPRTFText doc;
  doc.DBCSMode = wpdb_Enabled;
  TWPTextReader reader;
  EXPECT_EQ(ReadDocument(doc, reader, text), kReadDone);
  std::uint8_t result = kWriteFailed;
  std::string saved = WritePlainText(doc, true, result, true);
  EXPECT_EQ(result, kWriteDone);
  return saved;
}

TEST(NoBreakCharacters, AUnicodeTextKeepsThemThroughAnOpenAndASave) {
  const TCodePageScope western(TCodePage::cpWestern);
  // The thin space is still a plain blank: no page holds it.
  const std::string kept = "a\u2010b a\u2011b a b a\u202Fb";
  const struct {
    const char* Name;
    std::string Text;
    std::string Saved;
  } cases[] = {
      {"UTF-8", kTypographic + "\n", kept + "\n"},
      {"UTF-8 page", "<meta charset=utf-8><p>" + kTypographic + "</p>",
       "<meta charset=utf-8><p>" + kept + "</p>"},
      {"UTF-16",
       "\xFF\xFE"
       "a\0\x11\x20"
       "b\0\x2F\x20"
       "c\0"s,
       "\xFF\xFE"
       "a\0\x11\x20"
       "b\0\x2F\x20"
       "c\0"s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(SavedText(c.Text), c.Saved);
  }
}

// A document holding them saved where the encoding lacks them: as text in the active code page (the
// clipboard's), as a web page of the suite's own in windows-1252, and in a page that declares a code
// page.
TEST(NoBreakCharacters, AnEncodingThatLacksThemGetsTheirStandInsOrReferences) {
  const TCodePageScope western(TCodePage::cpWestern);
  TWPRTFText doc;
  TWPTextReader reader;
  ASSERT_EQ(ReadDocument(doc, reader, "x\u2011y z\u202Fw"), kReadDone);
  std::uint8_t result = kWriteFailed;
  EXPECT_EQ(WritePlainText(doc, true, result), "x-y z\xA0w");
  EXPECT_NE(WriteHtml(doc).find("x&#8209;y z&#8239;w"), std::string::npos) << WriteHtml(doc);

  TWPRTFText page;
  ASSERT_EQ(ReadDocument(page, reader, "<meta charset=windows-1251><p>\xCF\xF0\xE8</p>"), kReadDone);
  TLine& line = *page.FirstPar->FirstLine;
  line.Text[std::string_view(line.Text.get(), static_cast<std::size_t>(line.Length)).find('\xF0')] =
      kNoBreakHyphen;
  EXPECT_EQ(WritePlainText(page, true, result, true), "<meta charset=windows-1251><p>\xCF&#8209;\xE8</p>");
}

// RTF as LibreOffice and other writers give the characters: the no-break hyphen as \_ or \u8209,
// the narrow no-break space as \u8239, the no-break space as \~. The save writes \_ for the hyphen,
// which readers take for it, and the narrow space with the no-break space for readers that lack it.
TEST(NoBreakCharacters, AnRtfKeepsThemThroughAnOpenAndASave) {
  const TCodePageScope western(TCodePage::cpWestern);
  const TRtfRead read = ReadRtf(
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 a\\u8208?b a\\_b a\\u8209?b a\\u8201?b a\\u8239?b "
      "a\\~b\\par}");
  ASSERT_EQ(read.Result, kReadDone);
  const std::string saved = WriteRtf(*read.Doc);
  EXPECT_NE(saved.find("a-b a\\_b a\\_b a b a\\u8239\\'a0b a\\'a0b"), std::string::npos) << saved;
  const TRtfRead again = ReadRtf(saved);
  EXPECT_EQ(WriteRtf(*again.Doc), saved);
}

}  // namespace
