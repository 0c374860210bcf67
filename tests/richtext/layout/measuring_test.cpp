#include "tests/richtext/layout/layout_fixture.h"

namespace {

class MeasuringTest : public LayoutTest {};

TEST_F(MeasuringTest, CharactersCarryTheirFontsMetrics) {
  SetTextWidth(40);
  Format("a{H:b}c");
  TLine* line = Line(0, 0);
  EXPECT_EQ(line->Attrs[0].Width, kCharWidth);
  EXPECT_EQ(line->Attrs[0].Height, kLineHeight);
  EXPECT_EQ(line->Attrs[0].Base, TRecordingCanvas::Ascent);
  // Hidden text takes no room and does not raise the line.
  EXPECT_EQ(line->Attrs[1].Width, 0);
  EXPECT_EQ(line->Attrs[1].Height, 0);
  EXPECT_EQ(line->Height, kLineHeight);
  EXPECT_EQ(doc.GetCharX(Par(0), line, 2) - doc.GetCharX(Par(0), line, 1), 0);

  doc.PaintMode |= PaintModeBit::ShowHidden;
  doc.FormatAll();
  EXPECT_EQ(Line(0, 0)->Attrs[1].Width, kCharWidth) << "shown hidden text takes its room";
}

TEST_F(MeasuringTest, AnEmptyParagraphTakesItsEndAttributesFont) {
  SetTextWidth(40);
  BuildDocument(doc, "a/");
  Par(1)->EndAttr.Size = 20;
  canvas.Widths.fill(kCharWidth);
  EXPECT_EQ(doc.MeasureParagraph(Par(0)), TWPRTFTextPaint::kMeasuredFollowing);
  EXPECT_EQ(Line(1, 0)->Height, kLineHeight);
  EXPECT_EQ(doc.CurrentFontEntry().Size, 20) << "measured in the end attribute's font";
}

TEST_F(MeasuringTest, ObjectSizesAreClampedToTheCachedRange) {
  SetTextWidth(40);
  BuildDocument(doc, "a{O5}b");
  TTextObj* record = doc.FindObject(5);
  ASSERT_NE(record, nullptr);
  struct TCase {
    int WidthTW, HeightTW, Width, Height;
  } cases[] = {{1440, 720, 96, 48}, {10000000, 10000000, 32767, 32767}, {-500, 0, 0, 0}};
  for (const TCase& c : cases) {
    record->WidthTW = c.WidthTW;
    record->HeightTW = c.HeightTW;
    doc.MeasureParagraph(Par(0));
    EXPECT_EQ(Line(0, 0)->Attrs[1].Width, c.Width);
    EXPECT_EQ(Line(0, 0)->Attrs[1].Height, c.Height);
    EXPECT_TRUE(record->InTextMark);
  }
}

TEST_F(MeasuringTest, NothingIsMeasuredWithoutACanvas) {
  BuildDocument(doc, "abc");
  doc.SetCanvas(nullptr);
  EXPECT_EQ(doc.PaintMode, PaintModeBit::NoCanvas);
  EXPECT_EQ(doc.MeasureParagraph(Par(0)), 0);
  EXPECT_EQ(Line(0, 0)->Attrs[0].Width, 0);
  EXPECT_EQ(doc.LayoutText(nullptr), 0);
}

}  // namespace
