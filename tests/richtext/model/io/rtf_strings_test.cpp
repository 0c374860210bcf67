#include <gtest/gtest.h>

#include <string>

#include "base/memory_stream.h"
#include "richtext/model/wprtf_strings.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/model/io/notation_io.h"
#include "tests/support/richtext/document_notation.h"

namespace {

class RtfStringsTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterNotationIo(); }
  TWPRTFTextIo doc;
  TWPRtfStrings lines{doc};
};

TEST_F(RtfStringsTest, ParagraphsAreTheLines) {
  EXPECT_EQ(lines.Count(), 0);
  lines.Insert(0, "first");
  EXPECT_EQ(lines.Count(), 1);
  EXPECT_EQ(lines.Get(0), "first");
  lines.Add("third");
  lines.Insert(1, "second");
  lines.Put(2, "last");
  EXPECT_EQ(DumpChain(doc.FirstPar), "first/second/last");
  lines.Delete(0);
  EXPECT_EQ(lines.Text(), "second\r\nlast\r\n");
  EXPECT_EQ(lines.Get(5), "");
  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
}

TEST_F(RtfStringsTest, LoadsChooseByContentAndSavesAreAlwaysPlain) {
  doc.TextLoadFormat = "HTML";  // not registered here: only the content may decide
  doc.TextSaveFormat = "RTF";
  TMemoryStream in{"a/b"};
  lines.LoadFromStream(in);
  EXPECT_EQ(TNotationIoScript::Current().ReaderRole, "text");
  EXPECT_EQ(doc.TextLoadFormat, "HTML");
  EXPECT_EQ(lines.Count(), 2);
  TMemoryStream out;
  lines.SaveToStream(out);
  EXPECT_EQ(TNotationIoScript::Current().WriterRole, "text");
  EXPECT_FALSE(TNotationIoScript::Current().WriterNoNullChar);
}

TEST_F(RtfStringsTest, AFailedLoadStillRestoresTheFormat) {
  doc.TextLoadFormat = "ANSI";
  TNotationIoScript::Current().ReaderThrows = true;
  TMemoryStream in{"a"};
  lines.LoadFromStream(in);
  EXPECT_EQ(doc.LastIOResult, 5);
  EXPECT_EQ(doc.TextLoadFormat, "ANSI");
}

}  // namespace
