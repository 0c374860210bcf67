// Text in other scripts: the readers keep every letter a Windows code page holds, each run in a font
// of the character set of its page (a font of the same name, added to the table where needed), and
// the writers hand the letters on so that readers of RTF, HTML and plain text get them back.
#include <gtest/gtest.h>

#include <string>

#include "base/code_page.h"
#include "richtext/formats/text_reader.h"
#include "richtext/formats/text_writer.h"
#include "tests/richtext/formats/html_fixture.h"
#include "tests/richtext/formats/rtf_fixture.h"
#include "tests/richtext/formats/rtf_write.h"
#include "tests/richtext/formats/script_letters.h"

namespace {

using namespace script_letters;

// Every letter the Western page lacks stands in a font of `name` with the character set `charset`;
// the others stay in the run's own font.
void ExpectScriptFonts(const TWPRTFText& doc, const std::string& name, int charset) {
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i) {
        const TFontEntry& font = doc.Header.Font(line->Attrs[i].Font);
        EXPECT_EQ(font.Name, name);
        if (font.Charset >= 0) {
          EXPECT_EQ(font.Charset, charset) << int(line->Attrs[i].Font);
        }
      }
}

int FontSlotsNamed(const TWPRTFText& doc, const std::string& name) {
  int count = 0;
  for (int slot = 0; slot < kFontSlots; ++slot) count += doc.Header.Font(slot).Name == name;
  return count;
}

TEST(ScriptText, RtfUnicodeCharactersTakeAFontOfTheirScript) {
  for (const TScriptLine& line : kScriptLines) {
    SCOPED_TRACE(line.Script);
    const TRtfRead read =
        ReadRtf("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0 " +
                RtfEscaped(line.Text) + "}");
    EXPECT_EQ(read.Result, kReadDone);
    EXPECT_EQ(Letters(*read.Doc), line.Text);
    ExpectScriptFonts(*read.Doc, "Arial", line.Charset);
    // One font of the script's set serves all its letters.
    EXPECT_EQ(FontSlotsNamed(*read.Doc, "Arial"), 2);
  }
}

TEST(ScriptText, OnlyCharactersNoCodePageHoldsAreLost) {
  struct TRow {
    std::string Rtf;
    const char* Letters;
    std::uint8_t Result;
  };
  const TRow rows[] = {
      // Letters of two scripts in one run each take their own font.
      {"{\\rtf1 " + RtfEscaped("Ωμέγα Ω Ж") + "}", "Ωμέγα Ω Ж", kReadDone},
      // A precomposed Vietnamese letter is its letter and tone mark in the Vietnamese page.
      {"{\\rtf1 " + RtfEscaped("Việt") + "}", "Vi\xC3\xAA\xCC\xA3t", kReadDone},
      // Chinese in a document without a double-byte code page: the fallback stands, and says so.
      {"{\\rtf1 a" + RtfEscaped("中文") + "b}", "a??b", kReadPartly},
      {"{\\rtf1 \\uc2\\u20013\\'d6\\'d0 x}", "\xC3\x96\xC3\x90 x", kReadPartly},
  };
  for (const TRow& row : rows) {
    const TRtfRead read = ReadRtf(row.Rtf);
    EXPECT_EQ(Letters(*read.Doc), row.Letters) << row.Rtf;
    EXPECT_EQ(read.Result, row.Result) << row.Rtf;
  }
}

// Bytes in a font of a character set are in that set's code page, as LibreOffice and Word write
// them; bytes of other fonts are in the file's code page.
TEST(ScriptText, RtfBytesFollowTheirFontsCharacterSet) {
  struct TRow {
    const char* Rtf;
    const char* Letters;
  };
  constexpr TRow rows[] = {
      {"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset161 "
       "Arial;}{\\f2\\fcharset204 "
       "Arial;}{\\f3\\fcharset238 Arial;}}\\f1\\'e1\\'e8 \\f2\\'cc\\'ee \\f3\\'b3\\'f3d\\'9f \\f0\\'e9}",
       "αθ Мо łódź é"},
      {"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset177 David;}{\\f1\\fcharset178 "
       "Arial;}{\\f2\\fcharset162 "
       "Arial;}{\\f3\\fcharset222 Tahoma;}}\\f0\\'f9\\'ec \\f1\\'e3 \\f2\\'dd\\'f0 \\f3\\'a1}",
       "של م İğ ก"},
      // A file in the Cyrillic code page read where the Western one is active.
      {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}\\f0 \\'cc\\'ee\\'f1\\'ea\\'e2\\'e0 \\'88}",
       "Москва €"},
  };
  for (const TRow& row : rows) {
    const TRtfRead read = ReadRtf(row.Rtf);
    EXPECT_EQ(Letters(*read.Doc), row.Letters) << row.Rtf;
    EXPECT_EQ(read.Result, kReadDone) << row.Rtf;
  }
}

