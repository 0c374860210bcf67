#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/code_page.h"
#include "richtext/model/wp_list.h"
#include "tests/richtext/layout/layout_fixture.h"

namespace {

class PagePaintingTest : public LayoutTest {
 protected:
  PagePaintingTest() { doc.Host = &window; }
  void Paint() {
    canvas = TRecordingCanvas{};
    doc.PaintWindow();
  }
  std::vector<TRect> FillsIn(TColor color) const {
    std::vector<TRect> rects;
    for (std::size_t i = 0; i < canvas.Fills.size(); ++i)
      if (canvas.FillColors[i] == color) rects.push_back(canvas.Fills[i]);
    return rects;
  }
  std::vector<TRecordingCanvas::TLine> LinesStyled(TPenStyle style) const {
    std::vector<TRecordingCanvas::TLine> lines;
    for (const auto& line : canvas.Lines)
      if (line.Style == style) lines.push_back(line);
    return lines;
  }
  // y of the line where page `page` ends, on the canvas.
  int PageEnd(int par, int line) { return Line(par, line)->Y + Line(par, line)->Height - doc.YOffset; }

  TWideWindow window;
};

TEST_F(PagePaintingTest, PageGapsShowHowThePageEnds) {
  SetTextWidth(10);
  SetPageLines(2);
  struct TCase {
    const char* Text;
    TWPViewOptions Options;
    std::vector<TPenStyle> Styles;  // of the lines drawn in the gaps, top to bottom
  } cases[] = {
      {"a/b/c/d/e", 0, {psDot, psDot}},  // full pages
      {"a/<pb>b", 0, {psDash}},          // a page break asked for
  };
  doc.PageLayoutBits = kLayoutPageGap;
  for (const TCase& c : cases) {
    doc.ViewOptions = c.Options;
    Format(c.Text);
    Paint();
    std::vector<TPenStyle> styles;
    for (const auto& line : canvas.Lines)
      if (line.Y == line.Y2) styles.push_back(line.Style);
    EXPECT_EQ(styles, c.Styles) << c.Text;
    EXPECT_TRUE(FillsIn(doc.ColorDesktop).empty()) << "a page gap alone shows no desktop";
  }
  doc.ViewOptions = wpShowPageNRinGap;
  Format("a/b/c");
  Paint();
  ASSERT_FALSE(canvas.Texts.empty());
  EXPECT_EQ(canvas.Texts[0].Text, " 1") << "the gap after the first page shows its number";
}

TEST_F(PagePaintingTest, PageLayoutsDrawTheDesktopAroundEachPage) {
  SetTextWidth(10);
  SetPageLines(2);
  doc.Header.SetLeftMargin(6 * kTwipsPerPixel);
  doc.Header.SetPageWidth(70 * kTwipsPerPixel);
  doc.PageLayoutBits = kLayoutPageFrames | kLayoutHeaderRoom | kLayoutFillPages;
  Format("a/b/c");
  Paint();
  const int pageRight = 70;
  const std::vector<TRect> desktop = FillsIn(doc.ColorDesktop);
  ASSERT_FALSE(desktop.empty());
  for (const TRect& r : desktop)
    EXPECT_TRUE(r.Left >= pageRight || r.Right == 400) << "desktop only beside the page or across a gap";
  // Between the pages the desktop spans the window, below the first page's filler.
  const TLine* last = Line(1, 0);
  const int gapBottom = last->Y + last->Height + last->SpaceBelow;
  EXPECT_TRUE(std::any_of(desktop.begin(), desktop.end(), [&](const TRect& r) {
    return r.Left == 0 && r.Right == 400 && r.Bottom == gapBottom;
  }));
  // The page keeps its paper: the left margin is filled in the paper colour.
  const std::vector<TRect> paper = FillsIn(doc.GetPaperColor());
  EXPECT_TRUE(
      std::any_of(paper.begin(), paper.end(), [](const TRect& r) { return r.Left == 0 && r.Right == 6; }));
  // The page's right edge and its shadow.
  int edges = 0;
  for (const auto& line : canvas.Lines)
    edges += line.X1 == line.X2 && (line.X1 == pageRight || line.X1 == pageRight + 1);
  EXPECT_GE(edges, 2);
}

// A page is a sheet of its paper's height at every zoom, the last page (and so a page of a few lines)
// as much as those the text fills: paper down to the sheet's bottom edge, the desktop only below it.
TEST_F(PagePaintingTest, EveryPageIsPaintedAsHighAsItsPaperTheLastOneToo) {
  const struct {
    const char* Text;
    bool Landscape;
    int Zoom;
  } cases[] = {
      {"a/b", false, 100},
      {"a/b", true, 100},
      {"a/b", false, 50},
      {"a/b", true, 200},
      {"a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v", false, 100},  // the third page is the last
  };
  doc.Header.SetTopMargin(kLineHeight * kTwipsPerPixel);
  doc.Header.SetBottomMargin(kLineHeight * kTwipsPerPixel);
  doc.PageLayoutBits = kLayoutPageFrames | kLayoutHeaderRoom | kLayoutFillPages;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + (c.Landscape ? " landscape " : " portrait ") + std::to_string(c.Zoom));
    // Upright 12 lines wide and 11 high; lying 11 high and 12 wide.
    doc.Header.SetPageWidth((c.Landscape ? 11 : 12) * kLineHeight * kTwipsPerPixel);
    doc.Header.SetPageHeight((c.Landscape ? 12 : 11) * kLineHeight * kTwipsPerPixel);
    doc.Header.SetLandscape(c.Landscape);
    doc.SetZooming(c.Zoom);
    Format(c.Text);
    Paint();
    const int paperHeight = WPMulDiv(11 * kLineHeight, c.Zoom, 100);
    TParagraph* last = doc.FirstPar;
    while (last->Next != nullptr) last = last->Next;
    const int lastPageTop = doc.PageTopOf(last, LastLine(last));
    int paperBottom = 0;
    for (const TRect& r : FillsIn(doc.GetPaperColor())) paperBottom = std::max(paperBottom, r.Bottom);
    EXPECT_NEAR(paperBottom - lastPageTop, paperHeight, 1);
    EXPECT_EQ(doc.TextHeight, paperBottom + doc.TwipsToY(doc.Header.PageGap / 2)) << "scrolled as far";
    const int pageLeft = doc.PrintOffsetX;
    const int pageRight = pageLeft + doc.Header.DevPageWidth;
    for (const TRect& r : FillsIn(doc.ColorDesktop)) {
      const bool besideSheet = r.Left >= pageRight || r.Right <= pageLeft;
      const bool offSheet = r.Top >= paperBottom || r.Bottom <= lastPageTop;
      EXPECT_TRUE(besideSheet || offSheet) << "desktop over the last sheet at " << r.Top;
    }
  }
}

