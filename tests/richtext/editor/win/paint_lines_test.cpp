#include <gtest/gtest.h>

#include <string>

#include "base/exception.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/win/picture_probe.h"
#include "tests/support/win/window_shot.h"
#include "win/bitmap.h"

namespace {

constexpr int kMeasure = 0;
constexpr int kPaint = 1;
constexpr int kPrepare = 2;
constexpr int kFinish = 4;

// Ink in the box and none around it on the whole sheet.
bool InkedOnlyIn(TBitmap& bitmap, const TRect& box) {
  const TRect sheet{0, 0, bitmap.Width(), bitmap.Height()};
  const TRect above{0, 0, sheet.Right, box.Top};
  const TRect below{0, box.Bottom, sheet.Right, sheet.Bottom};
  const TRect left{0, box.Top, box.Left, box.Bottom};
  const TRect right{box.Right, box.Top, sheet.Right, box.Bottom};
  return wintest::Inked(bitmap, box) && !wintest::Inked(bitmap, above) && !wintest::Inked(bitmap, below) &&
         !wintest::Inked(bitmap, left) && !wintest::Inked(bitmap, right);
}

class PaintLinesTest : public ::testing::Test {
 protected:
  PaintLinesTest() {
    Form.Load("First paragraph of the label/Second paragraph/Third paragraph");
    Clear();
  }

  void Clear() {
    Sheet.Canvas().Brush.Style = bsSolid;
    Sheet.Canvas().Brush.Color = clWhite;
    Sheet.Canvas().FillRect({0, 0, Sheet.Width(), Sheet.Height()});
  }

  // The height of one line on the sheet, as a measuring run finds it.
  int LineHeight() {
    Form.Edit().PaintLinesInRect(Sheet.Canvas(), 0, 0, 200, 1, 0, kMeasure);
    return Form.Edit().LastPaintedLineBottom();
  }

  wintest::TWatchdog Watchdog;
  TEditorForm Form{300, 160};
  TBitmap Sheet{400, 300};
};

TEST_F(PaintLinesTest, AnRm1440DocumentRaisesWithTheControlsName) {
  TWPCustomRtfEdit& edit = Form.Edit();
  edit.SetName("LabelEditor");
  edit.SetScreenResMode(rm1440);
  const std::string before = Form.Dump();
  try {
    edit.PaintLinesInRect(Sheet.Canvas(), 0, 0, 200, 100, 0, kPaint);
    ADD_FAILURE() << "an rm1440 document must raise";
  } catch (const Exception& error) {
    EXPECT_EQ(std::string(error.what()), "Wrong ScreenResMode in object LabelEditor");
  }
  EXPECT_EQ(Form.Dump(), before);
  EXPECT_FALSE(wintest::Inked(Sheet, {0, 0, 400, 300}));
}

TEST_F(PaintLinesTest, MeasuringFindsTheRunWithoutInk) {
  TWPCustomRtfEdit& edit = Form.Edit();
  const int line = LineHeight();
  ASSERT_GT(line, 0);
  // The first line goes in even when it does not fit.
  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), 0, 0, 200, 1, 0, kMeasure), 1);
  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), 0, 10, 200, 2 * line, 0, kMeasure), 2);
  EXPECT_EQ(edit.LastPaintedLineBottom(), 10 + 2 * line);
  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), 0, 0, 200, 300, 0, kMeasure), 0);
  EXPECT_FALSE(wintest::Inked(Sheet, {0, 0, 400, 300}));
}

TEST_F(PaintLinesTest, ARunFillsTheBoxAndTheNextCallPaintsTheRest) {
  TWPCustomRtfEdit& edit = Form.Edit();
  const int line = LineHeight();
  const TRect first{20, 30, 220, 30 + 2 * line};
  EXPECT_EQ(
      edit.PaintLinesInRect(Sheet.Canvas(), first.Left, first.Top, first.Width(), first.Height(), 0, kPaint),
      2);
  EXPECT_TRUE(InkedOnlyIn(Sheet, first));
  SaveBitmapShot(Sheet, "paint_lines_first_run");
  EXPECT_EQ(edit.LastPaintedLineBottom(), first.Bottom);

  Clear();
  const TRect rest{40, 150, 240, 150 + 2 * line};
  EXPECT_EQ(
      edit.PaintLinesInRect(Sheet.Canvas(), rest.Left, rest.Top, rest.Width(), rest.Height(), 2, kPaint), 0);
  EXPECT_TRUE(InkedOnlyIn(Sheet, rest));
  EXPECT_EQ(edit.LastPaintedLineBottom(), rest.Top + line);
}

TEST_F(PaintLinesTest, TheStartCountsLinesOrParagraphsAndLeadingEmptyLinesCanBeSkipped) {
  TWPCustomRtfEdit& edit = Form.Edit();
  // Three paragraphs of a line each, the second empty, in a box of one line.
  Form.Load("one//three");
  const int line = LineHeight();
  struct Case {
    std::uint16_t options;
    int start;
    int next;
  };
  const Case cases[] = {
      {0, 0, 1},
      {0, 1, 2},
      {LinePaintOption::CountParagraphs, 1, 2},
      {LinePaintOption::CountParagraphs, 2, 0},
      {LinePaintOption::SkipLeadingEmpty, 1, 0},
  };
  for (const Case& c : cases) {
    edit.LinePaintOptions = c.options;
    EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), 0, 0, 200, line, c.start, kMeasure), c.next)
        << "options " << c.options << " from " << c.start;
  }
}

TEST_F(PaintLinesTest, TheStopAtPageOptionEndsTheRunAtAPageStartInsteadOfTheHeight) {
  TWPCustomRtfEdit& edit = Form.Edit();
  Form.Load("one/two/<pb>three/four");
  edit.LinePaintOptions = LinePaintOption::StopAtPage;
  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), 0, 0, 200, 1, 0, kMeasure), 2);
  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), 0, 0, 200, 1, 2, kMeasure), 0);
}

TEST_F(PaintLinesTest, PreparingAndFinishingLeaveTheControlShowingItsText) {
  TWPCustomRtfEdit& edit = Form.Edit();
  TWPRTFTextInput& doc = Form.Doc();
  TCustomCanvas* canvas = doc.Canvas();
  const int xOffset = doc.XOffset;
  const int yOffset = doc.YOffset;
  const int width = doc.WindowWidth();
  const std::uint32_t paintMode = doc.PaintMode;
  const int secondTop = doc.FirstPar->Next->FirstLine->Y;

  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), 10, 10, 300, 40, 0, kPrepare), 0);
  EXPECT_EQ(doc.Canvas(), &Sheet.Canvas());
  EXPECT_NE(edit.PaintLinesInRect(Sheet.Canvas(), 50, 50, 300, 1, 0, kPaint), 0);
  EXPECT_EQ(doc.Canvas(), &Sheet.Canvas()) << "a prepared document stays on the canvas between calls";
  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), 10, 10, 300, 40, 0, kFinish), 0);

  EXPECT_EQ(doc.Canvas(), canvas);
  EXPECT_EQ(doc.XOffset, xOffset);
  EXPECT_EQ(doc.YOffset, yOffset);
  EXPECT_EQ(doc.WindowWidth(), width);
  EXPECT_EQ(doc.PaintMode, paintMode);
  EXPECT_EQ(doc.FirstPar->Next->FirstLine->Y, secondTop);
  wintest::Pump();
  EXPECT_GT(DarkPixels(edit.Handle(), 0, 0, 300, 40), 0);
}

}  // namespace
