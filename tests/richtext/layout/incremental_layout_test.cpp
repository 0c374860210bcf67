#include <random>
#include <string>
#include <vector>

#include "richtext/layout/paragraph_index.h"
#include "richtext/model/special_text_property.h"
#include "tests/richtext/layout/layout_fixture.h"
#include "tests/support/richtext/placed_lines.h"

namespace {

class IncrementalLayoutTest : public LayoutTest {
 protected:
  std::string RandomText(std::mt19937& random, int maxWords) {
    std::string text;
    const int words = std::uniform_int_distribution(0, maxWords)(random);
    for (int w = 0; w < words; ++w)
      text += std::string(std::uniform_int_distribution(1, 7)(random), 'a') + ' ';
    return text;
  }

  std::string RandomDocument(std::mt19937& random) {
    static constexpr const char* kProps[] = {"", "", "", "<pb>", "<keep>", "<ls=480,flags=8>", "<sb=300>"};
    std::string text;
    for (int p = 0; p < 40; ++p) {
      if (p > 0) text += '/';
      if (random() % 6 == 0) {
        text += "<flags=3072>" + RandomText(random, 6) + "/<flags=2560>" + RandomText(random, 6);
        continue;
      }
      text += kProps[random() % std::size(kProps)];
      text += RandomText(random, 12);
    }
    return text;
  }

  // One random edit of the kind typing, pasting and deleting make; answers the first and last
  // paragraph whose lines changed.
  std::pair<TParagraph*, TParagraph*> Edit(std::mt19937& random) {
    int count = 0;
    for (TParagraph* p = doc.FirstPar; p != nullptr; p = p->Next) ++count;
    TParagraph* par = Par(static_cast<int>(random() % count));
    const bool cell = (par->Flags & parInTable) != 0;
    switch (random() % 5) {
      case 0:  // typing
        doc.InsertTextInParagraph(par, 0, &doc.CurrentAttr, RandomText(random, 4) + "x");
        return Rebreak(par, par);
      case 1:  // deleting
        doc.DeleteTextInParagraph(par, 0, std::min(ParagraphLength(par), 9));
        return Rebreak(par, par);
      case 2: {  // a new paragraph (outside tables)
        if (cell) return Rebreak(par, par);
        TParagraph* added = par;
        doc.InsertParagraph(added, 40);
        doc.InsertTextInParagraph(added, 0, &doc.CurrentAttr, RandomText(random, 20));
        return Rebreak(added, added);
      }
      case 3: {  // a paragraph removed: the one after it changed place
        if (cell || par->Next == nullptr || par->Prev == nullptr || (par->Next->Flags & parInTable))
          return Rebreak(par, par);
        TParagraph* next = par;
        doc.DeleteParagraph(next);
        return {next, next};
      }
      default:  // keep-together or a page break switched
        if (!cell) par->Flags ^= (random() % 2 == 0) ? parKeep : parPageBreak;
        return {par, par};
    }
  }

