#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "richtext/layout/canvas_painted_object.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/wp_object_image.h"
#include "tests/support/raster_canvas.h"
#include "tests/support/richtext/document_notation.h"

namespace {

constexpr int kTwipsPerPixel = 15;  // at 96 pixels per inch
constexpr int kWidth = 200;
constexpr int kHeight = 150;
constexpr TColor kUnpainted = RGBColor(1, 2, 3);
constexpr int kTileWidth = 7;
constexpr int kTileHeight = 5;

struct TSmallWindow : TEditorHost {
  int ClientWidth() const override { return kWidth; }
  int ClientHeight() const override { return kHeight; }
  bool PostChangeMessage() override { return true; }
};

void PaintLeftHalf(TCustomCanvas& canvas, const TRect& rect) {
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = clRed;
  canvas.FillRect({rect.Left, rect.Top, (rect.Left + rect.Right) / 2, rect.Bottom});
}

// A picture that paints only its left half, so what lies behind it shows in the right half.
class THalfPicture : public TWPOImageObject, public TCanvasPaintedObject {
 public:
  void PaintTo(TCustomCanvas& canvas, const TRect& rect) override { PaintLeftHalf(canvas, rect); }
};

// The same painting in an object that is no picture.
class THalfObject : public TWPObject, public TCanvasPaintedObject {
 public:
  void PaintTo(TCustomCanvas& canvas, const TRect& rect) override { PaintLeftHalf(canvas, rect); }
};

TColor TileColor(int x, int y) {
  return RGBColor(static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 40), 200);
}

// A page with tabs, a selection, shading, a bordered group, a table row and page gaps, painted
// on a canvas of pixels; the background image, when used, is a tile of distinct pixels.
class BufferedPaintingTest : public ::testing::Test {
 protected:
  BufferedPaintingTest() {
    doc.Host = &window;
    doc.SetCanvas(&screen);
    doc.Header.SetLeftMargin(10 * kTwipsPerPixel);
    doc.Header.SetRightMargin(10 * kTwipsPerPixel);
    doc.Header.SetTopMargin(0);
    doc.Header.SetBottomMargin(0);
    doc.Header.SetPageWidth(170 * kTwipsPerPixel);
    doc.Header.SetPageHeight(4 * TRecordingCanvas::LineHeight * kTwipsPerPixel);
    doc.PageLayoutBits = kLayoutPageGap;
    for (int y = 0; y < kTileHeight; ++y)
      for (int x = 0; x < kTileWidth; ++x) {
        image.Canvas().Brush.Color = TileColor(x, y);
        image.Canvas().FillRect({x, y, x + 1, y + 1});
      }
    BuildDocument(doc,
                  "ab\tcd [efg] hi|second line/<shade=40>shaded/<brd,bf=0x01,li=300,shade=60>grouped/"
                  "<cell,next,w=127,l=0>x/<cell,prev,w=128,l=127>y/<pb>last");
    doc.FormatAll();
  }

  // The window after painting the given bands (top to bottom edges), on a canvas painted over first.
  std::vector<TColor> Paint(const std::vector<int>& edges) {
    screen.Clear(kUnpainted);
    screen.Order.clear();
    for (std::size_t i = 1; i < edges.size(); ++i) doc.PaintArea({0, edges[i - 1], kWidth, edges[i]});
    return screen.Pixels();
  }

  // A paint with a picture leaves the same window composed off-screen as painted straight onto
  // it, where the picture's fills reach the window itself.
  void ExpectPictureComposedOffScreen() {
    // Without scrolling the bitmap may not be used: the picture goes straight onto the window.
    doc.PaintMode = PaintModeBit::NoScrolling;
    const std::vector<TColor> straight = Paint({0, kHeight});
    const auto straightFills = std::count(screen.Order.begin(), screen.Order.end(), 'F');
    doc.PaintMode = 0;
    const std::vector<TColor> composed = Paint({0, kHeight});
    EXPECT_TRUE(composed == straight);
    EXPECT_LT(std::count(screen.Order.begin(), screen.Order.end(), 'F'), straightFills)
        << "the picture reached the window as one copy";
  }

  TSmallWindow window;
  TRasterCanvas screen{kWidth, kHeight};
  TRasterBitmap image{kTileWidth, kTileHeight};
  TWPRTFTextPaint doc;
};

