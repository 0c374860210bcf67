#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "richtext/model/document_platform.h"
#include "richtext/model/par_object_table.h"
#include "tests/richtext/model/model_fixture.h"

namespace {

TEST_F(ModelTest, FootnoteIdsStartAtOneAndNeverWrapToZero) {
  TFootnoteRec* first = AddFootnote(doc, '*', 1, "one");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Id, 1);
  EXPECT_EQ(AddFootnote(doc, '*', 2, "two")->Id, 2);
  EXPECT_EQ(doc.FindFootnote(2)->Text, "two");
  EXPECT_EQ(doc.FindFootnote(0), nullptr);
  EXPECT_EQ(doc.FindFootnote(3), nullptr);
  // Past the largest id the smallest free one is taken.
  doc.FindFootnote(2)->Id = 65535;
  EXPECT_EQ(AddFootnote(doc, '*', 3, "three")->Id, 2);
  doc.Clear();
  EXPECT_TRUE(doc.Footnotes().empty());
  EXPECT_EQ(AddFootnote(doc, '+', 1, "again")->Id, 1);
}

TEST_F(ModelTest, NamedFormatsAreFoundByCutUpperCaseNameOrNumber) {
  char heading[] = "heading text";
  TParProps d;
  d.LeftIndent = 720;
  d.TextPtr = heading;
  EXPECT_EQ(AddParStyle(doc, d, "Heading1X"), 1);
  TParProps other;
  other.LeftIndent = 1;
  EXPECT_EQ(AddParStyle(doc, other, "hEADING1"), 1);
  EXPECT_EQ(AddParStyle(doc, other, "body"), 2);
  std::string name = "heading1zzz";
  int number = 0;
  const TParStyleRec* found = FindParStyle(doc, name, number);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(name, "HEADING1");
  EXPECT_EQ(found->Props.LeftIndent, 720);
  // The copy keeps the text, not the caller's buffer.
  EXPECT_EQ(found->Props.TextPtr, nullptr);
  EXPECT_EQ(found->Props.Text, "heading text");
  number = 2;
  EXPECT_EQ(FindParStyle(doc, name, number)->Name, "BODY");
  number = 9;
  EXPECT_EQ(FindParStyle(doc, name, number), nullptr);
  EXPECT_EQ(number, 0);
  // Numbers fit a byte and never wrap to 0.
  doc.ParStyles()[0]->Number = 255;
  EXPECT_EQ(AddParStyle(doc, other, "third"), 1);
}

TEST_F(ModelTest, TableDefinitionsKeepTheirValuesUnderTheirNumber) {
  const std::int32_t key = AddTableDef(doc, "grid", 1, 2, 3);
  EXPECT_EQ(key, 1);
  EXPECT_EQ(doc.TableDefs.LastKey, 1);
  EXPECT_TRUE(UpdateTableDef(doc, key, std::string(150, 'n'), 4, 5, 6));
  const std::optional<TTableDef> def = FindTableDef(doc, key);
  ASSERT_TRUE(def.has_value());
  EXPECT_EQ(def->Name, std::string(100, 'n'));
  EXPECT_EQ(def->Right, 4);
  EXPECT_EQ(def->Left, 5);
  EXPECT_EQ(def->Gap, 6);
  EXPECT_FALSE(UpdateTableDef(doc, 9, "x", 0, 0, 0));
  EXPECT_FALSE(FindTableDef(doc, 9).has_value());
  doc.Clear();
  EXPECT_EQ(doc.TableDefs.Count(), 0);
}

class TCountingBeeps : public TDocumentPlatform {
 public:
  std::string ShortDate() override { return {}; }
  std::string LongTime() override { return {}; }
  std::string ShortTime() override { return {}; }
  void Beep() override { ++Beeps; }
  int Beeps = 0;
};

TEST_F(ModelTest, AFullCellRefusesTypingWithABeep) {
  TCountingBeeps platform;
  TScopedDocumentPlatform scoped(platform);
  struct TCase {
    std::uint8_t Span;
    const char* Expected;
    int Beeps;
  } cases[] = {{239, "xab", 0}, {240, "ab", 1}};
  for (const TCase& c : cases) {
    Build("<cell>ab");
    GetTableObject(doc.FirstPar)->Span = c.Span;
    platform.Beeps = 0;
    EXPECT_EQ(doc.InsertChar(doc.FirstPar, doc.FirstPar->FirstLine, 'x', 0), c.Beeps == 0);
    EXPECT_STREQ(doc.FirstPar->FirstLine->Text.get(), c.Expected);
    EXPECT_EQ(platform.Beeps, c.Beeps);
  }
}

TEST_F(ModelTest, BandObjectsBelongToMergeParagraphsOnly) {
  Build("a");
  auto* band = new TParBandObject;
  doc.FirstPar->ParObjects = band;
  EXPECT_EQ(GetBandObject(doc.FirstPar), nullptr);
  doc.FirstPar->Flags |= parMergeStart;
  EXPECT_EQ(GetBandObject(doc.FirstPar), band);
  EXPECT_EQ(FindTableObject(doc.FirstPar), nullptr);
}

TEST_F(ModelTest, TabCollectionSparesTabsOfUndoCopiesAndNamedFormats) {
  Build("a");
  for (int position : {100, 200, 300}) doc.Header.AddTabStop(position, kTabLeft);
  doc.EditOptions |= wpActivateUndo;
  doc.FirstPar->Tabs = 0b010;
  doc.SaveUndo(doc.FirstPar, ukParagraph, 1);
  doc.FirstPar->Tabs = 0;
  TParProps format;
  format.Mask = ppOnlyMasked | ppTabSet;
  format.Tabs = 0b100;
  AddParStyle(doc, format, "h1");
  doc.CollectUnusedTabs();
  EXPECT_EQ(doc.Header.Tab(0).Position, 0);
  EXPECT_EQ(doc.Header.Tab(1).Position, 200);
  EXPECT_EQ(doc.Header.Tab(2).Position, 300);
}

}  // namespace
