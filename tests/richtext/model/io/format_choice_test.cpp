#include <gtest/gtest.h>

#include <string>

#include "base/memory_stream.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/format_choice.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/model/io/notation_io.h"
#include "tests/support/richtext/document_notation.h"

namespace {

TEST(FormatChoiceTest, WriterByFormatExtensionAndContent) {
  struct TCase {
    const char* Format;
    const char* Extension;
    bool RichAndFilled;
    const char* Writer;
  } cases[] = {
      {"AUTO", ".DOC", false, "TWPRTFWriter"},  // the extension decides before the content
      {"auto", ".HTML", true, "TWPHTMLWriter"}, {"AUTO", ".TXT", true, "TWPTextWriter"},
      {"AUTO", ".XYZ", true, "TWPRTFWriter"},  // an unknown extension leaves it to the content
      {"AUTO", ".XYZ", false, "TWPTextWriter"}, {"AUTO", "", true, "TWPRTFWriter"},
      {"AUTO", "", false, "TWPTextWriter"},    // an empty or plain document
      {"RTF", ".HTM", false, "TWPRTFWriter"},  // a named format never looks at the extension
      {"html", "", false, "TWPHTMLWriter"},     {"Ansi", ".RTF", true, "TWPTextWriter"},
      {"", ".TXT", true, "TWPRTFWriter"},  // empty: like AUTO without the extension step
      {"", ".TXT", false, "TWPTextWriter"},     {"TMyWriter", ".RTF", true, "TMyWriter"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ChooseWriterName(c.Format, c.Extension, c.RichAndFilled), c.Writer)
        << c.Format << " " << c.Extension << " " << c.RichAndFilled;
}

TEST(FormatChoiceTest, ReaderByFormatAndExtensionLeavesAutoToTheContent) {
  struct TCase {
    const char* Format;
    const char* Extension;
    const char* Reader;
  } cases[] = {
      {"AUTO", ".rtf", "TWPRTFReader"},
      {"AUTO", ".HTM", "TWPHTMLReader"},
      {"AUTO", ".TXT", "TWPTextReader"},
      {"AUTO", ".BMP", ""},
      {"AUTO", "", ""},
      {"", ".RTF", ""},
      {"HTML", ".RTF", "TWPHTMLReader"},
      {"ansi", "", "TWPTextReader"},
      {"TMyReader", "", "TMyReader"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ChooseReaderName(c.Format, c.Extension), c.Reader) << c.Format << " " << c.Extension;
}

TEST(FormatChoiceTest, SniffingLooksAtTheBytesAndLeavesThePosition) {
  const std::string farTag = std::string(1995, 'x') + "<html>";
  const std::string nearTag = std::string(1990, 'x') + "<html>";
  struct TCase {
    std::string Bytes;
    const char* Reader;
  } cases[] = {
      {" \r\n\t\x08{\\rtf1 x}", "TWPRTFReader"},
      {"{\\RTF1 x}", "TWPTextReader"},  // the letters are compared exactly
      {"{\\RTF1 <b>bold</b>}", "TWPHTMLReader"},
      {"{\\rt", "TWPTextReader"},  // too short for the mark
      {"text <P>par", "TWPHTMLReader"},
      {"<p align=left>", "TWPTextReader"},  // a tag with attributes is not matched
      {"<br/>", "TWPTextReader"},
      {"<TITLE>", "TWPHTMLReader"},
      {"<<b>", "TWPTextReader"},  // a bracket inside an attempt is collected: the name is "<b"
      {"<>b>", "TWPTextReader"},  // an empty tag ends the attempt
      {"<bo\rdy>", "TWPTextReader"},
      {"<abcdefghij><b>", "TWPHTMLReader"},  // a tenth character ends the attempt, scanning goes on
      {std::string("\0<b>", 4), "TWPTextReader"},
      {std::string("x\0<b>", 5), "TWPTextReader"},
      {farTag, "TWPTextReader"},
      {nearTag, "TWPHTMLReader"},
      {"", "TWPTextReader"},
  };
  for (const TCase& c : cases) {
    TMemoryStream stream{"ab" + c.Bytes};
    stream.SetPosition(2);
    EXPECT_EQ(SniffReaderName(stream), c.Reader) << c.Bytes.substr(0, 40);
    EXPECT_EQ(stream.Position(), 2);
  }
}

TEST(FormatCreationTest, UnknownOrWrongClassesRaiseTheEngineMessages) {
  RegisterNotationIo();
  struct TCase {
    bool Reader;
    const char* Name;
    const char* Message;
  } cases[] = {
      {true, "TNoSuchReader", "Text-Reader class not found TNoSuchReader"},
      {false, "TNoSuchWriter", "Text-Writer class not found TNoSuchWriter"},
      {true, "TWPRTFWriter", "Incorrect IO Class :TWPRTFWriter"},
      {false, "TWPRTFReader", "Incorrect IO Class :TWPRTFReader"},
  };
  for (const TCase& c : cases) {
    try {
      if (c.Reader)
        CreateReaderByName(c.Name);
      else
        CreateWriterByName(c.Name);
      ADD_FAILURE() << c.Name << " was created";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), c.Message);
    }
  }
  EXPECT_NE(CreateReaderByName("twprtfreader"), nullptr);
}

TEST(FormatCreationTest, AFailedChoiceLeavesTheDocumentAndResultFive) {
  RegisterNotationIo();
  TWPRTFTextIo doc;
  BuildDocument(doc, "kept^/text");
  for (const char* format : {"TNoSuchClass", "TWPRTFWriter"}) {
    doc.TextLoadFormat = format;
    TMemoryStream stream{"new"};
    EXPECT_THROW(doc.LoadFromStream(stream), Exception);
    EXPECT_EQ(doc.LastIOResult, 5);
    EXPECT_EQ(DumpDocument(doc), "kept^/text");
  }
  doc.TextSaveFormat = "TWPRTFReader";
  TMemoryStream out;
  EXPECT_THROW(doc.SaveToStream(out), Exception);
  EXPECT_EQ(doc.LastIOResult, 5);
  EXPECT_EQ(out.Size(), 0);
}

}  // namespace