TEST_F(BufferedPaintingTest, BufferedAndPartialPaintsLeaveWhatAFullPaintLeaves) {
  struct TCase {
    TWPViewOptions Options;
    bool Image;
    std::vector<int> Bands;
  } cases[] = {
      {0, false, {0, 37, 90, kHeight}},
      {wpUseFullScreenDoubleBuffer, false, {0, kHeight}},
      {wpUseFullScreenDoubleBuffer, false, {0, 20, 21, 77, kHeight}},
      {0, true, {0, 45, kHeight}},
      {wpUseFullScreenDoubleBuffer, true, {0, kHeight}},
      {wpUseDoubleBuffer, true, {0, kHeight}},
      {wpUseDoubleBuffer, true, {0, 13, 60, kHeight}},
      {wpUseDoubleBuffer | wpUseFullScreenDoubleBuffer, true, {0, 30, kHeight}},
  };
  for (const TCase& c : cases) {
    doc.BackgroundImage = c.Image ? &image : nullptr;
    doc.ViewOptions = 0;
    const std::vector<TColor> full = Paint({0, kHeight});
    EXPECT_EQ(std::count(full.begin(), full.end(), kUnpainted), 0) << "a full paint covers the window";
    doc.ViewOptions = c.Options;
    EXPECT_TRUE(Paint(c.Bands) == full) << c.Options << " image " << c.Image << " bands " << c.Bands.size();
  }
  EXPECT_GT(screen.CompatibleBitmaps, 0);
}

TEST_F(BufferedPaintingTest, AFullScreenBufferReachesTheWindowInOneCopy) {
  doc.ViewOptions = wpUseFullScreenDoubleBuffer;
  Paint({0, 40, kHeight});
  EXPECT_EQ(screen.Order, "") << "nothing is drawn on the window itself";
  EXPECT_EQ(screen.CompatibleBitmaps, 1) << "one bitmap serves every paint";
  // Layout units map onto the device, which a bitmap of pixels cannot follow.
  doc.ScreenResMode = rm1440;
  doc.CanvasChanged();
  Paint({0, kHeight});
  EXPECT_NE(screen.Order, "");
  EXPECT_EQ(screen.CompatibleBitmaps, 1);
}

TEST_F(BufferedPaintingTest, AFloatingPictureIsComposedOffScreenOverTheBackgroundImage) {
  auto* picture = new THalfPicture;
  TTextObj* record = doc.AddObject(picture);
  record->AnchorKind = kAnchorParagraph;
  record->AnchorPar = 0;
  record->XOffsetTW = 120 * kTwipsPerPixel;
  record->YOffsetTW = 2 * kTwipsPerPixel;
  record->WidthTW = 20 * kTwipsPerPixel;
  record->HeightTW = 10 * kTwipsPerPixel;
  doc.BackgroundImage = &image;
  doc.FormatAll();
  ExpectPictureComposedOffScreen();
  ASSERT_TRUE(doc.GetObjectScreenRect(picture));
  const int middle = (picture->ScreenLeft + picture->ScreenRight) / 2;
  ASSERT_EQ(picture->ScreenRight - picture->ScreenLeft, 20);
  for (int y = picture->ScreenTop; y < picture->ScreenBottom; ++y)
    for (int x = picture->ScreenLeft; x < picture->ScreenRight; ++x)
      ASSERT_EQ(screen.Pixel(x, y), x < middle ? clRed : TileColor(x % kTileWidth, y % kTileHeight))
          << x << "," << y;
}

TEST_F(BufferedPaintingTest, WhileObjectsAreHiddenEveryObjectIsComposedOffScreen) {
  auto* object = new THalfObject;
  TTextObj* record = doc.AddObject(object);
  record->AnchorKind = kAnchorParagraph;
  record->XOffsetTW = 120 * kTwipsPerPixel;
  record->WidthTW = 20 * kTwipsPerPixel;
  record->HeightTW = 10 * kTwipsPerPixel;
  doc.BackgroundImage = &image;
  doc.FormatAll();
  // Shown, an object that is no picture paints straight onto the window.
  doc.PaintMode = PaintModeBit::NoScrolling;
  Paint({0, kHeight});
  const auto straightFills = std::count(screen.Order.begin(), screen.Order.end(), 'F');
  doc.PaintMode = 0;
  Paint({0, kHeight});
  EXPECT_EQ(std::count(screen.Order.begin(), screen.Order.end(), 'F'), straightFills);
  doc.HideObjects = true;
  ExpectPictureComposedOffScreen();
}

TEST_F(BufferedPaintingTest, AnInLinePictureIsComposedOffScreenOnTheImageBehindItsCharacter) {
  BuildDocument(doc, "ab{O1}cd");
  auto* picture = new THalfPicture;
  TTextObj* record = doc.FindObject(1);
  ASSERT_NE(record, nullptr);
  record->Object = picture;
  picture->Document = &doc;
  picture->Record = record;
  record->WidthTW = 10 * kTwipsPerPixel;
  record->HeightTW = 8 * kTwipsPerPixel;  // lower than the line: it stands on the base line
  doc.BackgroundImage = &image;
  doc.FormatAll();
  ExpectPictureComposedOffScreen();
  ASSERT_TRUE(doc.GetObjectScreenRect(picture));
  const TLine* line = doc.FirstPar->FirstLine;
  const int middle = (picture->ScreenLeft + picture->ScreenRight) / 2;
  for (int y = line->Y; y < line->Y + line->Height; ++y)
    for (int x = picture->ScreenLeft; x < picture->ScreenRight; ++x) {
      const bool red = x < middle && y >= picture->ScreenTop && y < picture->ScreenBottom;
      ASSERT_EQ(screen.Pixel(x, y), red ? clRed : TileColor(x % kTileWidth, y % kTileHeight))
          << x << "," << y;
    }
}

