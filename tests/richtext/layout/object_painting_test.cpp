#include <stdexcept>
#include <string>
#include <vector>

#include "tests/richtext/layout/layout_fixture.h"
#include "tests/richtext/layout/painted_object.h"

namespace {

class ObjectPaintingTest : public LayoutTest {
 protected:
  // Gives object record `id` an object 30 by 20 pixels.
  TPaintedObject* Attach(int id, bool fails = false) {
    auto* object = new TPaintedObject(fails);
    TTextObj* record = doc.FindObject(id);
    record->Object = object;
    record->WidthTW = 30 * kTwipsPerPixel;
    record->HeightTW = 20 * kTwipsPerPixel;
    object->Document = &doc;
    object->Record = record;
    object->ObjName = "pic" + std::to_string(id);
    return object;
  }
  void Paint() {
    canvas = TRecordingCanvas{};
    doc.Invalidate();
  }
};

TEST_F(ObjectPaintingTest, AnObjectPaintsInItsCharactersBox) {
  SetTextWidth(40);
  Format("ab{O1}c");
  TPaintedObject* object = Attach(1);
  doc.FormatAll();
  Paint();
  ASSERT_EQ(object->Painted.size(), 1u);
  const TRect& box = object->Painted[0];
  EXPECT_EQ(box.Left, doc.GetCharX(Par(0), Line(0, 0), 2));
  EXPECT_EQ(box.Width(), 30);
  EXPECT_EQ(box.Height(), 20);
  EXPECT_EQ(box.Top, 0) << "taller than the base line, it stands at the line's top";
  std::vector<std::string> texts;
  for (const auto& placed : canvas.Placed) texts.push_back(placed.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"ab", "c"}));
  EXPECT_EQ(canvas.Placed[1].X, box.Right) << "the text goes on after the object";

  ASSERT_TRUE(doc.GetObjectScreenRect(object));
  EXPECT_EQ(object->ScreenLeft, box.Left);
  EXPECT_EQ(object->ScreenTop, box.Top);
  EXPECT_EQ(object->ScreenRight, box.Right);
  doc.YOffset = 1000;
  EXPECT_FALSE(doc.GetObjectScreenRect(object)) << "scrolled out of the window";
}

TEST_F(ObjectPaintingTest, TheScreenRectIsWhereTheObjectWasPainted) {
  struct Case {
    int pageX, pageY, scrollX, scrollY;
  };
  for (const Case c : {Case{0, 0, 0, 0}, Case{40, 25, 0, 0}, Case{40, 25, 10, 6}}) {
    SCOPED_TRACE(testing::Message() << "page " << c.pageX << "," << c.pageY << " scroll " << c.scrollX << ","
                                    << c.scrollY);
    SetTextWidth(40);
    Format("ab{O1}c");
    TPaintedObject* object = Attach(1);
    doc.FormatAll();
    doc.PrintOffsetX = c.pageX;
    doc.PrintOffsetY = c.pageY;
    doc.XOffset = c.scrollX;
    doc.YOffset = c.scrollY;
    Paint();
    ASSERT_EQ(object->Painted.size(), 1u);
    const TRect& box = object->Painted[0];
    ASSERT_TRUE(doc.GetObjectScreenRect(object));
    EXPECT_EQ(TRect(object->ScreenLeft, object->ScreenTop, object->ScreenRight, object->ScreenBottom), box);
    doc.ClearObjects();
  }
}

TEST_F(ObjectPaintingTest, ASelectedObjectStandsOnTheHighlight) {
  SetTextWidth(40);
  for (const char* text : {"a[b{O1}c]d", "ab{O1}[cd]"}) {
    Format(text);
    TPaintedObject* object = Attach(1);
    doc.FormatAll();
    Paint();
    ASSERT_EQ(object->Painted.size(), 1u) << text;
    const TRect& place = object->Painted[0];
    const TRect box{place.Left, 0, place.Right, Line(0, 0)->Height};
    std::size_t highlight = canvas.Fills.size();
    for (std::size_t i = 0; i < canvas.Fills.size(); ++i)
      if (canvas.Fills[i] == box && canvas.FillColors[i] == doc.HighLightColor) highlight = i;
    const bool selected = std::string(text).find("[b") != std::string::npos;
    EXPECT_EQ(highlight < canvas.Fills.size(), selected) << text;
    doc.ClearObjects();
  }
}

TEST_F(ObjectPaintingTest, AnObjectThatCannotPaintKeepsItsRecordAndShowsItsPlaceholder) {
  SetTextWidth(40);
  Format("{O1}{O2}");
  TPaintedObject* failing = Attach(1, true);
  TPaintedObject* next = Attach(2);
  doc.FormatAll();
  Paint();
  EXPECT_EQ(doc.FindObject(1)->Object, failing) << "the record keeps the object";
  ASSERT_EQ(canvas.Texts.size(), 1u);
  EXPECT_EQ(canvas.Texts[0].Text, "pic1") << "the placeholder names the object";
  EXPECT_EQ(next->Painted.size(), 1u) << "painting went on";
  failing->Fails = false;
  Paint();
  EXPECT_EQ(failing->Painted.size(), 1u) << "the next paint shows the picture";
}