TEST(ScriptText, HtmlPagesInTheirDeclaredCharacterSets) {
  struct TRow {
    std::string Html;
    const char* Letters;
  };
  const TRow rows[] = {
      {"<meta charset=\"windows-1251\"><p>\xCC\xEE\xF1\xEA\xE2\xE0 \x93x\x94", "Москва “x”"},
      {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><p>Αθήνα שלום مرحبا",
       "Αθήνα שלום مرحبا"},
      {"<meta charset=iso-8859-7><p>\xE1\xE8\xDE\xED\xE1", "αθήνα"},
      {"<meta charset=koi8-r><p>\xED\xCF\xD3\xCB\xD7\xC1", "Москва"},
      {"<meta charset=iso-8859-2><p>\xA3\xF3"
       "d\xBC",
       "Łódź"},
      {"<meta charset=iso-8859-9><p>\xDDstanbul a\xF0\xFD", "İstanbul ağı"},
      {"<meta charset=windows-1255><p>\xF9\xEC\xE5\xED", "שלום"},
      {"<meta charset=windows-874><p>\xA1\xD2", "กา"},
      {"<p>&#1052;&#x43E; &#x3B1;&#945; &#x05E9;", "Мо αα ש"},
  };
  for (const TRow& row : rows) {
    const THtmlRead read = ReadHtml(row.Html);
    EXPECT_EQ(Letters(*read.Doc), row.Letters) << row.Html;
    EXPECT_EQ(read.Result, kReadDone) << row.Html;
  }
}

// A document of every script written by each writer and read back has the same letters.
TEST(ScriptText, WritersHandEveryLetterOn) {
  std::string html = "<meta charset=utf-8>";
  std::string letters;
  for (const TScriptLine& line : kScriptLines) {
    html += std::string("<p>") + line.Text + "</p>";
    letters += (letters.empty() ? "" : "/") + std::string(line.Text);
  }
  THtmlRead read = ReadHtml(html);
  ASSERT_EQ(read.Result, kReadDone);
  ASSERT_EQ(Letters(*read.Doc), letters);

  const TRtfRead rtf = ReadRtf(WriteRtf(*read.Doc));
  EXPECT_EQ(rtf.Result, kReadDone);
  EXPECT_EQ(Letters(*rtf.Doc), letters);

  const THtmlRead again = ReadHtml(WriteHtml(*read.Doc));
  EXPECT_EQ(again.Result, kReadDone);
  EXPECT_EQ(Letters(*again.Doc), letters);

  TMemoryStream text;
  ASSERT_EQ(WriteWhole<TWPTextWriter>(*read.Doc, text), kWriteDone);
  const std::string written(text.View());
  EXPECT_TRUE(written.starts_with("\xEF\xBB\xBF" + letters.substr(0, letters.find('/')) + "\r\n")) << written;
  TWPRTFText plain;
  EXPECT_EQ(ReadWhole<TWPTextReader>(plain, written), kReadDone);
  EXPECT_EQ(Letters(plain), letters);
}

// The text of a link keeps its script, as read and through both writers, whatever script its target
// is written in; the target stays with the link, hidden.
TEST(ScriptText, LinkTextKeepsItsScript) {
  struct TRow {
    const char* Source;
    std::string Text;
  };
  const TRow rows[] = {
      {"rtf",
       "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 a {\\field{\\*\\fldinst HYPERLINK "
       "\"http://example.org/" +
           RtfEscaped("Москва") + "\"}{\\fldrslt " + RtfEscaped("Москва и Αθήνα") + "}} b}"},
      {"html", "<meta charset=utf-8><p>a <a href=\"http://example.org/Москва\">Москва и Αθήνα</a> b"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Source);
    const bool rtf = std::string_view(row.Source) == "rtf";
    TRtfRead read = rtf ? ReadRtf(row.Text) : TRtfRead{};
    THtmlRead page = rtf ? THtmlRead{} : ReadHtml(row.Text);
    const std::unique_ptr<TWPRTFText>& doc = rtf ? read.Doc : page.Doc;
    EXPECT_EQ(rtf ? read.Result : page.Result, kReadDone);
    const std::string shown = "a Москва и Αθήνα b";
    EXPECT_EQ(Letters(*doc), shown);
    const TRtfRead viaRtf = ReadRtf(WriteRtf(*doc));
    EXPECT_EQ(Letters(*viaRtf.Doc), shown);
    EXPECT_EQ(viaRtf.Result, kReadDone);
    const THtmlRead viaHtml = ReadHtml(WriteHtml(*doc));
    EXPECT_EQ(Letters(*viaHtml.Doc), shown);
    EXPECT_EQ(viaHtml.Result, kReadDone);
  }
}

// Text that only has letters of the active code page is plain ANSI text, as it always was.
TEST(ScriptText, WesternTextStaysAnsi) {
  THtmlRead read = ReadHtml("<p>caf&eacute; &#8220;x&#8221;</p>");
  TMemoryStream text;
  ASSERT_EQ(WriteWhole<TWPTextWriter>(*read.Doc, text), kWriteDone);
  EXPECT_EQ(std::string(text.View()), "caf\xE9 \x93x\x94");
}

// Pasting between documents keeps each run in a font of its own character set.
TEST(ScriptText, FontsOfOtherScriptsStayApartByName) {
  TTextHeader header;
  const int arial = header.AddFontName("Arial");
  const int greek = header.AddFont("Arial", 161);
  EXPECT_NE(greek, arial);
  EXPECT_EQ(header.AddFont("arial", 161), greek);
  EXPECT_EQ(header.AddFont("Arial", -1), arial);
  EXPECT_EQ(header.AddFont("Arial", 0), arial);  // the Western set is the active page's
  EXPECT_EQ(header.AddFont("Symbol", 0), header.AddFontName("Symbol"));
}

}  // namespace