TEST_F(PagePaintingTest, ABandStandsOnPaperInTheMarginAndAboveItFromThePageEdgeToItsText) {
  SetTextWidth(10);
  SetPageLines(2);
  doc.Header.SetLeftMargin(6 * kTwipsPerPixel);
  doc.Header.SetTopMargin(10 * kTwipsPerPixel);
  doc.Header.SetPageWidth(70 * kTwipsPerPixel);
  doc.PageLayoutBits = kLayoutPageFrames | kLayoutHeaderRoom | kLayoutFillPages;
  for (const char* first : {"<flags=0x10000>band", "<flags=0x20000>band", "text"}) {
    SCOPED_TRACE(first);
    Format(std::string(first) + "/b/c");
    const TLine* line = Line(0, 0);
    // Below the desktop strip over the page: the page's top margin.
    const int gap = doc.TwipsToY(doc.Header.PageGap / 2);
    ASSERT_GT(line->SpaceAbove, gap);
    const int textLeft = doc.GetTextLeft(Par(0), true);
    const TRect above{doc.PrintOffsetX, line->Y - line->SpaceAbove + gap, textLeft, line->Y};
    const TRect beside{doc.PrintOffsetX, line->Y, textLeft, line->Y + line->Height};
    const bool band = std::string(first) != "text";
    for (bool printing : {false, true}) {
      doc.Printing = printing;
      Paint();
      const std::vector<TRect> paper = FillsIn(doc.GetPaperColor());
      EXPECT_EQ(std::count(paper.begin(), paper.end(), above), band && !printing ? 1 : 0) << printing;
      EXPECT_EQ(std::count(paper.begin(), paper.end(), beside), band && !printing ? 1 : 0) << printing;
    }
    doc.Printing = false;
  }
}

