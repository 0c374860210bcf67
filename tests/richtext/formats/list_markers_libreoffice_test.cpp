// List markers measured against LibreOffice: lists of every kind at three levels and in table cells,
// lists that start at other numbers, and markers that show the numbers of the levels above theirs
// ("1.2."), as LibreOffice's RTF, a page written by hand, an RTF in Word's way (Symbol bullets) and
// one in WordPad's way (paragraph numbering) give them.
// Each item should show the marker LibreOffice shows for it (bullets as a class, numbers exactly)
// after reading, and after a round trip through the RTF and through the HTML writer. The figures
// are printed per producer; the test holds each at what the readers reach.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "richtext/formats/html_reader.h"
#include "richtext/formats/rtf_reader.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/list_markers.h"
#include "tests/richtext/formats/rtf_write.h"

namespace {

using namespace libreoffice_peer;
using ListMarkersLibreOffice = PeerTest;

constexpr const char* kListsPage =
    "<html><head><meta charset=\"utf-8\"></head><body><p>Bullets</p>"
    "<ul><li>Apple</li><li>Pear<ul><li>Inner one</li><li>Inner two<ul><li>Deep one</li><li>Deep "
    "two</li></ul></li>"
    "<li>Inner three</li></ul></li><li>Plum</li></ul><p>Numbers</p>"
    "<ol><li>First</li><li>Second<ol><li>Sub one</li><li>Sub two</li><li>Sub "
    "three</li></ol></li><li>Third</li>"
    "<li>Fourth</li><li>Fifth</li></ol><p>Letters</p>"
    "<ol type=\"a\"><li>alpha</li><li>beta<ol type=\"i\"><li>roman one</li><li>roman two</li></ol></li>"
    "<li>gamma</li></ol><p>Roman</p><ol type=\"I\"><li>Roman one</li><li>Roman two</li></ol>"
    "<p>Starts</p><ol start=\"4\"><li>Four on</li><li>Five on<ol type=\"a\" start=\"3\"><li>cee</li>"
    "<li>dee</li></ol></li><li>Six on</li></ol><ol type=\"I\" start=\"9\"><li>Nine on</li></ol>"
    "<table border=\"1\"><tr><td><ul><li>cell bullet</li><li>cell bullet two</li></ul></td>"
    "<td><ol><li>cell one</li><li>cell two</li></ol></td>"
    "<td><ol start=\"7\"><li>cell seven</li><li>cell eight</li></ol></td></tr></table>"
    "<ol type=\"a\"><li>ax<ul><li>ay</li></ul></li><li>aw</li></ol>"
    "<ol><li>bP<ol><li>bx<ul><li>by</li></ul></li><li>bw</li></ol></li></ol>"
    "<ol><li><p>ca</p><p>cb</p></li><li><p>cc</p></li></ol>"
    "<ol><li>da<table><tr><td>dx</td><td>dy</td></tr></table></li><li>db</li></ol></body></html>";

struct TShownItem {
  const char* Text;
  const char* Marker;  // "*" for a bullet, "(none)" for text that is no item
};

// What LibreOffice shows for the page and for its own RTF of it (its text export).
constexpr TShownItem kShown[] = {
    {"Apple", "*"},
    {"Pear", "*"},
    {"Inner one", "*"},
    {"Inner two", "*"},
    {"Deep one", "*"},
    {"Deep two", "*"},
    {"Inner three", "*"},
    {"Plum", "*"},
    {"First", "1."},
    {"Second", "2."},
    {"Sub one", "1."},
    {"Sub two", "2."},
    {"Sub three", "3."},
    {"Third", "3."},
    {"Fourth", "4."},
    {"Fifth", "5."},
    {"alpha", "a."},
    {"beta", "b."},
    {"roman one", "i."},
    {"roman two", "ii."},
    {"gamma", "c."},
    {"Roman one", "I."},
    {"Roman two", "II."},
    {"Four on", "4."},
    {"Five on", "5."},
    {"cee", "c."},
    {"dee", "d."},
    {"Six on", "6."},
    {"Nine on", "IX."},
    {"cell bullet", "*"},
    {"cell bullet two", "*"},
    {"cell one", "1."},
    {"cell two", "2."},
    {"cell seven", "7."},
    {"cell eight", "8."},
    // An item after a nested list, an item's further paragraph and a table in an item.
    {"ax", "a."},
    {"ay", "*"},
    {"aw", "b."},
    {"bP", "1."},
    {"bx", "1."},
    {"by", "*"},
    {"bw", "2."},
    {"ca", "1."},
    {"cb", "(none)"},
    {"cc", "2."},
    {"da", "1."},
    {"dx", "(none)"},
    {"dy", "(none)"},
    {"db", "2."},
};

// Outline numbering in a list table, and a list whose levels start at 4 and at "c", in the body and
// in a table's cells; LibreOffice's RTF of it is measured.
constexpr const char* kOutlineRtf =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}{\\*\\listtable{\\list\\listtemplateid1"
    "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360\\li720}"
    "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'04\\'00.\\'01.;}{\\levelnumbers\\'01\\'03;}"
    "\\fi-360\\li1440}"
    "{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext\\'06\\'00.\\'01.\\'02);}{\\levelnumbers\\'01\\'03\\'"
    "05;}"
    "\\fi-360\\li2160}\\listid1}"
    "{\\list\\listtemplateid2{\\listlevel\\levelnfc0\\levelstartat4{\\leveltext\\'02\\'00.;}{"
    "\\levelnumbers\\'01;}"
    "\\fi-360\\li720}{\\listlevel\\levelnfc4\\levelstartat3{\\leveltext\\'02\\'01);}{\\levelnumbers\\'01;}"
    "\\fi-360\\li1440}\\listid2}}"
    "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}"
    "{\\listoverride\\listid2\\listoverridecount0\\ls2}}"
    "\\pard\\ls1\\ilvl0 Chapter\\par\\pard\\ls1\\ilvl1 Section A\\par\\pard\\ls1\\ilvl1 Section B\\par"
    "\\pard\\ls1\\ilvl2 Sub deep\\par\\pard\\ls1\\ilvl2 Sub deeper\\par\\pard\\ls1\\ilvl0 Chapter two\\par"
    "\\pard\\ls1\\ilvl1 Section C\\par\\pard Plain\\par\\pard\\ls2\\ilvl0 Four\\par"
    "\\pard\\ls2\\ilvl1 Sub c\\par\\pard\\ls2\\ilvl0 Five\\par"
    "\\trowd\\cellx3000\\cellx6000\\pard\\intbl\\ls1\\ilvl0 cell chapter\\par"
    "\\pard\\intbl\\ls1\\ilvl1 cell section\\cell\\pard\\intbl\\ls2\\ilvl0 cell four\\cell\\row"
    "\\pard End\\par}";
// What LibreOffice shows for its RTF of it, and for the page the HTML writer makes of that, which
// nests a list in a list and gives each item the number of its own level alone.
constexpr TShownItem kOutlineShown[] = {
    {"Chapter", "1."},        {"Section A", "1.1."}, {"Section B", "1.2."},  {"Sub deep", "1.2.a)"},
    {"Sub deeper", "1.2.b)"}, {"Chapter two", "2."}, {"Section C", "2.1."},  {"Four", "4."},
    {"Sub c", "c)"},          {"Five", "5."},        {"cell chapter", "3."}, {"cell section", "3.1."},
    {"cell four", "6."},
};
constexpr TShownItem kOutlineShownViaHtml[] = {
    {"Chapter", "1."},    {"Section A", "1."},   {"Section B", "2."},    {"Sub deep", "a."},
    {"Sub deeper", "b."}, {"Chapter two", "2."}, {"Section C", "1."},    {"Four", "4."},
    {"Sub c", "c."},      {"Five", "5."},        {"cell chapter", "3."}, {"cell section", "3.1."},
    {"cell four", "6."},
};

// The RTF Word writes for lists of Symbol bullets and numbers, two levels deep.
constexpr const char* kWordRtf =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1\\fcharset2 Symbol;}{\\f2 Courier New;}}"
    "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 "
    "?;}{\\levelnumbers;}"
    "\\f1\\fi-360\\li720}{\\listlevel\\levelnfc23{\\leveltext\\'01o;}{\\levelnumbers;}\\f2\\fi-360\\li1440}"
    "\\listid1}"
    "{\\list\\listtemplateid2{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-"
    "360\\li720}"
    "{\\listlevel\\levelnfc4{\\leveltext\\'02\\'01.;}{\\levelnumbers\\'01;}\\fi-360\\li1440}\\listid2}}"
    "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}"
    "{\\listoverride\\listid2\\listoverridecount0\\ls2}}"
    "\\pard\\fi-360\\li720\\ls1\\ilvl0{\\listtext\\f1\\'b7\\tab}Apple\\par"
    "\\pard\\fi-360\\li1440\\ls1\\ilvl1{\\listtext\\f2 o\\tab}Pear\\par"
    "\\pard\\fi-360\\li720\\ls1\\ilvl0{\\listtext\\f1\\'b7\\tab}Plum\\par"
    "\\pard\\fi-360\\li720\\ls2\\ilvl0{\\listtext 1.\\tab}First\\par"
    "\\pard\\fi-360\\li1440\\ls2\\ilvl1{\\listtext a.\\tab}alpha\\par"
    "\\pard\\fi-360\\li1440\\ls2\\ilvl1{\\listtext b.\\tab}beta\\par"
    "\\pard\\fi-360\\li720\\ls2\\ilvl0{\\listtext 2.\\tab}Second\\par\\pard}";
