#include <string>

#include "richtext/editing/paragraph_changes.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

using ParagraphAttributesTest = EditingTest;

TEST_F(ParagraphAttributesTest, TheMaskChoosesWhatChanges) {
  TParagraph record;
  record.LeftIndent = 360;
  record.RightIndent = 99;
  record.SpaceBefore = 120;
  record.Align = paralRight;
  record.Flags = parKeep;
  record.Border.Flag = kBorderBottom;
  struct Case {
    const char* Start;
    std::uint32_t Mask;
    const char* Expected;
  };
  const Case cases[] = {
      {"a^", pacLeftIndent | pacAlignment, "<li=360,align=2>a^"},
      {"<keep>a^", pacSpaceBefore, "<keep,sb=120>a^"},
      {"a^", pacKeep | pacHiddenOn, "<hid,keep>a^"},
      {"<keep,prot>a^", pacKeep | pacProtected, "<keep>a^"},
      {"a^", pacBorderFlags, "<bf=9>a^"},
      // A selection that only touches the last paragraph's start leaves it alone.
      {"a[a/]bb", pacLeftIndent, "<li=360>^a[a/]bb"},
  };
  for (const Case& c : cases) {
    Format(c.Start);
    EXPECT_TRUE(doc.SetParAttr(record, {}, c.Mask));
    EXPECT_EQ(Dump(), c.Expected) << c.Start << " mask " << c.Mask;
  }
}

TEST_F(ParagraphAttributesTest, BorderRecordSidesAndColoursApplyWhereGiven) {
  Format("<bf=21>a^");
  TBorderRecord borders{};
  borders[0] = {7, false, TBorderEntry::kSideGiven | TBorderEntry::kColorGiven};  // left off, colour 7
  borders[2] = {3, true, TBorderEntry::kColorGiven};                              // top: colour only
  borders[3] = {0, true, TBorderEntry::kSideGiven};                               // bottom on
  doc.ExtendedColorMode = true;
  doc.SetParAttr(TParagraph(), borders, pacBorderSides | pacBorderColors);
  EXPECT_EQ(Par(0)->Border.Flag, kBorderSet | kBorderTop | kBorderBottom);
  EXPECT_EQ(Par(0)->Border.Data[kBorderColorByte], 7);
  EXPECT_EQ(Par(0)->Border.Data[kBorderColorByte + 1], 3);
  // Without any side the paragraph no longer has borders.
  borders = {};
  for (TBorderEntry& side : borders) side.Given = TBorderEntry::kSideGiven;
  doc.SetParAttr(TParagraph(), borders, pacBorderSides);
  EXPECT_EQ(Par(0)->Border.Flag, 0);
}

TEST_F(ParagraphAttributesTest, OutlineLevelsMoveWithTheirIndents) {
  struct Case {
    const char* Start;
    std::uint32_t Mask;
    const char* Expected;
  };
  const Case cases[] = {
      // A numbered paragraph of style 2 becomes level 1, its indent on the next default stop (254
      // twips apart here), its first line hanging back to where the indent was; renumbered.
      {"<num=2>a^", pacOutlineDeeper, "<fi=-254,li=254,lvl=1,ctr=1>a^"},
      {"<lvl=3,li=1440>a^", pacOutlineDeeper, "<fi=-84,li=1524,lvl=4,ctr=1>a^"},
      {"<lvl=3,li=1440,fi=-720>a^", pacOutlineHigher, "<fi=-254,li=1270,lvl=2,ctr=1>a^"},
      // Indents never go left of the margin.
      {"<lvl=1>a^", pacOutlineHigher, "a^"},
  };
  for (const Case& c : cases) {
    Format(c.Start);
    doc.SetParAttr(TParagraph(), {}, c.Mask);
    EXPECT_EQ(Dump(), c.Expected) << c.Start << " mask " << c.Mask;
  }
}

TEST_F(ParagraphAttributesTest, ReadOnlyLayersChangeNothing) {
  Format("a^");
  doc.ReadOnly = true;
  TParagraph record;
  record.LeftIndent = 360;
  EXPECT_FALSE(doc.SetParAttr(record, {}, pacLeftIndent));
  EXPECT_EQ(Dump(), "a^");
}

}  // namespace
