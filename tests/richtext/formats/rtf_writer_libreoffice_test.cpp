// Our RTF through LibreOffice: the text it shows is ours, paragraph by paragraph.
#include <gtest/gtest.h>

#include "base/code_page.h"
#include "richtext/formats/html_reader.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/formats/text_reader.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/rtf_writer_fixture.h"

namespace {

using namespace libreoffice_peer;
using LibreOfficeInterop = PeerTest;

TEST_F(LibreOfficeInterop, OurRtfShowsOurText) {
  const fs::path dir = FreshFolder("libreoffice-writer");
  const std::vector<std::string> paragraphs = CorpusParagraphs("pride-and-prejudice.txt", 24);
  ASSERT_GE(paragraphs.size(), 12u);
  TWPRTFTextIo doc;
  std::string notation;
  for (const std::string& paragraph : paragraphs) {
    if (!notation.empty()) notation += '/';
    // The first word bold, braces and backslashes as text.
    const std::size_t blank = paragraph.find(' ');
    notation += "{B:" + paragraph.substr(0, blank) + "}";
    for (char c : paragraph.substr(blank)) {
      if (std::string_view("\\/|^[]<>{}").find(c) != std::string_view::npos) notation += '\\';
      notation += c;
    }
  }
  notation += "/\\{ and \\} and \\\\ stay text";
  BuildDocument(doc, notation);
  const fs::path rtf = dir / "ours.rtf";
  std::ofstream(rtf, std::ios::binary) << WriteRtf(doc);
  ASSERT_TRUE(Convert(rtf, "txt:Text (encoded):MS_1252,CRLF", dir, ""));
  TWPRTFText theirs;
  TWPTextReader reader;
  ASSERT_EQ(ReadDocument(theirs, reader, ReadFile(dir / "ours.txt")), kReadDone);
  EXPECT_EQ(VisibleParagraphs(theirs), VisibleParagraphs(doc));
}

// Accented Western and Cyrillic text, each written in its own code page, reads the same in LibreOffice:
// the file names its code page and its fonts' character set.
TEST_F(LibreOfficeInterop, OurRtfKeepsItsCodePage) {
  const fs::path dir = FreshFolder("libreoffice-code-pages");
  struct TCase {
    int CodePage;
    const char* Text;
  };
  static const TCase kCases[] = {
      {TCodePage::cpWestern,
       "caf\xE9 na\xEF"
       "ve \x97 \xAB"
       "d\xE9j\xE0 vu\xBB/\x80 5 \xDC\xDF\xF1"},
      {TCodePage::cpCyrillic,
       "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0 \x97 \xAB\xB8\xEB\xEA\xE0\xBB/\x88 5 \xA8\xDF"},
  };
  for (const TCase& c : kCases) {
    const TCodePageScope codePage(c.CodePage);
    TWPRTFTextIo doc;
    doc.Header.AddFontName("Arial");
    BuildDocument(doc, c.Text);
    const std::string name = "ours-" + std::to_string(c.CodePage);
    std::ofstream(dir / (name + ".rtf"), std::ios::binary) << WriteRtf(doc);
    ASSERT_TRUE(Convert(dir / (name + ".rtf"),
                        "txt:Text (encoded):MS_" + std::to_string(c.CodePage) + ",CRLF", dir, ""));
    TWPRTFText theirs;
    TWPTextReader reader;
    ASSERT_EQ(ReadDocument(theirs, reader, ReadFile(dir / (name + ".txt"))), kReadDone);
    EXPECT_EQ(VisibleParagraphs(theirs), VisibleParagraphs(doc)) << c.CodePage;
  }
}

// The page's colour goes through RTF both ways: LibreOffice shows ours as its page's colour (and
// writes it to a page of its own), and we read the colour of the RTF it writes back.
TEST_F(LibreOfficeInterop, ThePageColourGoesThroughRtfBothWays) {
  const fs::path dir = FreshFolder("libreoffice-page-colour");
  TWPRTFTextIo doc;
  BuildDocument(doc, "a coloured page");
  doc.PageBackground.Color = RGBColor(0, 0xA0, 0xFF);
  const fs::path rtf = dir / "ours.rtf";
  std::ofstream(rtf, std::ios::binary) << WriteRtf(doc);

  ASSERT_TRUE(Convert(rtf, "html:HTML (StarWriter)", dir / "html", ""));
  const std::string page = ReadFile(dir / "html" / "ours.html");
  TWPRTFText theirPage;
  TWPHTMLReader htmlReader;
  ReadDocument(theirPage, htmlReader, page);
  EXPECT_EQ(theirPage.PageBackground.Color, doc.PageBackground.Color) << page;

  ASSERT_TRUE(Convert(rtf, "rtf:Rich Text Format", dir / "rtf", ""));
  const std::string theirRtf = ReadFile(dir / "rtf" / "ours.rtf");
  TWPRTFText theirs;
  TWPRtfReader rtfReader;
  ReadDocument(theirs, rtfReader, theirRtf);
  EXPECT_EQ(theirs.PageBackground.Color, doc.PageBackground.Color) << theirRtf.substr(0, 3000);
  EXPECT_EQ(VisibleParagraphs(theirs), VisibleParagraphs(doc));
}

}  // namespace
