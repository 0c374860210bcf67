// The HTML reader's text, paragraphs, headings, lists, character tags and head.
#include <gtest/gtest.h>

#include <span>

#include "base/code_page.h"
#include "richtext/formats/html_tag_table.h"
#include "richtext/model/wp_defs.h"
#include "tests/richtext/formats/html_fixture.h"
#include "tests/richtext/formats/list_markers.h"
#include "tests/richtext/formats/rtf_write.h"

namespace {

struct TTextCase {
  const char* Html;
  const char* Texts;
};

TEST(HtmlReaderText, WhitespaceLineEndsAndLessThan) {
  static const TTextCase kCases[] = {
      {"a  b", "a b"},
      {"   leading", "leading"},
      {"a\r\nb", "a b"},
      // A page with line feeds alone keeps the words around each line end apart.
      {"one\ntwo\nthree", "one two three"},
      {"a\rb", "a b"},
      // A "<" that starts no tag is text.
      {"a < b", "a < b"},
      {"1<2 and x<=y", "1<2 and x<=y"},
      {"end<", "end<"},
      {"<b>x</b><i>y</i>", "xy"},
      // Unknown tags are dropped, their content stays; scripts and styles hold no text.
      {"<span>in</span><blink>x</blink>", "inx"},
      {"a<script>if (a < b) x = '</b>';</SCRIPT >b<style>p{}</style>c<script>never closed", "abc"},
      {"text</html>after", "text"},
      {"<head><title>T</title>head text</head>body", "body"},
      // The head's line ends and blanks do not start the body's first paragraph.
      {"<html>\n<head>\n<title>t</title>\n</head>\n<body>\nfirst</body>", "first"},
      {"<title>t</title>\n second", "second"},
  };
  for (const TTextCase& c : kCases) EXPECT_EQ(Texts(*ReadHtml(c.Html).Doc), c.Texts) << c.Html;
}

// <listing>, <xmp> and <plaintext> are preformatted paragraphs of their own; inside the latter two
// tags and entities are text.
TEST(HtmlReaderText, PreformattedBlocksStandApart) {
  static const TTextCase kCases[] = {
      {"<p>before</p><xmp>x  <b>y</b> &amp;\r\nz</XMP>after", "before/x  <b>y</b> &amp;/z/after"},
      {"before<listing>x  <b>y</b>\nz</listing>after", "before/x  y/z/after"},
      {"a<plaintext>x<y", "a/x<y"},
  };
  for (const TTextCase& c : kCases) {
    const THtmlRead read = ReadHtml(c.Html);
    EXPECT_EQ(Texts(*read.Doc), c.Texts) << c.Html;
    EXPECT_NE(read.Doc->FirstPar->Next->Flags & parPreformatted, 0u) << c.Html;
  }
}

TEST(HtmlReaderText, PreformattedTextKeepsSpacesAndLines) {
  for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
    const std::string html = std::string("<pre>a  b") + lineEnd + "  c</pre>d";
    const THtmlRead read = ReadHtml(html);
    EXPECT_EQ(Texts(*read.Doc), "a  b/  c/d") << html;
    const int courier = read.Doc->Header.AddFontName("Courier New");
    EXPECT_EQ(read.Doc->FirstPar->FirstLine->Attrs[0].Font, courier);
    EXPECT_NE(read.Doc->FirstPar->Next->Next->FirstLine->Attrs[0].Font, courier) << "after </pre>";
  }
}

// <pre> starts a paragraph of its own after text; a line end right behind its tag is no empty one.
TEST(HtmlReaderText, PreformattedTextStartsItsOwnParagraph) {
  static const TTextCase kCases[] = {
      {"<p>a b</p><pre>c</pre>", "a b/c"},
      {"x<pre>c\n d</pre>", "x/c/ d"},
      {"<p>a</p><pre>\r\nc</pre>", "a/c"},
  };
  for (const TTextCase& c : kCases) EXPECT_EQ(Texts(*ReadHtml(c.Html).Doc), c.Texts) << c.Html;
}

