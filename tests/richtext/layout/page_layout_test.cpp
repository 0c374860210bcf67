#include <string>
#include <vector>

#include "richtext/model/par_object_table.h"
#include "tests/richtext/layout/layout_fixture.h"

namespace {

class PageLayoutTest : public LayoutTest {
 protected:
  // Page number of every line, paragraph by paragraph.
  std::vector<int> Pages() const {
    std::vector<int> pages;
    for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
      for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
        pages.push_back(line->PageNumber);
    return pages;
  }
  // Every line's y follows the one before, and pages never go back.
  void ExpectOrdered() const {
    int y = -1;
    int page = 0;
    for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
      for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
        EXPECT_GE(line->Y, y);
        EXPECT_GE(line->PageNumber, page);
        y = line->Y;
        page = line->PageNumber;
      }
  }
};

TEST_F(PageLayoutTest, LineSpacingSetsTheHeight) {
  struct TCase {
    const char* Par;
    int Height;
  } cases[] = {
      {"<ls=480,flags=8>a", 2 * kLineHeight},  // proportional: double
      {"<ls=100,flags=8>a", kLineHeight},      // below single counts as single
      {"<ls=-240>a", 16},                      // exactly 240 twips, even for a larger font
      {"<ls=300>a", 20},                       // at least 300 twips
      {"<ls=60>a", kLineHeight},               // at least less than the font: no change
      {"<sb=150,sa=300>a", kLineHeight + 10 + 20},
  };
  SetTextWidth(20);
  for (const TCase& c : cases) {
    Format(c.Par);
    EXPECT_EQ(Line(0, 0)->Height, c.Height) << c.Par;
  }
}

TEST_F(PageLayoutTest, PagesBreakAtTheLineThatDoesNotFit) {
  SetTextWidth(1);
  SetPageLines(4);
  struct TCase {
    const char* Text;
    std::vector<int> Pages;
  } cases[] = {
      {"a b c/d e f", {0, 0, 0, 0, 1, 1}},
      // A keep-together paragraph that does not fit moves whole...
      {"a b c/<keep>d e f", {0, 0, 0, 1, 1, 1}},
      // ...unless it already starts its page: then it breaks where it overflows.
      {"<keep>a b c d e f", {0, 0, 0, 0, 1, 1}},
      {"a/<pb>b", {0, 1}},
  };
  for (const TCase& c : cases) {
    Format(c.Text);
    EXPECT_EQ(Pages(), c.Pages) << c.Text;
    EXPECT_EQ(doc.PageCount, c.Pages.back() + 1) << c.Text;
    ExpectOrdered();
  }
}

TEST_F(PageLayoutTest, MarginsThatLeaveNoRoomStillPutOneLineOnEachPage) {
  SetTextWidth(1);
  SetPageLines(2);
  doc.Header.SetTopMargin(10000);
  doc.OnMeasurePage = [](TObject*, int, int& height, int&, int&) { height = -5; };
  Format("a b c");
  EXPECT_EQ(Pages(), (std::vector<int>{0, 1, 2}));
  ExpectOrdered();
}

TEST_F(PageLayoutTest, PageGapsShiftTheFollowingPages) {
  SetTextWidth(1);
  SetPageLines(2);
  doc.PageLayoutBits = kLayoutPageGap;
  Format("a b c");
  const int gap = doc.TwipsToY(doc.Header.PageGap);
  EXPECT_EQ(Line(0, 1)->SpaceBelow, gap);
  EXPECT_EQ(Line(0, 2)->Y, 2 * kLineHeight + gap);
  EXPECT_EQ(doc.TextHeight, 3 * kLineHeight + gap);
}

TEST_F(PageLayoutTest, NegativeMarginsTakeNoRoomInPageLayouts) {
  SetTextWidth(1);
  SetPageLines(2);
  doc.Header.SetTopMargin(-2000);
  doc.Header.SetBottomMargin(-2000);
  doc.PageLayoutBits = 191;
  Format("a b c d e");
  EXPECT_GE(Line(0, 0)->Y, 0);
  ExpectOrdered();
}

