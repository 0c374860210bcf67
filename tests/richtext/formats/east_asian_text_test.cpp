// Chinese, Japanese and Korean text in a document in double-byte mode: the readers keep each letter
// in the double-byte code page of a font of its character set, the language the text names
// choosing among the pages that hold it, and the writers hand the letters on.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "base/double_byte_code_page.h"
#include "richtext/formats/html_reader.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/formats/text_reader.h"
#include "richtext/formats/text_writer.h"
#include "tests/richtext/formats/east_asian_lines.h"
#include "tests/richtext/formats/html_round_trip.h"
#include "tests/richtext/formats/plain_round_trip.h"
#include "tests/richtext/formats/rtf_write.h"
#include "tests/richtext/formats/script_letters.h"
#include "tests/support/richtext/document_notation.h"

namespace {

using namespace east_asian_lines;
using namespace script_letters;

std::string LanguageRtf(const TEastAsianLine& line) {
  return "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0 {\\langfe" +
         std::to_string(line.LanguageId) + " " + RtfEscaped(line.Text) + "}}";
}

std::string LanguageHtml(const TEastAsianLine& line) {
  return std::string("<meta charset=utf-8><p lang=\"") + line.Language + "\">" + line.Text + "</p>";
}

TEST(EastAsianText, EachLanguagesLettersTakeAFontOfItsCharacterSet) {
  for (const TEastAsianLine& line : kLines) {
    SCOPED_TRACE(line.Script);
    TWPRTFText rtf;
    EXPECT_EQ(ReadEastAsian<TWPRtfReader>(rtf, LanguageRtf(line)), kReadDone);
    EXPECT_EQ(Letters(rtf), line.Text);
    ExpectCharset(rtf, line.Charset, "Arial");
    TWPRTFText html;
    EXPECT_EQ(ReadEastAsian<TWPHTMLReader>(html, LanguageHtml(line)), kReadDone);
    EXPECT_EQ(Letters(html), line.Text);
    ExpectCharset(html, line.Charset, "Arial");
  }
}

// Without a language, kana is Japanese, hangul Korean and other ideographs Chinese; a word stays in
// the page its first letter took. Only what no page holds is lost.
TEST(EastAsianText, WithoutALanguageTheScriptChoosesAndOnlyWhatNoPageHoldsIsLost) {
  struct TRow {
    const char* Text;
    const char* Letters;
    int Charset;
    std::uint8_t Result;
  };
  const TRow rows[] = {
      {"ひらがなと漢字", "ひらがなと漢字", 128, kReadDone},
      {"한글", "한글", 129, kReadDone},
      {"中文", "中文", 134, kReadDone},
      {"中文ກ", "中文?", 134, kReadPartly},
  };
  for (const TRow& row : rows) {
    TWPRTFText doc;
    EXPECT_EQ(ReadEastAsian<TWPRtfReader>(doc, std::string("{\\rtf1 ") + RtfEscaped(row.Text) + "}"),
              row.Result)
        << row.Text;
    EXPECT_EQ(Letters(doc), row.Letters);
    ExpectCharset(doc, row.Charset, "Arial");
  }
}

// Other scripts' letters the East Asian pages hold too stay in their own pages' fonts beside
// Japanese text, and Japanese text in a font of the Japanese set stays in it.
TEST(EastAsianText, OtherScriptsKeepTheirOwnFonts) {
  TWPRTFText doc;
  EXPECT_EQ(
      ReadEastAsian<TWPRtfReader>(
          doc,
          "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset128 MS Gothic;}}\\f1\\langfe1041 " +
              RtfEscaped("日本") + "\\f0 " + RtfEscaped("日本 Ωμ Жж") + "}"),
      kReadDone);
  EXPECT_EQ(Letters(doc), "日本日本 Ωμ Жж");
  // Each letter's first byte: "日本" twice, "Ωμ", "Жж".
  const struct {
    int Byte;
    const char* Font;
    int Charset;
  } letters[] = {{0, "MS Gothic", 128}, {2, "MS Gothic", 128}, {4, "Arial", 128},  {6, "Arial", 128},
                 {9, "Arial", 161},     {10, "Arial", 161},    {12, "Arial", 204}, {13, "Arial", 204}};
  std::vector<const TFontEntry*> fonts;
  for (const TLine* line = doc.FirstPar->FirstLine; line != nullptr; line = line->Next)
    for (int i = 0; i < line->Length; ++i) fonts.push_back(&doc.Header.Font(line->Attrs[i].Font));
  ASSERT_EQ(fonts.size(), 14u);
  for (const auto& letter : letters) {
    const TFontEntry& font = *fonts[static_cast<std::size_t>(letter.Byte)];
    EXPECT_EQ(font.Name, letter.Font) << letter.Byte;
    EXPECT_EQ(font.Charset, letter.Charset) << letter.Byte;
  }
}

// A hyphen that a page of the document holds is kept in it like a letter, by every reader and
// through a save, beside Latin text too (the Japanese page's U+2010); the narrow no-break space no
// page holds is the document's own, which still breaks no line and is saved as it was.
TEST(EastAsianText, HyphensAPageHoldsAreKeptAndNoBreakSpacesStayNoBreak) {
  const std::string text = "a\u2010b \u65E5\u2010\u672C c\u202Fd";
  struct TCase {
    const char* Reader;
    std::uint8_t (*Read)(TWPRTFText&, std::string_view);
    std::string Input;
  };
  const TCase cases[] = {
      {"RTF", ReadEastAsian<TWPRtfReader>,
       "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset128 MS Gothic;}}\\f0 " +
           RtfEscaped(text) + "}"},
      {"HTML", ReadEastAsian<TWPHTMLReader>, "<meta charset=utf-8><p>" + text + "</p>"},
      {"plain", ReadEastAsian<TWPTextReader>, text},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Reader);
    TWPRTFText doc;
    EXPECT_EQ(c.Read(doc, c.Input), kReadDone);
    EXPECT_EQ(Letters(doc), text);
    std::uint8_t result = kWriteFailed;
    EXPECT_EQ(WritePlainText(doc, true, result, true), c.Input == text ? text : "\xEF\xBB\xBF" + text);
  }
}

