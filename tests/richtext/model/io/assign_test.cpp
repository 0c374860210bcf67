#include <gtest/gtest.h>

#include <string>

#include "base/exception.h"
#include "base/memory_stream.h"
#include "richtext/model/special_text_property.h"
#include "richtext/model/wprtf_storage.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/model/io/notation_io.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"

namespace {

class AssignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterNotationIo();
    BuildDocument(src, "first {I2:x}/second");
    src.Header.SetPageWidth(9000);
    src.TagNames.AddItemWithKey(2, "name", {});
    src.GetSpecialText(srOddPages, kHeaderText)->SetParagraphs(BuildChain("odd header", false));
    src.GetSpecialText(srAllPages, kFooterText);  // an empty footer
  }
  // The header and footer texts as "range.kind=text" entries.
  static std::string Texts(const TWPRTFTextIo& doc) {
    std::string texts;
    for (int i = 0; i < doc.SpecialTextCount(); ++i) {
      const TWPSpecialTextProperty* text = doc.GetSpecialTextByIndex(i);
      texts +=
          std::to_string(text->Range) + "." + std::to_string(text->Kind) + "=" + DumpChain(text->First) + " ";
    }
    return texts;
  }

  TWPRTFTextIo src;
  TWPRTFTextIo doc;
};

TEST_F(AssignTest, ACopyTakesTextHeaderNamesAndTheTextsThatHoldSomething) {
  BuildDocument(doc, "old^ text");
  doc.GetSpecialText(srFirstPage, kFooterText)->SetParagraphs(BuildChain("old footer", false));
  doc.Assign(src);
  EXPECT_EQ(DumpDocument(doc), "first {I2:x}/second^");
  EXPECT_EQ(doc.Header.GetPageWidth(), 9000);
  std::string name;
  GetListItemName(doc.TagNames, 2, name);
  EXPECT_EQ(name, "name");
  EXPECT_EQ(Texts(doc), "1.1=odd header ");
  EXPECT_EQ(doc.CopySource, nullptr);
  EXPECT_FALSE(doc.Copying);
  EXPECT_FALSE(doc.GaugesOff);
  EXPECT_EQ(CheckModelInvariants(doc), "");
  EXPECT_EQ(DumpDocument(src), "^first {I2:x}/second") << "the source stays as it was";
}

TEST_F(AssignTest, ACopyKeepsEachParagraphsProtection) {
  BuildDocument(src, "<prot>first/second/<prot>third");
  doc.Assign(src);
  EXPECT_EQ(DumpDocument(doc), "<prot>first/second/<prot>third^");
  doc.ForceProtected = true;
  doc.Assign(src);
  EXPECT_EQ(DumpDocument(doc), "<prot>first/<prot>second/<prot>third^") << "forced protected";
}

TEST_F(AssignTest, TheDocumentsOwnOptionsKeepTheSourcesPageAndTextsOut) {
  BuildDocument(doc, "");
  doc.Header.DefaultPageWidth = 11000;  // what the cleared document's page takes
  doc.Header.LoadOptions |= loIgnorePageSize | loIgnoreHeaderFooter;
  src.Header.Font(7).Name = "Source Font";
  src.FirstPar->FirstLine->Attrs[0].Font = 7;
  doc.Assign(src);
  EXPECT_EQ(doc.Header.GetPageWidth(), 11000);
  EXPECT_EQ(Texts(doc), "");
  // Without the source's header the fonts are mapped by name onto the document's own table.
  EXPECT_EQ(doc.Header.Font(doc.FirstPar->FirstLine->Attrs[0].Font).Name, "Source Font");
}

TEST_F(AssignTest, OnlyDocumentsCanBeAssigned) {
  BuildDocument(doc, "kept");
  EXPECT_THROW(doc.Assign(src.Header), EConvertError);
  EXPECT_EQ(DumpDocument(doc), "^kept");
  doc.Assign(doc);
  EXPECT_EQ(DumpDocument(doc), "^kept");
}

TEST_F(AssignTest, AStorageComponentTakesACopy) {
  TWPRtfStorage storage;
  storage.SetRtfText(src);
  EXPECT_EQ(DumpDocument(storage.GetRtfText()), "first {I2:x}/second^");
  BuildDocument(src, "changed");
  EXPECT_EQ(DumpDocument(storage.GetRtfText()), "first {I2:x}/second^");
}

TEST_F(AssignTest, HeaderAndFooterTextsTravelThroughStreams) {
  TMemoryStream stream;
  src.SaveHeaderFooterToStream(srOddPages, kHeaderText, stream);
  EXPECT_EQ(src.LastIOResult, 0);
  EXPECT_EQ(stream.View(), "odd header");

  BuildDocument(doc, "body");
  stream.SetPosition(0);
  doc.LoadHeaderFooterFromStream(srEvenPages, kFooterText, stream);
  EXPECT_EQ(doc.LastIOResult, 0);
  EXPECT_EQ(Texts(doc), "2.0=odd header ");
  EXPECT_EQ(DumpDocument(doc), "^body");

  // A replacement that cannot be read leaves the text there.
  TNotationIoScript::Current().ReaderThrows = true;
  TMemoryStream broken{"new footer"};
  doc.LoadHeaderFooterFromStream(srEvenPages, kFooterText, broken);
  EXPECT_EQ(doc.LastIOResult, 5);
  EXPECT_EQ(Texts(doc), "2.0=odd header ");
  EXPECT_EQ(CheckModelInvariants(doc), "");

  TWPRTFTextIo missing;
  src.CopyHeaderFooterTo(srFirstPage, kHeaderText, missing);
  EXPECT_EQ(DumpDocument(missing), "^");
  EXPECT_EQ(missing.Header.GetPageWidth(), 9000);
}

TEST_F(AssignTest, ReplacingTheEditedTextFirstLeavesItsLayer) {
  BuildDocument(doc, "body");
  TWPSpecialTextProperty* header = doc.GetSpecialText(srAllPages, kHeaderText);
  header->SetParagraphs(BuildChain("old header", false));
  doc.SelectTextLayer(kHeaderLayer);
  ASSERT_EQ(doc.EditedText(), header);
  TWPRTFTextIo replacement;
  BuildDocument(replacement, "new header");
  doc.ReplaceHeaderFooter(srAllPages, kHeaderText, &replacement);
  EXPECT_EQ(doc.EditedText(), nullptr);
  EXPECT_EQ(DumpChain(doc.FirstPar), "body");
  EXPECT_EQ(Texts(doc), "0.1=new header ");
  EXPECT_EQ(CheckModelInvariants(doc), "");

  doc.ReplaceHeaderFooter(srAllPages, kHeaderText, nullptr);
  EXPECT_EQ(Texts(doc), "");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

}  // namespace