TEST(HtmlReaderText, TitleAndHead) {
  const THtmlRead read = ReadHtml("<html><head><title>Tea &amp; Cake</title><p>no</p></head><body>x</body>");
  EXPECT_EQ(read.Doc->Header.Title, "Tea & Cake");
  EXPECT_EQ(Texts(*read.Doc), "x");
}

TEST(HtmlReaderText, CharacterTagsAndStrayClosers) {
  static const TTextCase kCases[] = {
      {"<b>b</b><strong>s</strong><u>u</u><i>i</i><em>e</em>", "[b:bs][u:u][i:ie]"},
      {"x<sup>2</sup><sub>n</sub>", "x[^:2][_:n]"},
      {"<b>a<i>b</b>c</i>d", "[b:a][bi:b][i:c]d"},
      // Closers without openers change nothing.
      {"</font></pre></b>plain", "plain"},
      {"<font color=red>r</font></font>after", "[c1:r]after"},
  };
  for (const TTextCase& c : kCases) EXPECT_EQ(Runs(*ReadHtml(c.Html).Doc), c.Texts) << c.Html;
}

TEST(HtmlReaderText, BaseSizeFollowsTheDocumentDefault) {
  struct TCase {
    int Default;
    int Points;
  };
  for (const TCase c : {TCase{14, 14}, TCase{11, 12}, TCase{10, 10}, TCase{40, 36}}) {
    THtmlReadOptions options;
    options.DefaultSize = c.Default;
    const THtmlRead read = ReadHtml("x<small>s</small>y", options);
    EXPECT_EQ(read.Doc->FirstPar->FirstLine->Attrs[0].Size, c.Points) << c.Default;
  }
  THtmlReadOptions options;
  options.DefaultSize = 12;
  const THtmlRead read = ReadHtml("x<small>s</small>y", options);
  const TAttr* attrs = read.Doc->FirstPar->FirstLine->Attrs.get();
  EXPECT_EQ(attrs[1].Size, 10);
  EXPECT_EQ(attrs[2].Size, 12);
}

struct TParCase {
  const char* Html;
  const char* Dump;
};

TEST(HtmlReaderText, ParagraphsBreaksAndAlignment) {
  static const TParCase kCases[] = {
      {"<p>one<p>two", "<sb=144,sa=144>one/<sb=144,sa=144>two"},
      {"a<br>b", "<sa=50>a\nb"},
      {"One<br/>two<br />three<BR clear=all/>four", "<sa=50>One\ntwo\nthree\nfour"},
      {"<p align=center>c</p>", "<sb=144,sa=144,align=1>c"},
      {"<center>c</center>d", "<align=1>c/<sa=50>d"},
      {"<right>r", "<sa=50,align=2>r"},
      {"<justify>j", "<sa=50,align=3>j"},
      {"<div align=right>d</div>e", "<align=2>d/<sa=50>e"},
  };
  for (const TParCase& c : kCases) EXPECT_EQ(ReadHtml(c.Html).Text(), c.Dump) << c.Html;
}

// A block's end starts the paragraph for the text after it; a page that ends there shows no empty
// line, but a table at the end keeps the paragraph the text goes on in.
TEST(HtmlReaderText, APageEndingWithABlockHasNoEmptyParagraphAfterIt) {
  static const TParCase kCases[] = {
      {"<div>x</div>", "x"},
      {"<div>x</div>\r\n</body></html>\r\n", "x"},
      {"<ul><li>a<li>b</ul>", "a/b"},
      {"<h2>head</h2>", "head"},
      {"<div>x</div><div></div>", "x"},
      {"<div>x</div>after", "x/after"},
      {"<table><tr><td>a<td>b</table>", "a/b/"},
  };
  for (const TParCase& c : kCases) EXPECT_EQ(Texts(*ReadHtml(c.Html).Doc), c.Dump) << c.Html;

  // Read for insertion, the block keeps the paragraph that parts it from the text after the
  // insertion point.
  TWPRTFText doc;
  doc.Header.AddFontName("Times New Roman");
  TWPHTMLReader reader;
  reader.RtfText = &doc;
  reader.Header = &doc.Header;
  reader.InsertMode = true;
  TMemoryStream stream{std::string_view("<div>x</div>")};
  TParagraph* first = nullptr;
  reader.Parse(stream, first);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(DumpChain(first), "x/<sa=50>");
  doc.FreeParagraphChain(first);
}