TEST_F(PagePaintingTest, BordersFrameTheParagraph) {
  SetTextWidth(20);
  struct TCase {
    const char* Text;
    int Bars;  // filled border bars
  } cases[] = {
      {"<brd,bf=0x41>a", 4},  // a box
      {"<brd,bf=0xC1>a", 8},  // a double box: a second bar inside each side
      {"<brd,bf=0x0D>a/<brd,bf=0x0D>b",
       2},  // top and bottom of a group: the top of the first, the bottom of the last
      {"<brd,bf=0x0F>a/<brd,bf=0x0D>b", 4},  // a group break closes the first: each gets both
      {"a", 0},
  };
  for (const TCase& c : cases) {
    Format(c.Text);
    Paint();
    EXPECT_EQ(static_cast<int>(FillsIn(clWindowText).size()), c.Bars) << c.Text;
  }
}

TEST_F(PagePaintingTest, BorderBarsStandAtTheBoxEdges) {
  SetTextWidth(20);
  Format("<brd,bf=0x41,li=150,ri=300>abc");
  Paint();
  const std::vector<TRect> bars = FillsIn(clWindowText);
  ASSERT_EQ(bars.size(), 4u);
  const int w = doc.TwipsToY(0x3C);
  const int left = 10;                     // the left indent
  const int right = 20 * kCharWidth - 20;  // less the right indent
  for (const TRect& bar : bars) {
    EXPECT_GE(bar.Left, left);
    EXPECT_LE(bar.Right, right);
    EXPECT_TRUE(bar.Width() == w || bar.Height() == w) << "bars are as thick as the border width";
  }
  EXPECT_TRUE(std::any_of(bars.begin(), bars.end(),
                          [&](const TRect& r) { return r.Left == left && r.Width() == w; }));
  EXPECT_TRUE(std::any_of(bars.begin(), bars.end(),
                          [&](const TRect& r) { return r.Right == right && r.Width() == w; }));
}

// Each side is as thick as its own width, rounded to whole window pixels and never thinner than one
// pixel, whether the page is laid out in window pixels or in 1440 units an inch; a side without a
// width is the default width.
struct TSideWidthMode {
  const char* Name;
  TWPScreenResMode Mode;
  int Zoom;
};

void PrintTo(const TSideWidthMode& mode, std::ostream* os) {
  *os << mode.Name;
}

class SideWidthTest : public PagePaintingTest, public ::testing::WithParamInterface<TSideWidthMode> {
 protected:
  SideWidthTest() {
    doc.ScreenResMode = GetParam().Mode;
    doc.SetCanvas(nullptr);
    doc.SetCanvas(&canvas);
    doc.SetZooming(GetParam().Zoom);
    SetTextWidth(40);
  }
};

TEST_P(SideWidthTest, EachSideIsDrawnAsWideAsItsOwnWidthInWholePixels) {
  struct TCase {
    int Twips;
    int Pixels;     // at 96 pixels an inch and a zoom of 100
    int Pixels200;  // at a zoom of 200
  } cases[] = {{10, 1, 1}, {40, 3, 5}, {60, 4, 8}, {70, 5, 9}, {0, 1, 2}};
  for (const TCase& c : cases) {
    Format("<brd,bf=0x3D>a");
    SetBorderMetrics(Par(0)->Border, c.Twips, 0);
    doc.FormatAll();
    Paint();
    const std::vector<TRect> bars = FillsIn(clWindowText);
    ASSERT_EQ(bars.size(), 4u) << c.Twips;
    for (const TRect& bar : bars)
      EXPECT_EQ(doc.LayoutToScreen(std::min(bar.Width(), bar.Height())),
                GetParam().Zoom == 100 ? c.Pixels : c.Pixels200)
          << c.Twips << " twips";
  }
}