// A page that declares a double-byte set by any of its names has its letters read as pairs; a first
// byte that markup or a blank cuts off from its second is lost, and the read says so.
TEST(EastAsianText, APageInADoubleByteSetIsReadByItsPairs) {
  struct TRow {
    const char* Charset;
    const char* Bytes;
    const char* Letters;
    std::uint8_t Result;
  };
  static const TRow kRows[] = {
      {"Shift_JIS", "\x93\xfa\x96\x7b", "日本", kReadDone},
      {"windows-31j", "\x93\xfa\x96\x7b", "日本", kReadDone},
      {"cp932", "\x93\xfa\xb6\xc0", "日ｶﾀ", kReadDone},
      {"GB2312", "\xd6\xd0\xce\xc4", "中文", kReadDone},
      {"EUC-KR", "\xc7\xd1\xb1\xdb", "한글", kReadDone},
      {"big5", "\xa4\xa4\xa4\xe5", "中文", kReadDone},
      {"shift_jis", "a\x93<b>b</b>\x93 c\x93", "ab c", kReadPartly},
  };
  for (const TRow& row : kRows) {
    TWPRTFText doc;
    EXPECT_EQ(ReadEastAsian<TWPHTMLReader>(
                  doc, std::string("<meta charset=") + row.Charset + "><p>" + row.Bytes + "</p>"),
              row.Result)
        << row.Charset;
    EXPECT_EQ(Letters(doc), row.Letters) << row.Charset;
  }
}

