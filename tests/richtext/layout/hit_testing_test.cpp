#include <algorithm>
#include <string>
#include <vector>

#include "base/platform_services.h"
#include "richtext/layout/line_advance.h"
#include "tests/richtext/layout/layout_fixture.h"

namespace {

class HitTestingTest : public LayoutTest {};

TEST_F(HitTestingTest, StretchedBlanksTakeTheRemainderFirst) {
  SetTextWidth(40);
  Format("a b c d");
  TLine* line = Line(0, 0);
  // A spread of 10 over three blanks: 3 each, the first one unit more.
  line->StretchStart = 0;
  line->StretchAdvance = 3;
  line->StretchRemainder = 1;
  std::vector<int> steps;
  for (int n = 1; n <= line->Length; ++n)
    steps.push_back(doc.GetCharX(Par(0), line, n) - doc.GetCharX(Par(0), line, n - 1));
  EXPECT_EQ(steps, (std::vector<int>{6, 4, 6, 3, 6, 3, 6}));
}

TEST_F(HitTestingTest, PositionsAndIndexesAgreeForEveryVisibleCharacter) {
  SetTextWidth(12);
  const int tab = doc.Header.AddTabStop(720, 1);  // a right tab at half an inch
  ASSERT_GE(tab, 0);
  Format("<align=3>aa bb cc dd ee ff gg/<align=1>centred text here/<tabs=" + std::to_string(1 << tab) +
         ">x\tyy\tz/<align=2>right");
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      TLineAdvance advance(doc, par, line);
      for (int n = 0; n < line->Length; ++n) {
        const int x = doc.GetCharX(par, line, n);
        const int w = advance.Next(n);
        EXPECT_EQ(doc.GetCharX(par, line, n + 1) - x, w) << "advance of " << n;
        if (w > 0 && (n + 1 < line->Length || line->Next == nullptr)) {
          EXPECT_EQ(doc.GetCharIndexAt(par, line, x), n) << "at " << n << " in " << DumpChain(par);
        }
      }
    }
  }
}

TEST_F(HitTestingTest, PointsMapToTheCharacterUnderThem) {
  SetTextWidth(4);
  Format("abc def");  // "abc |def"
  TParagraph* par = Par(0);
  const int start = doc.GetCharX(par, Line(0, 0), 0);
  struct TCase {
    int Line, X, Index;
  } cases[] = {
      {0, start + 2, 0},    // left half of the first character
      {0, start + 4, 0},    // right half still names it
      {0, start + 6, 1},    // its right edge starts the next one
      {0, start + 500, 3},  // right of a wrapped line: its last character
      {1, start + 500, 3},  // right of the paragraph's last line: its length
      {0, start - 50, 0},   // left of the line
  };
  for (const TCase& c : cases) EXPECT_EQ(doc.GetCharIndexAt(par, Line(0, c.Line), c.X), c.Index) << c.X;
}

TEST_F(HitTestingTest, NoPointFindsThePlaceBetweenTheTwoBytesOfAPair) {
  const TLocaleOverride japanese([] {
    TLocaleValues values;
    values.AnsiCodePage = 932;  // 0x82 leads a pair
    return values;
  });
  SetTextWidth(4);
  struct TCase {
    TWPDBCSMode Mode;
    int Line, X, Index;
  } cases[] = {
      {wpdb_Enabled, 0, 500, 4},  // right of a wrapped line ending in a pair: after the pair
      {wpdb_Enabled, 1, 500, 3},  // right of the last line, which ends in a pair: its length
      {wpdb_Enabled, 0, 1, 0},    // on the first character: its place
      {0, 0, 500, 3},             // the same bytes as two characters: the last one
  };
  for (const TCase& c : cases) {
    doc.DBCSMode = c.Mode;
    // "xy" and a pair on the first line, "c" and a pair on the second.
    Format(
        "xy\x82\xa0"
        "c\x82\xa0");
    TParagraph* par = Par(0);
    ASSERT_NE(Line(0, 1), nullptr) << DumpChain(par);
    EXPECT_EQ(doc.GetCharIndexAt(par, Line(0, c.Line), doc.LineStartX(par, Line(0, 0)) + c.X), c.Index)
        << "mode " << c.Mode << " line " << c.Line << " x " << c.X << " in " << DumpChain(par);
  }
}

