#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/formats/wpo_form_fields.h"
#include "richtext/formats/wpo_image.h"
#include "richtext/formats/wpo_shape.h"
#include "richtext/model/win/object_pictures.h"
#include "tests/richtext/editor/win/objects_fixture.h"
#include "tests/support/win/mouse.h"
#include "tests/support/win/picture_probe.h"
#include "tests/support/win/window_shot.h"
#include "win/bitmap.h"
#include "win/win_control.h"

// What the editor window shows, read back from the screen and compared with where the engine says
// it put things. Each test leaves its picture in the screenshot folder.
namespace {

using wintest::kBlue;
using wintest::kRed;
using wintest::kYellow;

class TScreen {
 public:
  explicit TScreen(HWND window) : Window_(window), Dc_(wintest::PixelDC(window)) { GdiFlush(); }
  ~TScreen() { ReleaseDC(Window_, Dc_); }
  TScreen(const TScreen&) = delete;
  TScreen& operator=(const TScreen&) = delete;
  COLORREF At(int x, int y) const { return GetPixel(Dc_, x, y); }
  bool Ink(int x, int y) const {
    const COLORREF c = At(x, y);
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128;
  }
  // The rightmost column with ink between the rows, -1 for none.
  int RightmostInk(int top, int bottom, int width) const {
    for (int x = width - 1; x >= 0; --x)
      for (int y = top; y < bottom; ++y)
        if (Ink(x, y)) return x;
    return -1;
  }

 private:
  HWND Window_;
  HDC Dc_;
};

void Show(TWPCustomRtfEdit& edit) {
  edit.Invalidate();
  wintest::Pump();
}

TEST(EditorScreenshotTest, TableGridLinesStandAtTheCellEdgesTheLayoutComputes) {
  wintest::TWatchdog watchdog;
  TEditorForm form(700, 120);
  form.Edit().SetViewOptions(form.Edit().ViewOptions() | wpShowGridlines);
  form.Load("above/<cell,next,w=127,l=0>x/<cell,prev,w=128,l=127>y/below");
  TWPCustomRtfEdit& edit = form.Edit();
  Show(edit);
  EXPECT_FALSE(SaveWindowShot(edit.Handle(), "editor_control_table").empty());
  TWPRTFTextInput& doc = form.Doc();
  const TScreen screen(edit.Handle());
  for (int index : {1, 2}) {
    TParagraph* cell = doc.ParagraphByIndex(index);
    const int edge = doc.LayoutToScreen(doc.GetTextLeft(cell, true) - doc.XOffset);
    const int top = doc.LayoutToScreen(cell->FirstLine->Y - doc.YOffset);
    const int bottom = top + doc.LayoutToScreen(cell->FirstLine->Height);
    int marked = 0;
    for (int y = top; y < bottom; ++y) marked += screen.At(edge, y) != screen.At(edge, 1) ? 1 : 0;
    EXPECT_GT(marked, 0) << "cell " << index << " at x " << edge << " start "
                         << doc.LineStartX(cell, cell->FirstLine) << " left " << doc.GetTextLeft(cell, false)
                         << " page " << doc.LeftPageOffset << " print " << doc.PrintOffsetX << " xo "
                         << doc.XOffset;
  }
}

// Loads "ab^cd" and puts a red picture at the cursor; answers its record.
TTextObj* InsertRedPicture(TObjectForm& form) {
  form.Load("ab^cd");
  TBitmap red(10, 10);
  red.Canvas().Brush.Color = static_cast<TColor>(kRed);
  red.Canvas().FillRect({0, 0, 10, 10});
  auto image = std::make_unique<TWPOImage>();
  PictureOf(*image)->SetGraphic(&red);
  return form.Insert(std::move(image));
}

TEST(EditorScreenshotTest, APictureFillsTheRectangleItIsPlacedIn) {
  wintest::TWatchdog watchdog;
  TObjectForm form;
  TTextObj* record = InsertRedPicture(form);
  TWPCustomRtfEdit& edit = form.Edit();
  Show(edit);
  EXPECT_FALSE(SaveWindowShot(edit.Handle(), "editor_control_picture").empty());
  const TRect rect = form.ShownRect(record);
  ASSERT_EQ(rect.Width(), 100);
  ASSERT_EQ(rect.Height(), 50);
  const TScreen screen(edit.Handle());
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (int x = rect.Left; x < rect.Right; ++x) ASSERT_EQ(screen.At(x, y), kRed) << x << "," << y;
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    EXPECT_NE(screen.At(rect.Left - 1, y), kRed) << y;
    EXPECT_NE(screen.At(rect.Right, y), kRed) << y;
  }
  for (int x = rect.Left; x < rect.Right; ++x) {
    if (rect.Top > 0) {
      EXPECT_NE(screen.At(x, rect.Top - 1), kRed) << x;
    }
    EXPECT_NE(screen.At(x, rect.Bottom), kRed) << x;
  }
}

