#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "richtext/model/par_object_table.h"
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

// Checking while typing marks every word it judged, and never the blanks between words: those
// marks, and its hyphenation points, show nothing, so they split no run. A misspelled word shows
// its zigzag and is a run of its own.
TEST_F(LinePaintingTest, TheSpellingChecksOwnMarksSplitNoRun) {
  SetTextWidth(40);
  Format("aa bb cc dd");
  TLine* line = Line(0, 0);
  for (int i : {0, 1, 3, 4, 6, 7, 9, 10}) line->Attrs[i].Style |= afsWasChecked;
  line->Attrs[4].Style |= afsHyphen;
  for (int i : {6, 7}) line->Attrs[i].Style |= afsMisSpelled;
  Paint();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"aa bb ", "cc", " dd"}));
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

// The document's own no-break hyphen and narrow no-break space are drawn as the page's hyphen and
// no-break space; a line breaks at neither, only at the blank before.
TEST_F(LinePaintingTest, NoBreakCharactersAreDrawnAsHyphenAndNoBreakSpaceAndEndNoLine) {
  SetTextWidth(8);
  Format(
      "aa bb\x1E"
      "cc\x1F"
      "dd");
  EXPECT_EQ(Dump(),
            "^aa |bb\x1E"
            "cc\x1F"
            "dd");
  Paint();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"aa ",
                                               "bb-cc\xA0"
                                               "dd"}));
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

TEST_F(LinePaintingTest, AVisibleTabIsAnArrowAcrossItsBoxOnScreenOnly) {
  SetTextWidth(40);
  doc.ViewOptions = wpShowTAB;
  Format("a\tb");
  const TLine* line = Line(0, 0);
  const int left = doc.GetCharX(Par(0), Line(0, 0), 1);
  const int right = doc.GetCharX(Par(0), Line(0, 0), 2);
  ASSERT_GT(right - left, 8);
  const int middle = line->Y + line->Height / 2;
  const int tip = left + (right - left) * 3 / 4;
  Paint();
  ASSERT_EQ(canvas.Polylines.size(), 2u);
  EXPECT_EQ(canvas.Polylines[0].Points,
            (std::vector<TPoint>{{left + (right - left) / 4, middle}, {tip, middle}}));
  EXPECT_EQ(canvas.Polylines[1].Points,
            (std::vector<TPoint>{{tip - 2, middle - 2}, {tip, middle}, {tip - 2, middle + 2}}));
  EXPECT_EQ(canvas.Polylines[0].Pen.Color, canvas.Placed.back().Font.Color());
  doc.Printing = true;
  Paint();
  EXPECT_TRUE(canvas.Polylines.empty());
}

TEST_F(LinePaintingTest, MarksShowOnScreenButNotInPrint) {
  SetTextWidth(40);
  doc.ViewOptions = wpShowSPC;
  Format("a b c");
  Line(0, 0)->Attrs[4].Style |= afsMisSpelled;
  struct TCase {
    const char* Name;
    bool Printer;
    std::uint32_t Mode;
    std::size_t Dots;
  } cases[] = {
      {"screen", false, 0, 2},
      {"printer", true, 0, 0},
      {"print preview", false, PaintModeBit::Printing, 0},
  };
  for (const TCase& c : cases) {
    doc.Printing = c.Printer;
    doc.PaintMode = c.Mode;
    Paint();
    std::size_t dots = 0, zigzag = 0;
    for (const auto& line : canvas.Polylines) {
      const bool flat = line.Points[0].Y == line.Points[1].Y;
      (flat ? dots : zigzag) += 1;
      if (!flat) {
        EXPECT_EQ(line.Pen.Color, clRed);
      }
    }
    EXPECT_EQ(dots, c.Dots) << c.Name;
    EXPECT_EQ(zigzag > 0, c.Dots > 0) << c.Name;
  }
}

// The marks that help the one who edits are sized in window pixels in every layout mode: at 1440
// layout units an inch a pixel is many units, and a mark a unit long would not show.
struct TWindowPixelCase {
  const char* Name;
  TWPScreenResMode Mode;
  int Zoom;
  int Pixel;  // a window pixel in device units
};

void PrintTo(const TWindowPixelCase& c, std::ostream* os) {
  *os << c.Name;
}

class WindowPixelMarksTest : public LinePaintingTest, public ::testing::WithParamInterface<TWindowPixelCase> {
 protected:
  WindowPixelMarksTest() {
    doc.ScreenResMode = GetParam().Mode;
    doc.SetCanvas(nullptr);
    doc.SetCanvas(&canvas);
    doc.SetZooming(GetParam().Zoom);
    SetTextWidth(200);
  }
  int Pixel() const { return GetParam().Pixel; }
  std::vector<TRecordingCanvas::TPolyline> FlatLines() const {
    std::vector<TRecordingCanvas::TPolyline> flat;
    for (const auto& line : canvas.Polylines)
      if (line.Points[0].Y == line.Points[1].Y) flat.push_back(line);
    return flat;
  }
};

