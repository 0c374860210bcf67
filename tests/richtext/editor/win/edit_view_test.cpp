#include <gtest/gtest.h>

#include <algorithm>

#include "richtext/editing/wprtf_text_input.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/win/window_shot.h"

namespace {

struct TBarCase {
  TWPScreenResMode Mode;
  int Paragraphs;
  bool Shown;
};

class ScrollBarTest : public ::testing::TestWithParam<TBarCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

// The range, position and page a bar shows are the document's text and window heights in the
// unit of its vertical scroll offset; a text shorter than the window has no bar and shows from
// its top.
TEST_P(ScrollBarTest, TheVerticalBarComparesWindowAndTextInOneUnit) {
  const TBarCase& c = GetParam();
  TEditorForm form(240, 120);
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetScrollBars(ssVertical);
  edit.SetScreenResMode(c.Mode);
  form.Load(TEditorForm::Paragraphs(c.Paragraphs));
  TWPRTFTextInput& doc = form.Doc();
  const TWPCustomRtfEdit::TScrollBarState& bar = edit.VertBar();
  EXPECT_EQ(bar.Shown, c.Shown);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(edit.Handle(), SB_VERT, &info);
  if (!c.Shown) {
    EXPECT_EQ(bar.Range, 0);
    EXPECT_EQ(info.nMax, 0);
    EXPECT_EQ(doc.YOffset, 0);
    return;
  }
  const int excess = doc.TextHeight - doc.HeightTW();
  ASSERT_GT(excess, 0);
  EXPECT_EQ(bar.Range, excess >> bar.Shift);
  EXPECT_LT(bar.Range, 32768);
  EXPECT_EQ(info.nMax, bar.Range + bar.Page);
  EXPECT_EQ(static_cast<int>(info.nPage), bar.Page + 1);

  // Dragging the thumb to the end shows the text's last line at the window's bottom.
  edit.Perform(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
  edit.Perform(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
  EXPECT_GT(doc.YOffset, 0);
  EXPECT_EQ(edit.VertBar().Position, doc.YOffset >> bar.Shift);

  // Emptied, the text fits: the bar goes and the view returns to the top.
  form.Load("short");
  EXPECT_FALSE(edit.VertBar().Shown);
  EXPECT_EQ(doc.YOffset, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ScrollBarTest,
                         ::testing::Values(TBarCase{rmNormal, 2, false}, TBarCase{rmNormal, 40, true},
                                           TBarCase{rm1440, 2, false}, TBarCase{rm1440, 40, true}),
                         [](const auto& info) {
                           return std::string(info.param.Mode == rm1440 ? "Rm1440" : "RmNormal") +
                                  (info.param.Shown ? "LongText" : "ShortText");
                         });

TEST(EditZoomTest, ZoomValuesAreClampedAndAHandZoomEndsTheAutomaticOne) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 200);
  TWPCustomRtfEdit& edit = form.Edit();
  struct TCase {
    int Set;
    int Expected;
  };
  for (const TCase& c : {TCase{0, 100}, TCase{5, 10}, TCase{11, 11}, TCase{-3, 100}, TCase{250, 250}}) {
    edit.SetZooming(c.Set);
    EXPECT_EQ(edit.Zooming(), c.Expected) << c.Set;
    EXPECT_EQ(form.Doc().Zooming(), c.Expected) << c.Set;
  }
  int zoomEvents = 0;
  edit.OnChangeZooming = [&](TObject*) { ++zoomEvents; };
  edit.SetAutoZoom(wpAutoZoomWidth);
  EXPECT_EQ(edit.AutoZoom(), wpAutoZoomWidth);
  EXPECT_EQ(zoomEvents, 1);
  edit.SetZooming(120);
  EXPECT_EQ(edit.AutoZoom(), wpAutoZoomOff);
}

TEST(EditZoomTest, TheAutomaticZoomStaysWithinTheToolBarsRangeWhateverThePage) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 200);
  TWPCustomRtfEdit& edit = form.Edit();
  TTextHeader& header = form.Doc().Header;
  struct TCase {
    int PageWidth;
    int Margins;
    int MinZoom;
    int MaxZoom;
  };
  const TCase cases[] = {
      {12240, 1440, 10, 1000},  // a letter page: a real fit
      {12240, 7000, 10, 1000},  // margins wider than the page: the page itself is fitted
      {100, 0, 1000, 1000},     // a page a few pixels wide: the largest zoom
      {2000000, 0, 10, 10},     // a page of kilometres: the smallest zoom
  };
  for (const TCase& c : cases) {
    edit.SetAutoZoom(wpAutoZoomOff);
    header.SetPageWidth(c.PageWidth);
    header.SetLeftMargin(c.Margins);
    header.SetRightMargin(c.Margins);
    edit.SetAutoZoom(wpAutoZoomWidth);
    EXPECT_GE(edit.Zooming(), c.MinZoom) << c.PageWidth << " " << c.Margins;
    EXPECT_LE(edit.Zooming(), c.MaxZoom) << c.PageWidth << " " << c.Margins;
  }
}

TEST(EditZoomTest, AResizeWithAutomaticZoomPostsOneZoomForTheBurst) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 200);
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetAutoZoom(wpAutoZoomWidth);
  const int before = edit.Zooming();
  int zoomEvents = 0;
  edit.OnChangeZooming = [&](TObject*) { ++zoomEvents; };
  edit.SetBounds(0, 0, 500, 200);
  edit.SetBounds(0, 0, 600, 200);
  EXPECT_EQ(edit.Zooming(), before);  // nothing before the posted message arrives
  wintest::Pump();
  EXPECT_EQ(zoomEvents, 1);
  EXPECT_GT(edit.Zooming(), before);
}

TEST(EditPaintTest, TheWindowShowsItsTextWhereTheEngineLaysItOut) {
  wintest::TWatchdog watchdog;
  TEditorForm form(240, 80);
  form.Load("Hello world/Second line");
  TWPCustomRtfEdit& edit = form.Edit();
  EXPECT_FALSE(SaveWindowShot(edit.Handle(), "editor_control_text").empty());
  TWPRTFTextInput& doc = form.Doc();
  const TParagraph* second = doc.FirstPar->Next;
  const int secondTop = doc.LayoutToScreen(second->FirstLine->Y);
  const int secondBottom = secondTop + doc.LayoutToScreen(second->FirstLine->Height);
  // Ink on both lines, none below the text.
  EXPECT_GT(DarkPixels(edit.Handle(), 0, 0, 240, secondTop), 20);
  EXPECT_GT(DarkPixels(edit.Handle(), 0, secondTop, 240, secondBottom), 20);
  EXPECT_EQ(DarkPixels(edit.Handle(), 0, secondBottom + 2, 240, 80), 0);
}

}  // namespace
