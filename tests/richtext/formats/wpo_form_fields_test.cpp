// The form fields and the shape: their state, their own pictures on a recording canvas, their
// object-stream data and their HTML elements through the real reader and writer.
#include <gtest/gtest.h>

#include <map>

#include "base/memory_stream.h"
#include "base/platform_seam.h"
#include "base/scoped_value.h"
#include "richtext/formats/wpo_field_control.h"
#include "richtext/formats/wpo_form_fields.h"
#include "richtext/formats/wpo_image.h"
#include "richtext/formats/wpo_shape.h"
#include "richtext/model/wp_defs.h"
#include "tests/richtext/formats/html_fixture.h"
#include "tests/richtext/formats/wpo_fixture.h"
#include "tests/support/recording_canvas.h"

namespace {

template <class T>
T* ObjectAt(const TWPRTFText& doc, int index) {
  const TAttr& attr = doc.FirstPar->FirstLine->Attrs[index];
  if (!(attr.Style & afsIsObject)) return nullptr;
  const TTextObj* record = doc.FindObject(attr.Tag);
  return record == nullptr ? nullptr : dynamic_cast<T*>(record->Object);
}

// The first object of the class in the document.
template <class T>
T* FirstOf(const TWPRTFText& doc) {
  for (const TTextObj* record = doc.FirstObject(); record != nullptr; record = record->Next)
    if (auto* object = dynamic_cast<T*>(record->Object)) return object;
  return nullptr;
}

std::string HtmlOf(TWPHTMLObject& object) {
  TMemoryStream stream;
  EXPECT_TRUE(object.WriteHTML(stream, ""));
  return std::string(stream.View());
}

TEST(FormFields, TruthWordsCheckTheBoxWithoutRegardToCase) {
  RegisterEmbeddedObjectClasses();
  struct TCase {
    const char* Value;
    bool Checked;
  };
  static const TCase kCases[] = {{"1", true},    {".t.", true}, {"True", true}, {"yes", true}, {"x", true},
                                 {"ja", true},   {"JA", true},  {"0", false},   {"no", false}, {"", false},
                                 {"JAA", false}, {"X ", false}, {"t", false}};
  for (const TCase& c : kCases) {
    TWPOCheckBox box;
    box.AssignText(c.Value);
    EXPECT_EQ(box.Checked, c.Checked) << c.Value;
    EXPECT_EQ(box.Text, c.Value);
  }
}

// A control of the size a platform would make it, showing nothing.
class TSizedControl : public TWPOFieldControl {
 public:
  explicit TSizedControl(TSize size) : Size_(size) {}
  TComponent& Component() override { return Component_; }
  void Load() override {}
  void Show(TComponent*, const TRect&) override {}
  void Hide() override {}
  bool ShowsOver(const TRect&) const override { return false; }
  TSize PixelSize() const override { return Size_; }