TEST_F(PageLayoutTest, CellsOfARowEndAtTheTallestCell) {
  SetTextWidth(20);
  // Two cells of one row, then a paragraph.
  BuildDocument(doc, "<flags=3072>a/<flags=2560>b/c");
  for (int n = 0; n < 2; ++n) GetTableObject(Par(n))->Width = 127;
  doc.FormatAll();
  doc.KeepCellHeights = true;
  Line(0, 0)->Height = 40;
  Line(1, 0)->Height = 60;
  doc.LayoutText(nullptr);
  EXPECT_EQ(Par(0)->SpaceAfter, 300) << "a filler of 20 pixels, kept in twips";
  EXPECT_EQ(Par(1)->SpaceAfter, 0);
  EXPECT_EQ(Line(0, 0)->Y, Line(1, 0)->Y);
  EXPECT_EQ(Line(2, 0)->Y, 60);
}

TEST_F(PageLayoutTest, BrokenCellClaimsAreRepaired) {
  SetTextWidth(20);
  // A cell that claims a following cell which does not claim it back is no cell.
  Format("<flags=3072>a/b");
  EXPECT_EQ(Par(0)->Flags & (parInTable | parCellHasNext), 0u);
}

TEST_F(PageLayoutTest, DefaultTabOfZeroCountsAsTheDefault) {
  struct TCase {
    TWPUnit Unit;
    int Twips;
  } cases[] = {{UnitIn, 360}, {UnitCm, 254}};
  for (const TCase& c : cases) {
    doc.Header.UsedUnit = c.Unit;
    for (int tab : {0, -5}) {
      doc.Header.SetDefaultTabstop(tab);
      EXPECT_EQ(doc.DefaultTabTwips(), c.Twips);
      EXPECT_EQ(doc.NextTabPosition(10, 0), c.Twips);
    }
  }
  doc.Header.SetDefaultTabstop(1);  // under one device unit
  EXPECT_EQ(doc.DefaultTabDevice(), 1);
  EXPECT_EQ(doc.TabStop(nullptr, nullptr, 5, 0), 6);
}

TEST_F(PageLayoutTest, TabStopsOfTheParagraphsSet) {
  const int left = doc.Header.AddTabStop(720, 0);
  const int right = doc.Header.AddTabStop(1440, 1);
  ASSERT_GE(left, 0);
  ASSERT_GE(right, 0);
  const TTabSet both = (TTabSet{1} << left) | (TTabSet{1} << right);
  doc.Header.SetDefaultTabstop(360);
  EXPECT_EQ(doc.NextTabPosition(100, both), 720);
  EXPECT_EQ(doc.NextTabPosition(720, both), 1440);
  EXPECT_EQ(doc.NextTabPosition(100, 0), 360);
  EXPECT_EQ(doc.PriorTabPosition(1000, both), 720);
  EXPECT_EQ(doc.PriorTabPosition(200, 0), -1);
  EXPECT_EQ(doc.PriorTabPosition(800, 0), 720);
  // Before the set's first stop the text has no tab place: the default grid starts after the stops.
  const TTabSet rightOnly = TTabSet{1} << right;
  EXPECT_EQ(doc.PriorTabPosition(1000, rightOnly), -1);
  EXPECT_EQ(doc.PriorTabPosition(1440, rightOnly), -1);
  EXPECT_EQ(doc.PriorTabPosition(1500, rightOnly), 1440);

  SetTextWidth(40);
  Format("<tabs=" + std::to_string(both) + ">a\tb\tcc");
  // The right stop at one inch ends "cc" there.
  EXPECT_EQ(doc.GetCharX(Par(0), Line(0, 0), 4) - doc.GetCharX(Par(0), Line(0, 0), 0), 96 - 2 * kCharWidth);
}

TEST_F(PageLayoutTest, EveryLineKnowsTheTopOfItsPageAsThePageLies) {
  // Upright the paper is 4 lines wide and 9 high; lying, 9 wide and 4 high.
  doc.Header.SetPageWidth(4 * kLineHeight * kTwipsPerPixel);
  doc.Header.SetPageHeight(9 * kLineHeight * kTwipsPerPixel);
  doc.Header.SetLandscape(true);
  doc.Header.SetTopMargin(kLineHeight * kTwipsPerPixel);
  doc.PageLayoutBits = kLayoutHeaderRoom | kLayoutFillPages;
  Format("a/b/c/d/e/f/g");
  const int halfGap = doc.TwipsToY(doc.Header.PageGap / 2);
  const int page = 4 * kLineHeight + 2 * halfGap;  // paper and the gap around it
  EXPECT_EQ(Pages(), (std::vector<int>{0, 0, 0, 1, 1, 1, 2}));
  for (int n = 0; n < 7; ++n)
    EXPECT_EQ(doc.PageTopOf(Par(n), Line(n, 0)), halfGap + Line(n, 0)->PageNumber * page) << n;
}

}  // namespace
