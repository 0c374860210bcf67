#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "richtext/layout/window_control_object.h"
#include "tests/richtext/layout/layout_fixture.h"
#include "tests/richtext/layout/painted_object.h"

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

TEST_F(FloatingObjectsTest, TypingBesideATallObjectBreaksTheLinesItMovesAsAWholeWrapWould) {
  // Where every line stands and what it holds, to compare an edit's own layout with a whole wrap.
  auto lines = [&] {
    std::vector<std::array<int, 4>> placed;
    for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
      for (TLine* line = par->FirstLine; line != nullptr; line = line->Next)
        placed.push_back({line->Y, line->Height, line->Length, doc.GetCharX(par, line, 0)});
    return placed;
  };
  std::string text = "a";
  for (int p = 0; p < 12; ++p) text += "/" + Words(3 + p % 4 * 5);
  Format(text);
  // 150 pixels high: beside the lines of about ten paragraphs below its anchor.
  Float(1, 0, 0, 60, 150);
  Rewrap();
  std::mt19937 random(7);
  for (int edit = 0; edit < 40; ++edit) {
    const int at = static_cast<int>(random() % 12);
    TParagraph* par = Par(at);
    const bool typing = random() % 2 == 0 || ParagraphLength(par) < 10;
    SCOPED_TRACE(::testing::Message() << "edit " << edit << (typing ? " typing in " : " deleting in ") << at);
    if (typing)
      doc.ReplaceLineText(par, par->FirstLine, Words(1 + random() % 9), 0, 0);
    else
      doc.ReplaceLineText(par, par->FirstLine, "", std::min<int>(par->FirstLine->Length, 20), 0);
    const auto incremental = lines();
    Rewrap();
    ASSERT_EQ(incremental, lines());
  }
}

// A window of 240 by 200 pixels, so objects are cut out of the text as in the editor.
struct TTestWindow : TEditorHost {
  int ClientWidth() const override { return 240; }
  int ClientHeight() const override { return 200; }
  bool PostChangeMessage() override { return true; }
};

// An object shown through a window of its own: notes where its window was moved, and its picture
// where it was painted instead.
class TControlObject : public TPaintedObject, public TWindowControlObject {
 public:
  bool PlaceWindowControl(const TRect& rect, bool visible, int pixelsPerInch) override {
    (void)pixelsPerInch;
    Place = rect;
    Visible = visible;
    return visible;
  }
  TRect Place;
  bool Visible = false;
};

class FloatingPaintingTest : public FloatingObjectsTest {
 protected:
  FloatingPaintingTest() { doc.Host = &window; }
  // A painted object 60 by 26 pixels at (x, y) beside paragraph `anchor`.
  template <class TObject = TPaintedObject>
  TObject* FloatObject(int anchor, int x, int y, std::uint8_t wrap = 0) {
    auto* object = new TObject;
    TTextObj* record = Float(anchor, x, y, 60, 26, wrap);
    record->Object = object;
    object->Document = &doc;
    object->Record = record;
    if constexpr (std::is_same_v<TObject, TPaintedObject>) painted.push_back(object);
    return object;
  }
  // Paints the window afresh: the canvas and the objects note only this paint.
  void Paint() {
    canvas = TRecordingCanvas{};
    for (TPaintedObject* object : painted) object->Painted.clear();
    doc.PaintWindow();
  }
  TTestWindow window;
  std::vector<TPaintedObject*> painted;
};

TEST_F(FloatingPaintingTest, AnObjectPaintsAtItsScreenRectAndTheTextIsClippedOutOfIt) {
  Format("a/" + Words(40));
  TPaintedObject* object = FloatObject(1, 6, 5);
  Rewrap();
  Paint();
  ASSERT_EQ(object->Painted.size(), 1u);
  const TRect box = object->Painted[0];
  const int anchorTop = Line(1, 0)->Y;
  EXPECT_EQ(box, (TRect{6, anchorTop + 5, 66, anchorTop + 31}));
  ASSERT_TRUE(doc.GetObjectScreenRect(object));
  EXPECT_EQ((TRect{object->ScreenLeft, object->ScreenTop, object->ScreenRight, object->ScreenBottom}), box);
  ASSERT_FALSE(canvas.Placed.empty());
  const auto fills = canvas.Order.substr(0, canvas.Order.find('T'));
  const auto fillsBeforeText = static_cast<std::size_t>(std::count(fills.begin(), fills.end(), 'F'));
  const auto red = std::find(canvas.FillColors.begin(), canvas.FillColors.end(), clRed);
  ASSERT_NE(red, canvas.FillColors.begin());
  const auto at = static_cast<std::size_t>(red - canvas.FillColors.begin());
  EXPECT_LT(at, fillsBeforeText) << "the object comes before the text";
  EXPECT_EQ(canvas.Fills[at - 1], box) << "on its own paper";
  for (const auto& text : canvas.Placed) {
    EXPECT_EQ(text.Clip.Excluded, std::vector<TRect>{box}) << text.Text;
    const int top = text.Y - TRecordingCanvas::Ascent;
    EXPECT_TRUE(text.X >= box.Right || top + kLineHeight <= box.Top || top >= box.Bottom) << text.Text;
  }
  // Scrolled by 10 pixels, the object moves with the text.
  doc.YOffset = 10;
  Paint();
  ASSERT_EQ(object->Painted.size(), 1u);
  EXPECT_EQ(object->Painted[0].Top, box.Top - 10);
  doc.YOffset = 400;
  Paint();
  EXPECT_TRUE(object->Painted.empty()) << "out of the window, it is not painted";
  EXPECT_FALSE(doc.PaintObject(object));
}

