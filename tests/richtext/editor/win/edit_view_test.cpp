#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/win/system_call_counter.h"
#include "tests/support/win/window_shot.h"
#include "win/bitmap.h"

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

// What a scroll bar shows, read back from the system.
SCROLLINFO ShownBar(HWND window, int bar) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(window, bar, &info);
  return info;
}

struct TDragCase {
  const char* Name;
  int Bar;
  LONG Object;
  WPARAM HitArea;
};

class ThumbDragTest : public ::testing::TestWithParam<TDragCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

// Where the view is, in the bar's units.
int ViewPosition(TWPCustomRtfEdit& edit, int bar) {
  TWPRTFTextInput& doc = edit.Document();
  return bar == SB_VERT ? doc.YOffset >> edit.VertBar().Shift : doc.LayoutToScreen(doc.XOffset);
}

// A real drag through the system's own tracking of the bar: the button pressed on the thumb, a few
// mouse moves, the release. After every step the bar holds the view's position, so the thumb stays
// where the text is when the drag ends, and its range and page are left as they were.
TEST_P(ThumbDragTest, EveryStepLeavesTheBarAtTheView) {
  const TDragCase& c = GetParam();
  TEditorForm form(240, 120);
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetScrollBars(ssBoth);
  form.Load(TEditorForm::Paragraphs(200));
  HWND window = edit.Handle();
  const SCROLLINFO before = ShownBar(window, c.Bar);
  ASSERT_GT(before.nMax, 0);
  std::vector<std::pair<int, int>> steps;  // bar position, view position
  auto step = [&](TObject*) { steps.emplace_back(ShownBar(window, c.Bar).nPos, ViewPosition(edit, c.Bar)); };
  (c.Bar == SB_VERT ? edit.OnYPosChanged : edit.OnXPosChanged) = step;

  SCROLLBARINFO bar{};
  bar.cbSize = sizeof(bar);
  ASSERT_TRUE(GetScrollBarInfo(window, c.Object, &bar));
  const int thumbMiddle = (bar.xyThumbTop + bar.xyThumbBottom) / 2;
  POINT grip =
      c.Bar == SB_VERT
          ? POINT{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2, bar.rcScrollBar.top + thumbMiddle}
          : POINT{bar.rcScrollBar.left + thumbMiddle, (bar.rcScrollBar.top + bar.rcScrollBar.bottom) / 2};
  PostMessageA(window, WM_NCLBUTTONDOWN, c.HitArea, MAKELPARAM(grip.x, grip.y));
  ScreenToClient(window, &grip);
  constexpr int kMoves = 4;
  for (int n = 1; n <= kMoves; ++n) {
    // A pixel moves the text less than a window's height, so it lands where the thumb says.
    const int along = n;
    const LPARAM point =
        c.Bar == SB_VERT ? MAKELPARAM(grip.x, grip.y + along) : MAKELPARAM(grip.x + along, grip.y);
    PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, point);
    if (n == kMoves) PostMessageA(window, WM_LBUTTONUP, 0, point);
  }
  wintest::Pump();

  ASSERT_GE(steps.size(), static_cast<size_t>(kMoves));
  for (const auto& [shown, view] : steps) EXPECT_EQ(shown, view);
  const SCROLLINFO after = ShownBar(window, c.Bar);
  EXPECT_GT(after.nPos, before.nPos);
  EXPECT_EQ(after.nPos, ViewPosition(edit, c.Bar));
  EXPECT_EQ(after.nMax, before.nMax);
  EXPECT_EQ(after.nPage, before.nPage);
}