 private:
  TComponent Component_;
  TSize Size_;
};

// A combo box takes its control's width and height as its default size, a check box its control's
// height; without a control, and for the other sizes, the object's own defaults stand.
TEST(FormFields, DefaultSizesComeFromTheControls) {
  const TScopedValue<int> resolution(ScreenPixelsPerInch, 96);
  TWPOComboBox combo;
  TWPOCheckBox check;
  TWPOEdit edit;
  EXPECT_EQ(combo.GetDefaultWidthTW(), 1001);
  EXPECT_EQ(check.GetDefaultHeightTW(), 721);
  const TPlatformSeam<TWPOFieldControlSeam>::TOverride sized([](TWPOFormField&) {
    return std::make_unique<TSizedControl>(TSize{120, 24});
  });
  TWPOComboBox sizedCombo;
  TWPOCheckBox sizedCheck;
  TWPOEdit sizedEdit;
  EXPECT_EQ(sizedCombo.GetDefaultWidthTW(), 1800);
  EXPECT_EQ(sizedCombo.GetDefaultHeightTW(), 360);
  EXPECT_EQ(sizedCheck.GetDefaultHeightTW(), 360);
  EXPECT_EQ(sizedCheck.GetDefaultWidthTW(), 1001);
  EXPECT_EQ(sizedEdit.GetDefaultHeightTW(), 721);
}

TEST(FormFields, AComboBoxSelectsItsValueUnlessItIsTheFirstItemOfAnEditableList) {
  struct TCase {
    TWPOComboBox::TComboBoxStyle Style;
    const char* Value;
    int ItemIndex;
  };
  static const TCase kCases[] = {{TWPOComboBox::csDropDown, "one", -1},
                                 {TWPOComboBox::csDropDown, "two", 1},
                                 {TWPOComboBox::csDropDown, "other", -1},
                                 {TWPOComboBox::csDropDownList, "one", 0},
                                 {TWPOComboBox::csDropDownList, "other", -1}};
  for (const TCase& c : kCases) {
    TWPOComboBox combo;
    combo.Items.SetText("one\ntwo");
    combo.ComboboxStyle = c.Style;
    combo.AssignText(c.Value);
    EXPECT_EQ(combo.ItemIndex, c.ItemIndex) << c.Value;
    EXPECT_EQ(combo.Text, c.Value);
  }
}

// A filled-in form gives each field a label and a value: every field takes the value, and only a
// check box with a control shows the label, as its caption, until its text is set again.
TEST(FormFields, ALabelAndAValueFillEachField) {
  RegisterEmbeddedObjectClasses();
  TWPOCheckBox bare;
  static_cast<TWPObject&>(bare).AssignText("Member", "ja");
  EXPECT_EQ(bare.Text, "ja");
  EXPECT_TRUE(bare.Checked);
  EXPECT_EQ(bare.Caption(), "ja") << "without a control there is no caption to label";

  const TPlatformSeam<TWPOFieldControlSeam>::TOverride controls([](TWPOFormField&) {
    return std::make_unique<TSizedControl>(TSize{120, 24});
  });
  struct TCase {
    const char* Value;
    bool Checked;
  };
  static const TCase kCases[] = {{"Yes", true}, {"x", true}, {"no", false}, {"", false}};
  for (const TCase& c : kCases) {
    TWPOCheckBox check;
    check.Checked = !c.Checked;
    static_cast<TWPObject&>(check).AssignText("Member", c.Value);
    EXPECT_EQ(check.Text, c.Value);
    EXPECT_EQ(check.Checked, c.Checked) << c.Value;
    EXPECT_EQ(check.Caption(), "Member") << c.Value;
  }
  TWPOCheckBox check;
  check.AssignText("Member", "yes");
  check.SetText("Guest");
  EXPECT_EQ(check.Caption(), "Guest");
  check.AssignText("1");
  EXPECT_EQ(check.Caption(), "1") << "the one-argument form labels the box with its value";

  TWPOEdit edit;
  TWPOMemo memo;
  TWPOComboBox combo;
  combo.Items.SetText("one\ntwo");
  for (TWPObject* field : std::initializer_list<TWPObject*>{&edit, &memo, &combo})
    field->AssignText("Label", "two");
  EXPECT_EQ(edit.Text, "two");
  ASSERT_EQ(memo.Lines.Count(), 1);
  EXPECT_EQ(memo.Lines.Get(0), "two");
  EXPECT_EQ(combo.Text, "two");
  EXPECT_EQ(combo.ItemIndex, 1);
}

TEST(FormFields, FieldsComeFromTheirTagsAndTheTextAfterThemStays) {
  RegisterEmbeddedObjectClasses();
  const THtmlRead read = ReadHtml(
      "<input name=e text=\"t\" value=\"v\">a"
      "<input type=checkbox name=c value=ok checked>b"
      "<select name=s><option>one<option selected> two</option></select>c"
      "<textarea name=m rows=2 cols=10>line 1</textarea>d");
  EXPECT_EQ(Texts(*read.Doc), "# a# b# c# d");
  const auto* edit = ObjectAt<TWPOEdit>(*read.Doc, 0);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->ObjName, "e");
  EXPECT_EQ(edit->Text, "v");  // VALUE wins over TEXT
  EXPECT_EQ(edit->HeightTW, 300);
  // A check box never collects: the rest of the page stays text, as after an edit field.
  const auto* box = ObjectAt<TWPOCheckBox>(*read.Doc, 3);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->Checked);
  EXPECT_EQ(box->Text, "ok");
  const auto* combo = ObjectAt<TWPOComboBox>(*read.Doc, 6);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->Items.Text(), "one\r\ntwo\r\n");
  EXPECT_EQ(combo->ItemIndex, 1);
  EXPECT_EQ(combo->Text, "two");
  const auto* memo = ObjectAt<TWPOMemo>(*read.Doc, 9);
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->Lines.Text(), "line 1\r\n");
  const int size = TFont().Size();
  EXPECT_EQ(memo->HeightTW, 2 * size * 28);
  EXPECT_EQ(memo->WidthTW, 10 * size * 7);
}