constexpr TShownItem kWordShown[] = {{"Apple", "*"},  {"Pear", "*"},  {"Plum", "*"},   {"First", "1."},
                                     {"alpha", "a."}, {"beta", "b."}, {"Second", "2."}};

// RTF in WordPad's (RichEdit's) way, for bullets and lists of numbers, letters and Roman numbers:
// each list's first item names its numbering, the items after it keep it without a \\pard.
constexpr const char* kWordPadRtf =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1\\fnil\\fcharset2 "
    "Symbol;}}\\viewkind4\\uc1\r\n"
    "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-"
    "360\\li720\\f0\\fs22 "
    "Apple\\par\r\n{\\pntext\\f1\\'B7\\tab}Pear\\par\r\n"
    "\\pard{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}\r\n"
    "\\fi-360\\li720 First\\par\r\n{\\pntext\\f0 2.\\tab}Second\\par\r\n"
    "\\pard{\\pntext\\f0 a.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pnlcltr{\\pntxta.}}\r\n"
    "\\fi-360\\li720 alpha\\par\r\n{\\pntext\\f0 b.\\tab}beta\\par\r\n"
    "\\pard{\\pntext\\f0 I.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pnucrm{\\pntxta.}}\r\n"
    "\\fi-360\\li720 Roman one\\par\r\n{\\pntext\\f0 II.\\tab}Roman two\\par\r\n"
    "\\pard End\\par\r\n}";