// A document of every language written by each writer and read back has the same letters; the
// RTF writes a pair whose second byte is ASCII ("表" is 0x95 0x5C) in hex, as one character.
TEST(EastAsianText, WritersHandEveryLetterOn) {
  std::string html = "<meta charset=utf-8>";
  std::string letters;
  for (const TEastAsianLine& line : kLines) {
    html += std::string("<p lang=\"") + line.Language + "\">" + line.Text + "</p>";
    letters += (letters.empty() ? "" : "/") + std::string(line.Text);
  }
  html += "<p lang=ja>表</p>";
  letters += "/表";
  TWPRTFText doc;
  ASSERT_EQ(ReadEastAsian<TWPHTMLReader>(doc, html), kReadDone);
  ASSERT_EQ(Letters(doc), letters);

  const std::string rtf = WriteRtf(doc);
  EXPECT_NE(rtf.find("\\'95\\'5c"), std::string::npos) << rtf;
  TWPRTFText viaRtf;
  EXPECT_EQ(ReadEastAsian<TWPRtfReader>(viaRtf, rtf), kReadDone);
  EXPECT_EQ(Letters(viaRtf), letters);

  TWPRTFText viaHtml;
  EXPECT_EQ(ReadEastAsian<TWPHTMLReader>(viaHtml, WriteHtml(doc)), kReadDone);
  EXPECT_EQ(Letters(viaHtml), letters);

  TMemoryStream text;
  ASSERT_EQ(WriteWhole<TWPTextWriter>(doc, text), kWriteDone);
  const std::string written(text.View());
  EXPECT_TRUE(written.starts_with("\xEF\xBB\xBF" + std::string(kLines[0].Text) + "\r\n")) << written;
  TWPRTFText plain;
  EXPECT_EQ(ReadEastAsian<TWPTextReader>(plain, written), kReadDone);
  EXPECT_EQ(Letters(plain), letters);
}

// A font slot without a name, such as one a font table skipped, ends no search: an East Asian font
// after it still makes the plain text UTF-8.
TEST(EastAsianText, AFontPastANamelessSlotStillMakesThePlainTextUtf8) {
  TWPRTFText doc;
  ASSERT_EQ(ReadEastAsian<TWPRtfReader>(doc,
                                        "{\\rtf1{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset0 Times;}"
                                        "{\\f2\\fcharset128 MS Gothic;}}\\f2 \\'93\\'fa}"),
            kReadDone);
  const int gothic = doc.FirstPar->FirstLine->Attrs[0].Font;
  ASSERT_GT(gothic, 0);
  doc.Header.Font(gothic - 1).Name.clear();
  TMemoryStream text;
  ASSERT_EQ(WriteWhole<TWPTextWriter>(doc, text), kWriteDone);
  EXPECT_EQ(std::string(text.View()), "\xEF\xBB\xBF日");
}

// UTF-8 text in the bytes of a double-byte page.
std::string InPage(std::string_view utf8, int codePage) {
  return TDoubleByteCodePage::Find(codePage)->FromUtf16(DecodeUtf8(utf8).value_or(u"<bad test text>"));
}

// Each byte above ASCII as RTF's "\'hh".
std::string HexEscaped(std::string_view bytes) {
  std::string out;
  for (const char c : bytes)
    out +=
        static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : "\\'" + HexDigits(std::string_view(&c, 1));
  return out;
}

// A paragraph longer than a line record holds goes on in further records of the paragraph; a pair
// is never cut between two of them, whichever byte a record's end falls on, however a reader is
// given the letters: as code points of any encoding or as a font's bytes.
TEST(EastAsianText, ALongParagraphKeepsEveryPairInOneLineRecord) {
  static constexpr std::string_view kGothic = "{\\rtf1{\\fonttbl{\\f1\\fcharset128 MS Gothic;}}\\f1 ";
  struct TRow {
    const char* Source;
    std::uint8_t (*Read)(TWPRTFText&, std::string_view);
    std::string (*Document)(std::string_view text);
  };
  static const TRow kRows[] = {
      {"UTF-8 text", &ReadEastAsian<TWPTextReader>,
       [](std::string_view text) { return "\xEF\xBB\xBF" + std::string(text); }},
      {"RTF \\u letters", &ReadEastAsian<TWPRtfReader>,
       [](std::string_view text) { return "{\\rtf1 " + RtfEscaped(text) + "}"; }},
      {"RTF hex bytes", &ReadEastAsian<TWPRtfReader>,
       [](std::string_view text) { return std::string(kGothic) + HexEscaped(InPage(text, 932)) + "}"; }},
      {"RTF raw bytes", &ReadEastAsian<TWPRtfReader>,
       [](std::string_view text) { return std::string(kGothic) + InPage(text, 932) + "}"; }},
      {"HTML in Shift-JIS", &ReadEastAsian<TWPHTMLReader>,
       [](std::string_view text) { return "<meta charset=shift_jis><p>" + InPage(text, 932) + "</p>"; }},
      {"HTML in GBK", &ReadEastAsian<TWPHTMLReader>,
       [](std::string_view text) { return "<meta charset=gbk><p>" + InPage(text, 936) + "</p>"; }},
      {"HTML in UTF-8", &ReadEastAsian<TWPHTMLReader>,
       [](std::string_view text) { return "<meta charset=utf-8><p>" + std::string(text) + "</p>"; }},
  };
  for (const TRow& row : kRows)
    for (const char* start : {"", "a"}) {
      SCOPED_TRACE(std::string(row.Source) + " after \"" + start + '"');
      std::string text = start;
      for (int i = 0; i < 150; ++i) text += "中文";
      TWPRTFText doc;
      ASSERT_EQ(row.Read(doc, row.Document(text)), kReadDone);
      ASSERT_NE(doc.FirstPar->FirstLine->Next, nullptr) << "one line record holds the whole paragraph";
      EXPECT_EQ(Letters(doc), text);
      TMemoryStream written;
      ASSERT_EQ(WriteWhole<TWPTextWriter>(doc, written), kWriteDone);
      EXPECT_EQ(std::string(written.View()), "\xEF\xBB\xBF" + text);
    }
}