TEST(FormFields, TextAreaRowsAndColumnsAreClampedAndAFontSizeOfZeroIsTheDefault) {
  const int defaultSize = TFont().Size();
  struct TCase {
    std::map<std::string, std::string> Attributes;
    int FontSize;  // 0: a font without size
    int HeightTW, WidthTW;
  };
  const TCase kCases[] = {
      {{{"ROWS", "3"}, {"COLS", "20"}}, 10, 840, 1400},
      {{{"ROWS", "99999999999999999999999"}, {"COLS", "4294967297"}}, 10, 31680, 31680},
      {{{"ROWS", "-5"}, {"COLS", "x7"}}, 10, 0, 0},
      {{{"ROWS", "\"2\""}}, 0, 2 * defaultSize * 28, 55},
  };
  for (const TCase& c : kCases) {
    TWPOMemo memo;
    memo.WidthTW = 55;
    if (c.FontSize > 0)
      memo.Font.SetSize(c.FontSize);
    else
      memo.Font.SetHeight(0);
    TAttributeReader reader;
    reader.Attributes = c.Attributes;
    EXPECT_TRUE(memo.ReadHTMLTag("textarea", reader));
    EXPECT_EQ(memo.HeightTW, c.HeightTW) << c.Attributes.begin()->second;
    EXPECT_EQ(memo.WidthTW, c.WidthTW) << c.Attributes.begin()->second;
  }
}

TEST(FormFields, FieldsWriteTheirStateEscaped) {
  TWPOEdit edit;
  edit.ObjName = "n\"1";
  edit.Text = "a<b>&\"c\"";
  EXPECT_EQ(HtmlOf(edit),
            "<INPUT NAME=\"n&quot;1\" TYPE=text TEXT=\"a&lt;b&gt;&amp;&quot;c&quot;\" "
            "VALUE=\"a&lt;b&gt;&amp;&quot;c&quot;\"></INPUT>");
  TWPOCheckBox box;
  box.ObjName = "c";
  box.Text = "yes";
  box.Checked = true;
  EXPECT_EQ(HtmlOf(box), "<INPUT NAME=\"c\" TYPE=CHECKBOX TEXT=\"yes\" VALUE=\"yes\" CHECKED></INPUT>");
  box.Checked = false;
  EXPECT_EQ(HtmlOf(box), "<INPUT NAME=\"c\" TYPE=CHECKBOX TEXT=\"yes\" VALUE=\"yes\"></INPUT>");
  TWPOComboBox combo;
  combo.ObjName = "s";
  combo.Items.SetText("a&b\nc");
  combo.ItemIndex = 1;
  EXPECT_EQ(HtmlOf(combo), "<SELECT NAME=\"s\" TYPE=text><OPTION>a&amp;b\n\r<OPTION SELECTED>c\n\r</SELECT>");
  TWPOMemo memo;
  memo.ObjName = "m";
  memo.Font.SetSize(10);
  memo.HeightTW = 840;
  memo.WidthTW = 1400;
  memo.Lines.SetText("x<y\nz");
  EXPECT_EQ(HtmlOf(memo), "<TEXTAREA NAME=\"m\" ROWS=3 COLS=20>x&lt;y\r\nz</TEXTAREA>");
  // No size: the default font's rows instead of a division by zero.
  memo.Font.SetHeight(0);
  memo.HeightTW = 3 * TFont().Size() * 28;
  EXPECT_NE(HtmlOf(memo).find(" ROWS=3 "), std::string::npos);
}

TEST(FormFields, APageOfFieldsComesBackWithTheirState) {
  RegisterEmbeddedObjectClasses();
  const THtmlRead first = ReadHtml(
      "<input type=checkbox name=c value=\"a&quot;b\" checked>"
      "<select name=s><option>one<option selected>t&amp;o</select>"
      "<input name=e value=\"x y\">");
  const THtmlRead second = ReadHtml(WriteHtml(*first.Doc));
  const auto* box = FirstOf<TWPOCheckBox>(*second.Doc);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->Checked);
  EXPECT_EQ(box->Text, "a\"b");
  const auto* combo = FirstOf<TWPOComboBox>(*second.Doc);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->Items.Text(), "one\r\nt&o\r\n");
  EXPECT_EQ(combo->ItemIndex, 1);
  EXPECT_EQ(combo->Text, "t&o");
  const auto* edit = FirstOf<TWPOEdit>(*second.Doc);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Text, "x y");
}

