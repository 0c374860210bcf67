#include <string>

#include "tests/richtext/layout/layout_fixture.h"

namespace {

// Lines of 40 characters (240 pixels); floating objects keep 50 twips (3 pixels) from the text.
class FloatingObjectsTest : public LayoutTest {
 protected:
  static constexpr int kGap = 3;
  static constexpr int kTextWidth = 40 * kCharWidth;

  FloatingObjectsTest() { SetTextWidth(40); }

  // A record floating beside paragraph `anchor`, placed and sized in pixels.
  TTextObj* Float(int anchor, int x, int y, int width, int height, std::uint8_t wrap = 0) {
    TTextObj* record = doc.AddObject(nullptr);
    record->AnchorKind = kAnchorParagraph;
    record->AnchorPar = anchor;
    record->XOffsetTW = x * kTwipsPerPixel;
    record->YOffsetTW = y * kTwipsPerPixel;
    record->WidthTW = width * kTwipsPerPixel;
    record->HeightTW = height * kTwipsPerPixel;
    record->WrapKind = wrap;
    return record;
  }
  // Wraps every paragraph again, as a change of width or zoom does.
  void Rewrap() {
    for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) par->Flags |= parNeedsReformat;
    doc.Reformat(1);
  }
  int Left(int par, int line) { return doc.GetCharX(Par(par), Line(par, line), 0); }
  int Right(int par, int line) { return Left(par, line) + doc.GetLineTextWidth(Line(par, line)); }
  static std::string Words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "word ";
    return text;
  }
};

TEST_F(FloatingObjectsTest, LinesBesideAnObjectGiveWayAndTheTextGoesOnBelowIt) {
  struct TCase {
    const char* Name;
    const char* Props;  // paragraph properties
    int X;              // the object's left edge
    std::uint8_t Wrap;
    int FirstLeft;   // where the lines beside the object start
    int RightLimit;  // where they must end
  };
  // The object is 60 by 26 pixels: two lines high.
  const TCase cases[] = {
      {"left of the middle: the lines start past it", "", 0, 0, 60 + kGap, kTextWidth},
      {"right of the middle: the lines end before it", "", 150, 0, 1, 150 - kGap},
      {"a centred paragraph only ends before it", "<ctr=1>", 150, 0, -1, 150 - kGap},
      {"behind the text the lines ignore it", "", 0, kWrapBehindText, 1, kTextWidth},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Format(std::string(c.Props) + Words(40));
    Float(0, c.X, 0, 60, 26, c.Wrap);
    Rewrap();
    for (int line = 0; line < 2; ++line) {
      if (c.FirstLeft >= 0) {
        EXPECT_EQ(Left(0, line), c.FirstLeft) << "line " << line;
      }
      EXPECT_LE(Right(0, line), c.RightLimit) << "line " << line;
    }
    // Below the object the lines take the whole width again.
    EXPECT_GE(Line(0, 2)->Y, 26);
    if (c.FirstLeft >= 0) {
      EXPECT_EQ(Left(0, 2), 1);
    }
    if (c.Wrap != kWrapBehindText) {
      EXPECT_GT(Line(0, 2)->Length, Line(0, 0)->Length) << "the line below is the longer one";
    }
    doc.ClearObjects();
  }
}

TEST_F(FloatingObjectsTest, TableCellsIgnoreFloatingObjects) {
  Format("<cell,next,w=127,key=1>" + Words(20) + "/<cell,prev,w=128,l=127,key=1>b");
  const int before = Line(0, 0)->Length;
  Float(0, 0, 0, 60, 26);
  Rewrap();
  EXPECT_EQ(Line(0, 0)->Length, before);
}

TEST_F(FloatingObjectsTest, AnObjectMovesWithItsAnchorParagraph) {
  Format("a/b/" + Words(40));
  Float(2, 0, 0, 60, 13);
  Rewrap();
  EXPECT_EQ(Left(2, 0), 60 + kGap);
  EXPECT_EQ(Left(2, 1), 1);
  // A paragraph inserted above moves the anchor one paragraph down.
  TParagraph* above = Par(0);
  doc.InsertParagraph(above, 8);
  doc.ShiftObjectAnchors(1, true);
  Rewrap();
  EXPECT_EQ(Left(3, 0), 60 + kGap);
  EXPECT_EQ(Left(2, 0), 1);
}

TEST_F(FloatingObjectsTest, TheSecondPassWrapsAroundObjectsAnchoredFurtherDown) {
  // The anchor paragraph moves down when the first paragraph grows; the object reaches up beside
  // the lines of the middle paragraph, whose breaks must follow where it stands in the end.
  Format(Words(8) + "/" + Words(40) + "/c");
  Float(2, 80, -52, 30, 26);
  SetTextWidth(20);
  Rewrap();
  TRect object;
  ASSERT_TRUE(doc.FloatingObjectRect(*doc.FindObject(1), object));
  int met = 0;
  for (TLine* line = Par(1)->FirstLine; line != nullptr; line = line->Next) {
    if (line->Y + line->Height <= object.Top || line->Y >= object.Bottom) {
      EXPECT_GT(doc.GetLineTextWidth(line), 100) << "a line away from the object takes the width";
      continue;
    }
    ++met;
    EXPECT_LE(doc.GetCharX(Par(1), line, 0) + doc.GetLineTextWidth(line), object.Left - kGap);
  }
  EXPECT_EQ(met, 2);
}

}  // namespace
