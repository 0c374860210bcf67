// Blocks of a page measured against LibreOffice: quotations, definition lists, centred blocks,
// addresses and forms start and end paragraphs of their own, and a cell's paragraphs and lists are
// its lines with none empty before or after them. LibreOffice's text of each small page is the text
// we read, line by line, and also its text of the RTF and the page we write of our reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/formats/rtf_reader.h"
#include "tests/richtext/formats/html_fixture.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/rtf_write.h"
#include "tests/richtext/formats/script_letters.h"

namespace {

using namespace libreoffice_peer;
using HtmlBlocksLibreOffice = PeerTest;

struct TBlockCase {
  const char* Html;
  const char* Lines;  // what LibreOffice shows, "/" between lines or paragraphs
};

constexpr TBlockCase kBlockCases[] = {
    {"<p>a</p><blockquote>b</blockquote><p>c</p>", "a/b/c"},
    {"<blockquote><p>q1</p><p>q2</p></blockquote><p>after</p>", "q1/q2/after"},
    {"<p>a</p><dl><dt>t</dt><dd>d</dd></dl><p>c</p>", "a/t/d/c"},
    {"<dl><dt>t<dd>d<dt>t2<dd>d2</dl>after", "t/d/t2/d2/after"},
    {"<p>a</p><center>e</center><address>f</address><form>g</form>h", "a/e/f/g/h"},
    {"<center><p>c1</p>c2</center>c3", "c1/c2/c3"},
    {"<p>a</p>b<div>c</div>d", "a/b/c/d"},
    {"<pre>c</pre>d<p>e<pre>f</pre></p>", "c/d/e/f"},
    {"<dir><li>x</li><li>y</li></dir><menu><li>m</li></menu>z", "x/y/m/z"},
    // In cells: a cell's first paragraph starts the cell, and a block at its end leaves no line.
    {"<table><tr><td><p>a b</p><pre>c</pre></td><td><p>x</p><blockquote>y</blockquote></td></tr></table>",
     "a b/c/x/y"},
    {"<table><tr><td>a<pre>c</pre>d</td><td><blockquote>y</blockquote>z</td><td>a<br><p>b</p></td>"
     "<td><p>x</p><p>y</p></td></tr></table>",
     "a/c/d/y/z/a/b/x/y"},
    {"<table><tr><td><p>a</p>b</td><td>x<p>y</p>z</td></tr></table>", "a/b/x/y/z"},
    {"<table><tr><td><ol><li>a</li><li>b</li></ol></td><td><ul><li>a</ul>t</td><td><ul><li>u</ul></td>"
     "</tr></table>",
     "a/b/a/t/u"},
};

// A line as both sides show it: without its indent, its list mark and trailing blanks (our items
// outside cells carry their marks as numbering, not text; the marks are measured with the lists).
std::string Shown(std::string line) {
  constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
  if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (std::string_view blank : {std::string_view(" "), std::string_view("\t"), kNoBreakSpace})
      if (line.starts_with(blank)) {
        line.erase(0, blank.size());
        trimmed = true;
      }
  }
  line.erase(line.find_last_not_of(" \t") + 1);
  if (line.starts_with("\xE2\x80\xA2")) line.replace(0, 3, "*");
  return WithoutListMark(line == "*" ? "" : line.starts_with("* ") ? line.substr(2) : line);
}

// The lines of a text, "/" between them; the empty lines after the last are left out, as LibreOffice
// ends a page with a table in one.
std::string LinesOf(const std::string& text, char separator) {
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(std::string("\n") + separator, start);
    if (end == std::string::npos) end = text.size();
    out += (start == 0 ? "" : "/") + Shown(text.substr(start, end - start));
    start = end + 1;
  }
  out.erase(out.find_last_not_of('/') + 1);
  return out;
}

std::string OurLines(const TWPRTFText& doc) {
  return LinesOf(script_letters::Letters(doc), '/');
}

std::string Page(const char* body) {
  return std::string("<html><head><meta charset=\"utf-8\"></head><body>") + body + "</body></html>";
}