TEST(FormFields, ObjectStreamsKeepPropertiesItemsAndLines) {
  RegisterEmbeddedObjectClasses();
  TWPOComboBox combo;
  combo.Items.SetText("a\nb");
  combo.ComboboxStyle = TWPOComboBox::csDropDownList;
  combo.ItemIndex = 1;
  combo.Text = "b";
  combo.Font.SetName("Arial");
  combo.Color = clRed;
  const auto comboCopy = CloneAs<TWPOComboBox>(combo);
  EXPECT_EQ(comboCopy->Items.Text(), "a\r\nb\r\n");
  EXPECT_EQ(comboCopy->ComboboxStyle, TWPOComboBox::csDropDownList);
  EXPECT_EQ(comboCopy->ItemIndex, 1);
  EXPECT_EQ(comboCopy->Text, "b");
  EXPECT_EQ(comboCopy->Font.Name(), "Arial");
  EXPECT_EQ(comboCopy->Color, clRed);
  TWPOCheckBox box;
  box.Checked = true;
  box.Alignment = TWPOCheckBox::taRightJustify;
  const auto boxCopy = CloneAs<TWPOCheckBox>(box);
  EXPECT_TRUE(boxCopy->Checked);
  EXPECT_EQ(boxCopy->Alignment, TWPOCheckBox::taRightJustify);
  TWPOMemo memo;
  memo.Lines.SetText("l1\nl2");
  EXPECT_EQ(CloneAs<TWPOMemo>(memo)->Lines.Text(), "l1\r\nl2\r\n");
  TWPOShape shape;
  shape.SetShape(stCircle);
  TPen pen;
  pen.Width = 3;
  pen.Color = clBlue;
  shape.SetPen(pen);
  const auto shapeCopy = CloneAs<TWPOShape>(shape);
  EXPECT_EQ(shapeCopy->Shape(), stCircle);
  EXPECT_EQ(shapeCopy->Pen().Width, 3);
  EXPECT_EQ(shapeCopy->Pen().Color, clBlue);
}

TEST(FormFields, AnEditFieldLoadsTextUpToANulByte) {
  struct TCase {
    std::string Bytes;
    const char* Text;
  };
  const TCase kCases[] = {{std::string("abc\0def", 7), "abc"},
                          {"plain", "plain"},
                          {"", ""},
                          {std::string(5000, 'x') + '\0' + "y", nullptr}};
  for (const TCase& c : kCases) {
    TWPOEdit edit;
    TMemoryStream stream;
    stream.WriteString(c.Bytes);
    stream.SetPosition(0);
    edit.LoadFromStream(stream);
    EXPECT_EQ(edit.Text, c.Text != nullptr ? std::string(c.Text) : std::string(5000, 'x'));
  }
}

TEST(FormFields, FieldsPaintTheirTextBoxAndLines) {
  const TRect rect{10, 20, 110, 60};
  TRecordingCanvas canvas;
  TWPOEdit edit;
  edit.Text = "hello";
  edit.Color = clYellow;
  edit.PaintOn(canvas, rect);
  ASSERT_EQ(canvas.Placed.size(), 1u);
  EXPECT_EQ(canvas.Placed[0].X, 11);
  EXPECT_EQ(canvas.Placed[0].Y, 21);
  EXPECT_EQ(canvas.Placed[0].Rect, rect);
  EXPECT_EQ(canvas.Placed[0].Background, clYellow);
  EXPECT_TRUE(canvas.Placed[0].Options & TextOutOption::Clipped);

  // The box stands right for a left-justified check box and left, with the text after it, otherwise.
  struct TBoxCase {
    TWPOCheckBox::TCheckBoxAlignment Alignment;
    bool Checked;
    int TextX, BoxX;
    std::size_t Fills;
  };
  static const TBoxCase kBoxes[] = {{TWPOCheckBox::taLeftJustify, false, 11, 92, 0},
                                    {TWPOCheckBox::taRightJustify, true, 26, 11, 1}};
  for (const TBoxCase& c : kBoxes) {
    TRecordingCanvas boxCanvas;
    TWPOCheckBox box;
    box.Alignment = c.Alignment;
    box.Checked = c.Checked;
    box.Text = "t";
    box.PaintOn(boxCanvas, rect);
    ASSERT_EQ(boxCanvas.Placed.size(), 1u);
    EXPECT_EQ(boxCanvas.Placed[0].X, c.TextX);
    ASSERT_EQ(boxCanvas.Polylines.size(), 1u);
    EXPECT_EQ(boxCanvas.Polylines[0].Points.front(), (TPoint{c.BoxX, 21}));
    EXPECT_EQ(boxCanvas.Polylines[0].Points[2], (TPoint{c.BoxX + 13, 34}));
    ASSERT_EQ(boxCanvas.Fills.size(), c.Fills);
    if (c.Fills == 1) {
      EXPECT_EQ(boxCanvas.Fills[0], (TRect{c.BoxX, 21, c.BoxX + 14, 35}));
    }
  }

  // Lines one text height apart while the next line's bottom stays inside: 40 pixels hold three.
  TRecordingCanvas memoCanvas;
  TWPOMemo memo;
  memo.Lines.SetText("1\n2\n3\n4");
  memo.PaintOn(memoCanvas, rect);
  ASSERT_EQ(memoCanvas.Placed.size(), 3u);
  EXPECT_EQ(memoCanvas.Placed[2].Y, 20 + 2 * TRecordingCanvas::LineHeight);
  EXPECT_EQ(memoCanvas.Fills.front(), rect);
}

