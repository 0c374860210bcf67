#include "richtext/formats/text_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/code_page.h"
#include "base/memory_stream.h"
#include "richtext/formats/text_reader.h"
#include "tests/richtext/formats/plain_round_trip.h"
#include "tests/richtext/formats/short_stream.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/format_io.h"

namespace {

using namespace std::string_literals;

std::string WritePlain(TWPRTFText& doc, bool noNull = true) {
  std::uint8_t result = 0;
  const std::string text = WritePlainText(doc, noNull, result);
  EXPECT_EQ(result, kWriteDone);
  return text;
}

TEST(TextWriter, ParagraphsLinesAndTheClosingNul) {
  struct TCase {
    const char* Document;
    TStoreOptions Options;
    bool NoNull;
    std::string Expected;
  };
  const TCase cases[] = {
      {"a//b", 0, false, "a\r\n\r\nb\0"s},
      {"a//b", 0, true, "a\r\n\r\nb"},
      // Hard line breaks end every line, soft ones too, and paragraph ends add nothing.
      {"ab|c/d", soHardLineBreaks, true, "ab\r\nc\r\nd\r\n"},
      {"<cell>x/<cell>y/z", 0, true, "x\r\ny\r\nz"},
      {"{H:hid}den", 0, true, "hidden"},
  };
  for (const TCase& c : cases) {
    TWPRTFText doc;
    BuildDocument(doc, c.Document);
    doc.Header.StoreOptions = c.Options;
    EXPECT_EQ(WritePlain(doc, c.NoNull), c.Expected) << c.Document;
  }
}

TEST(TextWriter, ObjectsAsByteOneFootnotesAsNothing) {
  TWPRTFText doc;
  BuildDocument(doc, "a{O1}b");
  doc.FirstPar->FirstLine->Attrs[2].Style |= afsIsFootnote;
  EXPECT_EQ(WritePlain(doc), "a\x01");
}

// Counts the runs the walk cuts.
class TRunCounter : public TWPTextWriter {
 public:
  std::uint8_t WriteChars(int count) override {
    Runs.push_back(std::string(CurLine->Text.get() + CurChar, static_cast<std::size_t>(count)));
    return kWriteDone;
  }
  std::vector<std::string> Runs;
};

TEST(TextWriter, RunsIgnoreSpellMarksAndSplitAtBookmarks) {
  TWPRTFText doc;
  BuildDocument(doc, "ab{W:cd}{B:ef}gh");
  TLine* line = doc.FirstPar->FirstLine;
  line->Attrs[7].Style |= afsBookmark;
  line->Attrs[7].Tag = 1;
  line->Attrs[6].Style |= afsBookmark;
  line->Attrs[6].Tag = 2;
  TRunCounter writer;
  writer.RtfText = &doc;
  writer.FromPar = doc.FirstPar;
  TMemoryStream stream;
  EXPECT_EQ(writer.WriteBody(stream), kWriteDone);
  EXPECT_EQ(writer.Runs, (std::vector<std::string>{"abcd", "ef", "g", "h"}));
}

TEST(TextWriter, SelectionEndingInsideAParagraphHasNoLineEnd) {
  TWPRTFText doc;
  BuildDocument(doc, "abc/def/ghi");
  TWPTextWriter writer;
  writer.RtfText = &doc;
  writer.FromPar = doc.FirstPar;
  writer.FromLine = doc.FirstPar->FirstLine;
  writer.FromPos = 1;
  writer.ToPar = doc.FirstPar->Next;
  writer.ToLine = writer.ToPar->FirstLine;
  writer.ToPos = 2;
  TMemoryStream stream;
  EXPECT_EQ(writer.WriteBody(stream), kWriteDone);
  EXPECT_EQ(stream.View(), "bc\r\nde");
}

TEST(TextWriter, FirstShortWriteEndsTheWalk) {
  TWPRTFText doc;
  BuildDocument(doc, "abcdef/gh/ij");
  TWPTextWriter writer;
  writer.RtfText = &doc;
  writer.FromPar = doc.FirstPar;
  TShortStream stream(3);
  EXPECT_EQ(writer.WriteBody(stream), kWriteFailed);
  EXPECT_EQ(stream.View(), "abc");
  TWPTextWriter nothing;
  EXPECT_EQ(nothing.WriteBody(stream), kWriteNothing);
}

TEST(TextWriter, OutputHelpers) {
  TWPTextWriter writer;
  std::string out;
  writer.WriteNumber(out, -360);
  writer.WriteNumber(out, 2147483647);
  writer.WriteHexByte(out, 0x0A);
  EXPECT_EQ(out,
            "-3602147483647"
            "0a");
  EXPECT_EQ(writer.WriteEscaped("a b{c}"), "a\\'20b\\{c\\}");
  EXPECT_EQ(writer.WriteEscaped("\\\xE9"), "\\\\\xE9");
  // No length cuts an escaped text short.
  EXPECT_EQ(writer.WriteEscaped(std::string(3000, '\t')).size(), 12000u);
  TMemoryStream stream;
  writer.Stream = &stream;
  const std::uint8_t bytes[] = {0x0A, 0xFF};
  EXPECT_EQ(writer.WriteHexData(bytes), kWriteDone);
  EXPECT_EQ(stream.View(), "0aff");
}

TEST(TextRoundTrip, CrLfTextIsWrittenBackByteForByte) {
  const std::string texts[] = {"", "one", "one\r\ntwo\r\n\r\nthree\r\n",
                               "tab\there\r\n\x01\xE9" + std::string(70000, 'z')};
  for (const std::string& text : texts) {
    TWPRTFText doc;
    TWPTextReader reader;
    ASSERT_EQ(ReadDocument(doc, reader, text), kReadDone);
    EXPECT_EQ(WritePlain(doc), text) << text.substr(0, 40);
  }
}

// Text whose first written bytes are those of a byte-order mark ("ï»¿", "ÿþ"), or whose bytes are
// all UTF-8 ("Ã©"), would open as Unicode and lose those letters; it is written as UTF-8 after the
// mark so it opens as it was. What counts is what the file holds: a footnote's character, which plain
// text leaves out, or a soft line end, which it joins, may stand before those bytes in the document.
TEST(TextRoundTrip, TextStartingLikeAByteOrderMarkOpensAsItWas) {
  const std::string texts[] = {"\xEF\xBB\xBFword next", "\xFF\xFEwide", "\xFE\xFFwide", "plain \xEF\xBB\xBF",
                               "{F:n}\xFE\xFFwide", "{F:n}{F:m}\xEF\xBB\xBFword", "|\xFF\xFEwide",
                               "\xEF|\xBB\xBFword", "\xFE|{F:n}\xFF/wide",
                               // Letters whose bytes are UTF-8 of other letters.
                               "\xC3\xA9t\xC3\xA9 ok", "x/\xE2\x80\x94"};
  for (const std::string& text : texts) {
    TWPRTFText doc;
    BuildDocument(doc, text);
    EXPECT_EQ(WordsAfterPlainRoundTrip(doc), DocumentWords(doc)) << text;
  }
}

// A text file saved again is written in the encoding it was read in, byte for byte, with its line
// ends: UTF-8 with or without its mark, UTF-16 after its mark, a web page in the character set it
// declares, the active code page. Text for the clipboard is the active page's (UTF-8 after the mark
// where it holds other scripts). The editor reads in double-byte mode, where East Asian pages hold
// text too.
TEST(TextRoundTrip, ATextFileIsSavedInTheEncodingItCameIn) {
  using namespace std::string_literals;
  const TCodePageScope western(TCodePage::cpWestern);
  const std::string cyrillicPage =
      "<meta charset=windows-1251><p>\xD4\xF0\xE0\xED\xEA\xE5\xED\xF8\xF2\xE5\xE9\xED</p>\r\n";
  const std::string cafe = "Chapter 17\xE2\x80\x94the end\xE2\x80\xA6 caf\xC3\xA9";
  const std::string texts[] = {
      "<html><body><p>17\xE2\x80\x94 caf\xC3\xA9 \xD0\x96</p></body></html>\r\n",
      cyrillicPage,
      "<meta charset=windows-1251>\n<p>\xD4\xF0\xE0\xED\xEA\xE5\xED\xF8\xF2\xE5\xE9\xED</p>\n",
      "<?xml version=\"1.0\" encoding=\"windows-1253\"?><p>\xE1\xE2</p>",
      "\xEF\xBB\xBF"
      "caf\xC3\xA9\r\nx",
      "caf\xE9 \x93q\x94",
      // Pages that declare UTF-8, in either form, with either line end; one with Cyrillic too.
      "<html><head><meta charset=\"utf-8\"></head>\n<body><p>" + cafe + "</p></body></html>\n",
      "<html><head><meta charset=\"utf-8\"></head>\r\n<body><p>" + cafe + "</p></body></html>\r\n",
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n<p>" + cafe + "</p>\r\n",
      "<meta charset=\"utf-8\">\n<p>" + cafe + " \xD0\x9C\xD0\xB8\xD1\x80</p>\n",
      "caf\xC3\xA9\nline\n\n",
      "one\rtwo\r",
      "<meta charset=koi8-r>\n<p>\xF0\xD2\xC9\xD7\xC5\xD4</p>\n",
      "<meta charset=shift_jis>\n<p>\x93\xFA\x96\x7B\x8C\xEA</p>\n",
      "\xFF\xFE"
      "c\0a\0f\0\xE9\0\n\0\x16\x04\n\0"s,
      "\xFE\xFF\0x\0\r\0\n\x04\x16"s,
  };
  for (const std::string& text : texts) {
    TWPRTFText doc;
    doc.DBCSMode = wpdb_Enabled;
    TWPTextReader reader;
    ASSERT_EQ(ReadDocument(doc, reader, text), kReadDone) << text;
    std::uint8_t result = kWriteFailed;
    EXPECT_EQ(WritePlainText(doc, true, result, true), text);
    EXPECT_EQ(result, kWriteDone);
  }
  TWPRTFText doc;
  TWPTextReader reader;
  ASSERT_EQ(ReadDocument(doc, reader, cyrillicPage), kReadDone);
  EXPECT_TRUE(WritePlain(doc).starts_with("\xEF\xBB\xBF")) << "the clipboard's text";
}

// Every plain text and web page the tests and benchmarks hold, read as the editor reads it and saved,
// comes back byte for byte: its encoding, its mark and its line ends as they were. A page the HTML
// reader's fuzz target starts from follows the byte that sets the target's switches. Left out: texts
// with NUL bytes in a code page, which plain text skips, and a text whose lines end in more than one
// way, whose lines all take the first line's end.
TEST(TextRoundTrip, EveryTextFixtureIsSavedAsItWasRead) {
  namespace fs = std::filesystem;
  const fs::path source(KESTO_SOURCE_DIR);
  const fs::path plainSeeds = source / "tests/fuzz/text_reader/seeds";
  const fs::path htmlSeeds = source / "tests/fuzz/html_reader/seeds";
  const fs::path folders[] = {source / "tests/apps/editor",
                              source / "tests/richtext/formats/fixtures",
                              plainSeeds,
                              htmlSeeds,
                              source / "tests/fuzz/embedded_objects/seeds",
                              source.parent_path() / "shared/corpus"};
  int files = 0;
  for (const fs::path& folder : folders) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      const std::string extension = entry.path().extension().string();
      // The plain reader's own seeds are plain texts, whatever their names.
      if (extension != ".txt" && extension != ".html" && extension != ".htm" && folder != plainSeeds)
        continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream read;
      read << in.rdbuf();
      const std::string bytes = folder == htmlSeeds ? read.str().substr(1) : read.str();
      const bool wide = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
      if ((!wide && bytes.find('\0') != std::string::npos) || entry.path().filename() == "lines.txt")
        continue;
      TWPRTFText doc;
      doc.DBCSMode = wpdb_Enabled;
      TWPTextReader reader;
      ASSERT_EQ(ReadDocument(doc, reader, bytes), kReadDone) << entry.path();
      std::uint8_t result = kWriteFailed;
      EXPECT_TRUE(WritePlainText(doc, true, result, true) == bytes) << entry.path();
      ++files;
    }
  }
  EXPECT_GE(files, 10);
}

}  // namespace
