#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "base/memory_stream.h"
#include "base/property_block.h"
#include "richtext/model/wprtf_storage.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/model/io/notation_io.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"

namespace {

// The properties a component stores in a form file.
using TDefine = std::function<void(TPropertyTable&)>;
TDefine PropertiesOf(TWPRTFTextIo& doc) {
  return [&doc](TPropertyTable& table) { doc.DefineProperties(table); };
}
TDefine PropertiesOf(TWPRtfStorage& storage) {
  return [&storage](TPropertyTable& table) { storage.DefineProperties(table); };
}

std::string FormFile(const TDefine& define) {
  TPropertyTable table;
  define(table);
  TMemoryStream stream;
  WritePropertyBlock(stream, table);
  return std::string(stream.View());
}

bool ReadFormFile(const TDefine& define, const std::string& bytes) {
  TPropertyTable table;
  define(table);
  TMemoryStream stream{bytes};
  return ReadPropertyBlock(stream, table);
}

class FormDataTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterNotationIo(); }
};

TEST_F(FormDataTest, DataIsTheWrittenTextWithFourZeroBytesAndOnlyForText) {
  TWPRTFTextIo doc;
  EXPECT_EQ(FormFile(PropertiesOf(doc)).find("Data"), std::string::npos)
      << "an empty document stores no Data";

  BuildDocument(doc, "first/second");
  TMemoryStream data;
  doc.WriteData(data);
  EXPECT_EQ(data.View(), std::string("first/second") + std::string(4, '\0'));
  const std::string form = FormFile(PropertiesOf(doc));
  EXPECT_NE(form.find("Data"), std::string::npos);

  TWPRTFTextIo loaded;
  BuildDocument(loaded, "old text");
  ASSERT_TRUE(ReadFormFile(PropertiesOf(loaded), form));
  EXPECT_EQ(DumpDocument(loaded), "first/second^");
  EXPECT_EQ(CheckModelInvariants(loaded), "");
  EXPECT_FALSE(loaded.LoadingFromForm);
}

TEST_F(FormDataTest, AFailingReadLeavesTheDocumentClearedAndPassesTheException) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "kept");
  TNotationIoScript::Current().ReaderThrows = true;
  TMemoryStream data{std::string("half/read") + std::string(4, '\0')};
  EXPECT_THROW(doc.ReadData(data), std::runtime_error);
  EXPECT_EQ(DumpDocument(doc), "^");
  EXPECT_FALSE(doc.LoadingFromForm);
  EXPECT_FALSE(doc.Loading);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(FormDataTest, AStorageComponentKeepsItsDocumentUnderItsOwnName) {
  TWPRtfStorage storage;
  EXPECT_EQ(FormFile(PropertiesOf(storage)).find("Data"), std::string::npos);
  BuildDocument(storage.GetRtfText(), "sample");
  const std::string form = FormFile(PropertiesOf(storage));
  EXPECT_NE(form.find("RtfText.Data"), std::string::npos);

  TWPRtfStorage loaded;
  ASSERT_TRUE(ReadFormFile(PropertiesOf(loaded), form));
  EXPECT_EQ(DumpDocument(loaded.GetRtfText()), "sample^");
  // A bare document does not take a storage's property as its own.
  TWPRTFTextIo bare;
  ReadFormFile(PropertiesOf(bare), form);
  EXPECT_EQ(DumpDocument(bare), "^");
}

}  // namespace