// What WordPad shows for it; LibreOffice shows the letters and Roman numbers as numbers.
constexpr TShownItem kWordPadShown[] = {{"Apple", "*"},      {"Pear", "*"},       {"First", "1."},
                                        {"Second", "2."},    {"alpha", "a."},     {"beta", "b."},
                                        {"Roman one", "I."}, {"Roman two", "II."}};

// Every item of the document with its marker: a paragraph with a number, or a line of a cell
// paragraph that starts with a marker as text.
std::vector<std::pair<std::string, std::string>> MarkedItemsOf(TWPRTFTextIo& doc) {
  std::vector<std::pair<std::string, std::string>> items;
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    std::string text;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      text.append(line->Text.get(), static_cast<std::size_t>(line->Length));
    if (std::string marker = doc.GetNumberText(par); !marker.empty()) {
      // A bullet level's mark is a bullet whatever its font: Symbol's is drawn as one too.
      const bool bullet = doc.LastNumberLevel != nullptr && doc.LastNumberLevel->Style == wp_bullet;
      items.emplace_back(bullet ? "*" : marker, text);
      continue;
    }
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      std::string piece = text.substr(start, end - start);
      piece.erase(0, piece.find_first_not_of(" \t"));
      if (const std::size_t gap = piece.find_first_of(" \t"); gap != std::string::npos && gap > 0) {
        const std::string marker = piece.substr(0, gap);
        // The document's bullet in its bullet font, or the bullet of the text's own code page.
        const bool bullet = marker == std::string(1, BulletChar) || marker == "\x95";
        // A number, with the numbers of the levels above it, and the sign that closes it.
        const bool number =
            marker.size() > 1 && (marker.back() == '.' || marker.back() == ')') &&
            marker.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzIVX.") >= marker.size() - 1;
        if (bullet || number)
          items.emplace_back(bullet ? "*" : marker, piece.substr(piece.find_first_not_of(" \t", gap)));
      }
      start = end + 1;
    }
  }
  return items;
}