// A row of three cells, each with four sides of half a point, draws the whole grid: a top and a bottom
// over every cell, and a side at each of the four cell edges, none thinner than a window pixel.
TEST_P(SideWidthTest, ARowOfBorderedCellsDrawsTheWholeGrid) {
  Format(
      "<cell,next,w=85,l=0,brd,bf=0x3F>a/<cell,prev,next,w=85,l=85,brd,bf=0x3F>b/"
      "<cell,prev,w=85,l=170,brd,bf=0x3F>c/after");
  for (int cell = 0; cell < 3; ++cell) SetBorderMetrics(Par(cell)->Border, 10, 0);
  doc.FormatAll();
  Paint();
  const int top = Line(0, 0)->Y - doc.YOffset;
  const int bottom = top + Line(0, 0)->Height;
  std::vector<int> tops, bottoms, sides;
  for (const TRect& bar : FillsIn(clWindowText)) {
    EXPECT_GE(doc.LayoutToScreen(std::min(bar.Width(), bar.Height())), 1) << "a bar thinner than a pixel";
    if (bar.Width() > bar.Height()) {
      if (bar.Top == top) tops.push_back(bar.Left);
      if (bar.Bottom == bottom) bottoms.push_back(bar.Left);
    } else {
      sides.push_back(bar.Left);
      sides.push_back(bar.Right);
    }
  }
  std::vector<int> cellLefts;
  for (int cell = 0; cell < 3; ++cell) cellLefts.push_back(doc.GetTextLeft(Par(cell), true));
  std::sort(tops.begin(), tops.end());
  std::sort(bottoms.begin(), bottoms.end());
  EXPECT_EQ(tops, cellLefts);
  EXPECT_EQ(bottoms, cellLefts);
  for (const int edge : {cellLefts[0], cellLefts[1], cellLefts[2], doc.GetTextRight(Par(2), true)})
    EXPECT_NE(std::find(sides.begin(), sides.end(), edge), sides.end()) << "no side at " << edge;
}

INSTANTIATE_TEST_SUITE_P(Modes, SideWidthTest,
                         ::testing::Values(TSideWidthMode{"ScreenPixels", rmNormal, 100},
                                           TSideWidthMode{"Twips", rm1440, 100},
                                           TSideWidthMode{"TwipsAtTwiceTheSize", rm1440, 200},
                                           TSideWidthMode{"ScreenPixelsAtTwiceTheSize", rmNormal, 200}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PagePaintingTest, FourSidesOfFourWidthsFrameTheText) {
  SetTextWidth(20);
  Format("<brd,bf=0x3D>a");
  const std::pair<TBorderSide, int> sides[] = {{bsTop, 10}, {bsLeft, 30}, {bsBottom, 50}, {bsRight, 70}};
  for (const auto& [side, twips] : sides) SetBorderSideMetrics(Par(0)->Border, side, twips, 0);
  doc.FormatAll();
  Paint();
  const std::vector<TRect> bars = FillsIn(clWindowText);
  ASSERT_EQ(bars.size(), 4u);
  const TRect box{doc.GetTextLeft(Par(0), true), Line(0, 0)->Y - doc.YOffset, doc.GetTextRight(Par(0), true),
                  Line(0, 0)->Y - doc.YOffset + Line(0, 0)->Height};
  const std::vector<TRect> expected{{box.Left, box.Bottom - 3, box.Right, box.Bottom},
                                    {box.Left, box.Top, box.Right, box.Top + 1},
                                    {box.Left, box.Top, box.Left + 2, box.Bottom},
                                    {box.Right - 5, box.Top, box.Right, box.Bottom}};
  EXPECT_EQ(bars, expected);
  EXPECT_EQ(doc.GetTextLeft(Par(0), false) - doc.GetTextLeft(Par(0), true), 2) << "the text stands inside";
}

// A paint finds each row's ends once and keeps them for the row's cells: the table's double sides
// stand as they do when every line is painted on its own, each finding its row afresh.
TEST_F(PagePaintingTest, RowsPaintedTogetherDrawTheSidesOfRowsPaintedLineByLine) {
  SetTextWidth(30);
  std::string text;
  for (int row = 0; row < 3; ++row)
    for (int cell = 0; cell < 3; ++cell) {
      text += std::string(text.empty() ? "" : "/") + "<cell,brd,bf=0xC1,w=85,l=" + std::to_string(85 * cell) +
              (cell > 0 ? ",prev" : "") + (cell < 2 ? ",next" : "") + ">" +
              std::string(row == 1 ? "x|y" : "x");
    }
  Format(text + "/after");
  Paint();
  const std::vector<TRect> together = FillsIn(clWindowText);
  canvas = TRecordingCanvas{};
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) doc.PaintLine(par, line);
  const std::vector<TRect> alone = FillsIn(clWindowText);
  ASSERT_FALSE(alone.empty());
  EXPECT_EQ(together.size(), alone.size());
  for (const TRect& bar : alone)
    EXPECT_EQ(std::count(together.begin(), together.end(), bar), std::count(alone.begin(), alone.end(), bar));
}

