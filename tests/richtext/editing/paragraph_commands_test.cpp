#include <functional>
#include <string>

#include "richtext/editing/paragraph_changes.h"
#include "richtext/model/par_object_table.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

using ParagraphCommandsTest = CommandTest;

constexpr int keep = kKeepValue;

TEST_F(ParagraphCommandsTest, IndentsAlignmentAndTabs) {
  auto left720 = [](TWPRTFTextInput& d) { d.SetIndents(false, keep, 720, keep); };
  auto centre = [](TWPRTFTextInput& d) { d.SetAlignment(paralCenter); };
  RunCases({
      {"a/b^/c", left720, "a/<li=720>b^/c"},
      {"a[a/bb/c]c", left720, "<li=720>^a[a/<li=720>bb/<li=720>c]c"},
      // A selection ending at the very start of a paragraph leaves that paragraph alone.
      {"a[a/bb/]cc", left720, "<li=720>^a[a/<li=720>bb/]cc"},
      {"a[a/bb/]cc", centre, "<align=1>^a[a/<align=1>bb/]cc"},
      {"<cell,next,mark>x/<cell,prev>y/[z]", left720,
       "<cell,next,mark,li=720,w=0,l=0>^x/<cell,prev,w=0,l=0>y/[z]"},
      {"<fi=100,li=200,ri=300>a^", [](TWPRTFTextInput& d) { d.SetIndents(false, keep, 50, 65000); },
       "<fi=100,li=50,ri=300>a^"},
      {"a^", [](TWPRTFTextInput& d) { d.ChangeTabs(0x5, false); }, "<tabs=5>a^"},
      {"<tabs=7>a^", [](TWPRTFTextInput& d) { d.ChangeTabs(0x5, true); }, "<tabs=2>a^"},
  });
}

TEST_F(ParagraphCommandsTest, SpacingChangesWholeTableRows) {
  auto spaced = [](TWPRTFTextInput& d) { d.SetParagraphProps(false, 120, keep, keep, false); };
  auto relative = [](TWPRTFTextInput& d) { d.SetParagraphProps(true, -500, -300, 60, false); };
  RunCases({
      {"a/b^/c", spaced, "a/<sb=120>b^/c"},
      {"<cell,next>x/<cell,prev,next>y^/<cell,prev>z/w", spaced,
       "<cell,next,sb=120,w=0,l=0>x/<cell,prev,next,sb=120,w=0,l=0>y^/<cell,prev,sb=120,w=0,l=0>z/w"},
      {"a/<cell,next>x[x/<cell,prev>yy/z]z", spaced,
       "^a/<cell,next,sb=120,w=0,l=0>x[x/<cell,prev,sb=120,w=0,l=0>yy/<sb=120>z]z"},
      // Relative: spacing stays at 0 or more and line spacing stops at 0.
      {"<sb=100,ls=240,sa=10>a^", relative, "<sa=70>a^"},
  });
}

TEST_F(ParagraphCommandsTest, MarkedCellsChangeAloneByTheSameSteps) {
  Start("<cell,next,mark,sb=100,ls=240>x/<cell,prev,sb=100>y/[z]");
  doc.SetParagraphProps(true, 30, -300, keep, false);
  EXPECT_EQ(Par(0)->SpaceBefore, 130);
  EXPECT_EQ(Par(0)->LineSpacing, 0);
  EXPECT_EQ(Par(1)->SpaceBefore, 100);
}

TEST_F(ParagraphCommandsTest, BordersCloseTheGroupOfTheirNeighbours) {
  constexpr std::uint16_t top = kBorderSet | kBorderTop;
  auto topBorder = [](TWPRTFTextInput& d) { d.SetParBorders(top, 15, {0, 0, 0, 0}, 0); };
  RunCases({
      // Two paragraphs with the same borders form one group; giving the second other borders closes
      // the group at the first.
      {"<bf=65>a/<bf=65>b^", topBorder, "<bf=67>a/<bf=5>b^"},
      {"<bf=65>a^/<bf=65>b", topBorder, "<bf=7>a^/<bf=65>b"},
      {"a/<bf=5>b^", topBorder, "a/<bf=5>b^"},
  });
}

