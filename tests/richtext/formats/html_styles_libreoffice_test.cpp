// Style rules measured against LibreOffice: the alignment, bold, italic, underline, strike-out and
// colour a page gives its text through STYLE attributes and the class and element rules of its
// <style> blocks (as LibreOffice's own pages give every heading its bold) are what we read, as its
// reading of the page, written as RTF and read by our RTF reader, shows them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/richtext/formats/html_fixture.h"
#include "tests/richtext/formats/libreoffice_peer.h"

namespace {

using namespace libreoffice_peer;
using HtmlStylesLibreOffice = PeerTest;

struct TStyleCase {
  const char* Html;
  const char* Look;  // what LibreOffice shows, as LookOf writes it
};

constexpr TStyleCase kStyleCases[] = {
    {"<p style=\"margin-left: 1in; text-align: center\">centred</p>"
     "<p style=\"text-align:right;color:#ff0000\">right</p>",
     "1[#000000:centred]/2[#FF0000:right]"},
    {"<style>p.q { font-style: italic; color: #0000ff; text-decoration: underline }\n"
     ".b { font-weight: bold }</style><p class=\"q\">quoted</p><p class=\"b\">bold</p><p>plain</p>",
     "0[iu#0000FF:quoted]/0[b#000000:bold]/0[#000000:plain]"},
    {"<style>.P1 { font-size: 24pt; font-weight: bold } .P2 { text-align: center ! important; color: #f00 }\n"
     ".T1 { font-style: italic } .S { text-decoration: line-through }</style>"
     "<h1 class=\"P1\" style=\"text-align: left\">Head</h1><p class=\"P2\">c <span "
     "class=\"T1\">it</span></p><p>x<span class=S>y</span>z</p>",
     "0[b#000000:Head]/1[#FF0000:c ][i#FF0000:it]/0[#000000:x][s#000000:y][#000000:z]"},
};

// Each paragraph with visible text as its alignment and runs of equal look: "b", "i", "u", "s" and
// the colour, then the text; "/" between paragraphs. Blanks take the look of the run they stand in.
std::string LookOf(const TWPRTFText& doc) {
  std::string out;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    std::string runs, look;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i) {
        const TAttr& a = line->Attrs[i];
        if (a.Style & afsHidden) continue;
        const TColorEntry& c = doc.Header.ColorEntry(TextColorOf(a, doc.ExtendedColorMode));
        char color[8];
        std::snprintf(color, sizeof color, "#%02X%02X%02X", c.Red, c.Green, c.Blue);
        const char ch = line->Text[static_cast<std::size_t>(i)];
        std::string now = std::string(a.Style & afsBold ? "b" : "") + (a.Style & afsItalic ? "i" : "") +
                          (a.Style & afsUnderline ? "u" : "") + (a.Style & afsStrikeOut ? "s" : "") + color;
        if (ch == ' ' && !look.empty()) now = look;
        if (now != look) runs += (look.empty() ? "[" : "][") + now + ":";
        look = now;
        runs += ch;
      }
    if (runs.empty()) continue;
    out += (out.empty() ? "" : "/") + std::to_string(par->Align) + runs + "]";
  }
  return out;
}

TEST_F(HtmlStylesLibreOffice, StyledTextLooksAsLibreOfficeShowsIt) {
  const fs::path dir = FreshFolder("html-styles");
  std::vector<fs::path> pages;
  for (std::size_t i = 0; i < std::size(kStyleCases); ++i) {
    pages.push_back(dir / ("case" + std::to_string(i) + ".html"));
    std::ofstream(pages.back(), std::ios::binary)
        << "<html><head><meta charset=\"utf-8\"></head><body>" << kStyleCases[i].Html << "</body></html>";
  }
  ASSERT_TRUE(ConvertAll(pages, "rtf:Rich Text Format", dir / "out", "HTML (StarWriter)"));
  for (std::size_t i = 0; i < std::size(kStyleCases); ++i) {
    const TStyleCase& c = kStyleCases[i];
    const std::string shown =
        LookOf(*ReadRtf(ReadFile(dir / "out" / ("case" + std::to_string(i) + ".rtf"))).Doc);
    EXPECT_EQ(shown, c.Look) << "LibreOffice's reading of " << c.Html;
    EXPECT_EQ(LookOf(*ReadHtml(ReadFile(pages[i])).Doc), shown) << c.Html;
  }
}

}  // namespace