TEST_P(WindowPixelMarksTest, AVisibleBlankIsADotOfOnePixel) {
  doc.ViewOptions = wpShowSPC;
  Format("a b c");
  Paint();
  const std::vector<TRecordingCanvas::TPolyline> dots = FlatLines();
  ASSERT_EQ(dots.size(), 2u);
  for (const auto& dot : dots) EXPECT_EQ(dot.Points[1].X - dot.Points[0].X, Pixel());
}

TEST_P(WindowPixelMarksTest, TheMisspellingZigzagStepsAndDipsByPixels) {
  Format("{M:misspelt}");
  Paint();
  const TLine* line = Line(0, 0);
  const int left = doc.GetCharX(Par(0), Line(0, 0), 0);
  const int right = doc.GetCharX(Par(0), Line(0, 0), line->Length);
  ASSERT_GT(right - left, 3 * Pixel()) << "room for a few strokes";
  ASSERT_FALSE(canvas.Polylines.empty());
  int x = left;
  for (const auto& stroke : canvas.Polylines) {
    // Each stroke runs from two pixels right of its step down to a pixel left of it, two pixels deep.
    EXPECT_EQ(stroke.Points[0].X, x + 2 * Pixel());
    EXPECT_EQ(stroke.Points[1].X, x - Pixel());
    EXPECT_EQ(stroke.Points[1].Y - stroke.Points[0].Y, 2 * Pixel());
    EXPECT_EQ(stroke.Pen.Width, Pixel());
    x += 3 * Pixel();
  }
  EXPECT_GT(x, right) << "the strokes reach the word's end";
}

INSTANTIATE_TEST_SUITE_P(Modes, WindowPixelMarksTest,
                         ::testing::Values(TWindowPixelCase{"ScreenPixels", rmNormal, 100, 1},
                                           TWindowPixelCase{"Twips", rm1440, 100, 15},
                                           TWindowPixelCase{"TwipsAtTwiceTheSize", rm1440, 200, 8}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LinePaintingTest, UnderlinesPrintWithAScreenPixelsWeight) {
  // At 600 dots per inch, 15 twips (a screen pixel) are 6 dots, and 15 units of a document laid
  // out at 1440 an inch; on that canvas's own pixels a fine underline is one of them.
  struct TCase {
    TWPScreenResMode Mode;
    bool Printer;
    int Width;
  } cases[] = {{rmNormal, false, 1}, {rmNormal, true, 6}, {rm1440, false, 2}, {rm1440, true, 15}};
  doc.ViewOptions = wpDrawFineUnderlines;
  SetTextWidth(40);
  for (const TCase& c : cases) {
    canvas.PixelsPerInch = 600;
    doc.ScreenResMode = c.Mode;
    doc.CanvasChanged();
    Format("ab");
    Line(0, 0)->Attrs[0].Style |= afsUnderline;
    Line(0, 0)->Attrs[1].Style |= afsUnderline;
    doc.Printing = c.Printer;
    Paint();
    ASSERT_EQ(canvas.Lines.size(), 1u);
    EXPECT_EQ(canvas.Lines[0].X2, doc.GetCharX(Par(0), Line(0, 0), 2));
    EXPECT_EQ(canvas.Lines[0].Width, c.Width)
        << (c.Printer ? "printer" : "screen") << " mode " << int{c.Mode};
  }
}

TEST_F(LinePaintingTest, APrinterGetsWhitePaperUnderColouredTextAndColouredBackgroundsFilled) {
  SetTextWidth(40);
  Format("aa bb cc");
  TColorEntry& red = doc.Header.ColorEntry(1);
  red = {255, 0, 0, false};
  TColorEntry& yellow = doc.Header.ColorEntry(2);
  yellow = {255, 255, 0, false};
  TLine* line = Line(0, 0);
  for (int i = 3; i < 5; ++i) line->Attrs[i].Color = 1;       // red text
  for (int i = 6; i < 8; ++i) line->Attrs[i].Color = 2 << 4;  // yellow background
  doc.Printing = true;
  doc.PaintMode = PaintModeBit::Printing;
  Paint();
  struct TExpected {
    std::string Text;
    bool Opaque;
    TColor Background;
  };
  const TExpected expected[] = {
      {"aa ", false, clNone}, {"bb", true, clWhite}, {" ", false, clNone}, {"cc", true, clYellow}};
  ASSERT_EQ(canvas.Placed.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].Text);
    EXPECT_EQ(canvas.Placed[i].Text, expected[i].Text);
    EXPECT_EQ(canvas.Placed[i].Opaque, expected[i].Opaque);
    if (expected[i].Opaque) {
      EXPECT_EQ(canvas.Placed[i].Background, expected[i].Background);
    }
  }
  const TRect yellowBox{doc.GetCharX(Par(0), line, 6), line->Y, doc.GetCharX(Par(0), line, 8),
                        line->Y + line->Height};
  EXPECT_NE(std::find(canvas.Fills.begin(), canvas.Fills.end(), yellowBox), canvas.Fills.end())
      << "the background is filled over the run's box";
}