INSTANTIATE_TEST_SUITE_P(Bars, ThumbDragTest,
                         ::testing::Values(TDragCase{"Vertical", SB_VERT, OBJID_VSCROLL, HTVSCROLL},
                                           TDragCase{"Horizontal", SB_HORZ, OBJID_HSCROLL, HTHSCROLL}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The form's control with `bars` on a text of 200 paragraphs; answers its window.
HWND ShowParagraphs(TEditorForm& form, TScrollStyle bars) {
  form.Edit().SetScrollBars(bars);
  form.Load(TEditorForm::Paragraphs(200));
  return form.Edit().Handle();
}

// Page Down moves the thumb with the view, each press, and leaves range and page alone.
TEST(EditScrollBarTest, PageDownLeavesTheBarAtTheView) {
  wintest::TWatchdog watchdog;
  TEditorForm form(240, 120);
  TWPCustomRtfEdit& edit = form.Edit();
  HWND window = ShowParagraphs(form, ssVertical);
  const SCROLLINFO before = ShownBar(window, SB_VERT);
  int last = before.nPos;
  for (int n = 0; n < 3; ++n) {
    wintest::PressKey({VK_NEXT}, window);
    const SCROLLINFO shown = ShownBar(window, SB_VERT);
    EXPECT_GT(shown.nPos, last) << n;
    EXPECT_EQ(shown.nPos, ViewPosition(edit, SB_VERT)) << n;
    EXPECT_EQ(shown.nMax, before.nMax) << n;
    EXPECT_EQ(shown.nPage, before.nPage) << n;
    last = shown.nPos;
  }
}

// The thumb's offset from the start of the vertical bar.
int ThumbTop(HWND window) {
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof(bar);
  GetScrollBarInfo(window, OBJID_VSCROLL, &bar);
  return bar.xyThumbTop;
}

// The middle column of the vertical bar's pixels, as the window shows them.
std::vector<COLORREF> VertBarPixels(HWND window) {
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof(bar);
  GetScrollBarInfo(window, OBJID_VSCROLL, &bar);
  RECT frame{};
  GetWindowRect(window, &frame);
  const int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2 - frame.left;
  std::vector<COLORREF> pixels;
  HDC dc = GetWindowDC(window);
  for (int y = bar.rcScrollBar.top - frame.top; y < bar.rcScrollBar.bottom - frame.top; ++y)
    pixels.push_back(GetPixel(dc, x, y));
  ReleaseDC(window, dc);
  return pixels;
}

// Posts `count` Page Downs at once, so they wait in the queue together as a held key's repeats do
// when the control lags behind them, then handles them.
void PageDownBurst(HWND window, int count) {
  for (int n = 0; n < count; ++n) {
    PostMessageA(window, WM_KEYDOWN, VK_NEXT, 1);
    PostMessageA(window, WM_KEYUP, VK_NEXT, 1 | (1u << 30) | (1u << 31));
  }
  wintest::Pump();
}

// Waits out the moment after which the control draws a bar its keys moved, and handles its timer.
void LetTheBarBeDrawn() {
  Sleep(150);
  wintest::Pump();
}

// In a long text a page is less than a pixel of the bar. Each Page Down tells the bar its position
// at once, but the system draws the bar only after the text, from a timer, once for a burst of
// keys and only when its thumb moved; the bar then shows what the system draws for its position.
struct TBurstCase {
  const char* Name;
  int Bursts;
  int PagesPerBurst;
};

class PageDownBarTest : public ::testing::TestWithParam<TBurstCase> {};

TEST_P(PageDownBarTest, PageDownDrawsTheBarOnlyWhenItsThumbMoves) {
  const TBurstCase& c = GetParam();
  wintest::TWatchdog watchdog;
  TEditorForm form(240, 120);
  form.Edit().SetScrollBars(ssVertical);
  form.Load(TEditorForm::Paragraphs(3000));
  HWND window = form.Edit().Handle();
  int thumbMoves = 0;
  const TSystemCallCounter calls;
  for (int n = 0; n < c.Bursts; ++n) {
    const int before = ThumbTop(window);
    PageDownBurst(window, c.PagesPerBurst);
    LetTheBarBeDrawn();
    thumbMoves += ThumbTop(window) != before ? 1 : 0;
    const std::vector<COLORREF> shown = VertBarPixels(window);
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(VertBarPixels(window), shown) << "burst " << n;
    EXPECT_EQ(ShownBar(window, SB_VERT).nPos, ViewPosition(form.Edit(), SB_VERT)) << "burst " << n;
  }
  EXPECT_GT(thumbMoves, 0);
  if (c.Bursts > 1) {
    EXPECT_LT(thumbMoves, c.Bursts);
  }
  EXPECT_EQ(calls[TSystemCall::ScrollBarDrawn], thumbMoves);
  // Each key tells the bar its position; each drawing tells it once more.
  EXPECT_EQ(calls[TSystemCall::ScrollInfoSet], c.Bursts * c.PagesPerBurst + thumbMoves);
}

INSTANTIATE_TEST_SUITE_P(Keys, PageDownBarTest,
                         ::testing::Values(TBurstCase{"OnePageDownAtATime", 12, 1},
                                           TBurstCase{"ABurstOfPageDownsDrawsTheBarOnce", 1, 24}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Telling a scroll bar its state makes the system draw it again, and with a new range lay the
// window's frame out again: each key tells the bars only what changed. The text is narrower than
// the window, so the horizontal bar stays hidden throughout.
struct TBarKeyCase {
  const char* Name;
  std::vector<WORD> Keys;
  int BarsSet;
};

class ScrollBarKeyTest : public ::testing::TestWithParam<TBarKeyCase> {};

TEST_P(ScrollBarKeyTest, KeysTellTheBarsOnlyWhatChanged) {
  const TBarKeyCase& c = GetParam();
  wintest::TWatchdog watchdog;
  TEditorForm form(900, 160);
  HWND window = ShowParagraphs(form, ssBoth);
  ASSERT_FALSE(form.Edit().HorzBar().Shown);
  for (int n = 0; n < 3; ++n) {
    const TSystemCallCounter calls;
    for (WORD key : c.Keys) wintest::PressKey({key}, window);
    EXPECT_EQ(calls[TSystemCall::ScrollInfoSet], c.BarsSet) << "round " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, ScrollBarKeyTest,
                         ::testing::Values(TBarKeyCase{"LetterTypedAndErased", {'X', VK_BACK}, 0},
                                           TBarKeyCase{"PageDown", {VK_NEXT}, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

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

// Fitted to the width, the text of a page fills the window across, upright or lying.
TEST(EditZoomTest, TheWidthZoomFitsTheTextAsThePageLies) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 200);
  TWPCustomRtfEdit& edit = form.Edit();
  TWPRTFTextInput& doc = form.Doc();
  doc.Header.SetLeftMargin(1440);
  doc.Header.SetRightMargin(1440);
  for (const bool landscape : {false, true}) {
    edit.SetAutoZoom(wpAutoZoomOff);
    doc.Header.SetLandscape(landscape);
    edit.SetAutoZoom(wpAutoZoomWidth);
    const int textWidth = doc.LayoutToScreen(doc.Header.DevTextWidth);
    EXPECT_LE(textWidth, edit.ClientWidth()) << (landscape ? "lying" : "upright");
    EXPECT_GE(textWidth, edit.ClientWidth() * 8 / 10) << (landscape ? "lying" : "upright");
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

// A paint message may bring the device context to paint on, as a program that prints or pictures
// a window sends it: the text goes there, laid out as on screen, and the window keeps its own.
TEST(EditPaintTest, APaintMessageWithADeviceContextPaintsTheTextOnIt) {
  wintest::TWatchdog watchdog;
  for (const TWPScreenResMode mode : {rmNormal, rm1440}) {
    TEditorForm form(240, 80);
    TWPCustomRtfEdit& edit = form.Edit();
    edit.SetScreenResMode(mode);
    form.Load("Hello world/Second line");
    wintest::Pump();
    const HDC own = edit.Canvas().Handle();
    TBitmap picture(240, 80);
    TCanvas& canvas = picture.Canvas();
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, 240, 80});

    SendMessageA(edit.Handle(), WM_PAINT, reinterpret_cast<WPARAM>(canvas.Handle()), 0);

    EXPECT_EQ(edit.Canvas().Handle(), own) << mode;
    EXPECT_EQ(GetMapMode(canvas.Handle()), MM_TEXT) << "the caller's context keeps its mapping";
    const TParagraph* second = form.Doc().FirstPar->Next;
    const int secondTop = form.Doc().LayoutToScreen(second->FirstLine->Y);
    const auto dark = [&](int top, int bottom) {
      int count = 0;
      for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 240; ++x) count += GetRValue(GetPixel(canvas.Handle(), x, y)) < 128;
      return count;
    };
    EXPECT_GT(dark(0, secondTop), 20) << mode;
    EXPECT_GT(dark(secondTop, 80), 20) << mode;
    EXPECT_FALSE(SaveBitmapShot(picture, mode == rmNormal ? "editor_paint_on_given_dc"
                                                          : "editor_paint_on_given_dc_rm1440")
                     .empty());
  }
}

// Lines of the document and whether each one's visible characters (trailing blanks aside) end
// inside the control's client area.
struct TWrappedLines {
  int Count = 0;
  bool AllInside = true;
};

TWrappedLines WrappedLines(TWPCustomRtfEdit& edit) {
  TWPRTFTextInput& doc = edit.Document();
  TWrappedLines result;
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      ++result.Count;
      int visible = line->Length;
      while (visible > 0 && line->Text[visible - 1] == ' ') --visible;
      const int right = doc.LayoutToScreen(doc.GetCharX(par, line, visible) - doc.XOffset);
      if (right > edit.ClientWidth()) result.AllInside = false;
    }
  return result;
}

TEST(EditWordWrapTest, TheLimitTextWidthModeWrapsAtTheClientWidthAndAResizeRewraps) {
  wintest::TWatchdog watchdog;
  TEditorForm form(640, 160);
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetScrollBars(ssVertical);
  edit.SetEditBoxModes(wpemLimitTextWidth);
  ASSERT_TRUE(edit.WordWrap());
  // The text starts at the window's left edge, not at the page's margin; the lines end at the
  // window's right edge.
  form.Load(
      "Word wrap fits these words into the window, however narrow it is made./Short one/"
      "A third paragraph with a few more words in it.");
  const TWrappedLines wide = WrappedLines(edit);
  EXPECT_TRUE(wide.AllInside);
  TWPRTFTextInput& doc = edit.Document();
  TLine* first = doc.FirstPar->FirstLine;
  EXPECT_LT(doc.LayoutToScreen(doc.GetCharX(doc.FirstPar, first, 0) - doc.XOffset), 4);
  // A click in the middle of the sixth character, where the engine places it, puts the caret there.
  const int middle = (doc.GetCharX(doc.FirstPar, first, 5) + doc.GetCharX(doc.FirstPar, first, 6)) / 2;
  wintest::ClickAt(edit.Handle(), doc.LayoutToScreen(middle - doc.XOffset),
                   doc.LayoutToScreen(first->Y + first->Height / 2 - doc.YOffset));
  EXPECT_EQ(doc.Cursor.Par, doc.FirstPar);
  EXPECT_EQ(doc.Cursor.Pos, 5);
  edit.SetBounds(0, 0, 320, 160);
  wintest::Pump();
  const TWrappedLines narrow = WrappedLines(edit);
  EXPECT_GT(narrow.Count, wide.Count);
  EXPECT_TRUE(narrow.AllInside) << "client width " << edit.ClientWidth();
  EXPECT_FALSE(SaveWindowShot(edit.Handle(), "editor_word_wrap_narrow").empty());
  // So narrow that the vertical bar comes: the text is wrapped once more for the narrower client.
  edit.SetBounds(0, 0, 140, 160);
  wintest::Pump();
  EXPECT_TRUE(edit.VertBar().Shown);
  EXPECT_TRUE(WrappedLines(edit).AllInside) << "client width " << edit.ClientWidth();
  EXPECT_EQ(form.Doc().WidthPixels(), edit.ClientWidth());
  // Through layout units and back, the lines stay those of the window (measured in layout units
  // they may break a little apart).
  const TWrappedLines barred = WrappedLines(edit);
  edit.SetScreenResMode(rm1440);
  EXPECT_TRUE(WrappedLines(edit).AllInside);
  edit.SetScreenResMode(rmNormal);
  EXPECT_TRUE(WrappedLines(edit).AllInside);
  EXPECT_EQ(WrappedLines(edit).Count, barred.Count);
  // Word wrap off: the page's lines come back, wider than the window.
  edit.SetWordWrap(false);
  EXPECT_LE(WrappedLines(edit).Count, wide.Count);
  EXPECT_FALSE(WrappedLines(edit).AllInside);
}

}  // namespace