// The number of shown items the document gives the same marker; the others are printed.
int RightMarkers(TWPRTFTextIo& doc, std::span<const TShownItem> shown) {
  const auto items = MarkedItemsOf(doc);
  int right = 0;
  for (const TShownItem& item : shown) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&item](const auto& i) { return i.second == item.Text; });
    const std::string marker = found != items.end() ? found->first : "(none)";
    if (marker == item.Marker)
      ++right;
    else
      std::printf("  %s: %s where LibreOffice shows %s\n", item.Text, marker.c_str(), item.Marker);
  }
  return right;
}

struct TFigures {
  int Read = 0, ViaRtf = 0, ViaHtml = 0;
};

// `shownViaHtml`: what LibreOffice shows for the page the HTML writer makes, where it differs.
template <class TReader>
TFigures Measure(const std::string& text, std::span<const TShownItem> shown,
                 std::span<const TShownItem> shownViaHtml = {}) {
  const std::unique_ptr<TWPRTFTextIo> doc = ReadNumbered<TReader>(text);
  return {RightMarkers(*doc, shown), RightMarkers(*ReadNumbered<TWPRtfReader>(WriteRtf(*doc)), shown),
          RightMarkers(*ReadNumbered<TWPHTMLReader>(WriteHtml(*doc)),
                       shownViaHtml.empty() ? shown : shownViaHtml)};
}

TEST_F(ListMarkersLibreOffice, ItemsShowTheMarkersLibreOfficeShows) {
  const fs::path dir = FreshFolder("list-markers");
  fs::create_directories(dir / "out");
  std::ofstream(dir / "lists.html", std::ios::binary) << kListsPage;
  std::ofstream(dir / "outline.rtf", std::ios::binary) << kOutlineRtf;
  ASSERT_TRUE(Convert(dir / "lists.html", "rtf:Rich Text Format", dir / "out"));
  ASSERT_TRUE(Convert(dir / "outline.rtf", "rtf:Rich Text Format", dir / "out", ""));

  struct TRow {
    const char* Producer;
    TFigures Figures;
    int Items;
    TFigures Least;  // what the readers reach
  };
  const int all = static_cast<int>(std::size(kShown));
  const int word = static_cast<int>(std::size(kWordShown));
  const int wordPad = static_cast<int>(std::size(kWordPadShown));
  const int outline = static_cast<int>(std::size(kOutlineShown));
  const TRow rows[] = {
      {"LibreOffice RTF",
       Measure<TWPRtfReader>(ReadFile(dir / "out" / "lists.rtf"), kShown),
       all,
       {all, all, all}},
      {"page by hand", Measure<TWPHTMLReader>(kListsPage, kShown), all, {all, all, all}},
      {"Word's RTF", Measure<TWPRtfReader>(kWordRtf, kWordShown), word, {word, word, word}},
      {"WordPad's RTF",
       Measure<TWPRtfReader>(kWordPadRtf, kWordPadShown),
       wordPad,
       {wordPad, wordPad, wordPad}},
      {"LibreOffice outline",
       Measure<TWPRtfReader>(ReadFile(dir / "out" / "outline.rtf"), kOutlineShown, kOutlineShownViaHtml),
       outline,
       {outline, outline, outline}},
  };
  std::printf("%-20s %6s %6s %8s %9s\n", "producer", "items", "read", "via RTF", "via HTML");
  for (const TRow& row : rows) {
    std::printf("%-20s %6d %6d %8d %9d\n", row.Producer, row.Items, row.Figures.Read, row.Figures.ViaRtf,
                row.Figures.ViaHtml);
    EXPECT_GE(row.Figures.Read, row.Least.Read) << row.Producer;
    EXPECT_GE(row.Figures.ViaRtf, row.Least.ViaRtf) << row.Producer;
    EXPECT_GE(row.Figures.ViaHtml, row.Least.ViaHtml) << row.Producer;
  }
}

