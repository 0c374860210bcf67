#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "tests/richtext/layout/layout_fixture.h"

namespace {

class LinePaintingTest : public LayoutTest {
 protected:
  void Paint() {
    canvas = TRecordingCanvas{};
    doc.PaintWindow();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& placed : canvas.Placed) texts.push_back(placed.Text);
    return texts;
  }
};

TEST_F(LinePaintingTest, BackgroundFirstThenRunsOfAtMostTwoHundred) {
  SetTextWidth(300);
  Format(std::string(250, 'a'));
  Paint();
  ASSERT_EQ(canvas.Placed.size(), 2u);
  EXPECT_EQ(canvas.Placed[0].Text.size(), 200u);
  EXPECT_EQ(canvas.Placed[1].Text.size(), 50u);
  EXPECT_EQ(canvas.Placed[1].X, doc.GetCharX(Par(0), Line(0, 0), 200));
  EXPECT_EQ(canvas.Order.substr(0, 3), "FTT") << "the row is filled before its text";
  EXPECT_EQ(canvas.Placed[0].Y, TRecordingCanvas::Ascent) << "text stands on the base line";
  EXPECT_EQ(canvas.Placed[0].Align, TextAlign::Baseline);
}

TEST_F(LinePaintingTest, RunsEndWhereTheLooksChange) {
  SetTextWidth(40);
  Format("ab{B:cd}ef{H:gh}ij");
  Paint();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"ab", "cd", "ef", "ij"})) << "hidden text is not drawn";
  EXPECT_TRUE(canvas.Placed[1].Font.Style() & fsBold);
}

TEST_F(LinePaintingTest, PaintedAdvancesAreTheCaretsAdvances) {
  SetTextWidth(10);
  Format("<align=3>aa bb cc dd ee ff");
  Paint();
  std::vector<int> painted;
  for (const auto& placed : canvas.Placed)
    if (placed.Y == TRecordingCanvas::Ascent)
      painted.insert(painted.end(), placed.Advances.begin(), placed.Advances.end());
  std::vector<int> caret;
  TLine* line = Line(0, 0);
  for (int n = 0; n < line->Length; ++n)
    caret.push_back(doc.GetCharX(Par(0), line, n + 1) - doc.GetCharX(Par(0), line, n));
  EXPECT_EQ(painted, caret);
  int n = 0;
  for (const auto& placed : canvas.Placed) {
    if (placed.Y != TRecordingCanvas::Ascent) continue;
    EXPECT_EQ(placed.X, doc.GetCharX(Par(0), line, n)) << "run at " << n;
    n += static_cast<int>(placed.Text.size());
  }
}

TEST_F(LinePaintingTest, TheSelectionIsHighlightedExactlyOverItsCharacters) {
  SetTextWidth(40);
  Format("aa [bbb] cc");
  Paint();
  ASSERT_EQ(Texts(), (std::vector<std::string>{"aa ", "bbb", " cc"}));
  const auto& selected = canvas.Placed[1];
  EXPECT_TRUE(selected.Opaque);
  EXPECT_EQ(selected.Background, doc.HighLightColor);
  EXPECT_EQ(selected.Font.Color(), doc.HighLightTextColor);
  EXPECT_EQ(selected.Rect.Left, doc.GetCharX(Par(0), Line(0, 0), 3));
  EXPECT_EQ(selected.Rect.Right, doc.GetCharX(Par(0), Line(0, 0), 6));
  EXPECT_NE(canvas.Placed[0].Background, doc.HighLightColor);
  EXPECT_NE(canvas.Placed[2].Background, doc.HighLightColor);

  doc.PaintMode |= PaintModeBit::NoSelection;
  Paint();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"aa bbb cc"}));
}

TEST_F(LinePaintingTest, MarksShowOnScreenButNotInPrint) {
  SetTextWidth(40);
  doc.ViewOptions = wpShowSPC;
  Format("a b c");
  Line(0, 0)->Attrs[4].Style |= afsMisSpelled;
  struct TCase {
    bool Printing;
    std::size_t Dots;
  } cases[] = {{false, 2}, {true, 0}};
  for (const TCase& c : cases) {
    doc.Printing = c.Printing;
    Paint();
    std::size_t dots = 0, zigzag = 0;
    for (const auto& line : canvas.Polylines) {
      const bool flat = line.Points[0].Y == line.Points[1].Y;
      (flat ? dots : zigzag) += 1;
      if (!flat) {
        EXPECT_EQ(line.Pen.Color, clRed);
      }
    }
    EXPECT_EQ(dots, c.Dots);
    EXPECT_EQ(zigzag > 0, !c.Printing);
  }
}

TEST_F(LinePaintingTest, UnderlinesStayInsideTheirLine) {
  SetTextWidth(40);
  doc.HyperlinkTextAttr.SetUnderline(tsTRUE);
  Format("{B:ab}");
  Line(0, 0)->Attrs[0].Style |= afsUnderline;
  Line(0, 0)->Attrs[1].Style |= afsUnderline;
  Paint();
  ASSERT_EQ(canvas.Lines.size(), 1u);
  EXPECT_LE(canvas.Lines[0].Y, kLineHeight - 1);
  EXPECT_EQ(canvas.Lines[0].X1, doc.GetCharX(Par(0), Line(0, 0), 0));
  EXPECT_EQ(canvas.Lines[0].X2, doc.GetCharX(Par(0), Line(0, 0), 2));
}

TEST_F(LinePaintingTest, APartialRepaintDrawsWhatTheFullPaintDrawsThere) {
  SetTextWidth(4);
  Format("abc def ghi");  // three lines
  Paint();
  const std::vector<std::string> full = Texts();
  canvas = TRecordingCanvas{};
  doc.PaintArea({0, kLineHeight, 100, 2 * kLineHeight - 1});
  EXPECT_EQ(Texts(), (std::vector<std::string>{full[1]}));
  EXPECT_EQ(canvas.Clip.Rect.Width(), 0) << "the clip is taken away afterwards";
  canvas = TRecordingCanvas{};
  doc.PaintArea({0, 0, 100, 0});
  EXPECT_TRUE(canvas.Order.empty()) << "an empty rectangle draws nothing";
}

}  // namespace
