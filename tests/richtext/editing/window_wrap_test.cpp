#include <string>
#include <vector>

#include "richtext/layout/paint_mode.h"
#include "tests/richtext/editing/editing_fixture.h"
#include "tests/support/richtext/placed_lines.h"

namespace {

// Word wrap at the window: the page holds 40 characters (240 pixels), the window is resized.
class WindowWrapTest : public EditingTest {
 protected:
  static constexpr const char* kText = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj";
  static constexpr const char* kPageWrap = "^aaaa bbbb cccc dddd eeee ffff gggg hhhh |iiii jjjj";

  // The visible lines (trailing blanks aside) of the dump must end inside the window, less the
  // right page offset.
  void ExpectLinesInsideWindow(const std::string& label) {
    const int edge = doc.WidthTW() - doc.RightPageOffset;
    std::string line;
    for (const char c : Dump() + "|") {
      if (c == '^') continue;
      if (c != '|' && c != '/') {
        line += c;
        continue;
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      EXPECT_LE(doc.GetTextLeft(Par(0), false) + static_cast<int>(line.size()) * kCharWidth, edge)
          << label << ": " << line;
      line.clear();
    }
  }
};

TEST_F(WindowWrapTest, WordWrapEndsTheLinesAtTheWindowsEdge) {
  struct TCase {
    bool WordWrap;
    int WindowPx;
    int PrintOffset;  // twice this stands off each side with word wrap
    int LeftMarginTW;
    int Zoom;
    const char* Lines;
  };
  for (const TCase& c : {
           TCase{true, 60, 0, 0, 100, "^aaaa bbbb |cccc dddd |eeee ffff |gggg hhhh |iiii jjjj"},
           TCase{true, 90, 0, 0, 100, "^aaaa bbbb cccc |dddd eeee ffff |gggg hhhh iiii |jjjj"},
           TCase{true, 300, 0, 0, 100, "^aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj"},
           TCase{true, 120, 6, 0, 100, "^aaaa bbbb cccc |dddd eeee ffff |gggg hhhh iiii |jjjj"},
           // The page's margin stays out of the window: the text starts at its left offset.
           TCase{true, 90, 0, 180, 100, "^aaaa bbbb cccc |dddd eeee ffff |gggg hhhh iiii |jjjj"},
           TCase{true, 180, 0, 180, 200, "^aaaa bbbb cccc dddd eeee ffff |gggg hhhh iiii jjjj"},
           TCase{false, 60, 0, 0, 100, kPageWrap},
           TCase{false, 300, 0, 0, 100, kPageWrap},
       }) {
    const std::string label = std::string(c.WordWrap ? "wrap " : "page ") + std::to_string(c.WindowPx) +
                              " px, zoom " + std::to_string(c.Zoom);
    doc.SetWordWrap(c.WordWrap);
    doc.PrintOffsetX = c.PrintOffset;
    doc.Header.SetLeftMargin(c.LeftMarginTW);
    doc.SetZooming(c.Zoom);
    Format(kText);
    doc.SetWidth(c.WindowPx);
    EXPECT_EQ(Dump(), c.Lines) << label;
    if (c.WordWrap) ExpectLinesInsideWindow(label);
  }
}

TEST_F(WindowWrapTest, WrappedTextStandsAtTheWindowsLeftOffsetAndThePageAtItsMargin) {
  // A margin of 20 pixels. Text, hit tests, table cells and the page's floating objects move by
  // the same amount; a cell's text keeps its margin from the cell's left edge.
  constexpr int kMarginPx = 20;
  struct TCase {
    bool WordWrap;
    int PrintOffset;
    int TextLeft;
  } cases[] = {{true, 0, 0}, {true, 6, 6}, {false, 0, kMarginPx}};
  for (const TCase& c : cases) {
    doc.SetWordWrap(c.WordWrap);
    doc.PrintOffsetX = c.PrintOffset;
    doc.Header.SetLeftMargin(kMarginPx * kTwipsPerPixel);
    Format("abc/<cell,next,w=128,l=0>xyz/<cell,prev,w=127,l=128>q");
    doc.SetWidth(200);
    doc.CalcPageOffset();
    const std::string label = std::to_string(c.WordWrap) + "/" + std::to_string(c.PrintOffset);
    EXPECT_EQ(doc.GetTextLeft(Par(0), false), c.TextLeft) << label;
    EXPECT_EQ(doc.GetTextLeft(Par(1), true), c.TextLeft) << label;
    EXPECT_EQ(doc.GetTextLeft(Par(1), false), c.TextLeft + doc.TwipsToX(kTableCellMargin)) << label;
    for (int n : {0, 1}) {
      TLine* line = Par(n)->FirstLine;
      EXPECT_EQ(doc.GetCharX(Par(n), line, 0), std::max(1, doc.GetTextLeft(Par(n), false))) << label;
      // The middle of the second character, as the window shows it, hits that character.
      const int x = (doc.GetCharX(Par(n), line, 1) + doc.GetCharX(Par(n), line, 2)) / 2;
      const TTextPosition place = doc.TextPlaceAt(x + doc.PrintOffsetX, line->Y + 1);
      EXPECT_EQ(place.Par, Par(n)) << label;
      EXPECT_EQ(place.Pos, 1) << label;
    }
    TTextObj* floating = doc.AddObject(nullptr);
    floating->AnchorKind = kAnchorParagraph;
    floating->XOffsetTW = kMarginPx * kTwipsPerPixel;  // where the page's text starts
    floating->WidthTW = floating->HeightTW = 100;
    TRect rect;
    ASSERT_TRUE(doc.FloatingObjectRect(*floating, rect)) << label;
    EXPECT_EQ(rect.Left, c.TextLeft) << label;
    doc.DeleteObject(floating->Id);
  }
}

TEST_F(WindowWrapTest, AWindowNarrowerThanItsOffsetsHoldsOneCharacterALine) {
  doc.SetWordWrap(true);
  doc.PrintOffsetX = 6;  // 24 pixels of offsets
  Format("ab cd");
  for (const int width : {10, 1, 0}) {
    doc.SetWidth(width);
    EXPECT_EQ(Dump(), width > 0 ? "^a|b |c|d" : "^ab cd") << width << " px; an unsized window keeps the page";
    EXPECT_GE(doc.TextWidth(), 1);
  }
}

TEST_F(WindowWrapTest, SwitchingWordWrapOffGivesThePageLinesBackExactly) {
  doc.SetWordWrap(false);
  Format(kText);
  doc.SetWidth(90);
  const std::vector<TPlacedLine> page = PlacedLines(doc);
  doc.SetWordWrap(true);
  EXPECT_EQ(Dump(), "^aaaa bbbb cccc |dddd eeee ffff |gggg hhhh iiii |jjjj");
  doc.SetWordWrap(false);
  EXPECT_EQ(PlacedLinesDifference(PlacedLines(doc), page), "");
  EXPECT_EQ(doc.TextWidth(), doc.Header.DevTextWidth);
}

TEST_F(WindowWrapTest, PageLayoutsAndPrintingKeepThePageWidth) {
  doc.SetWordWrap(true);
  Format(kText);
  doc.SetWidth(90);
  doc.PaintMode |= PaintModeBit::Printing;
  EXPECT_EQ(doc.TextWidth(), doc.Header.DevTextWidth) << "a page for a printer";
  doc.SetWidth(60);
  doc.PaintMode &= ~PaintModeBit::Printing;
  EXPECT_EQ(doc.TextWidth(), 90) << "printing leaves the window's edge alone";
  doc.PageLayoutBits = 0x0C;
  doc.CalcPageOffset();
  EXPECT_EQ(Dump(), kPageWrap);
}

TEST_F(WindowWrapTest, TheScreenResolutionModeConvertsTheWindowsEdge) {
  doc.SetWordWrap(true);
  Format(kText);
  doc.SetWidth(90);
  doc.SetScreenResMode(rm1440);
  EXPECT_EQ(doc.TextWidth(), 90 * kTwipsPerPixel);
  doc.SetWidth(60);
  doc.SetScreenResMode(rmNormal);
  EXPECT_EQ(canvas.LogicalUnits, 0) << "the canvas measures in pixels again";
  EXPECT_EQ(doc.TextWidth(), 60);
  EXPECT_EQ(Dump(), "^aaaa bbbb |cccc dddd |eeee ffff |gggg hhhh |iiii jjjj");
}

TEST_F(WindowWrapTest, AScrollBarThatNarrowsTheWindowRewrapsOnce) {
  // The window is three lines high. Narrowed to 90 pixels the text needs four lines: the bar comes,
  // takes 30 pixels, and the text is wrapped once more for the narrower window, whether or not the
  // control reports the bar as new (a width of its own may change the window too).
  for (const bool reported : {true, false}) {
    doc.SetWordWrap(true);
    doc.SetWidth(240);
    doc.SetHeight(3 * kLineHeight);
    Format(kText);
    int calls = 0;
    bool bar = false;
    doc.VertRangeHook = [&] {
      ++calls;
      const bool needed = doc.TextHeight > doc.HeightTW();
      if (needed == bar) return false;
      bar = needed;
      doc.SetWidth(needed ? 60 : 90);
      return reported;
    };
    doc.SetWidth(90);
    doc.VertRangeHook = nullptr;
    EXPECT_TRUE(bar) << reported;
    EXPECT_EQ(doc.WidthTW(), 60) << reported;
    EXPECT_EQ(Dump(), "^aaaa bbbb |cccc dddd |eeee ffff |gggg hhhh |iiii jjjj") << reported;
    EXPECT_LE(calls, 3) << "once in the wrap, once more after the restart at most, once for the layout";
  }
}

}  // namespace
