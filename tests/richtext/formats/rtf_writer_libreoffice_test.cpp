// Our RTF through LibreOffice: the text it shows is ours, paragraph by paragraph.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

#include "base/code_page.h"
#include "richtext/formats/html_reader.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/formats/text_reader.h"
#include "richtext/model/paragraph_shading.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/rtf_writer_fixture.h"
#include "tests/support/richtext/landscape_document.h"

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

// The sides of each bordered paragraph and cell as LibreOffice reads our RTF: for each element of its
// flat document that draws a border, the width of every side drawn and, for a paragraph, its padding
// (a cell's padding is the row's cell margin).
std::vector<std::vector<std::string>> BorderedSides(const std::string& flat) {
  static const std::regex kProperties(R"(<style:(?:paragraph|table-cell)-properties [^>]*>)");
  static const std::regex kSide(R"#(fo:border-(top|bottom|left|right)="([^" ]+)[^"]*")#");
  std::vector<std::vector<std::string>> elements;
  for (auto it = std::sregex_iterator(flat.begin(), flat.end(), kProperties); it != std::sregex_iterator();
       ++it) {
    const std::string element = it->str();
    const bool paragraph = element.starts_with("<style:paragraph");
    std::vector<std::string> sides;
    for (auto side = std::sregex_iterator(element.begin(), element.end(), kSide);
         side != std::sregex_iterator(); ++side) {
      if ((*side)[2] == "none") continue;
      std::smatch padding;
      const std::regex paddingOf("fo:padding-" + (*side)[1].str() + R"#(="([^"]*)")#");
      if (paragraph) std::regex_search(element, padding, paddingOf);
      sides.push_back((*side)[2].str() + (padding.empty() ? "" : " padding " + padding[1].str()));
    }
    if (!sides.empty()) elements.push_back(sides);
  }
  return elements;
}

// A border set on some sides of a paragraph and of a cell is read by LibreOffice with one width and
// one spacing on every side, as the document keeps and shows it.
TEST_F(LibreOfficeInterop, EveryBorderSideKeepsTheWidthAndSpacing) {
  const fs::path dir = FreshFolder("libreoffice-border-sides");
  const TRtfRead read = ReadRtf(kBordersOnSomeSides, 0, true);
  const fs::path rtf = dir / "ours.rtf";
  std::ofstream(rtf, std::ios::binary) << WriteRtf(*read.Doc);
  ASSERT_TRUE(Convert(rtf, "fodt", dir, ""));
  const std::vector<std::vector<std::string>> elements = BorderedSides(ReadFile(dir / "ours.fodt"));
  std::vector<std::size_t> counts;
  for (const std::vector<std::string>& sides : elements) {
    counts.push_back(sides.size());
    for (const std::string& side : sides) EXPECT_EQ(side, sides.front());
  }
  std::sort(counts.begin(), counts.end());
  EXPECT_EQ(counts, (std::vector<std::size_t>{2, 3}));
}

// The colour the page shows behind each paragraph.
std::vector<TColor> PageFills(const TWPRTFText& doc) {
  std::vector<TColor> fills;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    const int background = ShadingBackground(*par, doc.ExtendedColorMode);
    fills.push_back(ShadingFill(background, doc.Header.ColorEntry(background), par->Shading));
  }
  return fills;
}

// LibreOffice shows each paragraph's shading as the page shows it: none for the automatic colour or
// no percentage, the full colour, and a colour below its full strength as it shows over white.
TEST_F(LibreOfficeInterop, ShadingShowsAsOnThePage) {
  const fs::path dir = FreshFolder("libreoffice-shading");
  constexpr int kRed = 1;
  const std::pair<int, int> shadings[] = {{0, 50}, {kRed, 0}, {kRed, 100}, {kRed, 50}, {0, 0}};
  TWPRTFTextIo doc;
  doc.ExtendedColorMode = true;
  BuildDocument(doc, "automatic at half/red at none/red in full/red at half/plain");
  TParagraph* par = doc.FirstPar;
  for (const auto& [color, percent] : shadings) {
    par->ShadingColor = static_cast<std::uint8_t>(color);
    par->Shading = static_cast<std::uint8_t>(percent);
    par = par->Next;
  }
  const std::vector<TColor> ours = PageFills(doc);
  const fs::path rtf = dir / "ours.rtf";
  std::ofstream(rtf, std::ios::binary) << WriteRtf(doc);
  ASSERT_TRUE(Convert(rtf, "rtf:Rich Text Format", dir / "rtf", ""));
  const std::string theirRtf = ReadFile(dir / "rtf" / "ours.rtf");
  TWPRTFText theirs;
  theirs.ExtendedColorMode = true;
  TWPRtfReader reader;
  ReadDocument(theirs, reader, theirRtf);
  std::vector<TColor> shown = PageFills(theirs);
  shown.resize(ours.size(), clNone);
  EXPECT_EQ(shown, ours) << theirRtf.substr(0, 4000);
}

// A landscape page keeps its paper lying: the file says so with the paper's size as it lies, and
// LibreOffice reads a lying letter page with every line of the text.
TEST_F(LibreOfficeInterop, ALandscapePageGoesOutLyingWithAllItsLines) {
  const fs::path dir = FreshFolder("libreoffice-landscape");
  TWPRTFTextIo doc;
  ASSERT_EQ(ReadWhole<TWPRtfReader>(doc, LandscapeRtf()), kReadDone);
  const std::string ours = WriteRtf(doc);
  for (const char* word : {"\\landscape", "\\paperw15840", "\\paperh12240", "\\margl1440", "\\margr1440",
                           "\\margt1440", "\\margb1440"})
    EXPECT_NE(ours.find(word), std::string::npos) << word;
  std::ofstream(dir / "landscape.rtf", std::ios::binary) << ours;

  ASSERT_TRUE(Convert(dir / "landscape.rtf", "txt:Text (encoded):MS_1252,LF", dir, ""));
  std::vector<std::string> lines;
  std::istringstream text(ReadFile(dir / "landscape.txt"));
  for (std::string line; std::getline(text, line);)
    if (!line.empty()) lines.push_back(line);
  EXPECT_EQ(lines, LandscapeLines());

  ASSERT_TRUE(Convert(dir / "landscape.rtf", "fodt", dir, ""));
  const std::string odt = ReadFile(dir / "landscape.fodt");
  EXPECT_NE(odt.find("fo:page-width=\"11in\" fo:page-height=\"8.5in\""), std::string::npos);
  EXPECT_NE(odt.find("style:print-orientation=\"landscape\""), std::string::npos);
}

// The rows of the tables of a flat document as LibreOffice reads them: each cell's width in
// hundredths of an inch (the widths of the columns it spans) and its text.
std::vector<std::string> TableRows(const std::string& flat) {
  static const std::regex kColumnStyle(
      R"#(style:name="([^"]+)" style:family="table-column">\s*<style:table-column-properties style:column-width="([0-9.]+)in")#");
  static const std::regex kTable(R"(<table:table [\s\S]*?</table:table>)");
  static const std::regex kColumn(
      R"#(<table:table-column table:style-name="([^"]+)"(?: table:number-columns-repeated="(\d+)")?)#");
  static const std::regex kRow(R"(<table:table-row[\s\S]*?</table:table-row>)");
  static const std::regex kCell(R"#(<table:table-cell([^>]*)>([\s\S]*?)</table:table-cell>)#");
  static const std::regex kSpan(R"#(table:number-columns-spanned="(\d+)")#");
  static const std::regex kTag(R"(<[^>]*>|\s)");
  std::map<std::string, double> styleWidths;
  for (auto it = std::sregex_iterator(flat.begin(), flat.end(), kColumnStyle); it != std::sregex_iterator();
       ++it)
    styleWidths[(*it)[1]] = std::stod((*it)[2]);
  std::vector<std::string> rows;
  for (auto table = std::sregex_iterator(flat.begin(), flat.end(), kTable); table != std::sregex_iterator();
       ++table) {
    const std::string text = table->str();
    std::vector<double> columns;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kColumn); it != std::sregex_iterator();
         ++it)
      columns.insert(columns.end(), (*it)[2].matched ? std::stoul((*it)[2]) : 1u, styleWidths[(*it)[1]]);
    for (auto row = std::sregex_iterator(text.begin(), text.end(), kRow); row != std::sregex_iterator();
         ++row) {
      const std::string cells = row->str();
      std::string line;
      std::size_t column = 0;
      for (auto cell = std::sregex_iterator(cells.begin(), cells.end(), kCell);
           cell != std::sregex_iterator(); ++cell) {
        std::smatch span;
        const std::string attributes = (*cell)[1];
        const std::size_t spanned = std::regex_search(attributes, span, kSpan) ? std::stoul(span[1]) : 1;
        double width = 0;
        for (std::size_t i = column; i < column + spanned && i < columns.size(); ++i) width += columns[i];
        column += spanned;
        line += std::to_string(std::lround(width * 100)) + ":" +
                std::regex_replace((*cell)[2].str(), kTag, "") + " ";
      }
      rows.push_back(line);
    }
  }
  return rows;
}

// The rows of a landscape page, saved three times, open in LibreOffice as the file they were read
// from does: the lying page's nine-inch row in three cells of three inches, the next row's cells
// of an inch (LibreOffice carries the second row's last cell to the first one's edge).
TEST_F(LibreOfficeInterop, RowsOfALyingPageKeepTheirWidths) {
  const fs::path dir = FreshFolder("libreoffice-landscape-rows");
  const std::string original =
      "{\\rtf1\\ansi\\paperw15840\\paperh12240\\landscape\\margl1440\\margr1440\\margt1440\\margb1440"
      "\\trowd\\trgaph108\\cellx4320\\cellx8640\\cellx12960\\pard\\intbl one\\cell two\\cell three\\cell\\row"
      "\\trowd\\trgaph108\\cellx1440\\cellx2880\\cellx4320\\pard\\intbl a\\cell b\\cell c\\cell\\row"
      "\\pard end\\par}";
  std::string saved = original;
  for (int save = 0; save < 3; ++save) {
    TWPRTFTextIo doc;
    ASSERT_EQ(ReadWhole<TWPRtfReader>(doc, saved), kReadDone);
    saved = WriteRtf(doc);
  }
  std::ofstream(dir / "original.rtf", std::ios::binary) << original;
  std::ofstream(dir / "saved.rtf", std::ios::binary) << saved;
  ASSERT_TRUE(ConvertAll({dir / "original.rtf", dir / "saved.rtf"}, "fodt", dir));
  const std::vector<std::string> theirs = TableRows(ReadFile(dir / "original.fodt"));
  ASSERT_EQ(theirs.size(), 2u);
  EXPECT_EQ(theirs[0], "300:one 300:two 300:three ");
  EXPECT_TRUE(theirs[1].starts_with("100:a 100:b ")) << theirs[1];
  EXPECT_EQ(TableRows(ReadFile(dir / "saved.fodt")), theirs) << saved;
}

// Text that names no font, in a file whose default font is not its first, shows in LibreOffice in
// the default font at 12 points after our save, as it does from the file itself.
TEST_F(LibreOfficeInterop, TextThatNamesNoFontKeepsTheFilesDefaultFont) {
  const fs::path dir = FreshFolder("libreoffice-default-font");
  const std::string original =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 DejaVu Serif;}}\\deff1 \\pard\\plain Text\\par}";
  TWPRTFTextIo doc;
  ASSERT_EQ(ReadWhole<TWPRtfReader>(doc, original), kReadDone);
  std::ofstream(dir / "saved.rtf", std::ios::binary) << WriteRtf(doc);
  ASSERT_TRUE(Convert(dir / "saved.rtf", "fodt", dir, ""));
  const std::string flat = ReadFile(dir / "saved.fodt");
  // The style of the paragraph that holds the text, and of the span around it where there is one.
  static const std::regex kText(
      R"#(<text:p text:style-name="([^"]+)">(?:<text:span text:style-name="([^"]+)">)?Text<)#");
  std::smatch text;
  ASSERT_TRUE(std::regex_search(flat, text, kText)) << flat;
  std::string look;
  for (const std::string& style : {text[1].str(), text[2].str()}) {
    if (style.empty()) continue;
    const std::regex properties("style:name=\"" + style + "\"[\\s\\S]*?</style:style>");
    std::smatch found;
    if (std::regex_search(flat, found, properties)) look += found.str();
  }
  EXPECT_NE(look.find("style:font-name=\"DejaVu Serif\""), std::string::npos) << look;
  EXPECT_NE(look.find("fo:font-size=\"12pt\""), std::string::npos) << look;
}

}  // namespace
