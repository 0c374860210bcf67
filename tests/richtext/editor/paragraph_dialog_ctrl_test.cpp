#include "richtext/editor/paragraph_dialog_ctrl.h"

#include <functional>

#include "tests/richtext/editor/dialog_fixture.h"

namespace {

class ParagraphDialogCtrlTest : public DialogTest {};

// Two selected paragraphs with their own indents and spacing; the dialog opens on the first, where
// the caret is.
constexpr std::string_view kTwoSelected = "<li=720,ls=-300,align=1>[^one/<li=1440,sb=60>two]";

struct TPolicyCase {
  const char* What;
  std::function<void(TParagraphFields&)> Edit;
  const char* Expected;
  int Changes;
};

TEST_F(ParagraphDialogCtrlTest, OnlyTheFieldsTheUserChangedReachEverySelectedParagraph) {
  for (const TPolicyCase& c : {
           TPolicyCase{"untouched OK", [](TParagraphFields&) {},
                       "<li=720,ls=-300,align=1>[^one/<li=1440,sb=60>two]", 0},
           TPolicyCase{"alignment only", [](TParagraphFields& f) { f.Alignment = paralRight; },
                       "<li=720,ls=-300,align=2>[^one/<li=1440,sb=60,align=2>two]", 1},
           TPolicyCase{"left indent only", [](TParagraphFields& f) { f.LeftIndent = 360; },
                       "<li=360,ls=-300,align=1>[^one/<li=360,sb=60>two]", 1},
           TPolicyCase{"a negative first indent", [](TParagraphFields& f) { f.FirstIndent = -720; },
                       "<fi=-720,li=720,ls=-300,align=1>[^one/<fi=-720,li=1440,sb=60>two]", 1},
           TPolicyCase{"exact spacing changed to at least",
                       [](TParagraphFields& f) { f.SpacingKind = lsAtLeast; },
                       "<li=720,ls=300,align=1>[^one/<li=1440,sb=60,ls=300>two]", 1},
           TPolicyCase{"a multiple of one and a half lines",
                       [](TParagraphFields& f) {
                         f.SpacingKind = lsMultiple;
                         f.SpacingBetween = 360;
                       },
                       "<li=720,ls=360,align=1,flags=8>[^one/<li=1440,sb=60,ls=360,flags=8>two]", 1},
           TPolicyCase{"no spacing kind chosen keeps the spacing",
                       [](TParagraphFields& f) {
                         f.SpacingKind = lsNone;
                         f.SpaceAfter = 120;
                       },
                       "<li=720,sa=120,ls=-300,align=1>[^one/<li=1440,sb=60,sa=120>two]", 1},
           TPolicyCase{"a value changed and changed back",
                       [](TParagraphFields& f) {
                         f.RightIndent = 500;
                         f.RightIndent = 0;
                       },
                       "<li=720,ls=-300,align=1>[^one/<li=1440,sb=60>two]", 0},
       }) {
    Start(kTwoSelected);
    TParagraphDialogCtrl ctrl;
    ctrl.Load(*doc.Cursor.Par);
    TParagraphFields fields = ctrl.Shown();
    c.Edit(fields);
    EXPECT_EQ(ctrl.Apply(facade, fields), std::nullopt) << c.What;
    EXPECT_EQ(Dump(), c.Expected) << c.What;
    EXPECT_EQ(host.Askings, c.Changes) << c.What;
    EXPECT_EQ(host.Changes, c.Changes) << c.What;
    // Applied values count as shown: OK after Update changes nothing more.
    EXPECT_EQ(ctrl.Apply(facade, fields), std::nullopt);
    EXPECT_EQ(host.Changes, c.Changes) << c.What << ", applied again";
  }
}

TEST_F(ParagraphDialogCtrlTest, AValueOutsideWhatTheRecordHoldsRefusesTheWholeApply) {
  struct TRangeCase {
    std::function<void(TParagraphFields&)> Edit;
    TParagraphField Refused;
  };
  for (const TRangeCase& c : {
           TRangeCase{[](TParagraphFields& f) { f.LeftIndent = -1; }, pfLeftIndent},
           TRangeCase{[](TParagraphFields& f) { f.RightIndent = 32768; }, pfRightIndent},
           TRangeCase{[](TParagraphFields& f) { f.FirstIndent = -32768; }, pfFirstIndent},
           TRangeCase{[](TParagraphFields& f) { f.SpaceBefore = 40000; }, pfSpaceBefore},
           TRangeCase{[](TParagraphFields& f) { f.Alignment = 4; }, pfAlignment},
           // Below a tenth of a line; as "exactly" the same value is fine.
           TRangeCase{[](TParagraphFields& f) {
                        f.SpacingKind = lsMultiple;
                        f.SpacingBetween = 23;
                      },
                      pfSpacing},
       }) {
    Start(kTwoSelected);
    TParagraphDialogCtrl ctrl;
    ctrl.Load(*doc.Cursor.Par);
    TParagraphFields fields = ctrl.Shown();
    fields.Alignment = paralCenter + 1;  // a valid change beside the refused one
    c.Edit(fields);
    EXPECT_EQ(ctrl.Apply(facade, fields), c.Refused);
    EXPECT_EQ(Dump(), kTwoSelected);
    EXPECT_EQ(host.Askings, 0);
  }
  TParagraphFields exactly = ParagraphFieldsOf(*Par(0));
  exactly.SpacingKind = lsExactly;
  exactly.SpacingBetween = 23;
  EXPECT_EQ(TParagraphDialogCtrl::FirstInvalid(exactly), std::nullopt);
}

TEST_F(ParagraphDialogCtrlTest, TheLineSpacingOpensAsItsKindAndComesBackUnchanged) {
  struct TSpacingCase {
    const char* Par;
    int Kind;
    int Value;
    const char* Stored;  // after the value is changed and changed back
  };
  for (const TSpacingCase& c : {
           TSpacingCase{"<ls=-300>x^", lsExactly, 300, "<ls=-300>x^"},
           TSpacingCase{"x^", lsMultiple, 240, "<ls=240,flags=8>x^"},
           TSpacingCase{"<ls=360,flags=8>x^", lsMultiple, 360, "<ls=360,flags=8>x^"},
           TSpacingCase{"<ls=280>x^", lsAtLeast, 280, "<ls=280>x^"},
       }) {
    Start(c.Par);
    TParagraphDialogCtrl ctrl;
    ctrl.Load(*doc.Cursor.Par);
    EXPECT_EQ(ctrl.Shown().SpacingKind, c.Kind) << c.Par;
    EXPECT_EQ(ctrl.Shown().SpacingBetween, c.Value) << c.Par;
    // A value typed and typed back is stored in its kind: single spacing as a multiple of one line.
    TParagraphFields fields = ctrl.Shown();
    fields.SpacingBetween += 1;
    ctrl.Apply(facade, fields);
    fields.SpacingBetween -= 1;
    ctrl.Apply(facade, fields);
    EXPECT_EQ(Dump(), c.Stored);
  }
}

TEST_F(ParagraphDialogCtrlTest, ValuesNoFieldCanHoldShowWithinRangeAndStayUntilChanged) {
  struct TOutsideCase {
    const char* Par;
    TParagraphField Field;
    int Shown;
    int Typed;
    const char* AfterTyped;
  };
  for (const TOutsideCase& c : {
           TOutsideCase{"<li=100,ri=-200>x^", pfRightIndent, 0, 50, "<li=100,ri=50>x^"},
           TOutsideCase{"<sb=-100>x^", pfSpaceBefore, 0, 40, "<sb=40>x^"},
           TOutsideCase{"<sa=-60,ls=-300>x^", pfSpaceAfter, 0, 20, "<sa=20,ls=-300>x^"},
           TOutsideCase{"<ls=10,flags=8>x^", pfSpacing, kMultipleRange.Min, 480, "<ls=480,flags=8>x^"},
       }) {
    Start(c.Par);
    TParagraphDialogCtrl ctrl;
    ctrl.Load(*doc.Cursor.Par);
    TParagraphFields fields = ctrl.Shown();
    const auto field = [&fields](TParagraphField which) -> int& {
      switch (which) {
        case pfRightIndent:
          return fields.RightIndent;
        case pfSpaceBefore:
          return fields.SpaceBefore;
        case pfSpaceAfter:
          return fields.SpaceAfter;
        default:
          return fields.SpacingBetween;
      }
    };
    EXPECT_EQ(field(c.Field), c.Shown) << c.Par;
    // An untouched OK neither refuses nor writes what the field showed.
    EXPECT_EQ(ctrl.Apply(facade, fields), std::nullopt) << c.Par;
    EXPECT_EQ(Dump(), c.Par);
    EXPECT_EQ(host.Changes, 0) << c.Par;
    field(c.Field) = c.Typed;
    EXPECT_EQ(ctrl.Apply(facade, fields), std::nullopt) << c.Par;
    EXPECT_EQ(Dump(), c.AfterTyped);
  }
}

TEST_F(ParagraphDialogCtrlTest, AReadOnlyTextKeepsItsParagraphs) {
  Start(kTwoSelected);
  host.Allow = false;
  TParagraphDialogCtrl ctrl;
  ctrl.Load(*doc.Cursor.Par);
  TParagraphFields fields = ctrl.Shown();
  fields.LeftIndent = 0;
  ctrl.Apply(facade, fields);
  EXPECT_EQ(Dump(), kTwoSelected);
  EXPECT_EQ(host.Askings, 1);
  EXPECT_EQ(host.Changes, 0);
}

}  // namespace