// Every writer writes a pair as its letter wherever its two bytes stand: in an insert point, whose
// characters go one by one, or in two line records of a paragraph, which only the layout joins (a
// text never laid out has them so too). A first byte at a paragraph's end is nothing whole.
TEST(EastAsianText, EveryWriterWritesAPairAsItsLetter) {
  struct TRow {
    const char* Where;
    const char* Font;
    int Charset;
    const char* Notation;
    const char* Letters;
  };
  static const TRow kRows[] = {
      {"in an insert point", "Gulim", 129,
       "a{I3:\xc7\xd1"
       "b}",
       "a한b"},
      {"across two line records", "MS Gothic", 128,
       "a\x93|\xfa"
       "b/\x93",
       "a日b/?"},
  };
  for (const TRow& row : kRows) {
    SCOPED_TRACE(row.Where);
    TWPRTFText doc;
    doc.DBCSMode = wpdb_Enabled;
    doc.CurrentAttr.Font = static_cast<std::uint8_t>(doc.Header.AddFont(row.Font, row.Charset));
    BuildDocument(doc, row.Notation);
    TMemoryStream text;
    ASSERT_EQ(WriteWhole<TWPTextWriter>(doc, text), kWriteDone);
    std::string lines = row.Letters;
    for (std::size_t at = lines.find('/'); at != std::string::npos; at = lines.find('/', at))
      lines.replace(at, 1, "\r\n");
    EXPECT_EQ(std::string(text.View()), "\xEF\xBB\xBF" + lines);
    TWPRTFText viaHtml;
    EXPECT_EQ(ReadEastAsian<TWPHTMLReader>(viaHtml, WriteHtml(doc)), kReadDone);
    EXPECT_EQ(Letters(viaHtml), row.Letters) << WriteHtml(doc);
    TWPRTFText viaRtf;
    EXPECT_EQ(ReadEastAsian<TWPRtfReader>(viaRtf, WriteRtf(doc)), kReadDone);
    EXPECT_EQ(Letters(viaRtf), row.Letters) << WriteRtf(doc);
  }
}

// A named insert point goes to RTF as a merge field whose result is its letter and the automatic
// text after it; a pair is that letter whole, and reads back so, the automatic text after it.
TEST(EastAsianText, ANamedInsertPointKeepsItsWholeLetterInRtf) {
  for (const char* notation : {"x{I1:\x93\xfa}y", "x{I1:\x93\xfa}{A1:\x96\x7b}y"}) {
    TWPRTFText doc;
    doc.DBCSMode = wpdb_Enabled;
    doc.CurrentAttr.Font = static_cast<std::uint8_t>(doc.Header.AddFont("MS Gothic", 128));
    BuildDocument(doc, notation);
    doc.TagNames.AddNamed("name", {});
    TWPRTFText back;
    back.DBCSMode = wpdb_Enabled;
    TWPRtfReader reader;
    ASSERT_EQ(ReadDocument(back, reader, WriteRtf(doc)), kReadDone);
    EXPECT_EQ(DumpDocument(back), DumpDocument(doc)) << WriteRtf(doc);
  }
}