TEST_F(BufferedPaintingTest, TheImageIsTiledFromTheWindowOriginOrMovesWithTheText) {
  struct TCase {
    bool Scrolling;
    bool Fixed;
    int XOffset;  // the document's scroll offsets
    int YOffset;
    int ArgX;  // the caller's offsets
    int ArgY;
    int ShiftX;  // where the image's origin lies, seen from the window's
    int ShiftY;
  } cases[] = {
      {false, false, 0, 0, 0, 0, 0, 0},
      {false, false, 11, 23, 0, 0, 0, 0},
      {true, false, 11, 23, 0, 0, 11, 23},
      {true, true, 11, 23, 0, 0, 0, 0},
      {true, false, 3, 1000003, 0, 0, 3, 1000003},
      {false, false, 0, 0, -9, -4, -9, -4},  // phases of negative positions fall inside the tile
      {true, false, 2, 1, -30, -30, -28, -29},
  };
  doc.BackgroundImage = &image;
  auto wrap = [](int value, int size) { return ((value % size) + size) % size; };
  for (const TCase& c : cases) {
    doc.BackgroundScrolling = c.Scrolling;
    doc.BackgroundFixed = c.Fixed;
    doc.XOffset = c.XOffset;
    doc.YOffset = c.YOffset;
    screen.Clear(kUnpainted);
    EXPECT_TRUE(doc.PaintTextInRect(screen, {0, 0, 50, 40}, c.ArgX, c.ArgY));
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 50; ++x)
        ASSERT_EQ(screen.Pixel(x, y),
                  TileColor(wrap(x + c.ShiftX, kTileWidth), wrap(y + c.ShiftY, kTileHeight)))
            << x << "," << y << " scrolling " << c.Scrolling << " offsets " << c.XOffset << "," << c.YOffset
            << " arguments " << c.ArgX << "," << c.ArgY;
  }
}

TEST_F(BufferedPaintingTest, BackgroundsAskTheControlToDrawAndTransparentPaintsFillNothing) {
  struct TCall {
    TRect Rect;
    int OffX;
    int OffY;
    TParagraph* Par;
  };
  std::vector<TCall> calls;
  doc.OnDrawBackground = [&](TObject*, TCustomCanvas& canvas, const TRect& r, int offx, int offy,
                             TParagraph* par, TLine*) {
    EXPECT_EQ(&canvas, &screen);
    calls.push_back({r, offx, offy, par});
  };
  doc.YOffset = 4;
  for (TCustomBitmap* picture : {static_cast<TCustomBitmap*>(nullptr), static_cast<TCustomBitmap*>(&image)}) {
    doc.BackgroundImage = picture;
    calls.clear();
    Paint({0, kHeight});
    ASSERT_FALSE(calls.empty()) << "image " << (picture != nullptr);
    EXPECT_EQ(calls[0].Par, doc.FirstPar);
    EXPECT_EQ(calls[0].OffX, 0);
    EXPECT_EQ(calls[0].OffY, -4);
  }
  doc.PaintMode |= PaintModeBit::Transparent;
  screen.Clear(kUnpainted);
  EXPECT_TRUE(doc.PaintTextInRect(screen, {0, 0, 20, 20}, 0, 0)) << "the caller must not fill either";
  EXPECT_EQ(screen.Pixel(5, 5), kUnpainted);
}

// The colour list's first entry is the automatic colour, no background at all: a percentage with it
// shades nothing, as the border dialog's preview and other programs show it.
TEST_F(BufferedPaintingTest, ShadingMixesUpToTheFullColourAndStaysInsideTheGroupsIndent) {
  constexpr int kBlack = 15;  // the standard colours' black
  struct TCase {
    int Color;
    int Percent;
    TColor Expected;  // over the paper
  } cases[] = {{kBlack, 0, clWindow},
               {kBlack, 40, RGBColor(153, 153, 153)},
               {kBlack, 100, RGBColor(0, 0, 0)},
               {kBlack, 250, RGBColor(0, 0, 0)},
               {0, 50, clWindow}};
  TParagraph* group = doc.ParagraphByIndex(2);
  const TLine* line = group->FirstLine;
  const int y = line->Y - doc.YOffset + line->Height / 2;
  for (const TCase& c : cases) {
    group->ShadingColor = static_cast<std::uint8_t>(doc.ExtendedColorMode ? c.Color : c.Color << 4);
    group->Shading = static_cast<decltype(group->Shading)>(c.Percent);
    Paint({0, kHeight});
    const int indentEnd = 10 + 300 / kTwipsPerPixel;
    EXPECT_EQ(screen.Pixel(indentEnd, y), c.Expected) << c.Color << " at " << c.Percent;
    EXPECT_EQ(screen.Pixel(indentEnd - 1, y), doc.Color) << "the indent of a bordered group stays paper";
  }
}

}  // namespace