TEST_F(HitTestingTest, APageXPassesACharacterOnlyMoreThanThreePixelsIntoIt) {
  SetTextWidth(4);
  Format("abc def");  // "abc |def"
  TParagraph* par = Par(0);
  doc.PrintOffsetX = 100;
  const int start = doc.LineStartX(par, Line(0, 0)) + 100;
  struct TCase {
    int Line, X, Index;
  } cases[] = {
      {0, start + 3, 0},                        // up to 3 pixels into a character names it
      {0, start + 4, 1},                        // further in, the next one
      {0, start + 9, 1},                        // 3 pixels into the second character
      {0, start + 500, 4},                      // right of a wrapped line: its length, the blank passed too
      {1, start + 500, 3}, {0, start - 50, 0},  // left of the line
  };
  for (const TCase& c : cases) EXPECT_EQ(doc.GetCharIndexAtPageX(par, Line(0, c.Line), c.X), c.Index) << c.X;
}

TEST_F(HitTestingTest, LinesAreFoundByTheirVerticalSpan) {
  SetTextWidth(4);
  Format("abc def/ghi");
  TParagraph* par = nullptr;
  TLine* line = nullptr;
  struct TCase {
    int Y, Par, Line;
  } cases[] = {
      {0, 0, 0}, {kLineHeight - 1, 0, 0}, {kLineHeight, 0, 1}, {2 * kLineHeight + 5, 1, 0}, {1000, 1, 0}};
  for (const TCase& c : cases) {
    doc.GetLineAt(par, line, 5, c.Y);
    EXPECT_EQ(par, Par(c.Par)) << c.Y;
    EXPECT_EQ(line, Line(c.Par, c.Line)) << c.Y;
  }
}

TEST_F(HitTestingTest, AWindowPointFindsTheTextPaintedUnderIt) {
  SetTextWidth(10);
  Format("abc/def/ghi");
  struct TCase {
    int ScrollX, ScrollY, PageY;  // the page's place in the window, downwards
  } cases[] = {{0, 0, 0},
               {kCharWidth, kLineHeight, 0},
               {0, 0, kLineHeight},
               {kCharWidth, kLineHeight, 2 * kLineHeight}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "scroll " << c.ScrollX << "," << c.ScrollY << " page " << c.PageY);
    doc.XOffset = c.ScrollX;
    doc.YOffset = c.ScrollY;
    doc.PrintOffsetY = c.PageY;
    canvas = TRecordingCanvas{};
    doc.Invalidate();
    const auto painted = std::find_if(canvas.Placed.begin(), canvas.Placed.end(),
                                      [](const auto& placed) { return placed.Text == "def"; });
    ASSERT_NE(painted, canvas.Placed.end());
    // Inside the painted "e".
    const TTextPosition place =
        doc.TextPlaceAt(painted->X + kCharWidth + 1, painted->Y - TRecordingCanvas::Ascent + 2);
    EXPECT_EQ(place.Par, Par(1));
    EXPECT_EQ(place.Line, Line(1, 0));
    EXPECT_EQ(place.Pos, 1);
  }
}

TEST_F(HitTestingTest, CaretTakesTheCharacterUnderIt) {
  SetTextWidth(20);
  Format("ab^c");
  doc.UpdateCaretSize();
  EXPECT_EQ(doc.CaretWidth, 1);
  EXPECT_EQ(doc.CaretHeight, TRecordingCanvas::Ascent + 2);
  EXPECT_EQ(doc.CaretX, doc.GetCharX(Par(0), Line(0, 0), 2));
  EXPECT_EQ(doc.CaretY, 0);
  doc.InsertMode = false;
  doc.UpdateCaretSize();
  EXPECT_EQ(doc.CaretWidth, kCharWidth) << "overwrite mode shows a block caret";
}

}  // namespace
