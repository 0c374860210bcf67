#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "richtext/model/special_text_property.h"
#include "richtext/model/text_fields.h"
#include "tests/richtext/formats/rtf_fixture.h"

namespace {

TEST(RtfFields, MergeAndReferenceFieldsBecomeInsertPoints) {
  TRtfRead read = ReadRtf(
      "{\\rtf1 {\\field{\\*\\fldinst MERGEFIELD Name}{\\fldrslt Smith}} "
      "{\\field{\\*\\fldinst { MERGEFIELD \"Name\" \\\\* MERGEFORMAT}}{\\fldrslt X}}"
      "{\\field{\\*\\fldinst REF mark}{\\fldrslt 0123456789}}"
      "{\\field{\\*\\fldinst REF mark}{\\fldrslt 012}}}");
  const std::int32_t key = FindListItemKey(read.Doc->TagNames, "Name");
  const std::int32_t mark = FindListItemKey(read.Doc->TagNames, "mark");
  ASSERT_NE(key, 0);
  ASSERT_NE(mark, 0);
  const std::string k = std::to_string(key), m = std::to_string(mark);
  // A second field of the same name shares the key; a reference shows "<", the name and ">".
  EXPECT_EQ(read.Text(), "{I" + k + ":S}{A" + k + ":mith} {I" + k + ":X}{I" + m + ":\\<}{A" + m +
                             ":mark\\>}{I" + m + ":\\<}{A" + m + ":ma}");
}

TEST(RtfFields, HyperlinksSymbolsAndUnknownFields) {
  // A link shows its text and keeps its target hidden behind it; without a text it shows the target.
  TRtfRead link = ReadRtf(
      "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt {\\b shown}}}."
      "{\\field{\\*\\fldinst HYPERLINK http://y }{\\fldrslt }}}");
  EXPECT_EQ(Runs(*link.Doc), "[bk:shown][h:http://x].[k:http://y]");
  // A field in a link's text leaves the rest of the text and the address to the link.
  TRtfRead nested = ReadRtf(
      "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt see "
      "{\\field{\\*\\fldinst HYPERLINK \"http://in\"}{\\fldrslt in}} and {\\field{\\*\\fldinst "
      "PAGE}{\\fldrslt 3}} here}}"
      " end}");
  EXPECT_EQ(Runs(*nested.Doc), "[k:see in][h:http://in][k: and ]\x01[k: here][h:http://x] end");
  TRtfRead symbol =
      ReadRtf("{\\rtf1 {\\field{\\*\\fldinst SYMBOL 183 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt x}}}");
  const TAttr& attr = symbol.Doc->FirstPar->FirstLine->Attrs[0];
  EXPECT_EQ(symbol.Text(), "\xB7");
  EXPECT_EQ(symbol.Doc->Header.Font(attr.Font).Name, "Symbol");
}

// Other fields are text field objects: one object per name, named "#" name "FIELD", each occurrence
// a record of its own. A result is dropped where the object computes the text, and kept as text
// where it cannot.
TEST(RtfFields, OtherFieldsBecomeTextFieldObjects) {
  struct TCase {
    const char* Rtf;
    const char* Text;
    const char* Name;  // of the one field object, or null for none
    const char* Mask;
  };
  const TCase cases[] = {
      {"{\\rtf1 p{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}}", "p{O1}", "PAGE", ""},
      {"{\\rtf1 {\\field{\\*\\fldinst{PAGE }}}x{\\field{\\*\\fldinst{page }}}}", "{O1}x{O2}", "PAGE", ""},
      {"{\\rtf1 {\\field{\\*\\fldinst{DATE \"d. MMMM\" more}}}}", "{O1}", "DATE", "d. MMMM"},
      // The application computes these: no result written, an object; a result, its text.
      {"{\\rtf1 {\\field{\\*\\fldinst{CUSTOMER x}}}}", "{O1}", "CUSTOMER", "x"},
      {"{\\rtf1 p{\\field{\\*\\fldinst TOC \\\\o}{\\fldrslt Contents}}}", "pContents", nullptr, nullptr},
      // Paragraph words inside an instruction do not reach the paragraph around it.
      {"{\\rtf1 a{\\field{\\*\\fldinst \\par\\li500 PAGE}{\\fldrslt 1}}}", "a{O1}", "PAGE", ""},
      // Fields inside a footnote are dropped with the rest of its destinations.
      {"{\\rtf1 a{\\footnote b{\\field{\\*\\fldinst PAGE}}}}", "{F1:a}", nullptr, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Rtf);
    TRtfRead read = ReadRtf(c.Rtf);
    EXPECT_EQ(read.Text(), c.Text);
    std::set<const TWPObjectBase*> objects;
    for (const TTextObj* record = read.Doc->FirstObject(); record != nullptr; record = record->Next)
      objects.insert(record->Object);
    ASSERT_EQ(objects.size(), c.Name != nullptr ? 1u : 0u);
    if (c.Name == nullptr) continue;
    const auto* field = dynamic_cast<const TWPObjectField*>(*objects.begin());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(std::tuple(field->ObjName, field->FieldName, field->FieldMask),
              std::tuple("#" + std::string(c.Name) + "FIELD", std::string(c.Name), std::string(c.Mask)));
  }
}

TEST(RtfBookmarks, MarkTheTextBetweenStartAndEnd) {
  TRtfRead read =
      ReadRtf("{\\rtf1 a{\\*\\bkmkstart one}bc{\\*\\bkmkend one}d{\\*\\bkmkstart two}e\\plain f}");
  ASSERT_EQ(read.Doc->BookmarkNames.Count(), 2);
  EXPECT_EQ(read.Doc->BookmarkNames.Get(0), "one");
  std::string marks;
  for (int i = 0; i < read.Doc->FirstPar->FirstLine->Length; ++i) {
    const TAttr& attr = read.Doc->FirstPar->FirstLine->Attrs[i];
    marks += (attr.Style & afsBookmark) ? static_cast<char>('0' + attr.Tag) : '-';
  }
  EXPECT_EQ(marks, "-00-11");
}

TEST(RtfFootnotes, TheMarkBecomesTheFootnotesCharacterAndTheTextIsKeptPlain) {
  struct TCase {
    const char* Rtf;
    const char* Text;  // the body, the footnote character with its id
    const char* Note;
    char Mark;
    int Number;
  };
  const TCase cases[] = {
      // What this program writes, with and without a number: the mark, then the footnote repeating it.
      {"{\\rtf1 word{\\cs16\\super *{\\*\\footnote \\wpfnnr3 \\pard\\plain \\s15\\widctlpar "
       "\\f4\\fs20\\lang1031 "
       "{\\cs16\\super\t*}\r\nNote {\\b text}.}} more}",
       "word{F1:*} more", "Note text.", '*', 3},
      {"{\\rtf1 word{\\cs16\\super +{\\*\\footnote \\pard\\plain\t\\s15\\widctlpar \\f4\\fs20\\lang1031 "
       "{\\cs16\\super +}\r\nNote.}}}",
       "word{F1:+}", "Note.", '+', 1},
      // Its own mark and a blank before the text are not part of it; a second blank is.
      {"{\\rtf1 x*{\\footnote * Own mark}}", "x{F1:*}", "Own mark", '*', 1},
      {"{\\rtf1 x*{\\footnote  *Kept}}", "x{F1:*}", "*Kept", '*', 1},
      // Other writers' automatic mark is a character of its own, not the last letter of the word.
      {"{\\rtf1 word{\\super\\chftn}{\\footnote \\pard\\plain \\s15 {\\super\\chftn} Auto.}.}", "word{F1:#}.",
       "Auto.", '#', 1},
      // Nothing to take: a mark of its own, also after an object or another footnote's character.
      {"{\\rtf1 {\\footnote first}{\\footnote second}}", "{F1:?}{F2:?}", "first", '?', 1},
      // Paragraph, table and page words inside a footnote leave the body's paragraph alone; fields and
      // other destinations inside it are dropped.
      {"{\\rtf1 \\li200 a{\\footnote \\pard\\li900\\qc b\\par c\\cell\\row\\page "
       "{\\field{\\*\\fldinst PAGE}{\\fldrslt 5}}{\\*\\bkmkstart m}}z}",
       "<li=200>{F1:a}z", "bc", 'a', 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Rtf);
    TRtfRead read = ReadRtf(c.Rtf);
    EXPECT_EQ(read.Text(), c.Text);
    ASSERT_FALSE(read.Doc->Footnotes().empty());
    const TFootnoteRec& note = *read.Doc->Footnotes().front();
    EXPECT_EQ(note.Text, c.Note);
    EXPECT_EQ(note.Mark, c.Mark);
    EXPECT_EQ(note.Number, c.Number);
    EXPECT_EQ(read.Doc->BookmarkNames.Count(), 0);
  }
  // A footnote's character loses the raised look it was written with.
  EXPECT_EQ(Runs(*ReadRtf("{\\rtf1 a{\\super b{\\footnote n}}}").Doc), "ab");
}

TEST(RtfHeaderTexts, HeadersAndFootersByPageRange) {
  TRtfRead read = ReadRtf(
      "{\\rtf1 {\\header top\\par two}{\\footerf first}{\\headerl left}{\\header again}"
      "\\wpspecialhf{\\footerr last}body}");
  EXPECT_EQ(read.Text(), "body");
  const TWPRTFText& doc = *read.Doc;
  ASSERT_NE(doc.FindSpecialText(srAllPages, kHeaderText), nullptr);
  // The second header for the same pages replaces the first.
  EXPECT_EQ(DumpChain(doc.FindSpecialText(srAllPages, kHeaderText)->First), "again");
  EXPECT_EQ(DumpChain(doc.FindSpecialText(srFirstPage, kFooterText)->First), "first");
  EXPECT_EQ(DumpChain(doc.FindSpecialText(srEvenPages, kHeaderText)->First), "left");
  EXPECT_EQ(DumpChain(doc.FindSpecialText(srLastPage, kFooterText)->First), "last");
  // An unclosed header is still handed over, and the body keeps its text.
  TRtfRead cut = ReadRtf("{\\rtf1 body{\\header top\\par two");
  EXPECT_EQ(cut.Text(), "body");
  EXPECT_EQ(DumpChain(cut.Doc->FindSpecialText(srAllPages, kHeaderText)->First), "top/two");
  EXPECT_EQ(
      ReadRtf("{\\rtf1 {\\header h}b}", loIgnoreHeaderFooter).Doc->FindSpecialText(srAllPages, kHeaderText),
      nullptr);
}

TEST(RtfHeaderTexts, InsertLeavesTheDocumentsTextsAlone) {
  TWPRTFText doc;
  TWPRtfReader reader;
  EXPECT_EQ(ReadDocument(doc, reader, "{\\rtf1 {\\header h}b}", true), kReadDone);
  EXPECT_EQ(doc.FindSpecialText(srAllPages, kHeaderText), nullptr);
}

}  // namespace
