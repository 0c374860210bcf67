// Damaged and hostile pages: each case states what the reader makes of it. None may crash, hang or
// grow memory beyond the page.
#include <gtest/gtest.h>

#include <functional>

#include "tests/richtext/formats/html_fixture.h"

namespace {

std::string Repeat(std::string_view piece, int times) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

struct TBadCase {
  const char* Name;
  std::function<std::string()> Page;
  const char* Texts;  // the paragraphs the page leaves, in the fixture's Texts form
  std::uint8_t Result = kReadDone;
};

TEST(HtmlRobustness, DamagedPagesGiveStatedResults) {
  const TBadCase kCases[] = {
      {"unclosed tag", [] { return std::string("text<b class=\"x"); }, "text"},
      {"unclosed comment", [] { return std::string("a<!-- never closed <p>b"); }, "a"},
      {"comment ends at its first end", [] { return std::string("a<!-- x <!-- y --> b -->c"); }, "a b -->c"},
      {"lone < at the end", [] { return std::string("a<"); }, "a<"},
      // A row the page cuts short ends at its last cell, as does one a heading breaks into.
      {"table cut inside a row",
       [] { return std::string("<table border=1><tr><th>h<th colspan=2>w<tr><td rowspan=2>t<td>a"); },
       "h/w/t/a"},
      {"heading between rows", [] { return std::string("<table><tr><td>a<td>b<tr><h2><td>c</table>"); },
       "a/b//c//"},
      {"lone & at the end", [] { return std::string("a&"); }, "a&"},
      {"10,000 nested lists", [] { return Repeat("<ul><li>x", 10000) + Repeat("</ul>", 10000) + "end"; },
       nullptr},
      {"10,000 nested fonts",
       [] { return Repeat("<font size=+1>", 10000) + "x" + Repeat("</font>", 10000) + "y"; }, "xy"},
      {"10,000 nested tables", [] { return Repeat("<table><tr><td>", 10000) + "x"; }, nullptr},
      {"100,000 table openers", [] { return Repeat("<table>", 100000) + "x"; }, "x"},
      {"huge spans and sizes",
       [] {
         return std::string(
             "<table width=1000000000000><tr><td colspan=1000000000000 rowspan=1000000000000>a</table>"
             "<font size=1000000000000>b</font><hr size=1000000000000>");
       },
       "a/b/~/"},
      // Numbers past every character read as the "?" of one the code page lacks, which loses it.
      {"huge character reference", [] { return std::string("&#99999999;&#999999999999999999999;"); }, "??99;",
       kReadPartly},
      {"bad colours", [] { return std::string("<font color=#gg bgcolor=\"\" color=#>x</font>"); }, "x"},
      {"1 MB attribute", [] { return "<font face=\"" + std::string(1 << 20, 'f') + "\">x</font>"; }, "x"},
      {"10 MB comment", [] { return "a<!--" + std::string(10 << 20, '-') + "-->b"; }, "ab"},
  };
  for (const TBadCase& c : kCases) {
    const THtmlRead read = ReadHtml(c.Page());
    EXPECT_EQ(read.Result, c.Result) << c.Name;
    if (c.Texts != nullptr) {
      EXPECT_EQ(Texts(*read.Doc), c.Texts) << c.Name;
    }
  }
}

TEST(HtmlRobustness, AttributesKeepABoundedPart) {
  const THtmlRead read = ReadHtml("<font face=\"" + std::string(5000, 'F') + "\">x</font>");
  EXPECT_EQ(read.Doc->Header.Font(read.Doc->FirstPar->FirstLine->Attrs[0].Font).Name,
            std::string(THtmlTagScanner::kMaxAttributeText, 'F'));
}

TEST(HtmlRobustness, EveryCommentModeReadsTheSamePage) {
  const std::string page = "<p>a<!-- c --><unknown x=1>b&bogus;</unknown><!-- open";
  for (const TStoreHTMLComment mode : {shcFootnote, shcHiddenFootnote, shcField, shcOFF}) {
    THtmlReadOptions options;
    options.Comments = mode;
    const THtmlRead read = ReadHtml(page, options);
    EXPECT_EQ(read.Result, kReadDone);
    EXPECT_EQ(Texts(*read.Doc).substr(0, 1), "a") << int(mode);
  }
}

}  // namespace
