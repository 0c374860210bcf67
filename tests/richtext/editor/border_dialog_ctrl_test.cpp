#include "richtext/editor/border_dialog_ctrl.h"

#include <array>
#include <functional>
#include <vector>

#include "base/memory_stream.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/formats/rtf_writer.h"
#include "tests/richtext/editor/dialog_fixture.h"
#include "tests/support/richtext/format_io.h"

namespace {

// The component's change protocol for the border record, counted through the facade's host.
class THostProtocol : public TChangeProtocol {
 public:
  explicit THostProtocol(TRecordingModeHost& host) : Host_(host) {}
  bool Changing() override { return Host_.Changing(); }
  void Change() override { Host_.Change(); }

 private:
  TRecordingModeHost& Host_;
};

class BorderDialogCtrlTest : public DialogTest {
 protected:
  void Open(std::string_view notation) {
    Start(notation);
    ctrl.Load(*doc.Cursor.Par, doc.ExtendedColorMode, facade.ParColor(), facade.ParShading());
  }

  TBorderDialogCtrl ctrl;
  THostProtocol protocol{host};
};

// Two selected paragraphs, the first with a box of 1 point at a distance of 2 points, shaded 50 %.
constexpr std::string_view kTwoSelected = "<shade=50,bf=0x45>[^one/<li=720>two]";

TEST_F(BorderDialogCtrlTest, OnlyWhatTheUserChangedReachesEverySelectedParagraph) {
  struct TCase {
    const char* What;
    std::function<void(TBorderFields&)> Edit;
    std::uint16_t FirstFlags;
    std::uint16_t SecondFlags;
    int FirstShading;
    int SecondShading;
    int Changes;
  };
  for (const TCase& c : {
           TCase{"untouched OK", [](TBorderFields&) {}, 0x45, 0, 50, 0, 0},
           TCase{"shading only", [](TBorderFields& f) { f.Shading = 20; }, 0x45, 0, 20, 20, 1},
           TCase{"a bottom line added",
                 [](TBorderFields& f) {
                   f.Borders.Bottom = true;
                   f.Borders.Box = false;
                 },
                 0x0D, 0x0D, 50, 0, 1},
           TCase{"every line taken away",
                 [](TBorderFields& f) {
                   f.Borders.Top = false;
                   f.Borders.Box = false;
                 },
                 0, 0, 50, 0, 1},
       }) {
    Open(kTwoSelected);
    TBorderFields fields = ctrl.Shown();
    c.Edit(fields);
    EXPECT_EQ(ctrl.Apply(facade, doc, protocol, fields), std::nullopt) << c.What;
    EXPECT_EQ(Par(0)->Border.Flag & ~kBorderClose, c.FirstFlags) << c.What;
    EXPECT_EQ(Par(1)->Border.Flag & ~kBorderClose, c.SecondFlags) << c.What;
    EXPECT_EQ(Par(0)->Shading, c.FirstShading) << c.What;
    EXPECT_EQ(Par(1)->Shading, c.SecondShading) << c.What;
    EXPECT_EQ(Par(1)->LeftIndent, 720) << c.What;
    EXPECT_EQ(host.Changes, c.Changes) << c.What;
  }
}

TEST_F(BorderDialogCtrlTest, AParagraphWithoutShadingOpensAtAFullShadeThatChangesNothing) {
  Open("one^");
  EXPECT_EQ(ctrl.Shown().Shading, 100);
  EXPECT_EQ(ctrl.Shown().Borders, TBorderChoice{});
  ctrl.Apply(facade, doc, protocol, ctrl.Shown());
  EXPECT_EQ(Dump(), "one^");
  EXPECT_EQ(host.Askings, 0);
}

TEST_F(BorderDialogCtrlTest, ValuesBeyondTheRecordsAreRefusedBeforeAnythingIsApplied) {
  struct TCase {
    std::function<void(TBorderFields&)> Edit;
    TBorderField Refused;
  };
  for (const TCase& c : {
           TCase{[](TBorderFields& f) { f.Borders.Width = 256; }, bfWidth},
           TCase{[](TBorderFields& f) {
                   f.Borders.Dotted = true;
                   f.Borders.Width = 40;
                 },
                 bfWidth},
           TCase{[](TBorderFields& f) { f.Borders.Distance = 256 * 20; }, bfDistance},
           TCase{[](TBorderFields& f) { f.Shading = 101; }, bfShading},
           // The small colour table holds sixteen colours.
           TCase{[](TBorderFields& f) { f.ShadingColor = 16; }, bfShadingColor},
           TCase{[](TBorderFields& f) { f.Borders.Colors[2] = 16; }, bfSideColor},
       }) {
    Open(kTwoSelected);
    TBorderFields fields = ctrl.Shown();
    fields.Borders.Bottom = true;
    c.Edit(fields);
    EXPECT_EQ(ctrl.Apply(facade, doc, protocol, fields), c.Refused);
    EXPECT_EQ(Par(0)->Border.Flag, 0x45);
    EXPECT_EQ(host.Askings, 0);
  }
}

// Widths of the top, left, bottom and right side, in twips.
using TSideWidths = std::array<int, 4>;

TSideWidths SideWidths(const TParagraph& par) {
  return {BorderSideWidth(par.Border, bsTop), BorderSideWidth(par.Border, bsLeft),
          BorderSideWidth(par.Border, bsBottom), BorderSideWidth(par.Border, bsRight)};
}

// With one Width for every side, the dialog gives it to the sides the user switched on, or to all of
// them when only the width changed; every other side keeps its own.
TEST_F(BorderDialogCtrlTest, TheWidthGoesOnlyToTheSidesTheUserChanged) {
  struct TStep {
    const char* What;
    std::function<void(TBorderFields&)> Edit;
    TSideWidths Widths;
  };
  const auto fourWidths = [this] {
    Open("<bf=0x3D>one^");
    const TSideWidths widths{10, 30, 50, 70};
    for (std::size_t i = 0; const TBorderSide side : {bsTop, bsLeft, bsBottom, bsRight})
      SetBorderSideMetrics(Par(0)->Border, side, widths[i++], 0);
    ctrl.Load(*Par(0), doc.ExtendedColorMode, facade.ParColor(), facade.ParShading());
  };
  const auto blank = [this] { Open("one^"); };
  struct TCase {
    const char* Start;
    std::function<void()> Open;
    std::vector<TStep> Steps;  // each in a dialog of its own
  };
  for (const TCase& c : {
           TCase{"four widths",
                 fourWidths,
                 {{"a side's colour", [](TBorderFields& f) { f.Borders.Colors[0] = 2; }, {10, 30, 50, 70}},
                  {"the right line taken away",
                   [](TBorderFields& f) { f.Borders.Right = false; },
                   {10, 30, 50, 70}},
                  {"the width", [](TBorderFields& f) { f.Borders.Width = 40; }, {40, 40, 40, 40}}}},
           TCase{"no border",
                 blank,
                 {{"a bottom of 1.5 pt",
                   [](TBorderFields& f) {
                     f.Borders.Bottom = true;
                     f.Borders.Width = 30;
                   },
                   {0, 0, 30, 0}},
                  {"then a top of 3 pt",
                   [](TBorderFields& f) {
                     f.Borders.Top = true;
                     f.Borders.Width = 60;
                   },
                   {60, 0, 30, 0}},
                  {"then a box", [](TBorderFields& f) { f.Borders.Box = true; }, {60, 60, 60, 60}}}},
       }) {
    c.Open();
    for (const TStep& step : c.Steps) {
      TBorderFields fields = ctrl.Shown();
      step.Edit(fields);
      EXPECT_EQ(ctrl.Apply(facade, doc, protocol, fields), std::nullopt) << c.Start << ": " << step.What;
      EXPECT_EQ(SideWidths(*Par(0)), step.Widths) << c.Start << ": " << step.What;
      ctrl.Load(*Par(0), doc.ExtendedColorMode, facade.ParColor(), facade.ParShading());
    }
  }
}

// The shading the user chose, a colour at a percentage, is what the dialog shows after the document
// was saved and opened again.
TEST_F(BorderDialogCtrlTest, TheChosenShadingIsShownAgainAfterASaveAndAReload) {
  Open("one^");
  int red = 0;
  ASSERT_TRUE(doc.Header.FindOrAddColor(clRed, doc.ExtendedColorMode, red));
  TBorderFields fields = ctrl.Shown();
  fields.ShadingColor = red;
  fields.Shading = 10;
  ASSERT_EQ(ctrl.Apply(facade, doc, protocol, fields), std::nullopt);
  TMemoryStream saved;
  ASSERT_EQ(WriteWhole<TWPRTFWriter>(doc, saved), kWriteDone);
  doc.Clear();
  ASSERT_EQ(ReadWhole<TWPRtfReader>(doc, std::string(saved.View())), kReadDone);
  doc.FormatAll();
  facade.ForceRefresh();
  facade.UpdateParagraphState();
  ctrl.Load(*doc.Cursor.Par, doc.ExtendedColorMode, facade.ParColor(), facade.ParShading());
  EXPECT_EQ(ctrl.Shown().Shading, 10);
  const TColorEntry& shown = doc.Header.ColorEntry(ctrl.Shown().ShadingColor);
  EXPECT_EQ(RGBColor(shown.Red, shown.Green, shown.Blue), clRed);
}

TEST_F(BorderDialogCtrlTest, AReadOnlyTextKeepsItsBordersAndShading) {
  Open(kTwoSelected);
  host.Allow = false;
  TBorderFields fields = ctrl.Shown();
  fields.Borders.Left = true;
  fields.Shading = 10;
  ctrl.Apply(facade, doc, protocol, fields);
  EXPECT_EQ(Par(0)->Border.Flag, 0x45);
  EXPECT_EQ(Par(0)->Shading, 50);
  EXPECT_EQ(host.Changes, 0);
}

}  // namespace
