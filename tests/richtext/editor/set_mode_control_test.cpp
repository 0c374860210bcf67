#include "richtext/editor/set_mode_control.h"

#include <map>
#include <string>
#include <utility>

#include "richtext/model/wp_list.h"
#include "tests/richtext/editor/dialog_fixture.h"

namespace {

// The facade over a document whose change protocol is counted.
class SetModeControlTest : public DialogTest {};

TEST_F(SetModeControlTest, WritesGatherUntilTheLastEndUpdateAndApplyOnceThroughTheChangeProtocol) {
  Start("one/tw^o/three");
  facade.BeginUpdate();
  facade.BeginUpdate();
  facade.SetIndentLeft(720);
  facade.SetIndentRight(360);
  facade.EndUpdate();
  EXPECT_EQ(Par(1)->LeftIndent, 0);  // still gathering
  EXPECT_EQ(host.Askings, 0);
  facade.EndUpdate();
  EXPECT_EQ(host.Askings, 1);
  EXPECT_EQ(host.Changes, 1);
  EXPECT_EQ(Par(1)->LeftIndent, 720);
  EXPECT_EQ(Par(1)->RightIndent, 360);
  EXPECT_EQ(Par(0)->LeftIndent, 0);  // only the caret's paragraph without a selection
  EXPECT_EQ(facade.IndentLeft(), 720);
  EXPECT_EQ(host.RulerIndents, "0/720/360/0");

  // A write that changes nothing announces nothing.
  facade.SetIndentLeft(720);
  facade.SetColor(facade.Color());
  EXPECT_EQ(host.Changes, 1);

  // An EndUpdate without a BeginUpdate stays at 0 and applies.
  facade.EndUpdate();
  EXPECT_EQ(facade.LockCount(), 0);
  facade.SetSpaceBefore(120);
  EXPECT_EQ(Par(1)->SpaceBefore, 120);
  EXPECT_EQ(host.Changes, 2);
}

TEST_F(SetModeControlTest, AReadOnlyTextKeepsItsAttributesAndNothingIsAnnounced) {
  Start("[one] two");
  host.Allow = false;
  facade.SetIndentLeft(720);
  facade.IncludeStyle(afsBold);
  facade.SetOutline(2, 0);
  facade.SetParBorderLines(0x3C, 1, 0, 10);
  EXPECT_EQ(Par(0)->LeftIndent, 0);
  EXPECT_EQ(Par(0)->NumberStyle, 0);
  EXPECT_EQ(Par(0)->Border.Flag, 0);
  EXPECT_EQ(Dump(), "[^one] two");
  EXPECT_EQ(host.Changes, 0);
  // What was refused is not applied later either.
  host.Allow = true;
  facade.SetSpaceAfter(60);
  EXPECT_EQ(Par(0)->LeftIndent, 0);
  EXPECT_EQ(Dump(), "<sa=60>[^one] two");
}

TEST_F(SetModeControlTest, ColoursShareTheColourByteWithoutTheExtendedMode) {
  struct TCase {
    bool Extended;
    int Color;
    int Background;
    int ColorByte;
    int BackgroundByte;
  };
  for (const TCase& c : {
           TCase{false, 5, 3, 0x35, 0},
           TCase{false, 15, 0, 0x0F, 0},
           TCase{false, 16, 17, 0, 0},  // no such entry in a 16-colour palette: nothing changes
           TCase{true, 5, 3, 5, 3},
           TCase{true, 200, 255, 200, 255},
           TCase{true, 256, -1, 0, 0},
       }) {
    doc.ExtendedColorMode = c.Extended;
    Start("^text");
    facade.BeginUpdate();
    facade.SetColor(c.Color);
    facade.SetBKColor(c.Background);
    facade.EndUpdate();
    EXPECT_EQ(doc.CurrentAttr.Color, c.ColorByte) << c.Color;
    EXPECT_EQ(doc.CurrentAttr.BGColor, c.BackgroundByte) << c.Background;
    const bool valid = c.ColorByte != 0 || c.BackgroundByte != 0;
    if (valid) {
      EXPECT_EQ(facade.Color(), c.Color);
      EXPECT_EQ(facade.BKColor(), c.Background);
    }
  }
  doc.ExtendedColorMode = false;
  Start("^text");
  facade.SetParColor(6);
  EXPECT_EQ(Par(0)->ShadingColor, 0x60);
  EXPECT_EQ(facade.ParColor(), 6);
}

TEST_F(SetModeControlTest, TheCaretsParagraphAndTypingAttributeShowOnTheToolBar) {
  struct TCase {
    const char* Name;
    std::function<void(TParagraph&)> Set;
    const char* Alignment;
    const char* Paragraph;
    const char* Outline;
    const char* Table;
  };
  for (const TCase& c : {
           TCase{"plain", [](TParagraph&) {}, "1", "", "", ""},
           TCase{"centred, protected", [](TParagraph& p) { p.Align = paralCenter, p.Flags |= parProtected; },
                 "4", "1", "", ""},
           TCase{"justified, kept", [](TParagraph& p) { p.Align = paralBlock, p.Flags |= parKeep; }, "3", "2",
                 "", ""},
           TCase{"right", [](TParagraph& p) { p.Align = paralRight; }, "2", "", "", ""},
           TCase{"outline level", [](TParagraph& p) { p.NumberLevel = 2; }, "1", "", "2", ""},
           TCase{"left and top borders",
                 [](TParagraph& p) { p.Border.Flag = kBorderSet | kBorderLeft | kBorderTop; }, "1", "", "",
                 "3 4"},
           TCase{"box", [](TParagraph& p) { p.Border.Flag = kBorderSet | kBorderSides; }, "1", "", "",
                 "3 4 5 6 16 17"},
           TCase{"sides without the set flag", [](TParagraph& p) { p.Border.Flag = kBorderSides; }, "1", "",
                 "", ""},
       }) {
    Start("^text");
    c.Set(*Par(0));
    facade.ForceRefresh();
    facade.UpdateParagraphState();
    EXPECT_EQ(host.DownIn(512), c.Alignment) << c.Name;
    EXPECT_EQ(host.DownIn(1792), c.Paragraph) << c.Name;
    EXPECT_EQ(host.DownIn(2304), c.Outline) << c.Name;
    EXPECT_EQ(host.DownIn(2048), c.Table) << c.Name;
    EXPECT_EQ(host.Shown[11], Par(0)->Align) << c.Name;
  }

  Start("^text");
  EXPECT_EQ(host.Enabled[std::make_pair(2048, 1)], true);
  EXPECT_EQ(host.Enabled[std::make_pair(2048, 7)], false);
  const int events = host.CharacterEvents;
  doc.CurrentAttr.Style = afsBold;
  doc.CurrentAttr.Size = 0;
  facade.UpdateCharState();
  EXPECT_EQ(host.DownIn(256), "1 2");
  EXPECT_EQ(host.Shown[2], 10);  // a typing attribute without a size shows the default size
  doc.CurrentAttr.Style = afsItalic | afsUnderline | afsHidden;
  facade.UpdateCharState();
  EXPECT_EQ(host.DownIn(256), "1 3 4 9");
  EXPECT_EQ(host.CharacterEvents, events + 2);
  facade.UpdateCharState();  // nothing changed: no further refresh
  EXPECT_EQ(host.CharacterEvents, events + 2);
}

TEST_F(SetModeControlTest, ReadingTheCaretsValues) {
  Start("^text");
  doc.CurrentAttr.Size = 0;
  doc.CurrentAttr.Font = 99;
  facade.ForceRefresh();
  facade.UpdateCharState();
  EXPECT_EQ(facade.Size(), 10);
  EXPECT_EQ(facade.FontName(), "");
  facade.SetFontName("Courier New");
  EXPECT_EQ(facade.FontName(), "Courier New");
}

TEST_F(SetModeControlTest, OutlinesNumberWithTheirTextAndRefuseKindsOutsideTheTable) {
  struct TCase {
    int Kind;
    int Level;
    TWPNumberStyle Style;
    const char* After;
    int NumberLevel;
    bool Unchanged;  // refused, or nothing to change
  };
  for (const TCase& c : {
           TCase{5, 0, wp_a, ")", 0, false},      // letters
           TCase{4, 0, wp_lg_a, ")", 0, false},   // capitals
           TCase{3, 0, wp_1, ".", 0, false},      // numbers
           TCase{7, 9, wp_i, ".", 0, false},      // levels wrap at nine
           TCase{2, 0, wp_bullet, "", 0, false},  // bullets
           TCase{0, 0, wp_none, "", 0, true},     // no numbering to take away
           TCase{8, 0, wp_none, "", 0, true},     // no such kind
           TCase{-1, 0, wp_none, "", 0, true},    // nor this
           TCase{3, -2, wp_none, "", 0, true},    // a negative level
       }) {
    Start("^item");
    const int changes = host.Changes;
    facade.SetOutline(c.Kind, c.Level);
    EXPECT_EQ(facade.OutlineStyle(), c.Style) << c.Kind << "," << c.Level;
    EXPECT_EQ(facade.OutlineLevel(), c.NumberLevel) << c.Kind;
    const TNumberLevel* level = doc.NumberStyles.GetStyle(Par(0)->NumberStyle);
    EXPECT_EQ(level != nullptr ? level->After() : "", c.After) << c.Kind;
    EXPECT_EQ(host.Changes - changes, c.Unchanged ? 0 : 1) << c.Kind;
  }
}

TEST_F(SetModeControlTest, BorderLinesAreKeptWithinTheBorderRecord) {
  struct TCase {
    int Kind;
    int Width;
    int Spacing;
    int WidthByte;
    int SpaceByte;
  };
  for (const TCase& c : {
           TCase{0x3C, 1, 10, 20, 254 / 20},     // 1 pt, 1 mm
           TCase{0x3C, 100, 10, 255, 254 / 20},  // wider than the byte holds
           TCase{0x3C, -5, -10, 0, 0},           // below zero
           TCase{0x3C, 2, 2000000000, 40, 255},  // a spacing far past the byte
       }) {
    Start("^boxed");
    facade.SetParBorderLines(c.Kind, c.Width, 1, c.Spacing);
    EXPECT_EQ(Par(0)->Border.Flag & kBorderSet, kBorderSet);
    EXPECT_EQ(Par(0)->Border.Data[kBorderWidthByte], c.WidthByte) << c.Width;
    EXPECT_EQ(Par(0)->Border.Data[kBorderSpaceByte], c.SpaceByte) << c.Spacing;
  }
  facade.SetParBorderLines(0, 0, 0, 0);
  EXPECT_EQ(Par(0)->Border.Flag & kBorderSides, 0);
}

TEST_F(SetModeControlTest, ClearTabsRemovesEveryDefinedStopFromTheSelectedParagraphsOnly) {
  Start("[one/two]/three");
  for (int position : {720, 1440}) doc.Header.AddTabStop(position, 0);
  doc.Header.GetUsedTabs();
  const TTabSet all = doc.Header.ResultTabs;
  for (int i = 0; i < 3; ++i) Par(i)->Tabs = all;
  host.Allow = false;
  facade.ClearTabs();
  EXPECT_EQ(Par(0)->Tabs, all);
  host.Allow = true;
  facade.ClearTabs();
  EXPECT_EQ(Par(0)->Tabs, 0u);
  EXPECT_EQ(Par(1)->Tabs, 0u);
  EXPECT_EQ(Par(2)->Tabs, all);
  EXPECT_EQ(host.Changes, 1);
}

TEST_F(SetModeControlTest, AssignTakesAnotherFacadesValuesInOneApply) {
  TWPRTFTextInput other;
  BuildDocument(other, "^source");
  TRecordingModeHost otherHost;
  TWPSetModeControl source(otherHost, other);
  source.BeginUpdate();
  source.SetIndentLeft(360);
  source.SetSpaceAfter(120);
  source.SetAlignment(paralRight);
  source.EndUpdate();
  source.ForceRefresh();
  source.UpdateParagraphState();
  ASSERT_EQ(source.IndentLeft(), 360);

  Start("^target");
  facade.Assign(source);
  EXPECT_EQ(Par(0)->LeftIndent, 360);
  EXPECT_EQ(Par(0)->SpaceAfter, 120);
  EXPECT_EQ(Par(0)->Align, paralRight);
  EXPECT_EQ(host.Askings, 1);
}

TEST_F(SetModeControlTest, AFullPaletteRefusesANewColour) {
  Start("^text");
  for (int i = 0; i < 256; ++i) doc.Header.ColorEntry(i) = TColorEntry{0, 0, 0, true};
  EXPECT_THROW(facade.ColorToIndex(0xFFFFFF, true), EInvalidWPColor);
  EXPECT_NO_THROW(facade.ColorToIndex(0xFFFFFF, false));
}

}  // namespace
