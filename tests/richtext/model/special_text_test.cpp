#include <gtest/gtest.h>

#include <string>

#include "base/exception.h"
#include "richtext/model/special_text_property.h"
#include "tests/richtext/model/model_fixture.h"

namespace {

using SpecialTextTest = ModelTest;

TEST_F(SpecialTextTest, TextForEachPage) {
  struct Text {
    std::uint8_t range, kind;
  };
  struct Case {
    const char* name;
    std::vector<Text> texts;
    int lastPageIndex;
    int page;
    std::uint8_t kind;
    bool isLast;
    int expected;  // index in `texts`, -1 for none
  } cases[] = {
      {"first page header wins page 0",
       {{srFirstPage, kHeaderText}, {srAllPages, kHeaderText}},
       5,
       0,
       kHeaderText,
       false,
       0},
      {"all pages header on page 1",
       {{srFirstPage, kHeaderText}, {srAllPages, kHeaderText}},
       5,
       1,
       kHeaderText,
       false,
       1},
      {"odd pages header on index 0", {{srOddPages, kHeaderText}}, 5, 0, kHeaderText, false, 0},
      {"odd pages header on index 4", {{srOddPages, kHeaderText}}, 5, 4, kHeaderText, false, 0},
      {"odd pages header not on index 3", {{srOddPages, kHeaderText}}, 5, 3, kHeaderText, false, -1},
      {"even pages footer on index 1",
       {{srEvenPages, kFooterText}, {srAllPages, kFooterText}},
       5,
       1,
       kFooterText,
       false,
       0},
      {"middle pages",
       {{srAllPages, kFooterText}, {srMiddlePages, kFooterText}},
       5,
       2,
       kFooterText,
       false,
       1},
      {"last page", {{srMiddlePages, kFooterText}, {srLastPage, kFooterText}}, 5, 5, kFooterText, true, 1},
      {"one page: last page footer",
       {{srAllPages, kFooterText}, {srLastPage, kFooterText}},
       0,
       0,
       kFooterText,
       false,
       1},
      {"one page: first page header",
       {{srLastPage, kFooterText}, {srFirstPage, kHeaderText}},
       0,
       0,
       kHeaderText,
       false,
       1},
      {"one page: no first page header",
       {{srLastPage, kFooterText}, {srAllPages, kHeaderText}},
       0,
       0,
       kHeaderText,
       false,
       -1},
      {"kinds do not mix", {{srAllPages, kHeaderText}}, 5, 1, kFooterText, false, -1},
      {"range not set never matches", {{srNotSet, kHeaderText}}, 5, 0, kHeaderText, false, -1},
  };
  for (const Case& c : cases) {
    TWPRTFText d;
    std::vector<TWPSpecialTextProperty*> made;
    for (const Text& t : c.texts) made.push_back(d.GetSpecialText(t.range, t.kind));
    d.LastPageIndex = c.lastPageIndex;
    TWPSpecialTextProperty* expected = c.expected < 0 ? nullptr : made[static_cast<std::size_t>(c.expected)];
    EXPECT_EQ(d.SpecialTextForPage(c.page, c.kind, c.isLast), expected) << c.name;
  }
}

TEST_F(SpecialTextTest, ListOfTexts) {
  EXPECT_EQ(doc.FindSpecialText(srAllPages, kHeaderText), nullptr);
  TWPSpecialTextProperty* header = doc.GetSpecialText(srAllPages, kHeaderText);
  EXPECT_EQ(doc.GetSpecialText(srAllPages, kHeaderText), header);
  EXPECT_EQ(doc.FindSpecialText(srAllPages, kHeaderText), header);
  TWPSpecialTextProperty* footer = doc.GetSpecialText(srAllPages, kFooterText);
  EXPECT_EQ(doc.SpecialTextCount(), 2);
  EXPECT_EQ(doc.GetSpecialTextByIndex(1), footer);
  EXPECT_EQ(doc.GetSpecialTextByIndex(2), nullptr);
  EXPECT_EQ(doc.GetSpecialTextByIndex(-1), nullptr);
  EXPECT_EQ(doc.NewSpecialText()->Range, srNotSet);
  delete header;
  EXPECT_EQ(doc.SpecialTextCount(), 2);
  doc.ClearSpecialTexts();
  EXPECT_EQ(doc.SpecialTextCount(), 0);
}

TEST_F(SpecialTextTest, HeaderLayerIsCreatedEditedAndHandedBack) {
  Build("ab/c^d");
  TTextObj* record = doc.AddObject(nullptr);
  record->CachedPos = 77;
  doc.SelectTextLayer(kHeaderLayer);
  EXPECT_EQ(record->CachedPos, kPositionUnknown);
  EXPECT_EQ(doc.CurrentLayer, kHeaderLayer);
  EXPECT_EQ(Dump(), "^");
  EXPECT_EQ(Check(), "");
  doc.InsertChar(doc.Cursor.Par, doc.Cursor.Line, 'H', 0);
  doc.SplitParagraph(doc.Cursor.Par, doc.Cursor.Line, 1);
  EXPECT_EQ(Check(), "");
  doc.SelectTextLayer(kBodyLayer);
  EXPECT_EQ(Dump(), "ab/c^d");
  EXPECT_EQ(Check(), "");
  EXPECT_EQ(DumpChain(doc.FindSpecialText(srAllPages, kHeaderText)->First), "H/");
  doc.SelectTextLayer(kHeaderLayer);
  EXPECT_EQ(Dump(), "^H/");
}

TEST_F(SpecialTextTest, LeavingALayerClearsItsSelectionAndHandsTheChainToItsOwnText) {
  Build("body^");
  doc.EditedPageRange = srFirstPage;
  doc.SelectTextLayer(kFooterLayer);
  BuildDocument(doc, "f[oo]t");
  TWPSpecialTextProperty* edited = doc.EditedText();
  doc.EditedPageRange = srOddPages;  // the editor changes the range meanwhile
  doc.SelectTextLayer(kHeaderLayer);
  EXPECT_FALSE(doc.HasSelection());
  EXPECT_EQ(DumpChain(edited->First), "foot");
  EXPECT_EQ(doc.FindSpecialText(srOddPages, kFooterText), nullptr);
  EXPECT_EQ(doc.EditedText(), doc.FindSpecialText(srOddPages, kHeaderText));
  EXPECT_EQ(Check(), "");
  doc.SelectTextLayer(kBodyLayer);
  EXPECT_EQ(Dump(), "body^");
}

TEST_F(SpecialTextTest, EditsThatReplaceTheFirstParagraphKeepTheTextsChain) {
  doc.SelectTextLayer(kHeaderLayer);
  BuildDocument(doc, "a/^b");
  TParagraph* first = doc.FirstPar;
  doc.DeleteParagraph(first);
  EXPECT_EQ(doc.EditedText()->First, doc.FirstPar);
  doc.SelectTextLayer(kBodyLayer);
  EXPECT_EQ(DumpChain(doc.FindSpecialText(srAllPages, kHeaderText)->First), "b");
  EXPECT_EQ(Check(), "");
}

TEST_F(SpecialTextTest, LockingRedirectsTheDocumentOnceAtATime) {
  Build("a[b]^c");
  TWPSpecialTextProperty* header = doc.GetSpecialText(srAllPages, kHeaderText);
  TWPSpecialTextProperty* footer = doc.GetSpecialText(srAllPages, kFooterText);
  header->SetLocked(true);
  EXPECT_TRUE(header->Locked());
  EXPECT_EQ(doc.FirstPar, header->First);
  EXPECT_EQ(Dump(), "^");
  EXPECT_EQ(Check(), "");
  try {
    footer->SetLocked(true);
    ADD_FAILURE() << "a second lock was taken";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Editor is already locked!");
  }
  EXPECT_FALSE(footer->Locked());
  EXPECT_EQ(doc.LockedText(), header);
  footer->SetLocked(false);  // not holding the document: nothing to give back
  EXPECT_EQ(doc.FirstPar, header->First);

  BuildDocument(doc, "x/^y");
  TParagraph* first = doc.FirstPar;
  doc.DeleteParagraph(first);  // the locked text's first paragraph goes
  header->SetLocked(false);
  EXPECT_EQ(Dump(), "a[b]^c");
  EXPECT_EQ(DumpChain(header->First), "y");
  EXPECT_EQ(Check(), "");
}

TEST_F(SpecialTextTest, ClearAndDestructionLeaveLockedAndEditedTextsFirst) {
  Build("body");
  doc.GetSpecialText(srAllPages, kHeaderText)->SetLocked(true);
  EXPECT_TRUE(doc.Clear());
  EXPECT_EQ(doc.LockedText(), nullptr);
  EXPECT_EQ(Check(), "");
  doc.SelectTextLayer(kFooterLayer);
  EXPECT_TRUE(doc.Clear());
  EXPECT_EQ(doc.CurrentLayer, kBodyLayer);
  EXPECT_EQ(Check(), "");
  doc.SelectTextLayer(kFooterLayer);
  delete doc.EditedText();
  EXPECT_EQ(doc.CurrentLayer, kBodyLayer);
  EXPECT_EQ(Check(), "");
  TWPRTFText other;
  other.GetSpecialText(srAllPages, kFooterText)->SetLocked(true);
  other.SelectTextLayer(kHeaderLayer);
}

TEST_F(SpecialTextTest, ALockInsideALayerIsGivenBackBeforeTheLayerIsLeft) {
  Build("bo^dy");
  doc.SelectTextLayer(kHeaderLayer);
  BuildDocument(doc, "head^");
  TWPSpecialTextProperty* header = doc.EditedText();
  doc.GetSpecialText(srAllPages, kFooterText)->SetLocked(true);
  doc.SelectTextLayer(kBodyLayer);  // refused while the footer holds the document
  EXPECT_EQ(doc.CurrentLayer, kHeaderLayer);
  EXPECT_EQ(Check(), "");
  delete header;  // leaving the header layer unlocks first
  EXPECT_EQ(doc.LockedText(), nullptr);
  EXPECT_EQ(doc.CurrentLayer, kBodyLayer);
  EXPECT_EQ(Dump(), "bo^dy");
  EXPECT_EQ(DumpChain(doc.FindSpecialText(srAllPages, kFooterText)->First), "");
  EXPECT_EQ(Check(), "");
}

TEST_F(SpecialTextTest, HeightCountsATableRowByItsFirstCell) {
  TWPSpecialTextProperty* text = doc.GetSpecialText(srAllPages, kHeaderText);
  text->UpdateHeight();
  EXPECT_EQ(text->Height, 0);
  EXPECT_TRUE(text->IsEmpty());
  text->SetParagraphs(TakeChain(doc, "<cell,flags=1024>a|b/<cell,flags=1536>c/<cell,flags=512>d|e|f/g"));
  EXPECT_FALSE(text->IsEmpty());
  text->UpdateHeight();
  EXPECT_EQ(text->Height, 3 * 16);  // two lines of the first cell and the paragraph after the row
  text->SetParagraphs(TakeChain(doc, ""));
  EXPECT_TRUE(text->IsEmpty());
}

}  // namespace