TEST_F(HtmlBlocksLibreOffice, BlocksAndCellsShowTheLinesLibreOfficeShows) {
  const fs::path dir = FreshFolder("html-blocks");
  std::vector<fs::path> pages, written;
  for (std::size_t i = 0; i < std::size(kBlockCases); ++i) {
    const std::string html = Page(kBlockCases[i].Html);
    const std::string name = "case" + std::to_string(i);
    pages.push_back(dir / (name + ".html"));
    std::ofstream(pages.back(), std::ios::binary) << html;
    const THtmlRead read = ReadHtml(html);
    written.push_back(dir / (name + "-rtf.rtf"));
    std::ofstream(written.back(), std::ios::binary) << WriteRtf(*read.Doc);
    written.push_back(dir / (name + "-html.html"));
    std::ofstream(written.back(), std::ios::binary) << WriteHtml(*read.Doc);
  }
  ASSERT_TRUE(ConvertAll(pages, "txt:Text (encoded):UTF8", dir / "out", "HTML (StarWriter)"));
  ASSERT_TRUE(ConvertAll(written, "txt:Text (encoded):UTF8", dir / "out"));
  for (std::size_t i = 0; i < std::size(kBlockCases); ++i) {
    const TBlockCase& c = kBlockCases[i];
    const fs::path out = dir / "out" / ("case" + std::to_string(i));
    const std::string shown = LinesOf(ReadFile(out.string() + ".txt"), '\n');
    EXPECT_EQ(shown, c.Lines) << "LibreOffice's reading of " << c.Html;
    EXPECT_EQ(OurLines(*ReadHtml(Page(c.Html)).Doc), shown) << c.Html;
    EXPECT_EQ(LinesOf(ReadFile(out.string() + "-rtf.txt"), '\n'), shown) << "our RTF of " << c.Html;
    EXPECT_EQ(LinesOf(ReadFile(out.string() + "-html.txt"), '\n'), shown) << "our page of " << c.Html;
  }
}

// Each paragraph with text as "text:left indent,right indent,alignment", "/" between them.
std::string Shapes(const TWPRTFText& doc) {
  std::string out;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    std::string text;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      text.append(line->Text.get(), static_cast<std::size_t>(line->Length));
    if (text.empty()) continue;
    out += (out.empty() ? "" : "/") + text + ":" + std::to_string(par->LeftIndent) + "," +
           std::to_string(par->RightIndent) + "," + std::to_string(par->Align);
  }
  return out;
}

// Quotations are indented on both sides, a description on the left, and the paragraphs of a centred
// or aligned block take its alignment, as LibreOffice shows them.
TEST_F(HtmlBlocksLibreOffice, BlocksIndentAndAlignTheirParagraphsAsLibreOfficeDoes) {
  static const TBlockCase kCases[] = {
      {"<p>a</p><blockquote>b<blockquote>c</blockquote></blockquote><p>d</p>",
       "a:0,0,0/b:567,567,0/c:1134,1134,0/d:0,0,0"},
      {"<dl><dt>t<dd>d</dl>x", "t:0,0,0/d:567,0,0/x:0,0,0"},
      {"<center><p>c1</p>c2</center>c3", "c1:0,0,1/c2:0,0,1/c3:0,0,0"},
      {"<div align=right><p>r</p>s</div>t", "r:0,0,2/s:0,0,2/t:0,0,0"},
  };
  const fs::path dir = FreshFolder("html-block-shapes");
  std::vector<fs::path> pages;
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    pages.push_back(dir / ("case" + std::to_string(i) + ".html"));
    std::ofstream(pages.back(), std::ios::binary) << Page(kCases[i].Html);
  }
  ASSERT_TRUE(ConvertAll(pages, "rtf:Rich Text Format", dir / "out", "HTML (StarWriter)"));
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const TBlockCase& c = kCases[i];
    const std::string shown =
        Shapes(*ReadRtf(ReadFile(dir / "out" / ("case" + std::to_string(i) + ".rtf"))).Doc);
    EXPECT_EQ(shown, c.Lines) << "LibreOffice's reading of " << c.Html;
    EXPECT_EQ(Shapes(*ReadHtml(Page(c.Html)).Doc), shown) << c.Html;
  }
}

}  // namespace