TEST_F(PagePaintingTest, ASharedCellEdgeIsDrawnOnceWithTheWiderWidth) {
  SetTextWidth(40);
  // The left cell has a right side 60 twips wide, the right cell a left side 120 twips wide.
  Format("<cell,next,w=127,l=0,brd,bf=0x21>a/<cell,prev,w=128,l=127,brd,bf=0x11>b");
  Par(1)->Border.Data[kBorderWidthByte] = 120;
  doc.PaintWindow();
  canvas = TRecordingCanvas{};
  doc.PaintWindow();
  const std::vector<TRect> bars = FillsIn(clWindowText);
  ASSERT_EQ(bars.size(), 1u) << "one bar for the shared edge";
  EXPECT_EQ(bars[0].Width(), doc.TwipsToX(120)) << "the wider of the two widths";
  EXPECT_EQ(bars[0].Right, doc.GetTextRight(Par(0), true));
}

TEST_F(PagePaintingTest, ARuledParagraphDrawsLinesAtItsTabStopsInsideItsBox) {
  SetTextWidth(10);
  const int inside = doc.Header.AddTabStop(720, kTabLeft);    // 48 pixels from the text's edge
  const int outside = doc.Header.AddTabStop(7200, kTabLeft);  // past the text area's right edge
  ASSERT_GE(inside, 0);
  ASSERT_GE(outside, 0);
  const TTabSet tabs = (TTabSet{1} << inside) | (TTabSet{1} << outside);
  Format("<brd,bf=0x4041,tabs=" + std::to_string(tabs) + ">aaaa bbbb");  // a box of two lines
  Paint();
  std::vector<TRecordingCanvas::TLine> ruled;
  for (const auto& line : canvas.Lines)
    if (line.Color == clBlack) ruled.push_back(line);
  const int w = doc.TwipsToY(0x3C);
  const int x = doc.GetTextLeft(Par(0), false) + 48 - 96 / 25;  // a 25th of an inch before the stop
  const TLine* first = Line(0, 0);
  const TLine* last = Line(0, 1);
  const int firstBottom = first->Y + first->Height;
  ASSERT_EQ(ruled.size(), 3u) << "one line per line at the inside stop, and one under the first line";
  EXPECT_EQ(ruled[0].Y, firstBottom - 1) << "under the line without a bottom side";
  EXPECT_EQ(ruled[0].Y2, firstBottom - 1);
  EXPECT_EQ(ruled[0].X1, doc.GetTextLeft(Par(0), true) + w);
  EXPECT_EQ(ruled[0].X2, doc.GetTextRight(Par(0), true) - w);
  EXPECT_EQ((std::vector<int>{ruled[1].X1, ruled[1].X2, ruled[1].Y, ruled[1].Y2}),
            (std::vector<int>{x, x, first->Y + w, firstBottom}))
      << "below the top side";
  EXPECT_EQ((std::vector<int>{ruled[2].X1, ruled[2].X2, ruled[2].Y, ruled[2].Y2}),
            (std::vector<int>{x, x, last->Y, last->Y + last->Height - w}))
      << "above the bottom side";
}

TEST_F(PagePaintingTest, GridLinesRunAtTheCellEdges) {
  SetTextWidth(40);
  doc.ViewOptions = wpShowGridlines;
  Format("<cell,next,w=127,l=0>a/<cell,prev,w=128,l=127>b");
  Paint();
  std::vector<int> xs;
  for (const auto& line : canvas.Polylines)
    if (line.Pen.Style == psDot && line.Points[0].X == line.Points[1].X) xs.push_back(line.Points[0].X);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  const std::vector<int> edges{doc.GetTextLeft(Par(0), true), doc.GetTextRight(Par(0), true) - 1,
                               doc.GetTextLeft(Par(1), true), doc.GetTextRight(Par(1), true) - 1};
  for (int edge : edges) EXPECT_NE(std::find(xs.begin(), xs.end(), edge), xs.end()) << edge;
  doc.Printing = true;
  Paint();
  EXPECT_TRUE(canvas.Polylines.empty()) << "grid lines are not printed";
}

