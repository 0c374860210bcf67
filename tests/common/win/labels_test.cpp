#include <gtest/gtest.h>

#include "common/win/ant_label.h"
#include "common/win/cx_bv_label.h"
#include "common/win/latch_label.h"
#include "common/win/url_label.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/win/win_test_support.h"
#include "win/clipboard.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/popup_menu.h"
#include "win/shell.h"

namespace {

class LabelsTest : public ::testing::Test {
 protected:
  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
};

// ---- etched-line label ----

struct LineCase {
  TAlignment alignment;
  TBevelStyle style;
  std::vector<std::pair<int, int>> spans;
};

TEST_F(LabelsTest, EtchedLineRunsBesideTheCaption) {
  const LineCase cases[] = {
      {taLeftJustify, bsLowered, {{64, 472}}},
      {taRightJustify, bsLowered, {{0, 408}}},
      {taCenter, bsRaised, {{0, 202}, {270, 472}}},  // a = 60 + 8, (472 - 68) / 2 = 202
  };
  for (const LineCase& c : cases) {
    auto* label = new TcxBvLabel(&Form);
    label->SetParent(&Form);
    label->SetBounds(0, 0, 472, 15);
    label->SetCaption("0123456789");  // 60 pixels at the recording canvas's metrics
    label->SetAlignment(c.alignment);
    label->SetStyle(c.style);
    TRecordingCanvas canvas;
    label->PaintTo(canvas);
    ASSERT_EQ(canvas.Lines.size(), 2 * c.spans.size());
    for (std::size_t i = 0; i < c.spans.size(); ++i) {
      const auto& upper = canvas.Lines[2 * i];
      const auto& lower = canvas.Lines[2 * i + 1];
      EXPECT_EQ(upper.X1, c.spans[i].first);
      EXPECT_EQ(upper.X2, c.spans[i].second);
      EXPECT_EQ(upper.Y, 6);
      EXPECT_EQ(lower.Y, 7);
      EXPECT_EQ(upper.Color, c.style == bsLowered ? clBtnShadow : clBtnHighlight);
      EXPECT_EQ(lower.Color, c.style == bsLowered ? clBtnHighlight : clBtnShadow);
    }
    delete label;
  }
}

TEST_F(LabelsTest, EtchedLabelGrowsToItsTextAndKeepsItsVersion) {
  TcxBvLabel label(&Form);
  EXPECT_FALSE(label.AutoSize());
  EXPECT_EQ(label.Width(), 120);
  label.SetBounds(0, 0, 200, 5);
  label.SetCaption("Options");
  TRecordingCanvas canvas;
  label.PaintTo(canvas);
  EXPECT_EQ(label.Height(), TRecordingCanvas::LineHeight + 2);
  label.SetVclVersion("2.0");
  EXPECT_EQ(label.VclVersion(), "1.0.13");
}

// ---- latched label ----

struct LatchCase {
  TLatchTo to;
  int left, top;
};

TEST_F(LabelsTest, LatchedLabelKeepsItsPlaceBesideTheControl) {
  Form.Show();
  auto* edit = new TEdit(&Form);
  edit->SetParent(&Form);
  edit->SetBounds(100, 50, 80, 20);
  // The label is 30 x 10; the margin 25.
  const LatchCase cases[] = {
      {ltLeftAbove, 100, 15},   {ltCenterAbove, 125, 15}, {ltRightAbove, 150, 15},  {ltLeftBelow, 100, 95},
      {ltCenterBelow, 125, 95}, {ltRightBelow, 150, 95},  {ltLeftTop, 45, 50},      {ltLeftCenter, 45, 55},
      {ltLeftBottom, 45, 60},   {ltRightTop, 205, 50},    {ltRightCenter, 205, 55}, {ltRightBottom, 205, 60},
  };
  for (const LatchCase& c : cases) {
    TLatchLabel label(&Form);
    label.SetAutoSize(false);
    label.SetBounds(0, 0, 30, 10);
    label.SetLatchRunTime(true);
    label.SetLatchMargin(25);
    label.SetLatchTo(c.to);
    label.SetFocusControl(edit);
    EXPECT_TRUE(label.Latched());
    EXPECT_EQ(label.Left(), c.left) << c.to;
    EXPECT_EQ(label.Top(), c.top) << c.to;
  }
}

TEST_F(LabelsTest, LatchedLabelFollowsMovesAndVisibility) {
  Form.Show();
  auto* edit = new TEdit(&Form);
  edit->SetParent(&Form);
  edit->SetBounds(100, 50, 80, 20);
  auto* label = new TLatchLabel(&Form);
  label->SetAutoSize(false);
  label->SetBounds(0, 0, 30, 10);
  label->SetLatchRunTime(true);
  label->SetLatchMargin(25);
  label->SetLatchTo(ltLeftCenter);
  label->SetFocusControl(edit);
  edit->SetBounds(140, 90, 80, 40);
  EXPECT_EQ(label->Left() + label->Width(), 140 - 25);
  EXPECT_EQ(label->Top(), 90 + (40 - 10) / 2);
  edit->Hide();
  EXPECT_FALSE(label->Visible());
  edit->Show();
  EXPECT_TRUE(label->Visible());
  delete edit;  // the label lets go; nothing is left hooked on a window that is gone
  EXPECT_FALSE(label->Latched());
  label->SetLatchTo(ltLeftAbove);
}

TEST_F(LabelsTest, LatchedLabelStaysWhereTheFormPutItWithoutLatchRunTime) {
  Form.Show();
  auto* edit = new TEdit(&Form);
  edit->SetParent(&Form);
  edit->SetBounds(100, 50, 80, 20);
  TLatchLabel label(&Form);
  label.SetBounds(7, 8, 30, 10);
  label.SetLatchTo(ltLeftCenter);
  label.SetLatchMargin(25);
  label.SetFocusControl(edit);
  label.SetLatched(true);
  EXPECT_FALSE(label.Latched());
  EXPECT_EQ(label.Left(), 7);
  EXPECT_EQ(label.Top(), 8);
}

// ---- link label ----

TEST_F(LabelsTest, LinkOpensItsAddressOrCaptionAndCopiesTheCaption) {
  std::vector<std::string> opened;
  TShellOpenOverride shell([&](const std::string& verb, const std::string& file, const std::string&,
                               const std::string&, int show) {
    opened.push_back(verb + " " + file + (show == SW_SHOWNORMAL ? "" : " ?"));
    return true;
  });
  TUrlLabel label(&Form);
  EXPECT_EQ(label.Font().Color(), clBlue);
  EXPECT_TRUE(label.Font().Style() & fsUnderline);
  EXPECT_EQ(label.Cursor(), crLinkHand);
  label.SetCaption("www.example.org");
  label.Click();
  label.URL = "  https://example.org/kesto  ";
  label.Click();
  label.SetCaption("  ");
  label.URL = "";
  label.Click();
  EXPECT_EQ(opened, (std::vector<std::string>{"open www.example.org", "open https://example.org/kesto"}));

  label.SetCaption("Kesto home");
  label.URL = "https://example.org";
  label.ContextMenu()->Items()->Items(0)->Click();
  EXPECT_EQ(Clipboard().AsText(), "Kesto home");
}

TEST_F(LabelsTest, LinkShowsItsActiveColourWhileTheButtonIsHeld) {
  TShellOpenOverride shell([](auto&&...) { return true; });
  TUrlLabel label(&Form);
  label.MouseDown(mbLeft, 0, 1, 1);
  EXPECT_EQ(label.Font().Color(), clPurple);
  label.MouseUp(mbLeft, 0, 1, 1);
  EXPECT_EQ(label.Font().Color(), clBlue);
}

// ---- 3-D label ----

class AntLabelTest : public LabelsTest {
 protected:
  void SetUp() override {
    Label = new TantLabel(&Form);
    Label->SetParent(&Form);
    Label->SetAutoSize(false);
    Label->SetBounds(0, 0, 200, 40);
    Label->SetCaption("Kesto");
  }
  TRecordingCanvas Paint() {
    TRecordingCanvas canvas;
    Label->PaintTo(canvas);
    return canvas;
  }
  TantLabel* Label;
};

TEST_F(AntLabelTest, ShadowDepthsMoveTheShadowOrTheText) {
  struct Case {
    int x, y;
    std::size_t texts;
    TPoint front, back;
  };
  // The text rectangle starts inside the halo depth (1, 1).
  const Case cases[] = {
      {1, 1, 2, {1, 1}, {2, 2}},
      {0, 0, 1, {1, 1}, {1, 1}},
      {-2, -2, 2, {3, 3}, {1, 1}},
  };
  for (const Case& c : cases) {
    Label->SetColor3dXDepth(c.x);
    Label->SetColor3dYDepth(c.y);
    const TRecordingCanvas canvas = Paint();
    ASSERT_EQ(canvas.Texts.size(), c.texts);
    const auto& front = canvas.Texts.back();
    EXPECT_EQ(front.Color, clBlack);
    EXPECT_EQ((TPoint{front.Rect.Left, front.Rect.Top}), c.front);
    if (c.texts == 2) {
      EXPECT_EQ(canvas.Texts[0].Color, clBtnShadow);
      EXPECT_EQ((TPoint{canvas.Texts[0].Rect.Left, canvas.Texts[0].Rect.Top}), c.back);
    }
  }
}

TEST_F(AntLabelTest, MouseStatesChangeColoursHaloAndUnderline) {
  Label->MouseEnter();
  EXPECT_EQ(Label->State(), asSelected);
  EXPECT_EQ(Label->Cursor(), crHandPoint);
  TRecordingCanvas selected = Paint();
  // Shadow, four halo copies (hlsNormal), then the text.
  ASSERT_EQ(selected.Texts.size(), 6u);
  EXPECT_EQ(selected.Texts[1].Color, clYellow);
  EXPECT_EQ(selected.Texts.back().Color, clBlue);
  EXPECT_TRUE(selected.Texts.back().Underline);
  Label->MouseDown(mbLeft, 0, 1, 1);
  EXPECT_EQ(Label->State(), asActive);
  EXPECT_EQ(Paint().Texts.back().Color, clRed);
  Label->MouseUp(mbLeft, 0, 1, 1);
  EXPECT_EQ(Label->State(), asSelected);
  Label->MouseLeave();
  EXPECT_EQ(Label->State(), asNormal);
  EXPECT_EQ(Label->Cursor(), crDefault);
  EXPECT_FALSE(Paint().Texts.back().Underline);
}

TEST_F(AntLabelTest, InactiveLabelKeepsItsNormalLookAndDisabledUsesTheDisabledOne) {
  Label->SetActive(false);
  Label->MouseEnter();
  Label->MouseDown(mbLeft, 0, 1, 1);
  EXPECT_EQ(Label->State(), asNormal);
  EXPECT_EQ(Paint().Texts.size(), 2u);
  Label->MouseUp(mbLeft, 0, 1, 1);
  Label->SetEnabled(false);
  EXPECT_EQ(Label->State(), asDisabled);
  const TRecordingCanvas disabled = Paint();
  EXPECT_EQ(disabled.Texts.front().Color, clBtnHighlight);
  EXPECT_EQ(disabled.Texts.back().Color, clBtnShadow);
}

TEST_F(AntLabelTest, HaloStylesDrawFourOrEightCopies) {
  Label->HighLight().SetNormal(true);
  Label->SetColor3dXDepth(0);
  Label->SetColor3dYDepth(0);
  for (auto [style, copies] :
       {std::pair{hlsNormal, 4u}, std::pair{hlsDiagonal, 4u}, std::pair{hlsFull, 8u}}) {
    Label->SetHighLightStyle(style);
    EXPECT_EQ(Paint().Texts.size(), copies + 1) << style;
  }
  Label->SetHighLightStyle(hlsDiagonal);
  Label->SetHighLightXDepth(3);
  Label->SetHighLightYDepth(2);
  Label->SetHighLightXDepth(-1);  // ignored
  const TRecordingCanvas canvas = Paint();
  EXPECT_EQ((TPoint{canvas.Texts[0].Rect.Left, canvas.Texts[0].Rect.Top}), (TPoint{0, 0}));
  EXPECT_EQ((TPoint{canvas.Texts[2].Rect.Left, canvas.Texts[2].Rect.Top}), (TPoint{6, 4}));
}

TEST_F(AntLabelTest, AutoSizeMeasuresTextShadowAndHalo) {
  TForm form(nullptr);
  TantLabel label(&form);
  label.SetCaption("Kesto");
  const int plainWidth = label.Width();
  label.SetColor3dXDepth(4);
  EXPECT_EQ(label.Width(), plainWidth + 3);
  label.SetHighLightXDepth(5);
  EXPECT_EQ(label.Width(), plainWidth + 3 + 8);
  label.SetAlignment(taRightJustify);
  const int right = label.Left() + label.Width();
  label.SetCaption("Kesto Editor");
  EXPECT_EQ(label.Left() + label.Width(), right) << "a right-aligned label keeps its right edge";
}

}  // namespace
