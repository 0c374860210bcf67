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
  // Boxes wide enough for every paragraph on one line.
  const TRect first{20, 30, 320, 30 + 2 * line};
  EXPECT_EQ(
      edit.PaintLinesInRect(Sheet.Canvas(), first.Left, first.Top, first.Width(), first.Height(), 0, kPaint),
      2);
  EXPECT_TRUE(InkedOnlyIn(Sheet, first));
  SaveBitmapShot(Sheet, "paint_lines_first_run");
  EXPECT_EQ(edit.LastPaintedLineBottom(), first.Bottom);

  Clear();
  const TRect rest{40, 150, 340, 150 + 2 * line};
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

// The lines of a paragraph as laid out now.
int LinesOf(const TParagraph* par) {
  int lines = 0;
  for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) ++lines;
  return lines;
}

// Whether the two sheets show the same pixels in `box`.
bool SameIn(TBitmap& a, TBitmap& b, const TRect& box) {
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x)
      if (wintest::PixelOf(a, x, y) != wintest::PixelOf(b, x, y)) return false;
  return true;
}

TEST_F(PaintLinesTest, TheTextWrapsInsideABoxNarrowerThanThePageAndAgainForAnotherWidth) {
  TWPCustomRtfEdit& edit = Form.Edit();
  TWPRTFTextInput& doc = Form.Doc();
  Form.Load("Labels wrap their words inside the box they are painted into");
  ASSERT_EQ(LinesOf(doc.FirstPar), 1) << "the page holds the sentence on one line";
  const int line = LineHeight();
  const TRect narrow{20, 30, 140, 30 + 2 * line};

  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), narrow.Left, narrow.Top, narrow.Width(), narrow.Height(), 0,
                                  kPrepare),
            0);
  const int narrowLines = LinesOf(doc.FirstPar);
  ASSERT_GE(narrowLines, 3);
  // No word reaches past the box: each line's text, blanks it ends with aside, fits its width.
  for (TLine* l = doc.FirstPar->FirstLine; l != nullptr; l = l->Next) {
    int end = l->Length;
    while (end > 0 && l->Text[end - 1] == ' ') --end;
    EXPECT_LE(doc.GetCharX(doc.FirstPar, l, end) - doc.GetCharX(doc.FirstPar, l, 0), narrow.Width());
  }
  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), narrow.Left, narrow.Top, narrow.Width(), narrow.Height(), 0,
                                  kPaint),
            2);
  EXPECT_TRUE(InkedOnlyIn(Sheet, narrow));
  SaveBitmapShot(Sheet, "paint_lines_wrapped");
  // The rest of the sentence follows in a box as wide: the run lands where the layout put it.
  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), narrow.Left, narrow.Top, narrow.Width(), 300, 2, kMeasure),
            0);
  EXPECT_EQ(edit.LastPaintedLineBottom(), narrow.Top + (narrowLines - 2) * line);

  // A wider box in the same series lays the text out anew, and the narrow one again.
  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), 0, 0, 380, 300, 0, kMeasure), 0);
  EXPECT_LT(LinesOf(doc.FirstPar), narrowLines);
  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), 0, 0, narrow.Width(), 300, 0, kMeasure), 0);
  EXPECT_EQ(LinesOf(doc.FirstPar), narrowLines);
  EXPECT_EQ(edit.LastPaintedLineBottom(), narrowLines * line);

  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), 0, 0, 0, 0, 0, kFinish), 0);
  EXPECT_EQ(LinesOf(doc.FirstPar), 1) << "the window's layout is back";
}

TEST_F(PaintLinesTest, StartingAtACharacterAnswersTheCharacterWhereTheRunStopped) {
  TWPCustomRtfEdit& edit = Form.Edit();
  // "First paragraph of the label" holds 28 characters and its end one more position.
  const int line = LineHeight();
  struct Case {
    int start;
    int next;
  };
  const Case cases[] = {
      {0, 29},  {23, 29},  // "label"
      {25, 29},            // mid-word
      {28, 46},            // the first paragraph's end: the run starts with the second
      {29, 46}, {50, 0},  {1000, 0},
  };
  edit.LinePaintOptions = LinePaintOption::StartAtCharacter;
  for (const Case& c : cases)
    EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), 0, 0, 300, line, c.start, kMeasure), c.next)
        << "from " << c.start;
}

TEST_F(PaintLinesTest, StartingMidLinePaintsFromThatCharacterAndLeavesTheTextAsItWas) {
  TWPCustomRtfEdit& edit = Form.Edit();
  TWPRTFTextInput& doc = Form.Doc();
  const int line = LineHeight();
  const TRect box{20, 30, 320, 30 + line};
  edit.Modified = false;
  const std::string before = Form.Dump();
  const std::size_t undoSteps = doc.UndoSteps().size();
  edit.LinePaintOptions = LinePaintOption::StartAtCharacter;
  EXPECT_EQ(edit.PaintLinesInRect(Sheet.Canvas(), box.Left, box.Top, box.Width(), box.Height(), 25, kPaint),
            29);
  SaveBitmapShot(Sheet, "paint_lines_from_character");
  EXPECT_EQ(Form.Dump(), before);
  EXPECT_FALSE(edit.Modified);
  EXPECT_EQ(doc.UndoSteps().size(), undoSteps);

  // The same ink as a text that begins with those characters.
  TBitmap expected{Sheet.Width(), Sheet.Height()};
  expected.Canvas().Brush.Style = bsSolid;
  expected.Canvas().Brush.Color = clWhite;
  expected.Canvas().FillRect({0, 0, expected.Width(), expected.Height()});
  Form.Load("bel/Second paragraph/Third paragraph");
  edit.LinePaintOptions = 0;
  EXPECT_EQ(edit.PaintLinesInRect(expected.Canvas(), box.Left, box.Top, box.Width(), box.Height(), 0, kPaint),
            1);
  EXPECT_TRUE(wintest::Inked(Sheet, box));
  EXPECT_TRUE(SameIn(Sheet, expected, {0, 0, Sheet.Width(), Sheet.Height()}));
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