TEST(EditorScreenshotTest, AClickWhereTheLayoutMovedAPictureSelectsItBeforeItIsPaintedThere) {
  wintest::TWatchdog watchdog;
  TObjectForm form;
  TTextObj* record = InsertRedPicture(form);
  TWPCustomRtfEdit& edit = form.Edit();
  Show(edit);
  const TRect painted = form.ShownRect(record);
  {
    // Typed in front of it while the window paints nothing: only the layout knows where it went.
    TScopedValue<bool> unpainted(form.Doc().PaintLock, true);
    edit.SetCaretPosition(0);
    edit.InsertText("wxyz ");
  }
  const TRect rect = form.ShownRect(record);
  ASSERT_EQ(rect.Width(), 100);
  EXPECT_GT(rect.Left, painted.Left);
  EXPECT_EQ(rect.Top, painted.Top);
  // Each click stands alone: none is the second of a double click.
  std::uint64_t now = 1000;
  edit.ObjectClickClock = [&] { return now += 1000; };
  EXPECT_TRUE(edit.TextObjectClick(rect.Left + painted.Width() - 5, rect.Top + 5, false));
  EXPECT_TRUE(record->Selected);

  Show(edit);
  EXPECT_FALSE(SaveWindowShot(edit.Handle(), "editor_control_picture_moved_selected").empty());
  const TScreen screen(edit.Handle());
  EXPECT_EQ(screen.At(rect.Left + 50, rect.Top + 25), kRed);
  EXPECT_EQ(screen.At(rect.Right - 10, rect.Top + 25), kRed);
  EXPECT_NE(screen.At(painted.Left + 2, rect.Top + 25), kRed) << "the picture left its old place";
  // A real click beside the picture goes to the text and lets it go; one on it selects it again.
  mouse::ClickAt(edit, rect.Left - 10, rect.Bottom - 3);
  EXPECT_FALSE(record->Selected);
  mouse::ClickAt(edit, rect.Left + 50, rect.Top + 25);
  EXPECT_TRUE(record->Selected);
}

// Objects that draw themselves: each is inked in its own colour where the engine places it, so
// the window shows the object and not the crossed box standing in for an object without a painter.
struct TSelfPaintedCase {
  const char* Shot;
  COLORREF Ink;
  int TextRows;  // rows of black text ink the object shows at least
  std::function<std::unique_ptr<TWPObject>()> Make;
};

std::unique_ptr<TWPObject> BlueEllipse() {
  auto shape = std::make_unique<TWPOShape>();
  shape->Color = clWhite;
  shape->SetShape(stEllipse);
  TBrush brush;
  brush.Color = static_cast<TColor>(kBlue);
  shape->SetBrush(brush);
  TPen pen;
  pen.Color = static_cast<TColor>(kBlue);
  shape->SetPen(pen);
  return shape;
}

std::unique_ptr<TWPObject> YellowEditField() {
  auto field = std::make_unique<TWPOEdit>();
  field->Color = static_cast<TColor>(kYellow);
  field->Text = "field";
  return field;
}

