#include <string>

#include "tests/richtext/layout/layout_fixture.h"
#include "tests/richtext/layout/painted_object.h"

namespace {

class ObjectPlacesTest : public LayoutTest {
 protected:
  // Gives object record `id` an object of the given size in pixels.
  TPaintedObject* Attach(int id, int width, int height) {
    auto* object = new TPaintedObject;
    TTextObj* record = doc.FindObject(id);
    record->Object = object;
    record->WidthTW = width * kTwipsPerPixel;
    record->HeightTW = height * kTwipsPerPixel;
    object->Document = &doc;
    object->Record = record;
    return object;
  }
  // Where the object of `record` stands when it is placeholder `index` of the line.
  TRect Expected(const TTextObj& record, int par, int line, int index) {
    TLine* l = Line(par, line);
    const int left = doc.GetCharX(Par(par), l, index);
    const int top = l->Y + (record.DevHeight <= l->Base ? l->Base - record.DevHeight : 0);
    return {left, top, left + record.DevWidth, top + record.DevHeight};
  }
  TRect Placed(const TTextObj& record) {
    TRect rect;
    EXPECT_TRUE(doc.ObjectDocumentRect(record, rect));
    return rect;
  }
};

TEST_F(ObjectPlacesTest, TheLayoutPlacesAnObjectWherePaintingShowsItAndTheMouseFindsIt) {
  struct TCase {
    const char* Text;
    int Height;  // pixels
    int Par, Line, Index;
  } cases[] = {
      {"ab{O1}c", 20, 0, 0, 2},             // taller than the base: at the line's top
      {"ab{O1}c", 4, 0, 0, 2},              // standing on the base line
      {"<align=1>ab{O1}c", 20, 0, 0, 2},    // centred
      {"<align=2>x/ab{O1}", 20, 1, 0, 2},   // right-aligned, second paragraph
      {"aaaa bbbb cccc {O1}", 4, 0, 1, 5},  // wrapped onto the second line
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    SetTextWidth(12);
    Format(c.Text);
    TPaintedObject* object = Attach(1, 30, c.Height);
    doc.FormatAll();
    const TTextObj& record = *doc.FindObject(1);
    const TRect place = Placed(record);
    EXPECT_EQ(place, Expected(record, c.Par, c.Line, c.Index));

    doc.XOffset = 3;
    doc.YOffset = 2;
    canvas = TRecordingCanvas{};
    doc.Invalidate();
    ASSERT_EQ(object->Painted.size(), 1u);
    const TRect painted = object->Painted[0];
    EXPECT_EQ(painted, TRect(place.Left - 3, place.Top - 2, place.Right - 3, place.Bottom - 2));
    ASSERT_TRUE(doc.GetObjectScreenRect(object));
    EXPECT_EQ(TRect(object->ScreenLeft, object->ScreenTop, object->ScreenRight, object->ScreenBottom),
              painted);

    EXPECT_EQ(doc.ObjectInDocumentAt(place.Left, place.Top), &record);
    EXPECT_EQ(doc.ObjectInDocumentAt(place.Right - 1, place.Bottom - 1), &record);
    EXPECT_EQ(doc.ObjectInDocumentAt(place.Left - 1, place.Top), nullptr);
    EXPECT_EQ(doc.ObjectInDocumentAt(place.Right, place.Top), nullptr);
    doc.XOffset = 0;
    doc.YOffset = 0;
    doc.ClearObjects();
  }
}

TEST_F(ObjectPlacesTest, AnEditOrARewrapMovesTheObjectWithoutAPaint) {
  SetTextWidth(12);
  Format("aaaa/b{O1}c");
  Attach(1, 30, 4);
  doc.FormatAll();
  const TTextObj& record = *doc.FindObject(1);
  EXPECT_EQ(Placed(record), Expected(record, 1, 0, 1));

  // Typed in front of it on its line, the object moves right.
  doc.ReplaceLineText(Par(1), Line(1, 0), "xy", 0, 0);
  EXPECT_EQ(Placed(record), Expected(record, 1, 0, 3));
  EXPECT_EQ(Placed(record).Left, doc.GetCharX(Par(1), Line(1, 0), 1) + 2 * kCharWidth);

  // The paragraph above grows by a line: the object goes down with its own.
  const int top = Placed(record).Top;
  doc.ReplaceLineText(Par(0), Line(0, 0), " aaaa aaaa", 0, 4);
  ASSERT_NE(Line(0, 1), nullptr);
  EXPECT_EQ(Placed(record).Top, top + Line(0, 1)->Height);

  // A narrower page wraps it onto a line of its own.
  SetTextWidth(4);
  doc.FormatAll();
  TLine* second = Line(1, 1);
  ASSERT_NE(second, nullptr);
  int index = 0;
  while (index < second->Length && second->Text[index] != kObjectChar) ++index;
  ASSERT_LT(index, second->Length) << "the placeholder went to the paragraph's second line";
  EXPECT_EQ(Placed(record), Expected(record, 1, 1, index));
  EXPECT_EQ(canvas.Fills.size(), 0u) << "nothing was painted meanwhile";
}

}  // namespace