TEST(HtmlReaderText, HorizontalRule) {
  const THtmlRead read = ReadHtml("<p>a</p><hr size=3><p>b</p>");
  EXPECT_EQ(Texts(*read.Doc), "a/~/b");
  const TParagraph* rule = read.Doc->FirstPar->Next;
  EXPECT_EQ(rule->Border.Flag, 0x43);
  EXPECT_EQ(rule->Align, paralRight);
  EXPECT_EQ(rule->FirstLine->Attrs[0].Size, 3);
  EXPECT_EQ(ReadHtml("<hr>").Doc->FirstPar->Border.Flag, 0x7);
}

TEST(HtmlReaderText, Headings) {
  const THtmlRead read = ReadHtml("<h1>Big</h1>text<h2>Sub</h2><h8>deep</h8>");
  EXPECT_EQ(Texts(*read.Doc), "Big/text/Sub/deep");
  struct TLook {
    int Size;
    WrtStyle Style;
    TParAlign Align;
    int Before, After;
  };
  const TLook kLooks[] = {{22, 0, paralCenter, 200, 250},
                          {10, 0, paralLeft, 0, 50},
                          {15, afsBold, paralLeft, 200, 250},
                          {10, 0, paralLeft, 0, 0}};
  const TParagraph* par = read.Doc->FirstPar;
  for (const TLook& look : kLooks) {
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->FirstLine->Attrs[0].Size, look.Size) << Texts(*read.Doc);
    EXPECT_EQ(par->FirstLine->Attrs[0].Style & (afsBold | afsItalic), look.Style);
    EXPECT_EQ(par->Align, look.Align);
    EXPECT_EQ(par->SpaceBefore, look.Before);
    EXPECT_EQ(par->SpaceAfter, look.After);
    par = par->Next;
  }
}

TEST(HtmlReaderText, HeadingsShareTheDocumentsNamedFormats) {
  const THtmlRead read = ReadHtml("<h2>one</h2><H2>two</H2><h8>deep</h8>");
  std::string name;
  int number = 0;
  const TParStyleRec* h2 = FindParStyle(*read.Doc, name = "h2", number);
  ASSERT_NE(h2, nullptr);
  EXPECT_EQ(h2->Props.Attr.Size, 15);
  EXPECT_EQ(h2->Props.Attr.Style, afsBold);
  EXPECT_EQ(h2->Props.SpaceBefore, 200);
  // One format for every heading of a level, whatever the tag's case; deeper levels get their own.
  EXPECT_EQ(read.Doc->ParStyles().size(), 2U);
  const TParagraph* par = read.Doc->FirstPar;
  EXPECT_EQ(par->Style, static_cast<std::uint32_t>(h2->Number));
  EXPECT_EQ(par->Next->Style, static_cast<std::uint32_t>(h2->Number));
  EXPECT_NE(FindParStyle(*read.Doc, name = "H8", number = 0), nullptr);
  // The text after a heading belongs to no format.
  EXPECT_EQ(ReadHtml("<h1>a</h1>b").Doc->FirstPar->Next->Style, 0U);

  // A document that has the format already gives its look to the page's headings.
  THtmlRead own;
  TParProps look;
  look.Attr.Size = 30;
  look.Attr.Style = afsItalic;
  look.Align = paralRight;
  look.LeftIndent = 720;
  const int key = AddParStyle(*own.Doc, look, "H1");
  own.Doc->Header.AddFontName("Times New Roman");
  TWPHTMLReader reader;
  ReadDocument(*own.Doc, reader, "<h1>mine</h1>");
  const TParagraph* mine = own.Doc->FirstPar;
  EXPECT_EQ(mine->Style, static_cast<std::uint32_t>(key));
  EXPECT_EQ(mine->FirstLine->Attrs[0].Size, 30);
  EXPECT_EQ(mine->FirstLine->Attrs[0].Style & (afsBold | afsItalic), afsItalic);
  EXPECT_EQ(mine->Align, paralRight);
  EXPECT_EQ(mine->LeftIndent, 720);
  EXPECT_EQ(own.Doc->ParStyles().size(), 1U);
}