TEST(Shapes, GeometryKeepsThePenInsideAndCentresSquares) {
  struct TCase {
    TShapeType Shape;
    TRect Rect;
    int Pen;
    TShapeGeometry Geometry;
  };
  static const TCase kCases[] = {
      {stRectangle, {0, 0, 100, 60}, 1, {TShapeGeometry::sfRectangle, {0, 0, 100, 60}, 0}},
      {stSquare, {0, 0, 100, 60}, 1, {TShapeGeometry::sfRectangle, {20, 0, 80, 60}, 0}},
      {stCircle, {10, 10, 50, 110}, 4, {TShapeGeometry::sfEllipse, {12, 42, 49, 79}, 0}},
      {stRoundRect, {0, 0, 100, 60}, 0, {TShapeGeometry::sfRoundRect, {0, 0, 100, 60}, 15}},
      {stRoundSquare, {0, 0, 100, 60}, 2, {TShapeGeometry::sfRoundRect, {21, 1, 80, 60}, 14}},
      {stEllipse, {0, 0, 5, 5}, 1000, {TShapeGeometry::sfEllipse, {500, 500, 500, 500}, 0}},
  };
  for (const TCase& c : kCases)
    EXPECT_EQ(ShapeGeometry(c.Shape, c.Rect, c.Pen), c.Geometry) << static_cast<int>(c.Shape);
}

TEST(Shapes, FiguresAreFilledWithinTheirOutline) {
  const TShapeGeometry ellipse{TShapeGeometry::sfEllipse, {0, 0, 40, 20}, 0};
  const std::vector<TRect> spans = ShapeSpans(ellipse);
  ASSERT_FALSE(spans.empty());
  // Wide in the middle, narrow at the top and bottom, symmetric, and never outside the bounds.
  int widest = 0;
  for (const TRect& span : spans) {
    EXPECT_GE(span.Left, 0);
    EXPECT_LE(span.Right, 40);
    EXPECT_EQ(span.Left, 40 - span.Right);
    widest = std::max(widest, span.Width());
  }
  EXPECT_EQ(widest, 40);
  EXPECT_LT(spans.front().Width(), 20);
  // A rectangle is one fill; every outline closes on its start.
  EXPECT_EQ(ShapeSpans({TShapeGeometry::sfRectangle, {0, 0, 10, 10}, 0}).size(), 1u);
  for (const TShapeGeometry& g : {ellipse, TShapeGeometry{TShapeGeometry::sfRoundRect, {0, 0, 40, 20}, 10}}) {
    const std::vector<TPoint> outline = ShapeOutline(g);
    ASSERT_GT(outline.size(), 8u);
    EXPECT_EQ(outline.front(), outline.back());
    for (const TPoint& p : outline) EXPECT_TRUE((TRect{0, 0, 40, 20}).Contains(p)) << p.X << "," << p.Y;
  }

  TRecordingCanvas canvas;
  TWPOShape shape;
  shape.Color = clWhite;
  shape.PaintOn(canvas, {0, 0, 100, 60});
  EXPECT_EQ(canvas.Order, "FFP");  // background, brush, pen
  TRecordingCanvas clear;
  shape.Transparent = true;
  TBrush brush;
  brush.Style = bsClear;
  shape.SetBrush(brush);
  shape.PaintOn(clear, {0, 0, 100, 60});
  EXPECT_EQ(clear.Order, "P");
}

}  // namespace