TEST_F(LinePaintingTest, ThePagesColourIsThePaperOnScreenAndPaperStaysWhite) {
  SetTextWidth(40);
  Format("ab");
  doc.PageBackground.Color = clYellow;
  Paint();
  const TLine* line = Line(0, 0);
  bool filled = false;
  for (std::size_t i = 0; i < canvas.Fills.size(); ++i)
    filled |= canvas.FillColors[i] == clYellow && canvas.Fills[i].Top <= line->Y &&
              canvas.Fills[i].Bottom >= line->Y + line->Height;
  EXPECT_TRUE(filled) << "the line stands on the page's colour";
  ASSERT_FALSE(canvas.Placed.empty());
  for (const auto& text : canvas.Placed) {
    if (text.Opaque) {
      EXPECT_EQ(text.Background, clYellow) << "the text's own background is the page's";
    }
  }
  doc.Printing = true;
  doc.PaintMode = PaintModeBit::Printing;
  EXPECT_EQ(doc.GetPaperColor(), clWhite);
}

TEST_F(LinePaintingTest, ADraftPrintShowsBoxesWhereTheWordsStand) {
  SetTextWidth(40);
  Format("{B:ab} cd");
  doc.PrintOptions = wpIgnoreText;
  doc.Printing = true;
  Paint();
  EXPECT_TRUE(canvas.Placed.empty()) << "no text";
  std::vector<TRect> boxes;
  for (std::size_t i = 0; i < canvas.Fills.size(); ++i)
    if (canvas.FillColors[i] == clBtnShadow) boxes.push_back(canvas.Fills[i]);
  const TLine* line = Line(0, 0);
  ASSERT_EQ(boxes.size(), 1u) << "a run that begins with a blank shows none";
  EXPECT_EQ(boxes[0], (TRect{doc.GetCharX(Par(0), Line(0, 0), 0), line->Y,
                             doc.GetCharX(Par(0), Line(0, 0), 2), line->Y + line->Height}));
  doc.Printing = false;
  Paint();
  EXPECT_EQ(canvas.Placed.size(), 2u) << "the option is a printing one";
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

TEST_F(LinePaintingTest, ADatabaseBandStandsOnABarOfItsOwnBehindItsText) {
  SetTextWidth(40);
  for (const char* band : {"<flags=0x10000>", "<flags=0x20000>"}) {
    Format(std::string("text/") + band + "band");
    Paint();
    TLine* line = Line(1, 0);
    ASSERT_EQ(canvas.Placed.size(), 2u) << band;
    EXPECT_EQ(canvas.Placed[1].Background, clBtnFace) << band;
    EXPECT_TRUE(canvas.Placed[1].Opaque) << band;
    EXPECT_FALSE(canvas.Placed[0].Opaque && canvas.Placed[0].Background == clBtnFace)
        << "plain text has none";
    bool bar = false;
    for (std::size_t i = 0; i < canvas.Fills.size(); ++i)
      bar |= canvas.FillColors[i] == clBtnFace && canvas.Fills[i].Top == line->Y &&
             canvas.Fills[i].Left <= doc.GetCharX(Par(1), line, 0) &&
             canvas.Fills[i].Right >= doc.GetCharX(Par(1), line, 4);
    EXPECT_TRUE(bar) << band << ": the bar runs under the whole band text";
  }
}

TEST_F(LinePaintingTest, ABandShowsItsMergeTextAsALabelFromTheMarginOnScreenOnly) {
  SetTextWidth(40);
  doc.Header.SetLeftMargin(30 * kTwipsPerPixel);
  Format("text/<flags=0x10000>band");
  MakeBandObject(Par(1))->Text = "Customers & co";
  TLine* line = Line(1, 0);
  Paint();
  ASSERT_EQ(canvas.Texts.size(), 1u);
  EXPECT_EQ(canvas.Texts[0].Text, "Customers & co");
  EXPECT_EQ(canvas.Texts[0].Color, clWindowText);
  EXPECT_LT(canvas.Texts[0].Rect.Left, doc.GetCharX(Par(1), line, 0)) << "it starts in the margin";
  EXPECT_EQ(canvas.Texts[0].Rect.Top, line->Y);
  EXPECT_EQ(canvas.Texts[0].Rect.Bottom, line->Y + line->Height);
  EXPECT_EQ(Texts().back(), "band") << "the paragraph's own text follows";

  doc.Printing = true;
  Paint();
  EXPECT_TRUE(canvas.Texts.empty());
}

}  // namespace
