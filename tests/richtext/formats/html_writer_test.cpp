// The HTML writer: text and entities, paragraphs, lists, tables, links and the head; and round trips
// through the reader.
#include <gtest/gtest.h>

#include "base/code_page.h"
#include "tests/richtext/formats/html_fixture.h"
#include "tests/richtext/formats/html_table_cases.h"

namespace {

struct TWriteCase {
  const char* Html;  // read to make the document
  const char* Body;  // what is written between <BODY> and </BODY>, line ends left out
};

std::string WrittenHtmlBody(const char* html) {
  THtmlRead read = ReadHtml(html);
  return BodyOf(WriteHtml(*read.Doc));
}

TEST(HtmlWriter, TextAndEntities) {
  static const TWriteCase kCases[] = {
      {"<div>a&nbsp; &nbsp;b</div>", "<div>a&nbsp; &nbsp;b</div>"},
      {"<div>caf&eacute; a/b &ndash; &lt;&amp;&gt;&quot;</div>",
       "<div>caf&eacute; a/b &ndash; &lt;&amp;&gt;&quot;</div>"},
      {"<div>x<br>y</div>", "<div>x<br>y</div>"},
  };
  for (const TWriteCase& c : kCases) EXPECT_EQ(WrittenHtmlBody(c.Html), c.Body) << c.Html;
  TWPRTFText doc;
  BuildDocument(doc, "a   b\tc");
  EXPECT_EQ(BodyOf(WriteHtml(doc)), "<div>a&nbsp;&nbsp; b c</div>") << "three spaces, a tab";
}

TEST(HtmlWriter, CharactersBeyondAsciiOnOtherCodePages) {
  const TCodePageScope cyrillic(TCodePage::cpCyrillic);
  TWPRTFText doc;
  BuildDocument(doc, "\xE9\x96");
  const std::string html = WriteHtml(doc);
  EXPECT_NE(html.find("charset=windows-1251"), std::string::npos);
  EXPECT_EQ(BodyOf(html), "<div>&#1081;&#8211;</div>");
}

TEST(HtmlWriter, ParagraphsAndEmptyOnes) {
  static const TWriteCase kCases[] = {
      {"<p>a</p><p>b</p>", "<p>a</p><p>b</p>"},
      {"<div>a</div><div align=center>b</div>", "<div>a</div><div ALIGN=\"CENTER\">b</div>"},
      {"<p>a</p><p></p>", "<p>a</p>"},
      {"<div>a</div><div>&nbsp;</div><div>b</div>", "<div>a</div><div>~</div><div>b</div>"},
      {"<p>a</p><hr><p>b</p>", "<p>a</p><hr><p>b</p>"},
      {"<b>bold <i>both</i></b> plain", "<p><b>bold </b><b><i>both</i></b> plain</p>"},
      {"<font color=red size=5>big</font>", "<p><FONT SIZE=\"5\" COLOR=\"#FF0000\">big</FONT></p>"},
  };
  for (const TWriteCase& c : kCases) {
    std::string body = WrittenHtmlBody(c.Html);
    // The no-break space of an empty paragraph shows as "~" here.
    for (std::size_t at = body.find("&nbsp;"); at != std::string::npos; at = body.find("&nbsp;"))
      body.replace(at, 6, "~");
    EXPECT_EQ(body, c.Body) << c.Html;
  }
  TWPRTFText doc;
  BuildDocument(doc, "<sa=0>a/<sa=0>/<sa=0>b/<sa=20>/<sa=0>c");
  EXPECT_EQ(BodyOf(WriteHtml(doc)), "<div>a</div><div>&nbsp;</div><div>b</div><p>&nbsp;</p><div>c</div>");
}

TEST(HtmlWriter, LinksAndBookmarks) {
  static const TWriteCase kCases[] = {
      {"go <a href=\"x.htm\">there</a> now", "<p>go <A HREF=\"x.htm\">there</A> now</p>"},
      {"<a href=\"a&amp;b\"><b>bold</b> link</a>", "<p><A HREF=\"a&amp;b\"><b>bold</b> link</A></p>"},
      {"<a name=top>Top</a> text", "<p><a NAME=\"top\">Top</a> text</p>"},
      {"<a name=n href=t>both</a>", "<p><A HREF=\"t\" NAME=\"n\">both</A></p>"},
      {"<a href=\"end\">last</a>", "<p><A HREF=\"end\">last</A></p>"},
  };
  for (const TWriteCase& c : kCases) EXPECT_EQ(WrittenHtmlBody(c.Html), c.Body) << c.Html;
}

TEST(HtmlWriter, ListsAndTables) {
  static const TWriteCase kCases[] = {
      {"<ul><li>a<li>b</ul><p>c", "<ul><li>a</li><li>b</li></ul><p>c</p>"},
      {"<ol type=A><li>a</ol>", "<ol TYPE=A><li>a</li></ol>"},
      {"<ul><li>a</ul><ol><li>b</ol>", "<ul><li>a</li></ul><ol TYPE=1><li>b</li></ol>"},
      {"<ul><li>a<ol><li>b</ol></ul>", "<ul><li>a</li><ol TYPE=1><li>b</li></ol></ul>"},
      // A list that starts again stays a list of its own.
      {"<ol><li>a</ol><ol><li>b<li>c</ol>", "<ol TYPE=1><li>a</li></ol><ol TYPE=1><li>b</li><li>c</li></ol>"},
      {"<table border=1><tr><td>a<td>b</table>",
       "<div align=\"center\"><table BORDER=\"1\" width = \"100%\"><tr><td WIDTH=\"49%\">a</td><td "
       "WIDTH=\"49%\">b</td></tr></table></div>"},
      {"<table><tr><td rowspan=2 align=right>a<td>b<tr><td>c</table>",
       "<div align=\"center\"><table BORDER=\"0\" width = \"100%\"><tr><td WIDTH=\"49%\" ROWSPAN=2 "
       "ALIGN=\"RIGHT\">a</td><td WIDTH=\"49%\">b</td></tr><tr><td WIDTH=\"49%\">c</td></tr></table></div>"},
  };
  for (const TWriteCase& c : kCases) EXPECT_EQ(WrittenHtmlBody(c.Html), c.Body) << c.Html;
}

TEST(HtmlWriter, NamedFormatsWriteHeadingsAndParagraphs) {
  static const TWriteCase kCases[] = {
      // Headings carry their look in their format, so no character markup is written inside them.
      {"<h1>Big</h1><h2><b>Sub</b></h2>text",
       "<H1 ALIGN=\"CENTER\">Big</H1><H2 ALIGN=\"LEFT\">Sub</H2><p>text</p>"},
      {"<h6>six</h6><h7>seven</h7>", "<H6 ALIGN=\"LEFT\">six</H6><p>seven</p>"},
  };
  for (const TWriteCase& c : kCases) EXPECT_EQ(WrittenHtmlBody(c.Html), c.Body) << c.Html;
  // Only the six heading levels HTML has become heading elements; a format of another name gives a
  // paragraph, and one that is missing a plain one.
  TWPRTFText doc;
  BuildDocument(doc, "<style=1,align=2>quote/<style=2>H3/<style=9>gone");
  doc.Header.AddFontName("Arial");
  TParProps look;
  look.Align = paralRight;
  AddParStyle(doc, look, "Quote");
  AddParStyle(doc, look, "h3");
  EXPECT_EQ(BodyOf(WriteHtml(doc)), "<p ALIGN=\"RIGHT\">quote</p><H3 ALIGN=\"LEFT\">H3</H3><div>gone</div>");
}

TEST(HtmlWriter, HeadTitleAndOptions) {
  THtmlRead read = ReadHtml("<title>A \"B\" & C</title>text");
  const std::string html = WriteHtml(*read.Doc);
  EXPECT_TRUE(html.starts_with("<HTML><HEAD>\r\n")) << html;
  EXPECT_NE(html.find("charset=windows-1252"), std::string::npos);
  EXPECT_NE(html.find("<title>A &quot;B&quot; &amp; C</title>"), std::string::npos) << html;
  EXPECT_NE(html.find("<BASEFONT FACE=\"Times New Roman\" SIZE=\"2\" COLOR=\"#000000\">"), std::string::npos)
      << html;
  EXPECT_TRUE(html.ends_with("</BODY></HTML>")) << html;
  EXPECT_EQ(html.find('\0'), std::string::npos);

  TWPRTFText hidden;
  BuildDocument(hidden, "a{H:hid}b");
  hidden.Header.HTMLStoreOptions = soOnlyHTMLBody;
  // Without the head, hidden text is written as it is.
  EXPECT_EQ(WriteHtml(hidden), "<div>ahidb</div>\r\n");
}

TEST(HtmlWriter, ShortWriteFails) {
  THtmlRead read = ReadHtml("<p>some text</p>");
  TWPHTMLWriter writer;
  writer.RtfText = read.Doc.get();
  writer.FromPar = read.Doc->FirstPar;
  TMemoryStream full;
  writer.Init();
  // A stream that takes nothing.
  struct TFullStream : TMemoryStream {
    std::size_t Write(const void*, std::size_t) override { return 0; }
  } stream;
  EXPECT_EQ(writer.WriteHead(stream), kWriteFailed);
}

TEST(HtmlRoundTrip, TablesComeBackAsTheyWere) {
  for (const THtmlTableCase& c : kHtmlTables) {
    const THtmlRead first = ReadHtml(c.Html);
    const std::string html = WriteHtml(*first.Doc);
    const THtmlRead second = ReadHtml(html);
    // Deviation: an empty cell is written holding a no-break space, so that browsers draw it, and
    // comes back holding one.
    for (TParagraph* par = first.Doc->FirstPar; par != nullptr; par = par->Next) {
      const TParObjectTable* cell = dynamic_cast<const TParObjectTable*>(par->ParObjects);
      if (cell != nullptr && cell->Span >> 4 != 0xF && ParagraphIsEmpty(par))
        first.Doc->InsertChar(par, par->FirstLine, '\xA0', 0);
    }
    EXPECT_EQ(Everything(*second.Doc), Everything(*first.Doc)) << c.Name << "\n" << html;
  }
}

TEST(HtmlRoundTrip, FormattedTextKeepsItsLook) {
  static const char* const kPages[] = {
      "<p><b>bold</b> <i>italic</i> <u>under</u> x<sup>2</sup> H<sub>2</sub>O</p>",
      "<p><font color=red>red</font> <font size=5>big</font> <font face=Arial>arial</font></p>",
      "<p>go <a href=\"x.htm\">there</a>, <a name=mark>here</a></p>",
      "<p>caf&eacute; &lt;tag&gt; a&nbsp;&nbsp;b</p>",
      "<p align=center>centre</p><p align=right>right</p>",
      "<h1>Big</h1><p>text</p><h2>Sub part</h2><h3 align=right>three</h3>",
      "<ol><li>a<li>b</ol><ol><li>c</ol><p>x</p><ol type=a><li>d</ol><ol type=a><li>e<ul><li>f</ul></ol>",
      // More text of an item stands under the item's text.
      "<ol><li>a<br>b<li>c</ol><ul><li>x<ul><li>y</ul><p>more</p><li>w</ul><p>after</p>",
  };
  for (const char* page : kPages) {
    const THtmlRead first = ReadHtml(page);
    const std::string html = WriteHtml(*first.Doc);
    EXPECT_EQ(Everything(*ReadHtml(html).Doc), Everything(*first.Doc)) << page << "\n" << html;
  }
}

TEST(HtmlRoundTrip, WrittenParagraphsComeBackWithoutAnyMore) {
  static const char* const kDocuments[] = {
      "one",
      "{B:bold} plain/second",
      "first/second/third",
  };
  for (const char* notation : kDocuments) {
    TWPRTFText doc;
    BuildDocument(doc, notation);
    const std::string html = WriteHtml(doc);
    EXPECT_EQ(ReadHtml(html).Text(), notation) << html;
  }
}

// An empty last paragraph under an item's text writes no block of its own: the page ends the list
// before it, or its font would join the item's text. It is the empty end an RTF file leaves after
// its last item, and what Backspace in an empty last item leaves.
TEST(HtmlRoundTrip, AnEmptyEndUnderAnItemAddsNothingToIt) {
  static const char* const kEndings[] = {"\\par}", "\\par\\pard\\li709}"};
  for (const char* ending : kEndings) {
    const std::string rtf =
        std::string(
            "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}"
            "{\\levelnumbers\\'01;}}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1"
            "\\listoverridecount0\\ls1}}\\pard\\ls1\\ilvl0\\fi-283\\li709 a\\par b") +
        ending;
    const TRtfRead read = ReadRtf(rtf);
    const std::string html = WriteHtml(*read.Doc);
    EXPECT_EQ(PlainText(*ReadHtml(html).Doc), "a/b") << ending << "\n" << BodyOf(html);
  }
}

}  // namespace