TEST_F(FloatingPaintingTest, ATransparentObjectBehindTheTextShowsTheTextOverIt) {
  Format(Words(40));
  TPaintedObject* object = FloatObject(0, 0, 0, kWrapBehindText);
  object->Transparent = true;
  Rewrap();
  Paint();
  ASSERT_EQ(object->Painted.size(), 2u) << "under the text, then once more over it";
  EXPECT_EQ(Left(0, 0), 1) << "the text does not flow around it";
  for (const auto& text : canvas.Placed) EXPECT_TRUE(text.Clip.Excluded.empty());
  object->Transparent = false;
  Paint();
  EXPECT_EQ(object->Painted.size(), 1u) << "an opaque one is painted once";
  EXPECT_EQ(canvas.Placed[0].Clip.Excluded.size(), 1u) << "and cut out of the text";
}

TEST_F(FloatingPaintingTest, APrintedPageTakesTheObjectsAnchoredOnItWhereverTheyReach) {
  SetPageLines(2);
  Format("a/b/c/d/e/f");
  // Anchored on the second page (from 0: page 1), and standing far below the window.
  TPaintedObject* object = FloatObject(2, 0, 400);
  Rewrap();
  ASSERT_EQ(Line(2, 0)->PageNumber, 1);
  struct TCase {
    bool Printing;
    int First, Last;  // the pages printed
    bool Painted;
  } cases[] = {
      {false, 1, 1, false},  // on screen only what meets the window is painted
      {true, 1, 1, true},   {true, 0, 2, true},  {true, 0, 0, false},
      {true, 2, 3, false},  {true, 1, 0, false},  // no range
  };
  for (const TCase& c : cases) {
    doc.Printing = c.Printing;
    doc.PrintFirstPage = c.First;
    doc.PrintLastPage = c.Last;
    Paint();
    EXPECT_EQ(!object->Painted.empty(), c.Painted) << c.Printing << " pages " << c.First << "-" << c.Last;
    for (std::size_t i = 0; i < canvas.Fills.size() && c.Printing && c.Painted; ++i) {
      if (canvas.Fills[i] == object->Painted[0]) {
        EXPECT_EQ(canvas.FillColors[i], clRed) << "print keeps its paper";
      }
    }
  }
}

TEST_F(FloatingPaintingTest, ObjectsPaintAgainWhenTheyChangeOrTheViewScrolls) {
  Format(Words(40));
  TPaintedObject* picture = FloatObject(0, 0, 0);
  auto* control = FloatObject<TControlObject>(0, 150, 0);
  Rewrap();
  Paint();
  TTextObj* record = doc.FindObject(1);
  record->WidthTW = 30 * kTwipsPerPixel;
  picture->Painted.clear();
  doc.UpdateObjects(picture);
  ASSERT_EQ(picture->Painted.size(), 1u);
  EXPECT_EQ(picture->Painted[0].Width(), 30);
  EXPECT_EQ(record->DevWidth, 30);
  EXPECT_TRUE(doc.PaintObject(picture));
  EXPECT_EQ(picture->Painted.size(), 2u);

  doc.YOffset = 10;
  doc.PaintWindowControls();
  EXPECT_EQ(control->Place, (TRect{150, -10, 210, 16}));
  EXPECT_TRUE(control->Visible);
  doc.YOffset = 100;
  doc.PaintWindowControls();
  EXPECT_FALSE(control->Visible) << "scrolled out of the window";
}

// Each paint of the window puts an object's window up where the object is painted, or paints its
// picture where the window may not stand; print leaves the screen's windows as they are.
TEST_F(FloatingPaintingTest, AnObjectShowsThroughItsWindowWherePaintedUnlessSelectedShownAsPictureOrPrinted) {
  struct TCase {
    const char* Name;
    std::function<void(TWPRTFTextPaint&, TTextObj&)> Change;
    bool Visible;
    bool Pictured;
  };
  const TCase cases[] = {
      {"painted", [](TWPRTFTextPaint&, TTextObj&) {}, true, false},
      {"selected", [](TWPRTFTextPaint&, TTextObj& record) { record.Selected = true; }, false, true},
      {"pictures only", [](TWPRTFTextPaint& doc, TTextObj&) { doc.HideObjects = true; }, false, true},
      {"scrolled away", [](TWPRTFTextPaint& doc, TTextObj&) { doc.YOffset = 400; }, false, false},
      {"printed", [](TWPRTFTextPaint& doc, TTextObj&) { doc.Printing = true; }, true, true},
  };
  Format(Words(40));
  auto* control = FloatObject<TControlObject>(0, 150, 0);
  TTextObj& record = *control->Record;
  Rewrap();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    record.Selected = false;
    doc.HideObjects = false;
    doc.Printing = false;
    doc.YOffset = 0;
    Paint();
    ASSERT_TRUE(control->Visible);
    control->Painted.clear();
    c.Change(doc, record);
    Paint();
    EXPECT_EQ(control->Visible, c.Visible);
    EXPECT_EQ(!control->Painted.empty(), c.Pictured);
  }
}

}  // namespace
