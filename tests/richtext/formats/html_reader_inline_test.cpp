// The HTML reader's fonts, colours, links, anchors and character entities.
#include <gtest/gtest.h>

#include "base/code_page.h"
#include "tests/richtext/formats/html_fixture.h"

namespace {

std::array<std::uint8_t, 3> ColorOfFirstChar(const THtmlRead& read) {
  const TColorEntry& entry =
      read.Doc->Header.ColorEntry(TextColorOf(read.Doc->FirstPar->FirstLine->Attrs[0], false));
  return {entry.Red, entry.Green, entry.Blue};
}

int ColorIndexOf(std::string_view color) {
  const THtmlRead read = ReadHtml("<font color=" + std::string(color) + ">x</font>");
  return TextColorOf(read.Doc->FirstPar->FirstLine->Attrs[0], false);
}

TEST(HtmlReaderInline, ColoursByNumberAndName) {
  struct TCase {
    const char* Color;
    std::array<std::uint8_t, 3> Rgb;
  };
  static const TCase kCases[] = {
      {"#FF0000", {255, 0, 0}}, {"red", {255, 0, 0}}, {"\"#00ff00\"", {0, 255, 0}}, {"Teal", {0, 128, 128}}};
  for (const TCase& c : kCases) {
    const THtmlRead read = ReadHtml(std::string("<font color=") + c.Color + ">x</font>");
    EXPECT_EQ(ColorOfFirstChar(read), c.Rgb) << c.Color;
  }
  struct TSame {
    const char* Color;
    const char* Same;
  };
  // Missing and invalid digits count 0; white is 254, 254, 254.
  static const TSame kSame[] = {{"WHITE", "#FEFEFE"}, {"#4080", "#408000"}, {"#zz8040", "#008040"}};
  for (const TSame& c : kSame) EXPECT_EQ(ColorIndexOf(c.Color), ColorIndexOf(c.Same)) << c.Color;
  // A colour that is neither keeps the one computed last in the tag: black for the first.
  EXPECT_EQ(ColorIndexOf("nocolor"), 0);
}

TEST(HtmlReaderInline, BackgroundColoursInBothColourModes) {
  for (const bool extended : {false, true}) {
    THtmlReadOptions options;
    options.ExtendedColors = extended;
    const THtmlRead read = ReadHtml("<font color=blue bgcolor=yellow>x</font>", options);
    const TAttr& attr = read.Doc->FirstPar->FirstLine->Attrs[0];
    const TColorEntry& text = read.Doc->Header.ColorEntry(TextColorOf(attr, extended));
    const TColorEntry& back = read.Doc->Header.ColorEntry(BackgroundColorOf(attr, extended));
    EXPECT_EQ(std::make_tuple(text.Red, text.Green, text.Blue), std::make_tuple(0, 0, 255)) << extended;
    EXPECT_EQ(std::make_tuple(back.Red, back.Green, back.Blue), std::make_tuple(255, 255, 0)) << extended;
  }
}

TEST(HtmlReaderInline, FontSizesAndFaces) {
  struct TCase {
    const char* Size;
    int Points;
  };
  // The base size of a 12-point document is 3.
  static const TCase kCases[] = {
      {"+1", 14}, {"-1", 10}, {"9", 36}, {"1", 8}, {"+10", 36}, {"-9", 8}, {"1000000000000", 36}, {"", 8}};
  for (const TCase& c : kCases) {
    THtmlReadOptions options;
    options.DefaultSize = 12;
    const THtmlRead read = ReadHtml(std::string("<font size=\"") + c.Size + "\">x</font>", options);
    EXPECT_EQ(read.Doc->FirstPar->FirstLine->Attrs[0].Size, c.Points) << c.Size;
  }
  const THtmlRead read = ReadHtml("<font face=courier>c</font><font face=Arial>a</font>");
  const TAttr* attrs = read.Doc->FirstPar->FirstLine->Attrs.get();
  EXPECT_EQ(read.Doc->Header.Font(attrs[0].Font).Name, "Courier New");
  EXPECT_EQ(read.Doc->Header.Font(attrs[1].Font).Name, "Arial");
}

// Strike-out comes in three spellings; each is read as strike-out, and a written one comes back.
TEST(HtmlReaderInline, StrikeOutInEverySpelling) {
  for (const char* tag : {"s", "strike", "del", "S"}) {
    const std::string html = std::string("a <") + tag + ">gone</" + tag + "> b";
    const THtmlRead read = ReadHtml(html);
    EXPECT_EQ(Runs(*read.Doc), "a [s:gone] b") << html;
    EXPECT_EQ(Runs(*ReadHtml(WriteHtml(*read.Doc)).Doc), "a [s:gone] b") << html;
  }
}

TEST(HtmlReaderInline, LinksAndAnchors) {
  const THtmlRead read = ReadHtml(
      "see <a href=\"http://x.org/a?b=1&amp;c=2\">the page</a>. "
      "<a name=top>T</a><a name=\"top\">U</a>");
  EXPECT_EQ(Runs(*read.Doc), "see [k:the page][h:http://x.org/a?b=1&c=2]. TU");
  ASSERT_EQ(read.Doc->BookmarkNames.Count(), 1);
  EXPECT_EQ(read.Doc->BookmarkNames.Get(0), "top");
  const TLine* line = read.Doc->FirstPar->FirstLine;
  const int t = line->Length - 2;
  EXPECT_TRUE(line->Attrs[t].Style & afsBookmark);
  EXPECT_EQ(line->Attrs[t].Tag, line->Attrs[t + 1].Tag);
}

TEST(HtmlReaderInline, Entities) {
  struct TCase {
    const char* Html;
    const char* Text;
  };
  static const TCase kCases[] = {
      {"&#65;", "A"},
      {"&lt;b&gt; &amp; &quot;", "<b> & \""},
      {"caf&eacute;", "caf\xE9"},
      {"a&ndash;b&frasl;c",
       "a\x96"
       "b/c"},
      {"&#8217;", "\x92"},
      {"&#x41;&#XE9;", "A\xE9"},
      {"&#99999999;", "?"},
      {"&#0;&#12345678901234;", "?"},
      {"&unknown;x", "&unknown;x"},
      // An "&" that starts no entity keeps its letters.
      {"AT&T and R&D; Q&A&#;&<b>x</b>", "AT&T and R&D; Q&A&#;&x"},
      {"AT & T", "AT & T"},
      {"&Eacute&eacute", "\xC9\xE9"},
      {"&nbsp;", "~"},
  };
  for (const TCase& c : kCases) EXPECT_EQ(Texts(*ReadHtml(c.Html).Doc), c.Text) << c.Html;
}

TEST(HtmlReaderInline, EntitiesMapThroughTheActiveCodePage) {
  const TCodePageScope cyrillic(TCodePage::cpCyrillic);
  // U+0439 is "й" in 1251; U+00E9 has no 1251 byte and goes into a Western font as 0xE9.
  EXPECT_EQ(Texts(*ReadHtml("&#1081;&eacute;&ndash;").Doc), "\xE9\xE9\x96");
}

}  // namespace
