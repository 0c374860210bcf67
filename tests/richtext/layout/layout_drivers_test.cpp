#include <algorithm>
#include <string>
#include <vector>

#include "tests/richtext/layout/layout_fixture.h"

namespace {

class LayoutDriversTest : public LayoutTest {
 protected:
  static std::string Paragraphs(int n) {
    std::string text = "a";
    for (int i = 1; i < n; ++i) text += "/a";
    return text;
  }
};

TEST_F(LayoutDriversTest, LongDocumentsReportProgressAndEndIt) {
  struct TCase {
    int Paragraphs;
    bool Reported;
  } cases[] = {{100, false}, {101, true}};
  TComponent control;
  doc.EditorControl = &control;
  for (const TCase& c : cases) {
    std::vector<int> values;
    doc.OnSetGaugeValue = [&](TObject*, int value) { values.push_back(value); };
    BuildDocument(doc, Paragraphs(c.Paragraphs));
    values.clear();
    doc.WordWrapAll(true);
    EXPECT_EQ(!values.empty(), c.Reported) << c.Paragraphs;
    if (c.Reported) {
      EXPECT_EQ(values.back(), 0) << "the gauge ends";
      EXPECT_GT(values[values.size() - 2], 0);
    }
  }
}

TEST_F(LayoutDriversTest, AScrollBarThatNarrowsTheWindowWrapsTheTextOnceMore) {
  SetTextWidth(20);
  Format("aaa bbb ccc/ddd eee");
  int calls = 0;
  doc.VertRangeHook = [&] {
    if (++calls > 1) return false;
    SetTextWidth(4);
    return true;
  };
  doc.WordWrapAll(false);
  EXPECT_EQ(Dump(), "^aaa |bbb |ccc/ddd |eee");
  EXPECT_EQ(calls, 2) << "once in the wrap, once for the final layout";
}

TEST_F(LayoutDriversTest, LayingOutFromAParagraphLeavesTheScrollBars) {
  Format("a/b");
  int vertical = 0, horizontal = 0;
  doc.VertRangeHook = [&] { return ++vertical, false; };
  doc.HorzRangeHook = [&] { ++horizontal; };
  doc.LayoutText(Par(1));
  EXPECT_EQ(vertical + horizontal, 0);
  doc.LayoutText(nullptr);
  EXPECT_EQ(vertical, 1);
  EXPECT_EQ(horizontal, 1);
}

TEST_F(LayoutDriversTest, ReplacingTextDuringAWholeTextFormatDoesNothing) {
  Format("abc");
  int replaced = -1;
  doc.VertRangeHook = [&] {
    if (replaced < 0) replaced = doc.ReplaceLineText(Par(0), Line(0, 0), "xyz", 1, 0);
    return false;
  };
  doc.Reformat(1);
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(Dump(), "^abc");
}

// A layout shows its outcome once: the wrap inside it leaves the window to the layout's own
// paint at its end.
TEST_F(LayoutDriversTest, AWholeLayoutPaintsTheWindowOnce) {
  Format("abc");
  canvas.ForgetDrawing();
  doc.Reformat(1);
  const auto painted = std::count_if(canvas.Placed.begin(), canvas.Placed.end(),
                                     [](const TRecordingCanvas::TPlacedText& t) { return t.Text == "abc"; });
  EXPECT_EQ(painted, 1);
}

TEST_F(LayoutDriversTest, ScreenHeightIsTheLayoutHeightInPixels) {
  TRecordingCanvas hiDpi;
  hiDpi.PixelsPerInch = 192;
  doc.ScreenResMode = rm1440;
  doc.SetCanvas(&hiDpi);
  Format("a/b/c");
  ASSERT_GT(doc.TextHeight, 0);
  EXPECT_EQ(doc.TextHeightScreen(), WPMulDiv(doc.TextHeight, 192, 1440));
}

TEST_F(LayoutDriversTest, InvalidatingTheVisiblePartMarksTheParagraphsInTheWindow) {
  struct THost : TEditorHost {
    int ClientWidth() const override { return 100; }
    int ClientHeight() const override { return 2 * kLineHeight - 2; }
    bool PostChangeMessage() override { return true; }
  } host;
  doc.Host = &host;
  SetTextWidth(20);
  Format("a/b/c/d");
  doc.YOffset = kLineHeight + 1;  // the window shows the end of b and most of c
  doc.Loading = true;             // keeps the marks: the reformat waits for the load
  doc.InvalidateVisible();
  std::vector<bool> marked;
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    marked.push_back((par->Flags & parNeedsReformat) != 0);
  EXPECT_EQ(marked, (std::vector<bool>{false, true, true, false}));
  doc.Loading = false;
}

TEST_F(LayoutDriversTest, RemeasuringFreesTheRecordsWhosePlaceholdersLeftTheText) {
  Format("a{O1}{O2}/<hid>b{O3}");
  TTextObj* anchoredBeyond = doc.AddObject(nullptr);
  anchoredBeyond->AnchorKind = kAnchorParagraph;
  anchoredBeyond->AnchorPar = 5;
  const int beyond = anchoredBeyond->Id;
  doc.DeleteChar(Par(0), Line(0, 0), 2);  // the placeholder of object 2 goes
  doc.Remeasure();
  EXPECT_NE(doc.FindObject(1), nullptr);
  EXPECT_EQ(doc.FindObject(2), nullptr);
  // The layout does not measure a hidden paragraph, but its placeholder still stands in the text.
  EXPECT_NE(doc.FindObject(3), nullptr);
  EXPECT_EQ(doc.FindObject(beyond), nullptr);
  EXPECT_EQ(Dump(), "^a{O1}/<hid>b{O3}");
}

}  // namespace