TEST(HtmlReaderText, Lists) {
  const THtmlRead read = ReadHtml("<ul><li>a<li>b<ol type=i><li>c</ol></ul>after");
  EXPECT_EQ(Texts(*read.Doc), "a/b/c/after");
  const TParagraph* a = read.Doc->FirstPar;
  const TParagraph* c = a->Next->Next;
  const TParagraph* after = c->Next;
  ASSERT_NE(a->NumberStyle, 0);
  EXPECT_EQ(read.Doc->NumberStyles.GetStyle(a->NumberStyle)->Style, wp_bullet);
  EXPECT_EQ(read.Doc->NumberStyles.GetStyle(a->NumberStyle)->Font, read.Doc->Header.AddFontName(BulletFont));
  EXPECT_EQ(a->Next->NumberStyle, a->NumberStyle) << "one bullet style for the list";
  EXPECT_EQ(a->LeftIndent, 576);
  EXPECT_EQ(a->FirstIndent, -576);
  ASSERT_NE(c->NumberStyle, 0) << "the Roman numbers of the page, not those of an outline level";
  EXPECT_EQ(read.Doc->NumberStyles.GetStyle(c->NumberStyle)->Style, wp_i);
  EXPECT_EQ(c->NumberLevel, 0);
  EXPECT_EQ(c->LeftIndent, 1152);
  EXPECT_EQ(after->NumberStyle, 0);
  EXPECT_EQ(after->NumberLevel, 0);
  EXPECT_EQ(after->LeftIndent, 0);
}

TEST(HtmlReaderText, ListItemsAndTheirParagraphs) {
  static const TParCase kCases[] = {
      // A paragraph that opens an item is the item's text, not an empty item before it.
      {"<ol><li><p>a</p></li><li><p>b</p></li></ol>",
       "<restart,fi=-576,li=576,lvl=3,tabs=1>a/<fi=-576,li=576,lvl=3,tabs=1>b"},
      // A list in a cell is lines of the cell; the paragraphs after the table are no items.
      {"<table><tr><td><ol><li>a<li>b</ol></td></tr></table><p>x</p><p>y</p>",
       "<li=100,sb=57,sa=50,w=255,l=0>1. a\n2. b/<sb=144,sa=144>x/<sb=144,sa=144>y"},
  };
  for (const TParCase& c : kCases) EXPECT_EQ(ReadHtml(c.Html).Text(), c.Dump) << c.Html;
}