// A first byte at the end of a run waits for its second only in a run of the same font: a run in a
// Western font or in another East Asian font goes on with its own letters, none of which the first
// byte takes.
TEST(EastAsianText, AFirstByteBeforeARunOfAnotherCodePageTakesNoneOfItsLetters) {
  struct TCase {
    const char* NextRun;
    const char* Written;
  };
  static const TCase kCases[] = {
      {"{\\f0 word}", "a?word"},
      {"{\\f2 \\'c4\\'e3b}", "a?你b"},
      {"{\\f3 \\'82\\'a0b}", "a?あb"},
  };
  for (const TCase& c : kCases) {
    TWPRTFText doc;
    ASSERT_EQ(
        ReadEastAsian<TWPRtfReader>(
            doc,
            std::string("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 MS "
                        "Gothic;}{\\f2\\fcharset134 SimSun;}{\\f3\\fcharset128 MS Mincho;}}{\\f1 a\\'93}") +
                c.NextRun + "}"),
        kReadDone);
    TMemoryStream written;
    ASSERT_EQ(WriteWhole<TWPTextWriter>(doc, written), kWriteDone);
    EXPECT_EQ(std::string(written.View()), std::string("\xEF\xBB\xBF") + c.Written) << c.NextRun;
  }
}

// A writer that leaves out hidden text.
template <typename TWriter>
std::string WrittenWithoutHiddenText(TWPRTFText& doc) {
  TWriter writer;
  writer.RtfText = &doc;
  writer.FromPar = doc.FirstPar;
  writer.NoNullChar = true;
  writer.SkipHidden = true;
  TMemoryStream written;
  writer.Init();
  EXPECT_EQ(writer.WriteHead(written), kWriteDone);
  EXPECT_EQ(writer.WriteBody(written), kWriteDone);
  EXPECT_EQ(writer.WriteTail(written), kWriteDone);
  return std::string(written.View());
}

// Plain text and pages leave a footnote's mark and hidden text out; a first byte before such a
// character is a letter of its own, not the first half of whatever follows the left-out text.
TEST(EastAsianText, AFirstByteBeforeLeftOutTextTakesNoneOfTheLettersAfterIt) {
  for (const char* leftOut : {"\\chftn{\\footnote\\pard note}", "{\\v \\'82\\'a0}"}) {
    SCOPED_TRACE(leftOut);
    TWPRTFText doc;
    ASSERT_EQ(
        ReadEastAsian<TWPRtfReader>(
            doc, std::string("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 MS Gothic;}}\\f1 a\\'93") +
                     leftOut + "\\'82\\'a0b}"),
        kReadDone);
    EXPECT_EQ(WrittenWithoutHiddenText<TWPTextWriter>(doc), std::string("\xEF\xBB\xBF") + "a?あb");
    const std::string page = WrittenWithoutHiddenText<TWPHTMLWriter>(doc);
    EXPECT_NE(std::regex_replace(page, std::regex("<[^>]*>"), "").find("a&#63;&#12354;b"), std::string::npos)
        << page;
  }
}

// Outside double-byte mode the document keeps no text in an East Asian font's page: such a font's
// bytes are written as they are, and a plain-text round trip keeps them.
TEST(EastAsianText, OutsideDoubleByteModeAFontsBytesAreWrittenAsTheyAre) {
  TWPRTFText doc;
  doc.Header.AddFontName("Arial");
  TWPRtfReader reader;
  ASSERT_EQ(ReadDocument(doc, reader, "{\\rtf1{\\fonttbl{\\f0\\fcharset128 MS Gothic;}}\\f0 a\\'93\\'fa}"),
            kReadDone);
  TMemoryStream text;
  ASSERT_EQ(WriteWhole<TWPTextWriter>(doc, text), kWriteDone);
  EXPECT_EQ(std::string(text.View()), "a\x93\xfa");
}

}  // namespace
