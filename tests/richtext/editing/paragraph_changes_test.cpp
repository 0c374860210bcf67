#include <gtest/gtest.h>

#include <string>

#include "richtext/editing/paragraph_changes.h"
#include "richtext/editing/paragraph_targets.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/support/richtext/document_notation.h"

namespace {

// The paragraphs a command would change, by their first characters.
std::string Targets(const char* notation) {
  TWPRTFTextIo doc;
  BuildDocument(doc, notation);
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    if (par->Flags & parCellMarked) ++doc.MarkedCellCount;
  const TParagraphTargets targets = ParagraphTargets(doc);
  std::string out = targets.Kind == TParagraphTargetKind::MarkedCells ? "cells:"
                    : targets.Kind == TParagraphTargetKind::Selection ? "selection:"
                                                                      : "cursor:";
  for (TParagraph* par : targets.Paragraphs)
    out += par->FirstLine->Length > 0 ? std::string(1, par->FirstLine->Text[0]) : std::string("_");
  return out;
}

TEST(ParagraphTargetsTest, CellsThenSelectionThenCursor) {
  struct Case {
    const char* Document;
    const char* Expected;
  };
  const Case cases[] = {
      {"a/b^/c", "cursor:b"},
      {"a[a/bb/c]c", "selection:abc"},
      {"a]a/bb/c[c", "selection:abc"},
      // A selection ending at the very start of a paragraph leaves that paragraph out.
      {"a[a/bb/]cc", "selection:ab"},
      {"a]a/bb/[cc", "selection:ab"},
      // Within one paragraph nothing is left out, even at its start.
      {"a/[b]b/c", "selection:b"},
      // Marked cells win over a selection.
      {"<cell,next>x/<cell,prev,mark>y/<cell,mark>z/[w]", "cells:yz"},
  };
  for (const Case& c : cases) EXPECT_EQ(Targets(c.Document), c.Expected) << c.Document;
}

struct TSpacing {
  int Before, Line, After;
  bool Multiple;
  friend bool operator==(const TSpacing&, const TSpacing&) = default;
};

TEST(ParagraphChangesTest, SpacingAbsoluteAndRelative) {
  struct Case {
    TSpacing Start;
    bool Relative;
    TSpacing Given;
    TSpacing Expected;
  };
  constexpr int keep = kKeepValue;
  const Case cases[] = {
      {{100, 240, 50, false}, false, {keep, 360, keep, true}, {100, 360, 50, true}},
      {{100, 240, 50, true}, false, {0, keep, 120, false}, {0, 240, 120, true}},
      {{100, 240, 50, true}, false, {keep, 240, keep, false}, {100, 240, 50, false}},
      // Relative changes add, skip the keep value and leave the multiple flag alone.
      {{100, 240, 50, true}, true, {20, keep, -10, false}, {120, 240, 40, true}},
      // Spacing stays at 0 or more.
      {{100, 240, 50, false}, true, {-500, 0, -51, false}, {0, 240, 0, false}},
      // Line spacing never crosses 0: "at least" stays "at least", "exactly" stays "exactly".
      {{0, 240, 0, false}, true, {0, -300, 0, false}, {0, 0, 0, false}},
      {{0, -240, 0, false}, true, {0, 300, 0, false}, {0, 0, 0, false}},
      {{0, -240, 0, false}, true, {0, -60, 0, false}, {0, -300, 0, false}},
      {{0, 0, 0, false}, true, {0, 120, 0, false}, {0, 120, 0, false}},
      {{0, 0, 0, false}, true, {0, -120, 0, false}, {0, 0, 0, false}},
      // Values beyond the 16-bit fields are kept at their limits, not wrapped.
      {{32000, 32000, 0, false}, true, {1000, 1000, 40000, false}, {32767, 32767, 32767, false}},
      {{0, 0, 0, false}, false, {70000, -70000, 5, false}, {32767, -32768, 5, false}},
  };
  for (const Case& c : cases) {
    TParagraph par;
    par.SpaceBefore = static_cast<std::int16_t>(c.Start.Before);
    par.LineSpacing = static_cast<std::int16_t>(c.Start.Line);
    par.SpaceAfter = static_cast<std::int16_t>(c.Start.After);
    if (c.Start.Multiple) par.Flags = parSpacingMultiple;
    ChangeSpacing(par, c.Relative, c.Given.Before, c.Given.Line, c.Given.After, c.Given.Multiple);
    const TSpacing result{par.SpaceBefore, par.LineSpacing, par.SpaceAfter,
                          (par.Flags & parSpacingMultiple) != 0};
    EXPECT_EQ(result, c.Expected) << "relative " << c.Relative << " from " << c.Start.Before << "/"
                                  << c.Start.Line << "/" << c.Start.After << " by " << c.Given.Before << "/"
                                  << c.Given.Line << "/" << c.Given.After;
  }
}

TEST(ParagraphChangesTest, IndentsKeepTheKeepValues) {
  TParagraph par;
  par.FirstIndent = 10;
  par.LeftIndent = 20;
  par.RightIndent = 30;
  ChangeIndents(par, kKeepValue, 720, 65000);
  EXPECT_EQ(par.FirstIndent, 10);
  EXPECT_EQ(par.LeftIndent, 720);
  EXPECT_EQ(par.RightIndent, 30);
  ChangeIndents(par, -360, 64999, -50000);
  EXPECT_EQ(par.FirstIndent, -360);
  EXPECT_EQ(par.LeftIndent, 32767);
  EXPECT_EQ(par.RightIndent, -32768);
}

TEST(ParagraphChangesTest, BordersClampWidthAndSpacing) {
  struct Case {
    int Width, Spacing;
    bool Extended;
    std::array<int, 6> Data;  // width, four colour bytes, spacing in 20-twip units
  };
  const Case cases[] = {
      {15, 40, true, {15, 1, 3, 2, 4, 2}},
      // Larger values stop at 255 units instead of keeping only their low 8 bits.
      {300, 6000, true, {255, 1, 3, 2, 4, 255}},
      {256, 5119, true, {255, 1, 3, 2, 4, 255}},
      {-5, -40, true, {0, 1, 3, 2, 4, 0}},
      {15, 40, false, {15, 0x21, 0x43, 0, 0, 2}},
  };
  for (const Case& c : cases) {
    TParagraph par;
    ChangeBorders(par, kBorderTop | kBorderLeft, c.Width, {1, 2, 3, 4}, c.Spacing, c.Extended);
    EXPECT_EQ(par.Border.Flag, kBorderTop | kBorderLeft);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(par.Border.Data[i], c.Data[static_cast<std::size_t>(i)]) << c.Width << " byte " << i;
    UpdateHasBorders(par);
    EXPECT_EQ(par.Border.Flag, kBorderSet | kBorderTop | kBorderLeft);
    par.Border.Flag = kBorderSet | kBorderClose;
    UpdateHasBorders(par);
    EXPECT_EQ(par.Border.Flag, kBorderClose);
  }
}

}  // namespace