// A cell is one paragraph, so the items of a list in it are its lines, each with the marker the list
// shows outside a table and no empty line before or between them; the lines have no indents of
// their own, so a nested list's items stand behind no-break spaces. All stays so through a round
// trip through either writer.
TEST(HtmlReaderText, ListItemsInACellKeepTheirMarkers) {
  struct TCellCase {
    const char* Html;
    const char* Cell;
  };
  static const TCellCase kCases[] = {
      {"<table><tr><td><ul><li>a<li>b</ul></td></tr></table>", "\x95 a\n\x95 b"},
      {"<table><tr><td><ol type=a><li>a<li>b<li>c</ol></td></tr></table>", "a. a\nb. b\nc. c"},
      // As LibreOffice writes a list: each item's text in a paragraph of its own.
      {"<table><tr><td><ol><li><p>a</p><li><p>b</p></ol></td></tr></table>", "1. a\n2. b"},
      {"<table><tr><td><ol><li>a<ul><li>b<ol type=i><li>c</ol></ul><li>d</ol></td></tr></table>",
       "1. a\n\xA0\xA0\xA0\xA0\x95 b\n\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0i. c\n2. d"},
      {"<table><tr><td><ol start=5><li>a<li value=9>b<li>c</ol></td></tr></table>", "5. a\n9. b\n10. c"},
      // Lists around the table do not indent the cell's items.
      {"<ul><li>a<table><tr><td>x<ul><li>b</ul></td></tr></table></ul>", "a/x\n\x95 b"},
  };
  for (const TCellCase& c : kCases) {
    const std::size_t size = std::string_view(c.Cell).size();
    // The cell's text, and no empty line after its last item.
    auto expectCell = [&](const std::string& runs, const char* read) {
      EXPECT_EQ(runs.substr(0, size), c.Cell) << read << c.Html;
      EXPECT_NE(runs.substr(size, 1), "\n") << read << c.Html;
    };
    const THtmlRead read = ReadHtml(c.Html);
    expectCell(Runs(*read.Doc), "");
    expectCell(Runs(*ReadRtf(WriteRtf(*read.Doc)).Doc), "through RTF: ");
    expectCell(Runs(*ReadHtml(WriteHtml(*read.Doc)).Doc), "through HTML: ");
  }
}

// Each paragraph's number text after the page is read, "*" for a bullet, "/" between paragraphs.
std::string NumbersOf(const char* html) {
  return Markers(*ReadNumbered<TWPHTMLReader>(html));
}

struct TNumbersCase {
  const char* Html;
  const char* Numbers;
};

TEST(HtmlReaderText, ANestedListKeepsTheCountOfTheListAroundIt) {
  static const TNumbersCase kCases[] = {
      {"<ol><li>a<ul><li>b<li>c</ul><li>d</ol>", "1./*/*/2."},
      {"<ol><li>a<ol type=a><li>b</ol><li>c<ol type=a><li>d</ol></ol>", "1./a./2./a."},
      // A nested list of the same type counts on its own, and the list around it goes on counting.
      {"<ol><li>a<li>b<ol><li>c<li>d<li>e</ol><li>f<ol><li>g</ol><li>h</ol>", "1./2./1./2./3./3./1./4."},
      {"<ol type=a><li>a<ol type=a><li>b<li>c</ol><li>d</ol>", "a./a./b./b."},
      {"<ol><li>a<ol type=A><li>b<ol type=i><li>c<li>d</ol><li>e<ol type=i><li>f</ol></ol><li>g</ol>",
       "1./A./i./ii./B./i./2."},
  };
  for (const TNumbersCase& c : kCases) {
    const std::unique_ptr<TWPRTFTextIo> doc = ReadNumbered<TWPHTMLReader>(c.Html);
    EXPECT_EQ(Markers(*doc), c.Numbers) << c.Html;
    EXPECT_EQ(Markers(*ReadNumbered<TWPHTMLReader>(WriteHtml(*doc))), c.Numbers) << c.Html;
    EXPECT_EQ(Markers(*ReadNumbered<TWPRtfReader>(WriteRtf(*doc))), c.Numbers) << c.Html;
  }
}