TEST_F(ParagraphCommandsTest, ReadOnlyLayersIgnoreEveryCommand) {
  Start("<li=10,sb=20,bf=5,tabs=1>a[a/b]b");
  const std::string before = Dump();
  doc.ReadOnly = true;
  doc.SetIndents(false, 1, 2, 3);
  doc.SetAlignment(paralRight);
  doc.ChangeTabs(2, false);
  doc.SetParagraphProps(false, 1, 2, 3, true);
  doc.SetParBorders(0, 1, {1, 2, 3, 4}, 0);
  EXPECT_EQ(Dump(), before);
}

TEST_F(ParagraphCommandsTest, CellPropsAndRowIndentsReachTheTableData) {
  Start("a/<cell,next,key=1>x^/<cell,prev,key=1>y");
  const int key = AddTableDef(doc, "t", 100, 200, 30);
  GetTableObject(Par(1))->TableKey = key;
  doc.SetCellProps("Total", "=SUM", 3, 1 | 4);
  EXPECT_EQ(FindTableObject(Par(1))->CellName, "Total");
  EXPECT_EQ(FindTableObject(Par(1))->CellComment, "");
  EXPECT_EQ(FindTableObject(Par(1))->CellValue, 3);
  EXPECT_EQ(FindTableObject(Par(2))->CellName, "");

  doc.RowChanged = false;
  doc.SetRowIndents(false, 400, keep);
  std::string name;
  std::int32_t values[3] = {};
  ASSERT_TRUE(
      doc.TableDefs.GetItem(name, std::span(reinterpret_cast<std::uint8_t*>(values), sizeof values), key));
  EXPECT_EQ(values[0], 100);  // right offset kept
  EXPECT_EQ(values[1], 400);
  EXPECT_EQ(values[2], 30);
  EXPECT_TRUE(doc.RowChanged);
}

TEST_F(ParagraphCommandsTest, PageLayoutKeepsValuesGivenAsKeep) {
  Start("a^");
  doc.Header.SetLeftMargin(300);
  doc.SetPageLayout(keep, 500, keep, keep, 12000, keep);
  EXPECT_EQ(doc.Header.GetLeftMargin(), 300);
  EXPECT_EQ(doc.Header.GetRightMargin(), 500);
  EXPECT_EQ(doc.Header.GetPageWidth(), 12000);
}

// Thirty lines above the targets: they lie below the ten-line window until the command shows them.
TEST_F(ParagraphCommandsTest, CommandsOnCellsOrASelectionOutOfViewBringTheCursorIntoView) {
  std::string above;
  for (int i = 0; i < 30; ++i) above += "line/";
  const std::string cells = above + "<cell,next,mark>a^/<cell,prev,mark>b";
  const std::string selection = above + "a[b]^c";
  const std::string cursor = above + "ab^";
  TAttr bold;
  bold.Style = afsBold;
  struct TCase {
    const std::string& Start;
    const char* Command;
    std::function<void(TWPRTFTextInput&)> Run;
  };
  for (const TCase& c : {
           TCase{cells, "indents", [](TWPRTFTextInput& d) { d.SetIndents(false, keep, 720, keep); }},
           TCase{cells, "alignment", [](TWPRTFTextInput& d) { d.SetAlignment(paralCenter); }},
           TCase{cursor, "alignment", [](TWPRTFTextInput& d) { d.SetAlignment(paralCenter); }},
           TCase{cells, "spacing",
                 [](TWPRTFTextInput& d) { d.SetParagraphProps(false, 120, keep, keep, false); }},
           TCase{cells, "borders",
                 [](TWPRTFTextInput& d) {
                   d.SetParBorders(1, 15, {0, 0, 0, 0}, 0);
                 }},
           TCase{cells, "attribute",
                 [&](TWPRTFTextInput& d) { d.SetCurrentAttr(bold, TWPRTFTextInput::acAddStyles); }},
           TCase{selection, "attribute",
                 [&](TWPRTFTextInput& d) { d.SetCurrentAttr(bold, TWPRTFTextInput::acAddStyles); }},
       }) {
    Start(c.Start.c_str());
    doc.YOffset = 0;
    c.Run(doc);
    const int cursorY = doc.GetLineY(doc.Cursor.Line);
    EXPECT_LE(doc.YOffset, cursorY) << c.Command << " from " << c.Start.substr(above.size());
    EXPECT_GT(doc.YOffset + doc.HeightTW(), cursorY + doc.Cursor.Line->Height)
        << c.Command << " from " << c.Start.substr(above.size());
  }
}

}  // namespace