TEST_F(PagePaintingTest, TheNumberTextStandsBeforeTheNumberedParagraph) {
  SetTextWidth(40);
  TNumberLevel level;
  level.Style = wp_1;
  level.SetAfter(".");
  level.Indent = 360;  // 24 pixels
  const std::uint8_t style = FindOrAddNumberStyle(doc.NumberStyles, level);
  Format("one/two");
  Par(0)->NumberStyle = style;
  Par(1)->NumberStyle = style;
  doc.UpdateNumbering();
  doc.FormatAll();
  Paint();
  const int start = doc.LineStartX(Par(0), Line(0, 0));
  EXPECT_EQ(doc.GetNumberingWidth(Par(0), Line(0, 0)), 24);
  std::vector<std::string> texts;
  for (const auto& placed : canvas.Placed) texts.push_back(placed.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"1.", "one", "2.", "two"}));
  EXPECT_EQ(canvas.Placed[0].X, start - 24);
  EXPECT_EQ(canvas.Placed[1].X, start) << "the text starts after the number's room";
}

// A bullet is a sign of its level's font (a WingDings bullet is a letter in the text's font); a
// number is drawn in the font of the paragraph's text, whatever font its level names.
TEST_F(PagePaintingTest, ABulletIsDrawnInItsLevelsFont) {
  SetTextWidth(40);
  const int text = doc.Header.AddFontName("Arial");
  const int signs = doc.Header.AddFontName("WingDings");
  struct TCase {
    TWPNumberStyle Style;
    const char* Mark;  // drawn before the text
    const char* Font;
  } cases[] = {
      {wp_bullet, "l", "WingDings"},
      {wp_1, "1.", "Arial"},
  };
  for (const TCase& c : cases) {
    TNumberLevel level;
    level.Style = c.Style;
    if (c.Style == wp_bullet)
      level.SetBefore("l");
    else
      level.SetAfter(".");
    level.Font = static_cast<std::uint8_t>(signs);
    level.Indent = 360;
    const std::uint8_t style = FindOrAddNumberStyle(doc.NumberStyles, level);
    Format("one");
    Line(0, 0)->Attrs[0].Font = Line(0, 0)->Attrs[1].Font = Line(0, 0)->Attrs[2].Font =
        static_cast<std::uint8_t>(text);
    Par(0)->NumberStyle = style;
    doc.UpdateNumbering();
    doc.FormatAll();
    Paint();
    ASSERT_EQ(canvas.Placed.size(), 2u) << c.Mark;
    EXPECT_EQ(canvas.Placed[0].Text, c.Mark);
    EXPECT_EQ(canvas.Placed[0].Font.Name(), c.Font) << c.Mark;
    EXPECT_EQ(canvas.Placed[1].Font.Name(), "Arial") << "the text keeps its own font after " << c.Mark;
  }
}

// A bullet whose font the system lacks would show as an empty box, or as the letter its code has in
// whatever face stands in (a WingDings bullet is an "l"): it is drawn as the bullet of the text's
// own font instead. A bullet whose font is there keeps its sign.
TEST_F(PagePaintingTest, ABulletWhoseFontIsMissingIsDrawnAsTheBulletOfTheTextsFont) {
  SetTextWidth(40);
  const int text = doc.Header.AddFontName("Arial");
  struct TCase {
    const char* LevelFont;
    const char* Sign;
    std::vector<std::string> Missing;
    const char* DrawnFont;
    const char* Drawn;
  } cases[] = {
      {"WingDings", "l", {"WingDings"}, "Arial", "\x95"},
      {"Symbol", "\xB7", {"symbol"}, "Arial", "\x95"},
      {"Symbol", "\xB7", {"WingDings"}, "Symbol", "\xB7"},
      {"WingDings", "l", {}, "WingDings", "l"},
  };
  for (const TCase& c : cases) {
    TNumberLevel level;
    level.Style = wp_bullet;
    level.SetBefore(c.Sign);
    level.Font = static_cast<std::uint8_t>(doc.Header.AddFontName(c.LevelFont));
    level.Indent = 360;
    const std::uint8_t style = FindOrAddNumberStyle(doc.NumberStyles, level);
    Format("one");
    for (int i = 0; i < 3; ++i) Line(0, 0)->Attrs[i].Font = static_cast<std::uint8_t>(text);
    Par(0)->NumberStyle = style;
    doc.UpdateNumbering();
    doc.FormatAll();
    canvas = TRecordingCanvas{};
    canvas.MissingFonts = c.Missing;
    doc.PaintWindow();
    ASSERT_EQ(canvas.Placed.size(), 2u) << c.LevelFont;
    EXPECT_EQ(canvas.Placed[0].Font.Name(), c.DrawnFont) << c.LevelFont;
    EXPECT_EQ(canvas.Placed[0].Text, c.Drawn) << c.LevelFont;
    EXPECT_EQ(canvas.Placed[1].Font.Name(), "Arial") << c.LevelFont;
  }
}