// Each type of numbered list shows its numbers as browsers and LibreOffice show them.
TEST(HtmlReaderText, NumberedListsShowTheNumbersOfTheirType) {
  static const TNumbersCase kCases[] = {
      {"<ol type=a><li>a<li>b</ol><ol type=A><li>c</ol><ol type=i><li>d<li>e</ol><ol type=I><li>f</ol>"
       "<ol type=1><li>g</ol><ol type=x><li>h</ol>",
       "a./b./A./i./ii./I./1./1."},
      {"<ol type=i><li>a<ol type=a><li>b<ol type=I><li>c</ol></ol><li>d</ol>", "i./a./I./ii."},
  };
  for (const TNumbersCase& c : kCases) EXPECT_EQ(NumbersOf(c.Html), c.Numbers) << c.Html;
}

TEST(HtmlReaderText, EachNumberedListCountsFromOne) {
  static const TNumbersCase kCases[] = {
      {"<ol><li>a<li>b</ol><ol><li>c<li>d</ol>", "1./2./1./2."},
      {"<ol><li>a<li>b</ol><p>x</p><ol><li>c<li>d</ol>", "1./2.//1./2."},
      {"<ol><li>a<li>b</ol><ul><li>x</ul><ol><li>c<li>d</ol>", "1./2./*/1./2."},
      {"<ol type=a><li>a</ol><ol type=a><li>b<li>c</ol>", "a./a./b."},
      // An empty first item leaves no paragraph of its own; the item after it starts the count.
      {"<ol><li>a</ol><ol><li><li>b</ol>", "1./1."},
  };
  for (const TNumbersCase& c : kCases) EXPECT_EQ(NumbersOf(c.Html), c.Numbers) << c.Html;
}

// A list counts from the number its start names, and an item with a value of its own goes on from
// that value; the numbers stay so through a round trip through either writer.
TEST(HtmlReaderText, ANumberedListCountsFromItsStart) {
  static const TNumbersCase kCases[] = {
      {"<ol start=4><li>a<li>b</ol>", "4./5."},
      {"<ol type=a start=3><li>a<li>b</ol><ol type=I start=9><li>c</ol>", "c./d./IX."},
      {"<ol><li>a<li value=7>b<li>c</ol>", "1./7./8."},
      {"<ol start=3><li>a<ol start=5><li>b<li>c</ol><li>d</ol>", "3./5./6./4."},
      {"<ol start=0><li>a<li>b</ol><ol start=2><li>c</ol>", "0./1./2."},
      // A start past what a number can hold is held at the largest one.
      {"<ol start=99999999999><li>a</ol><ol start=x><li>b</ol>", "32767./1."},
  };
  for (const TNumbersCase& c : kCases) {
    const std::unique_ptr<TWPRTFTextIo> doc = ReadNumbered<TWPHTMLReader>(c.Html);
    EXPECT_EQ(Markers(*doc), c.Numbers) << c.Html;
    EXPECT_EQ(Markers(*ReadNumbered<TWPHTMLReader>(WriteHtml(*doc))), c.Numbers) << c.Html;
    EXPECT_EQ(Markers(*ReadNumbered<TWPRtfReader>(WriteRtf(*doc))), c.Numbers) << c.Html;
  }
}

// Each paragraph's marker and text after the page is read, and after a round trip through either
// writer.
void ExpectMarkedTextsThroughRoundTrips(std::span<const TTextCase> cases) {
  for (const TTextCase& c : cases) {
    const std::unique_ptr<TWPRTFTextIo> doc = ReadNumbered<TWPHTMLReader>(c.Html);
    EXPECT_EQ(Markers(*doc, true), c.Texts) << c.Html;
    EXPECT_EQ(Markers(*ReadNumbered<TWPRtfReader>(WriteRtf(*doc)), true), c.Texts) << c.Html;
    EXPECT_EQ(Markers(*ReadNumbered<TWPHTMLReader>(WriteHtml(*doc)), true), c.Texts) << c.Html;
  }
}

