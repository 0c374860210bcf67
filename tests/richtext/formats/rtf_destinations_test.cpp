#include <gtest/gtest.h>

#include <string>

#include "richtext/model/special_text_property.h"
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
  TRtfRead link = ReadRtf("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt shown}}.}");
  EXPECT_EQ(Runs(*link.Doc), "[k:\"http://x\"].");
  TRtfRead symbol =
      ReadRtf("{\\rtf1 {\\field{\\*\\fldinst SYMBOL 183 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt x}}}");
  const TAttr& attr = symbol.Doc->FirstPar->FirstLine->Attrs[0];
  EXPECT_EQ(symbol.Text(), "\xB7");
  EXPECT_EQ(symbol.Doc->Header.Font(attr.Font).Name, "Symbol");
  // A field the document has no object for keeps its result as text.
  EXPECT_EQ(ReadRtf("{\\rtf1 p{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}}").Text(), "p7");
  // Paragraph words inside an instruction do not reach the paragraph around it.
  EXPECT_EQ(ReadRtf("{\\rtf1 a{\\field{\\*\\fldinst \\par\\li500 PAGE}{\\fldrslt 1}}}").Text(), "a1");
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