TEST_F(ObjectPaintingTest, AnObjectsTextIsSizedForTheCanvasAsTheTextAroundIt) {
  struct TCase {
    TWPScreenResMode Mode;
    int Zoom;
    int Points;  // 0: the font has no size
    int Height;  // the canvas font's height while the object paints
  } cases[] = {{rmNormal, 100, 12, -16},
               {rmNormal, 200, 12, -32},
               {rmNormal, 100, 0, -13},
               {rm1440, 100, 12, -240},
               {rm1440, 200, 12, -240}};
  SetTextWidth(40);
  Format("a{O1}");
  TPaintedObject* object = Attach(1);
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Mode << " zoom " << c.Zoom << " " << c.Points << "pt");
    doc.ScreenResMode = c.Mode;
    doc.SetCanvas(nullptr);
    doc.SetCanvas(&canvas);
    doc.SetZooming(c.Zoom);
    object->FontHeights.clear();
    if (c.Points > 0) {
      object->Font.SetSize(c.Points);
    } else {
      object->Font.SetHeight(0);
    }
    doc.FormatAll();
    Paint();
    EXPECT_EQ(object->FontHeights, std::vector<int>{c.Height});
  }
}

TEST_F(ObjectPaintingTest, AnObjectWithDataHeldOutsideAsksForItWhenPainted) {
  SetTextWidth(40);
  Format("a{O1}");
  TPaintedObject* object = Attach(1);
  object->StreamName = "logo.bmp";
  std::vector<int> states;
  bool supply = false;
  object->OnTextObjectLoadStream = [&](TObject* sender, const std::string& name, int state, bool& done) {
    EXPECT_EQ(sender, object);
    EXPECT_EQ(name, "logo.bmp");
    states.push_back(state);
    done = supply;
  };
  doc.FormatAll();
  Paint();
  EXPECT_EQ(states, std::vector<int>{kLoadStreamOnPaint});
  EXPECT_FALSE(object->DataLoaded);
  EXPECT_EQ(object->Painted.size(), 1u) << "painted without its data all the same";
  EXPECT_TRUE(object->PaintedOnce);
  supply = true;
  Paint();
  EXPECT_TRUE(object->DataLoaded);
  Paint();
  EXPECT_EQ(states, (std::vector<int>{kLoadStreamOnPaint, kLoadStreamOnPaint})) << "asked until supplied";
}

TEST_F(ObjectPaintingTest, AnObjectNeverPaintsInsideItsOwnPaint) {
  SetTextWidth(40);
  Format("a{O1}");
  TPaintedObject* object = Attach(1);
  doc.FormatAll();
  Paint();
  ASSERT_EQ(object->Painted.size(), 1u);
  // A paint that asks for itself once more, as an object announcing a change while painting does.
  bool reached = false;
  object->WhilePainting = [&] { reached = object->PaintInPlace(); };
  Paint();
  EXPECT_TRUE(reached) << "the document was asked to paint it where it stands";
  EXPECT_EQ(object->Painted.size(), 2u) << "but the object painted once";
}

TEST_F(ObjectPaintingTest, AnObjectEditedInPlaceIsLeftToItsControlOnScreenOnly) {
  SetTextWidth(40);
  Format("a{O1}");
  TPaintedObject* object = Attach(1);
  object->Activated = true;
  doc.FormatAll();
  struct TCase {
    bool Printing, HideObjects;
    bool Painted;
  } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "printing " << c.Printing << " hidden objects " << c.HideObjects);
    object->Painted.clear();
    doc.Printing = c.Printing;
    doc.HideObjects = c.HideObjects;
    Paint();
    EXPECT_EQ(!object->Painted.empty(), c.Painted);
  }
  doc.Printing = false;
  doc.HideObjects = false;
  object->Activated = false;
  object->Painted.clear();
  Paint();
  EXPECT_FALSE(object->Painted.empty()) << "deactivated, it paints itself again";
}

TEST_F(ObjectPaintingTest, RecordsWithoutAnObjectShowACrossedBoxOnTheBaseLine) {
  SetTextWidth(200);
  std::string text;
  for (int id = 1; id <= 31; ++id) text += "{O" + std::to_string(id) + "}";
  Format(text);
  for (int id = 1; id <= 31; ++id) {
    doc.FindObject(id)->WidthTW = 5 * kTwipsPerPixel;
    doc.FindObject(id)->HeightTW = 5 * kTwipsPerPixel;
  }
  doc.FormatAll();
  Paint();
  // Records without an object show a crossed box (a frame and both diagonals) and stand on the base
  // line.
  EXPECT_EQ(canvas.Polylines.size(), 31u * 3);
  EXPECT_EQ(canvas.Polylines[0].Points[2].Y, Line(0, 0)->Base - 1);
}

TEST_F(ObjectPaintingTest, PrintingWithoutGraphicsDrawsNoObjects) {
  SetTextWidth(40);
  Format("a{O1}");
  TPaintedObject* object = Attach(1);
  doc.FormatAll();
  doc.Printing = true;
  doc.PrintOptions = wpIgnoreGraphics;
  Paint();
  EXPECT_TRUE(object->Painted.empty());
  doc.PrintOptions = 0;
  Paint();
  EXPECT_EQ(object->Painted.size(), 1u);
}

}  // namespace