// An empty item at the end of a list or of the page keeps its bullet, and the paragraph after the
// list is no part of it.
TEST(HtmlReaderText, AnEmptyLastItemKeepsItsBullet) {
  static const TTextCase kCases[] = {
      {"<ul><li>a<li></ul><p>end</p>", "* a/* /end"},
      {"<ul><li>a</li><li></li></ul>", "* a/* "},
  };
  ExpectMarkedTextsThroughRoundTrips(kCases);
}

// The item after a nested list goes on counting, whatever the lists' types and depths.
TEST(HtmlReaderText, AnItemAfterANestedListGoesOnCounting) {
  static const TTextCase kCases[] = {
      {"<ol type=\"a\"><li>x<ul><li>y</li></ul></li><li>w</li></ol>", "a. x/* y/b. w"},
      {"<ol type=I><li>x<ul><li>y</ul><li>w<ol><li>v</ol><li>u</ol>", "I. x/* y/II. w/1. v/III. u"},
      {"<ol><li>P<ol><li>x<ul><li>y</li></ul></li><li>w</li></ol></li></ol>", "1. P/1. x/* y/2. w"},
      {"<ol><li>P<ol type=i><li>x<ul><li>y</ul><li>w</ol><li>Q</ol>", "1. P/i. x/* y/ii. w/2. Q"},
  };
  ExpectMarkedTextsThroughRoundTrips(kCases);
}

// An item's further paragraphs, and the cells of a table in it, are its text, not items of their own.
TEST(HtmlReaderText, AnItemsFurtherParagraphsTakeNoMarker) {
  static const TTextCase kCases[] = {
      {"<ol><li><p>a</p><p>b</p></li><li><p>c</p></li></ol>", "1. a/b/2. c"},
      {"<ul><li>a<p>b</p><li>c</ul>", "* a/b/* c"},
      {"<ol><li>a<table><tr><td>x</td><td>y</td></tr></table></li><li>b</li></ol>", "1. a/x/y/2. b"},
      {"<ol><li>x<ul><li>y</ul>more<li>w</ol>", "1. x/* y/more/2. w"},
  };
  ExpectMarkedTextsThroughRoundTrips(kCases);
}

TEST(HtmlReaderText, DeepListsAreCapped) {
  std::string html;
  for (int i = 0; i < 20; ++i) html += "<ul><li>" + std::to_string(i);
  for (int i = 0; i < 20; ++i) html += "</ul>";
  html += "<p>out";
  const THtmlRead read = ReadHtml(html);
  int deepest = 0;
  const TParagraph* last = read.Doc->FirstPar;
  for (const TParagraph* par = read.Doc->FirstPar; par != nullptr; par = par->Next) {
    deepest = std::max<int>(deepest, par->LeftIndent);
    last = par;
  }
  EXPECT_EQ(deepest, 15 * 576);
  // The closers of the lists past the cap did not close real ones, and the last closed them all.
  EXPECT_EQ(last->LeftIndent, 0);
  EXPECT_EQ(last->NumberStyle, 0);
}

TEST(HtmlTagTable, HoldsTheVocabularyAndRefusesMore) {
  const THtmlTagTable& table = THtmlTagTable::Shared();
  EXPECT_EQ(table.Count(), THtmlTagTable::kCapacity);
  ASSERT_NE(table.Find("h8"), nullptr);
  EXPECT_EQ(table.Find("h8")->Level, 8);
  EXPECT_EQ(table.Find("th")->Level, 2);
  EXPECT_EQ(table.Find("script"), nullptr);
  THtmlTagTable copy = table;
  EXPECT_THROW(copy.AddHTMLTag("extra", htkBlock, 0, 0), Exception);
}

TEST(HtmlReaderText, MissingDocumentIsRefused) {
  TWPHTMLReader reader;
  TMemoryStream stream{"x"};
  TParagraph* first = nullptr;
  EXPECT_THROW(reader.Parse(stream, first), Exception);
  EXPECT_EQ(reader.Result, kReadPartly);
}

}  // namespace
