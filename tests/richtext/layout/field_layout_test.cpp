#include <string>
#include <vector>

#include "richtext/model/text_fields.h"
#include "tests/richtext/layout/layout_fixture.h"

namespace {

// Text fields on fake metrics: 6 pixels a character, lines 13 high with the base line at 10.
class FieldLayoutTest : public LayoutTest {
 protected:
  // "ab", field 1, "c"; the document owns the field.
  template <class TField>
  TField* FormatWithField(const char* name) {
    Format("ab{O1}c");
    TTextObj* record = doc.FindObject(1);
    delete record->Object;  // an earlier case's
    auto* field = new TField;
    field->FieldName = name;
    field->Document = &doc;
    record->Object = field;
    doc.FormatAll();
    return field;
  }
  const TAttr& FieldAttr() const { return Line(0, 0)->Attrs[2]; }
  void Paint() {
    canvas = TRecordingCanvas{};
    doc.PaintArea({0, 0, 400, 100});
  }
  const TRecordingCanvas::TPlacedText* PlacedAt(int x) const {
    for (const auto& placed : canvas.Placed)
      if (placed.X == x) return &placed;
    return nullptr;
  }
};

TEST_F(FieldLayoutTest, AFieldIsAsLargeAsTheApplicationSaysElseAsItsTextAndFont) {
  SetTextWidth(40);
  // Twice as many units per inch down as across: heights that converted across would be halved.
  doc.SetResolution(96, 192);
  struct TCase {
    const char* Name;
    bool Handler;
    int Width, Height, Base;  // twips the application gives, -1 none
    int ExpectWidth, ExpectHeight, ExpectBase;
  } cases[] = {
      {"no handler", false, 0, 0, 0, 8 * kCharWidth, kLineHeight, TRecordingCanvas::Ascent},
      {"all given", true, 300, 300, 150, 20, 40, 20},
      {"no base line: it stands on its bottom", true, 300, 300, -1, 20, 40, 40},
      {"nothing given", true, -1, -1, -1, 8 * kCharWidth, kLineHeight, TRecordingCanvas::Ascent},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    doc.OnTextFieldGetBounds = nullptr;
    if (c.Handler)
      doc.OnTextFieldGetBounds = [&c](TObject*, TObject*, int& width, int& height, int& base) {
        width = c.Width;
        height = c.Height;
        base = c.Base;
      };
    FormatWithField<TWPObjectField>("Custom");
    EXPECT_EQ(FieldAttr().Width, c.ExpectWidth);
    EXPECT_EQ(FieldAttr().Height, c.ExpectHeight);
    EXPECT_EQ(FieldAttr().Base, c.ExpectBase);
    EXPECT_TRUE(Par(0)->Flags & parContainsFields);
  }
}

TEST_F(FieldLayoutTest, FieldsMeasuredForLayoutThenAgainAsTheyReadNow) {
  SetTextWidth(40);
  doc.OnTextFieldGetText = [](TObject*, TObject* field, bool& done) {
    done = true;
    return static_cast<TWPObjectField*>(field)->Measuring ? std::string("9999") : std::string("7");
  };
  FormatWithField<TWPObjectField>("PAGE");
  EXPECT_EQ(FieldAttr().Width, kCharWidth) << "the body measures the text it shows";
  doc.FormatFrom(Par(0));
  EXPECT_EQ(FieldAttr().Width, 4 * kCharWidth) << "formatting for layout measures the widest text";
  doc.MeasureFields(Par(0), nullptr);
  EXPECT_EQ(FieldAttr().Width, kCharWidth);
  doc.FormatFrom(Par(0));
  Par(0)->Flags &= ~parContainsFields;
  doc.MeasureFields(Par(0), Line(0, 0));
  EXPECT_EQ(FieldAttr().Width, 4 * kCharWidth) << "a paragraph without the mark is left alone";
  EXPECT_EQ(Line(0, 0)->Attrs[0].Width, kCharWidth);
}

TEST_F(FieldLayoutTest, FieldsPaintTheirTextInTheirBoxSqueezedWhenItIsWider) {
  SetTextWidth(40);
  struct TCase {
    const char* Name;
    bool Tag;
    TWPObjectFieldFrameOpt Options;
    int Width;                  // twips the application gives, -1 none
    std::size_t Triangles;      // corners covered in the paper colour
    std::size_t Outline;        // points of the box's outline, 0 none
    std::vector<int> Advances;  // of " tg " or "<Plain>"
  } cases[] = {
      {"cut corners",
       true,
       wpfoCornersLeft | wpfoCornersRight | wpfoBackColor | wpfoFrameColor,
       -1,
       4,
       8,
       {6, 6, 6, 6}},
      {"left corners only", true, wpfoCornersLeft | wpfoBackColor, -1, 2, 6, {6, 6, 6, 6}},
      {"a plain box", true, wpfoBox | wpfoBackColor | wpfoFrameColor, -1, 0, 4, {6, 6, 6, 6}},
      // 24 pixels of text in 20: (20 - 24) div 4 - 1 = -2 a character.
      {"squeezed", true, wpfoBox, 300, 0, 4, {4, 4, 4, 4}},
      {"no frame", false, 0, -1, 0, 0, {6, 6, 6, 6, 6, 6, 6}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    doc.OnTextFieldGetBounds = [&c](TObject*, TObject*, int& width, int&, int&) { width = c.Width; };
    if (c.Tag) {
      auto* tag = FormatWithField<TWPTagField>("tag");
      tag->SetTag("tg");
      tag->BoxOpt = c.Options;
      tag->FrameColor = clRed;
    } else {
      FormatWithField<TWPObjectField>("Plain");
    }
    doc.FormatAll();
    Paint();
    const int x = doc.GetCharX(Par(0), Line(0, 0), 2);
    const TRecordingCanvas::TPlacedText* text = PlacedAt(x);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, c.Tag ? " tg " : "<Plain>");
    EXPECT_EQ(text->Advances, c.Advances);
    EXPECT_EQ(text->Rect, (TRect{x, 0, x + FieldAttr().Width, kLineHeight}));
    std::size_t triangles = 0;
    const TRecordingCanvas::TPolygon* outline = nullptr;
    for (const auto& polygon : canvas.Polygons) {
      if (polygon.Points.size() == 3) {
        ++triangles;
        EXPECT_EQ(polygon.Brush.Color, doc.GetPaperColor());
      } else {
        outline = &polygon;
      }
    }
    EXPECT_EQ(triangles, c.Triangles);
    ASSERT_EQ(outline != nullptr ? outline->Points.size() : 0, c.Outline);
    if (outline != nullptr) {
      EXPECT_EQ(outline->Brush.Color, (c.Options & wpfoBackColor) ? clBtnFace : doc.GetPaperColor());
      if (c.Options & wpfoFrameColor) {
        EXPECT_EQ(outline->Pen.Color, clRed);
      }
      EXPECT_EQ(text->Options, TextOutOption::Clipped) << "the text stands on the drawn box";
    }
  }
}

}  // namespace