// Pages whose lists LibreOffice shows as the brackets say, and the page and the RTF we write of each
// must show the same to it: an item after a nested list, an item's further paragraphs, the cells of
// a table in an item and a list in a cell. Of the RTF it reads the list table, not the paragraph
// numbering, which it takes for numbers whatever their type and levels.
struct TWrittenCase {
  const char* Html;
  const char* Shown;  // its text's lines, "*" for any bullet, "/" between lines
};
constexpr TWrittenCase kWrittenCases[] = {
    {"<ol type=\"a\"><li>x<ul><li>y</li></ul></li><li>w</li></ol>", "a. x/* y/b. w"},
    {"<ol><li>P<ol><li>x<ul><li>y</li></ul></li><li>w</li></ol></li></ol>", "1. P/1. x/* y/2. w"},
    {"<ol><li><p>a</p><p>b</p></li><li><p>c</p></li></ol>", "1. a/b/2. c"},
    {"<ol><li>a<table><tr><td>x</td><td>y</td></tr></table></li><li>b</li></ol>", "1. a/x/y/2. b"},
    {"<table border=1><tr><td><ol><li>one<li>two<ul><li>inner</ul></ol></td><td>z</td></tr></table>",
     "1. one/2. two/* inner/z"},
};

// LibreOffice's text of a file: its lines without their indent (blanks, tabs and no-break spaces)
// and the empty ones, each bullet shape as "*".
std::string ShownLines(const std::string& text) {
  constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
  std::string out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line.erase(0, line.find_first_not_of(" \t"));
    while (line.starts_with(kNoBreakSpace)) line.erase(0, kNoBreakSpace.size());
    line.erase(line.find_last_not_of(" \t") + 1);
    if (line.empty()) continue;
    for (const char* bullet : {"\xE2\x80\xA2", "\xE2\x97\xA6", "\xE2\x96\xAA", "\xEF\x82\xB7"})
      if (line.starts_with(bullet)) line.replace(0, std::string_view(bullet).size(), "*");
    out += (out.empty() ? "" : "/") + line;
  }
  return out;
}

TEST_F(ListMarkersLibreOffice, OurFilesShowItTheMarkersOfThePage) {
  const fs::path dir = FreshFolder("list-markers-written");
  fs::create_directories(dir / "out");
  std::vector<fs::path> files;
  for (std::size_t i = 0; i < std::size(kWrittenCases); ++i) {
    const std::unique_ptr<TWPRTFTextIo> doc = ReadNumbered<TWPHTMLReader>(kWrittenCases[i].Html);
    const std::string name = "case" + std::to_string(i);
    files.push_back(dir / (name + "-rtf.rtf"));
    std::ofstream(files.back(), std::ios::binary) << WriteRtf(*doc);
    files.push_back(dir / (name + "-html.html"));
    std::ofstream(files.back(), std::ios::binary) << WriteHtml(*doc);
  }
  ASSERT_TRUE(ConvertAll(files, "txt:Text (encoded):UTF8", dir / "out"));
  for (std::size_t i = 0; i < std::size(kWrittenCases); ++i) {
    const TWrittenCase& c = kWrittenCases[i];
    const fs::path out = dir / "out" / ("case" + std::to_string(i));
    EXPECT_EQ(ShownLines(ReadFile(out.string() + "-html.txt")), c.Shown) << c.Html;
    EXPECT_EQ(ShownLines(ReadFile(out.string() + "-rtf.txt")), c.Shown) << "RTF of " << c.Html;
  }
}

}  // namespace