// A tab is room up to its stop and no glyph, in any font: a symbol font's blank, or the face that
// stands in for a symbol font the system lacks, would show a box. A sign of such a font opening the
// paragraph before a tab, as WordPad writes its bullets ("\\f1 \\{\\tab" with OpenSymbol in the
// symbol character set), is drawn as the bullet of the text's font; a font the system has keeps it.
TEST_F(PagePaintingTest, ATabIsRoomAndAMissingSymbolFontsBulletIsTheTextFontsBullet) {
  SetTextWidth(40);
  const auto text = static_cast<std::uint8_t>(doc.Header.AddFontName("Arial"));
  const auto symbol = static_cast<std::uint8_t>(doc.Header.AddFont("OpenSymbol", kSymbolCharset));
  struct TCase {
    const char* Text;
    std::vector<std::string> Missing;
    std::vector<std::string> Drawn;  // each piece's text, in the font its first character has
    std::vector<int> At;             // the character each piece is drawn at, where the caret stands
  } cases[] = {
      {"\\{\tone", {"OpenSymbol"}, {"\x95", "one"}, {0, 2}},
      {"\\{\tone", {}, {"{", "one"}, {0, 2}},
      {"a\tb", {}, {"ab"}, {0}},
      {"\tb", {}, {"b"}, {1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    Format(c.Text);
    TLine* line = Line(0, 0);
    for (int i = 0; i < line->Length; ++i) line->Attrs[i].Font = text;
    if (line->Text[0] == '{') line->Attrs[0].Font = line->Attrs[1].Font = symbol;
    doc.FormatAll();
    canvas = TRecordingCanvas{};
    canvas.MissingFonts = c.Missing;
    doc.PaintWindow();
    ASSERT_EQ(canvas.Placed.size(), c.Drawn.size());
    for (std::size_t k = 0; k < c.Drawn.size(); ++k) {
      EXPECT_EQ(canvas.Placed[k].Text, c.Drawn[k]);
      EXPECT_EQ(canvas.Placed[k].X, doc.GetCharX(Par(0), line, c.At[k]));
      EXPECT_EQ(canvas.Placed[k].Font.Name(), c.Drawn[k] == "{" ? "OpenSymbol" : "Arial");
    }
  }
}

TEST_F(PagePaintingTest, ANumberTooLongIsCutAlikeWhereItIsMeasuredAndWhereItIsDrawn) {
  SetTextWidth(40);
  TNumberLevel level;
  level.Style = wp_1;
  level.SetBefore(std::string(kNumberTextBeforeMax, 'b'));
  level.SetAfter(std::string(kNumberTextAfterMax, 'a'));  // with the number, 59 characters
  const std::uint8_t style = FindOrAddNumberStyle(doc.NumberStyles, level);
  Format("one");
  Par(0)->NumberStyle = style;
  doc.UpdateNumbering();
  doc.FormatAll();
  Paint();
  ASSERT_FALSE(canvas.Placed.empty());
  const std::string& drawn = canvas.Placed[0].Text;
  EXPECT_EQ(drawn.size(), 58u);
  EXPECT_EQ(doc.GetNumberingWidth(Par(0), Line(0, 0)), static_cast<int>(drawn.size()) * kCharWidth)
      << "the room kept is the width of the text drawn";
  EXPECT_EQ(canvas.Placed[1].X, canvas.Placed[0].X + static_cast<int>(drawn.size()) * kCharWidth);
}

TEST_F(PagePaintingTest, TheCaretIsHiddenWhileAPaintRunsAndShownAgainOnlyIfItWasShown) {
  SetTextWidth(20);
  Format("abc");
  for (const bool shown : {true, false}) {
    bool visible = shown;
    std::string events;  // each change of the caret, with how much was drawn by then
    doc.HideCaretHook = [&] {
      if (visible) events += "hide@" + std::to_string(canvas.Order.size()) + " ";
      return std::exchange(visible, false);
    };
    doc.ShowCaretHook = [&] {
      visible = true;
      events += "show@" + std::to_string(canvas.Order.size());
    };
    Paint();
    const std::string drawn = std::to_string(canvas.Order.size());
    EXPECT_EQ(events, shown ? "hide@0 show@" + drawn : "") << "drawn: " << canvas.Order;
    EXPECT_EQ(visible, shown);
  }
}

// A control whose client area starts 20 pixels right of the screen's left edge.
struct TOffsetWindow : TWideWindow {
  int ScreenToClientX(int x) const override { return x - 20; }
};

TEST_F(PagePaintingTest, TheHotRectangleAndTheRulerGuideGoOverThePaintOnScreenOnly) {
  TOffsetWindow offsetWindow;
  doc.Host = &offsetWindow;
  SetTextWidth(20);
  Format("abc");
  doc.HotRect = {5, 6, 15, 16};
  doc.HotRectColor = clRed;
  doc.HotRectShown = true;
  doc.RulerGuideX = 120;
  doc.RulerGuideVisible = true;
  Paint();
  ASSERT_FALSE(canvas.Fills.empty());
  EXPECT_EQ(canvas.Fills.back(), doc.HotRect) << "the last fill";
  EXPECT_EQ(canvas.FillColors.back(), clRed);
  ASSERT_FALSE(canvas.Polylines.empty());
  const auto& guide = canvas.Polylines.back();
  EXPECT_EQ(canvas.Order.back(), 'P') << "the guide is drawn last";
  EXPECT_EQ(guide.Pen.Style, psDot);
  EXPECT_EQ(guide.Points, (std::vector<TPoint>{{100, 0}, {100, offsetWindow.ClientHeight()}}));
  doc.Printing = true;
  Paint();
  EXPECT_EQ(std::count(canvas.FillColors.begin(), canvas.FillColors.end(), clRed), 0);
  EXPECT_TRUE(canvas.Polylines.empty());
}

TEST_F(PagePaintingTest, ParagraphMarksFollowTheText) {
  SetTextWidth(40);
  doc.ViewOptions = wpShowCR;
  Format("ab/c");
  Paint();
  std::vector<std::string> marks;
  for (const auto& placed : canvas.Placed)
    if (placed.Text == "\xB6") {
      marks.push_back(placed.Text);
      EXPECT_EQ(placed.Font.Name(), "Arial");
    }
  EXPECT_EQ(marks.size(), 2u);
  EXPECT_EQ(canvas.Placed[1].X, doc.GetCharX(Par(0), Line(0, 0), 2));
  doc.Printing = true;
  Paint();
  EXPECT_EQ(canvas.Placed.size(), 2u) << "no marks in print";
}

TEST_F(PagePaintingTest, APaintOfTheFirstPagesOnlyStopsAtThePageItReachesAfterThreeLines) {
  SetTextWidth(10);
  SetPageLines(2);
  const struct {
    const char* Text;
    std::uint32_t Mode;
    const char* Painted;
  } cases[] = {
      {"a/b/c/d/e/f/g", 0, "abcdefg"},
      // Pages [a b] [c d] [e f]: the fourth line is not a page start, the fifth is.
      {"a/b/c/d/e/f/g", PaintModeBit::ThreePagesOnly, "abcd"},
      {"a/<pb>b/c/d/e", PaintModeBit::ThreePagesOnly, "abc"},
  };
  for (const auto& c : cases) {
    doc.PaintMode = c.Mode;
    Format(c.Text);
    Paint();
    std::string painted;
    for (const auto& placed : canvas.Placed) painted += placed.Text;
    EXPECT_EQ(painted, c.Painted) << c.Text;
  }
}

}  // namespace