  std::pair<TParagraph*, TParagraph*> Rebreak(TParagraph* first, TParagraph* last) {
    for (TParagraph* p = first;; p = p->Next) {
      doc.MeasureParagraph(p);
      doc.BreakParagraph(p, true);
      if (p == last) break;
    }
    return {first, last};
  }
};

// After every edit, laying out from the change gives exactly what a complete layout gives.
TEST_F(IncrementalLayoutTest, ALayoutFromTheChangeEqualsACompleteOne) {
  struct TCase {
    std::uint8_t Bits;
    bool Header;
    bool KeepTables;
  } cases[] = {
      {0, false, false},
      {kLayoutPageGap, false, true},
      {143, true, false},
      {191, true, true},
  };
  SetTextWidth(12);
  SetPageLines(9);
  for (const TCase& c : cases)
    for (unsigned seed = 1; seed <= 6; ++seed) {
      std::mt19937 random(seed);
      doc.PageLayoutBits = c.Bits;
      doc.KeepTables = c.KeepTables;
      doc.GetSpecialText(srAllPages, kHeaderText)->SetParagraphs(BuildChain(c.Header ? "head" : "", false));
      Format(RandomDocument(random));
      for (int step = 0; step < 40; ++step) {
        const auto [first, last] = Edit(random);
        doc.LayoutChanged(first, last);
        const std::vector<TPlacedLine> partial = PlacedLines(doc);
        const int pages = doc.PageCount;
        const int height = doc.TextHeight;
        doc.LayoutText(nullptr);
        ASSERT_EQ(PlacedLinesDifference(partial, PlacedLines(doc)), "")
            << "layout bits " << int(c.Bits) << ", seed " << seed << ", edit " << step << "\n"
            << Dump();
        ASSERT_EQ(pages, doc.PageCount);
        ASSERT_EQ(height, doc.TextHeight);
      }
    }
}

// The paragraph index, brought up to date from where the layouts since its last use started, finds
// what one built over the whole text finds: after every edit, after a few edits at once, and after
// more layouts than the document remembers the starts of.
TEST_F(IncrementalLayoutTest, TheParagraphIndexKeptUpToDateEqualsOneBuiltWhole) {
  SetTextWidth(12);
  SetPageLines(9);
  for (unsigned seed = 1; seed <= 4; ++seed) {
    std::mt19937 random(seed);
    doc.PageLayoutBits = seed % 2 == 0 ? kLayoutPageGap : 0;
    Format(RandomDocument(random));
    for (int step = 0; step < 60; ++step) {
      const int edits = step % 7 == 6 ? 10 : 1 + step % 3;
      for (int e = 0; e < edits; ++e) {
        const auto [first, last] = Edit(random);
        doc.LayoutChanged(first, last);
      }
      for (int y = -1; y <= doc.TextHeight + kLineHeight; y += kLineHeight) {
        TParagraphIndex whole;
        ASSERT_EQ(doc.FirstParagraphReaching(y), whole.FirstReaching(doc, y))
            << "seed " << seed << ", step " << step << ", y " << y << "\n"
            << Dump();
      }
    }
  }
}

// A change that keeps its paragraph's height leaves the rest of the text where it was, and one
// that adds a line moves everything after it down by that line.
TEST_F(IncrementalLayoutTest, TheTextAfterAChangeKeepsItsPlaceOrMovesAsAWhole) {
  SetTextWidth(10);
  SetPageLines(100);
  Format("aaa/bbb/ccc/ddd");
  const int lastY = Line(3, 0)->Y;
  doc.InsertTextInParagraph(Par(1), 0, &doc.CurrentAttr, "x");
  Rebreak(Par(1), Par(1));
  doc.LayoutChanged(Par(1), Par(1));
  EXPECT_EQ(Line(3, 0)->Y, lastY);
  doc.InsertTextInParagraph(Par(1), 0, &doc.CurrentAttr, "xxxxxxxxx ");
  Rebreak(Par(1), Par(1));
  doc.LayoutChanged(Par(1), Par(1));
  EXPECT_EQ(Line(3, 0)->Y, lastY + kLineHeight);
  EXPECT_EQ(doc.TextHeight, 5 * kLineHeight);
}

// Painting and hit testing start at the first paragraph that reaches the window; the index follows
// edits, removed paragraphs included.
TEST_F(IncrementalLayoutTest, TheFirstVisibleParagraphIsFoundAfterEdits) {
  SetTextWidth(10);
  SetPageLines(1000);
  std::string text;
  for (int p = 0; p < 50; ++p) text += (p > 0 ? "/p" : "p") + std::to_string(p);
  Format(text);
  struct TCase {
    int Y;
    int Par;
  } cases[] = {{-5, 0},    {0, 0}, {kLineHeight - 1, 0}, {kLineHeight, 1}, {10 * kLineHeight + 3, 10},
               {99999, 49}};
  for (const TCase& c : cases) EXPECT_EQ(doc.FirstParagraphReaching(c.Y), Par(c.Par)) << c.Y;
  TParagraph* doomed = Par(10);
  doc.DeleteParagraph(doomed);
  EXPECT_EQ(doc.FirstParagraphReaching(10 * kLineHeight + 3), Par(10)) << "stale index after a removal";
  doc.LayoutChanged(Par(10), Par(10));
  EXPECT_EQ(doc.FirstParagraphReaching(10 * kLineHeight + 3), Par(10));
  EXPECT_EQ(doc.ParagraphNumber(doc.FirstParagraphReaching(10 * kLineHeight + 3)), 10);
  TParagraph* par = nullptr;
  TLine* line = nullptr;
  doc.GetLineAt(par, line, 0, 20 * kLineHeight + 1);
  EXPECT_EQ(par, Par(20));
}

}  // namespace