TEST(EditorScreenshotTest, ShapesAndFormFieldsPaintThemselvesInTheRectangleTheyArePlacedIn) {
  const TSelfPaintedCase cases[] = {
      {"editor_control_shape", kBlue, 0, BlueEllipse},
      {"editor_control_form_field", kYellow, 6, YellowEditField},
  };
  for (const TSelfPaintedCase& c : cases) {
    SCOPED_TRACE(c.Shot);
    wintest::TWatchdog watchdog;
    TObjectForm form;
    form.Load("ab^cd");
    TTextObj* record = form.Insert(c.Make());
    TWPCustomRtfEdit& edit = form.Edit();
    Show(edit);
    EXPECT_FALSE(SaveWindowShot(edit.Handle(), c.Shot).empty());
    const TRect rect = form.ShownRect(record);
    ASSERT_EQ(rect.Width(), 100);
    ASSERT_EQ(rect.Height(), 50);
    const TScreen screen(edit.Handle());
    int inside = 0;
    int outside = 0;
    // The rectangle and a band of 30 pixels around it, within the window.
    const int band = 30;
    const int right = std::min(edit.ClientWidth(), rect.Right + band);
    const int bottom = std::min(edit.ClientHeight(), rect.Bottom + band);
    for (int y = std::max(0, rect.Top - band); y < bottom; ++y)
      for (int x = std::max(0, rect.Left - band); x < right; ++x) {
        if (screen.At(x, y) != c.Ink) continue;
        const bool in = x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
        ++(in ? inside : outside);
      }
    EXPECT_GT(inside, rect.Width() * rect.Height() / 2);
    EXPECT_EQ(outside, 0);
    // The placeholder's cross would run through the middle in black.
    EXPECT_EQ(screen.At((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2), c.Ink);
    // Text the object writes stands whole inside it, from its top down, not cut off above it.
    int textRows = 0;
    for (int y = std::max(0, rect.Top); y < rect.Bottom; ++y) {
      bool ink = false;
      for (int x = rect.Left; x < rect.Right && !ink; ++x) ink = screen.At(x, y) == RGB(0, 0, 0);
      textRows += ink ? 1 : 0;
    }
    EXPECT_GE(textRows, c.TextRows);
  }
}

// The rows of black text ink inside a rectangle of the window.
int TextInkRows(const TScreen& screen, const TRect& rect) {
  int rows = 0;
  for (int y = std::max(0, rect.Top); y < rect.Bottom; ++y) {
    bool ink = false;
    for (int x = std::max(0, rect.Left); x < rect.Right && !ink; ++x) ink = screen.At(x, y) == RGB(0, 0, 0);
    rows += ink ? 1 : 0;
  }
  return rows;
}

// A form field's text grows with the zoom as the text around it does.
TEST(EditorScreenshotTest, AFieldsTextGrowsWithTheZoom) {
  std::vector<int> rows;
  for (const int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    wintest::TWatchdog watchdog;
    TObjectForm form;
    TWPCustomRtfEdit& edit = form.Edit();
    edit.SetZooming(zoom);
    form.Load("ab^cd");
    TTextObj* record = form.Insert(YellowEditField());
    Show(edit);
    EXPECT_FALSE(SaveWindowShot(edit.Handle(), "editor_control_field_text_" + std::to_string(zoom)).empty());
    const TRect rect = form.ShownRect(record);
    ASSERT_EQ(rect.Width(), zoom);
    rows.push_back(TextInkRows(TScreen(edit.Handle()), rect));
  }
  ASSERT_GE(rows[0], 6);
  EXPECT_NEAR(rows[1], 2 * rows[0], 2);
}

// A form field being edited in place keeps its control over it while the editor repaints.
TEST(EditorScreenshotTest, AFieldEditedInPlaceKeepsItsControlThroughARepaint) {
  wintest::TWatchdog watchdog;
  TObjectForm form;
  form.Load("ab^cd");
  auto owned = YellowEditField();
  auto* field = static_cast<TWPOEdit*>(owned.get());
  TTextObj* record = form.Insert(std::move(owned));
  TWPCustomRtfEdit& edit = form.Edit();
  Show(edit);
  field->SetParentWindow(&edit);
  field->ShowControl();
  auto* control = dynamic_cast<TWinControl*>(field->GetControl());
  ASSERT_NE(control, nullptr);
  ASSERT_TRUE(field->IsActivated());
  ASSERT_TRUE(control->Visible());
  Show(edit);
  EXPECT_FALSE(SaveWindowShot(edit.Handle(), "editor_control_field_edited_in_place").empty());
  EXPECT_TRUE(control->Visible());
  EXPECT_EQ(control->BoundsRect(), form.ShownRect(record));
}

// A bordered paragraph's letters stand the border's distance inside its box, where the engine puts
// the first character.
TEST(EditorScreenshotTest, ABorderedParagraphsTextStandsItsDistanceInsideTheBox) {
  std::vector<int> firstInk;
  for (const std::uint8_t distance : {0, 3}) {  // 20-twip units: 0 and 60 twips (4 pixels)
    SCOPED_TRACE(static_cast<int>(distance));
    wintest::TWatchdog watchdog;
    TEditorForm form(400, 120);
    form.Load("<brd,bf=0x41>MMMM");
    TWPCustomRtfEdit& edit = form.Edit();
    TWPRTFTextInput& doc = form.Doc();
    doc.FirstPar->Border.Data[kBorderSpaceByte] = distance;
    doc.FirstPar->Flags |= parNeedsReformat;
    edit.Reformat();
    Show(edit);
    EXPECT_FALSE(
        SaveWindowShot(edit.Handle(), "editor_control_border_distance_" + std::to_string(distance)).empty());
    TLine* line = doc.FirstPar->FirstLine;
    const int inner = doc.LayoutToScreen(doc.GetTextLeft(doc.FirstPar, false) - doc.XOffset);
    const int charX = doc.LayoutToScreen(doc.GetCharX(doc.FirstPar, line, 0) - doc.XOffset);
    const int top = doc.LayoutToScreen(line->Y - doc.YOffset);
    const int base = top + doc.LayoutToScreen(line->Base);
    const TScreen screen(edit.Handle());
    int ink = -1;
    for (int x = inner + 1; x < edit.ClientWidth() && ink < 0; ++x)
      for (int y = top + (base - top) / 3; y < base && ink < 0; ++y)
        if (screen.Ink(x, y)) ink = x;
    ASSERT_GE(ink, charX);
    EXPECT_LE(ink, charX + 2) << "the letters start where the engine places them";
    firstInk.push_back(ink);
  }
  EXPECT_NEAR(firstInk[1] - firstInk[0], 4, 1);
}

// In both resolution modes: the program's pages are laid out at 1440 units an inch.
TEST(EditorScreenshotTest, AtTwoHundredPercentTheTextEndsTwiceAsFarFromItsStart) {
  for (const TWPScreenResMode mode : {rmNormal, rm1440}) {
    SCOPED_TRACE(mode == rm1440 ? "rm1440" : "rmNormal");
    wintest::TWatchdog watchdog;
    TEditorForm form(400, 120);
    TWPCustomRtfEdit& edit = form.Edit();
    edit.SetScreenResMode(mode);
    form.Load("MMMM^");
    TWPRTFTextInput& doc = form.Doc();
    int ends[2] = {};
    int inks[2] = {};
    for (int zoom : {100, 200}) {
      edit.SetZooming(zoom);
      Show(edit);
      const TLine* line = doc.FirstPar->FirstLine;
      const int left = doc.LayoutToScreen(doc.GetTextLeft(doc.FirstPar, true) - doc.XOffset);
      const int top = doc.LayoutToScreen(line->Y - doc.YOffset);
      const int bottom = top + doc.LayoutToScreen(line->Height);
      const int i = zoom == 100 ? 0 : 1;
      // The caret stands after the last character, where the engine puts that character's end.
      doc.ShowCursor();
      ends[i] = doc.LayoutToScreen(doc.CaretX - doc.XOffset) - left;
      inks[i] = TScreen(edit.Handle()).RightmostInk(top, bottom, 400) - left;
      if (zoom == 200) {
        EXPECT_FALSE(SaveWindowShot(edit.Handle(), mode == rm1440 ? "editor_control_zoom200_rm1440"
                                                                  : "editor_control_zoom200")
                         .empty());
      }
    }
    // The engine's line doubles (within a pixel a character: fonts come in whole sizes), and the ink
    // ends where the engine says the last character does.
    EXPECT_NEAR(ends[1], 2 * ends[0], 4);
    for (int i : {0, 1}) {
      EXPECT_LE(inks[i], ends[i]) << i;
      EXPECT_GT(inks[i], ends[i] - ends[i] / 4) << i;
    }
  }
}

TEST(EditorScreenshotTest, InPageLayoutThePageEdgeAndTheGapBetweenPagesStandWhereTheEngineSays) {
  wintest::TWatchdog watchdog;
  TEditorForm form(500, 300);
  TWPCustomRtfEdit& edit = form.Edit();
  TWPRTFTextInput& doc = form.Doc();
  edit.SetLayoutMode(wplayLayout);
  form.Load(TEditorForm::Paragraphs(12));
  // Small pages, so the window shows the end of the first and the start of the second.
  doc.Header.SetPageWidth(4 * 1440);
  doc.Header.SetPageHeight(2 * 1440);
  doc.Header.SetTopMargin(288);
  doc.Header.SetBottomMargin(288);
  doc.Header.SetLeftMargin(288);
  doc.Header.SetRightMargin(288);
  edit.RecalcMetrics();
  edit.Reformat();
  Show(edit);
  EXPECT_FALSE(SaveWindowShot(edit.Handle(), "editor_control_page_layout").empty());

  const TLine* first = doc.FirstPar->FirstLine;
  const TLine* pageStart = nullptr;
  for (TParagraph* par = doc.FirstPar; par != nullptr && pageStart == nullptr; par = par->Next)
    for (TLine* line = par->FirstLine; line != nullptr && pageStart == nullptr; line = line->Next)
      if (line->PageNumber == 1) pageStart = line;
  ASSERT_NE(pageStart, nullptr);
  const TScreen screen(edit.Handle());
  const COLORREF desktop = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF paper = GetSysColor(COLOR_WINDOW);
  // The page's right edge: paper before it, desktop after it, on the first line's row.
  const int pageLeft = doc.LayoutToScreen(doc.PrintOffsetX - doc.XOffset);
  const int pageRight = doc.LayoutToScreen(doc.PrintOffsetX - doc.XOffset + doc.Header.DevPageWidth);
  const int row = doc.LayoutToScreen(first->Y - doc.YOffset + doc.PrintOffsetY) + 1;
  ASSERT_LT(pageRight + 3, 500);
  EXPECT_EQ(screen.At(pageRight - 3, row), paper);
  EXPECT_EQ(screen.At(pageRight + 3, row), desktop);
  // The gap between the pages: the second page's paper starts its top margin above its first line;
  // above that lies the gap (the header's page gap) in the desktop colour, and above the gap the
  // first page's bottom margin in paper again.
  const int lineTop = doc.LayoutToScreen(pageStart->Y - doc.YOffset + doc.PrintOffsetY);
  const int pageTop = lineTop - doc.LayoutToScreen(doc.TwipsToY(doc.Header.GetTopMargin()));
  const int gap = doc.LayoutToScreen(doc.TwipsToY(2 * edit.YOffset()));
  ASSERT_GT(gap, 6);
  ASSERT_LT(lineTop, 300);
  const int x = pageLeft + 3;
  EXPECT_EQ(screen.At(x, pageTop + 2), paper);
  EXPECT_EQ(screen.At(x, pageTop - 3), desktop);
  EXPECT_EQ(screen.At(pageRight + 3, pageTop - 3), desktop);
  EXPECT_EQ(screen.At(x, pageTop - gap + 3), desktop);
  EXPECT_EQ(screen.At(x, pageTop - gap - 3), paper);
}

}  // namespace
