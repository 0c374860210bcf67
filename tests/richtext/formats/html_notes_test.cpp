// Comments a page keeps as footnotes, and footnotes written back as HTML.
#include <gtest/gtest.h>

#include "tests/richtext/formats/html_fixture.h"

namespace {

const TFootnoteRec& OnlyFootnote(const THtmlRead& read) {
  EXPECT_EQ(read.Doc->Footnotes().size(), 1U);
  return *read.Doc->Footnotes().front();
}

TEST(HtmlComments, EachModeKeepsWhatItSays) {
  struct TCase {
    TStoreHTMLComment Mode;
    const char* Text;
  };
  static const TCase kCases[] = {
      {shcFootnote, "<sa=50>a{F1:!}b"},
      {shcHiddenFootnote, "<sa=50>a{FH1:!}b"},
      {shcField, "<sa=50>a{O1}b"},
      {shcOFF, "<sa=50>ab"},
  };
  for (const TCase& c : kCases) {
    THtmlReadOptions options;
    options.Comments = c.Mode;
    const THtmlRead read = ReadHtml("a<!-- x > y -->b", options);
    EXPECT_EQ(read.Text(), c.Text) << int(c.Mode);
    if (c.Mode != shcFootnote && c.Mode != shcHiddenFootnote) continue;
    // The comment is kept whole, its closing ">" included, as HTML to be written back as it was.
    const TFootnoteRec& note = OnlyFootnote(read);
    EXPECT_EQ(note.HTMLText, "<!-- x > y -->");
    EXPECT_EQ(note.Text, "");
    EXPECT_EQ(note.Mark, '!');
    EXPECT_EQ(note.Number, 1);
  }
  // Comments are numbered in page order; one inside the head leaves nothing.
  THtmlReadOptions footnotes;
  footnotes.Comments = shcFootnote;
  const THtmlRead two = ReadHtml("<head><!-- h --></head><b>a<!--1-->b<!--2--></b>", footnotes);
  EXPECT_EQ(two.Text(), "<sa=50>{B:a}{BF1:!}{B:b}{BF2:!}");
  ASSERT_EQ(two.Doc->Footnotes().size(), 2U);
  EXPECT_EQ(two.Doc->Footnotes()[1]->Number, 2);
  EXPECT_EQ(two.Doc->Footnotes()[1]->HTMLText, "<!--2-->");
}

// A kept comment is its paragraph's content, as text is: alone in a division or on a line of its own
// in preformatted text it stays a paragraph of its own, also when the page written from the document
// is read back.
TEST(HtmlComments, ACommentAloneInABlockIsItsParagraph) {
  struct TCase {
    TStoreHTMLComment Mode;
    const char* Page;
    const char* Text;
  };
  static const TCase kCases[] = {
      {shcFootnote, "<p>a</p><div><!--c--></div><div>b</div>", "<sb=144,sa=144>a/{F1:!}/b"},
      {shcField, "<p>a</p><div><!--c--></div><div>b</div>", "<sb=144,sa=144>a/{O1}/b"},
      {shcFootnote, "<pre>a\n<!---->\nc", "<sa=50,flags=16384>a/<flags=16384>{F1:!}/<flags=16384>c"},
  };
  for (const TCase& c : kCases) {
    THtmlReadOptions options;
    options.Comments = c.Mode;
    const THtmlRead read = ReadHtml(c.Page, options);
    EXPECT_EQ(read.Text(), c.Text) << c.Page;
    const THtmlRead again = ReadHtml(WriteHtml(*read.Doc), options);
    EXPECT_EQ(VisibleWords(*again.Doc), VisibleWords(*read.Doc)) << c.Page;
  }
}

// A footnote's text stays out of the page's text: it travels as a comment, which comes back as a
// footnote.
TEST(HtmlWriter, FootnotesWriteTheirHtmlAsItIsAndTheirTextAsAComment) {
  TWPRTFText doc;
  BuildDocument(doc, "a{F1:!}b{F2:*}c{F9:?}");
  doc.Header.AddFontName("Arial");
  AddFootnote(doc, '!', 1, {})->HTMLText = "<!-- <b>kept</b> & -->";
  AddFootnote(doc, '*', 2, "x < y --> z---");
  const std::string html = WriteHtml(doc);
  EXPECT_EQ(BodyOf(html), "<div>a<!-- <b>kept</b> & -->b<!--x < y - -> z- - --->c</div>");
  THtmlReadOptions notes;
  notes.Comments = shcFootnote;
  const THtmlRead back = ReadHtml(html, notes);
  EXPECT_EQ(back.Text(), "a{F1:!}b{F2:!}c");
  ASSERT_EQ(back.Doc->Footnotes().size(), 2U);
  EXPECT_EQ(back.Doc->Footnotes()[1]->HTMLText, "<!--x < y - -> z- - --->");

  // A kept comment comes back as the same comment.
  THtmlReadOptions footnotes;
  footnotes.Comments = shcFootnote;
  const THtmlRead first = ReadHtml("<div>a<!-- note -->b</div>", footnotes);
  const THtmlRead second = ReadHtml(WriteHtml(*first.Doc), footnotes);
  EXPECT_EQ(second.Text(), first.Text());
  EXPECT_EQ(OnlyFootnote(second).HTMLText, "<!-- note -->");
}

}  // namespace
