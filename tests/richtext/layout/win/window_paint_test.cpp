#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/win/windows_api.h"
#include "tests/richtext/layout/win/engine_page.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/bitmap.h"
#include "win/canvas.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr const char* kClassName = "KestoLayoutPaintTest";

// A small window whose client area the document paints into through a GDI canvas.
class TPaintWindow {
 public:
  TPaintWindow() {
    RECT frame{0, 0, kWidth, kHeight};
    AdjustWindowRect(&frame, WS_POPUP, FALSE);
    // A class of its own that paints nothing, so only the document draws in the window.
    WNDCLASSA type{};
    type.lpfnWndProc = DefWindowProcA;
    type.hInstance = GetModuleHandleA(nullptr);
    type.lpszClassName = kClassName;
    RegisterClassA(&type);
    Window = CreateWindowExA(0, kClassName, "page", WS_POPUP | WS_VISIBLE, 20, 20, frame.right - frame.left,
                             frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    wintest::Pump();
    ValidateRect(Window, nullptr);
    Canvas.SetHandle(GetDC(Window));
  }
  ~TPaintWindow() {
    HDC dc = Canvas.Handle();
    Canvas.SetHandle(nullptr);
    ReleaseDC(Window, dc);
    DestroyWindow(Window);
  }
  TPaintWindow(const TPaintWindow&) = delete;
  TPaintWindow& operator=(const TPaintWindow&) = delete;

  // Every pixel of the client area, row by row.
  std::vector<std::uint32_t> Pixels() {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(kWidth * kHeight);
    GdiFlush();
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) pixels.push_back(GetPixel(Canvas.Handle(), x, y));
    return pixels;
  }
  COLORREF At(int x, int y) { return GetPixel(Canvas.Handle(), x, y); }
  // Covers the client area, so a paint that leaves a pixel out shows.
  void Spoil() {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, kWidth, kHeight};
    FillRect(Canvas.Handle(), &all, red);
    DeleteObject(red);
  }

  HWND Window;
  TCanvas Canvas;
};

class WindowPaintTest : public ::testing::Test {
 protected:
  wintest::TWatchdog watchdog;
  TPaintWindow window;
  TEnginePage page{window.Canvas, kWidth, kHeight};
};

TEST_F(WindowPaintTest, ThePaintedPageStandsWhereTheEngineSaysItDoes) {
  page.PaintWindow();
  SaveWindowShot(window.Window, "layout_page");
  const TPagePoints p = page.Points();
  const COLORREF paper = GetSysColor(COLOR_WINDOW);
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  // The highlight covers exactly the selected characters (the line's top row holds no glyph).
  EXPECT_EQ(window.At(p.SelStart, p.LineTop), highlight);
  EXPECT_EQ(window.At(p.SelEnd - 1, p.LineTop), highlight);
  EXPECT_EQ(window.At(p.SelStart - 1, p.LineTop), paper);
  EXPECT_EQ(window.At(p.SelEnd, p.LineTop), paper);
  // The text after the tab starts at a default tab stop counted from the text's edge, and nothing is
  // drawn in the tab's room.
  EXPECT_GT(p.AfterTab, p.TabLeft);
  EXPECT_EQ(p.TabStopPhase, p.TabPhase);
  for (int x = p.TabLeft + 2; x < p.AfterTab - 1; ++x)
    for (int y = p.LineTop; y < p.LineBottom; ++y) ASSERT_EQ(window.At(x, y), paper) << x << "," << y;
  // A grid line at the first cell's left edge.
  int marked = 0;
  for (int y = p.CellTop; y < p.CellBottom; ++y) marked += window.At(p.CellEdge, y) != paper;
  EXPECT_GT(marked, 0);
  // The gap before the page break holds a line across its middle.
  int dashes = 0;
  for (int x = 30; x < 250; ++x) dashes += window.At(x, p.GapY) != paper;
  EXPECT_GT(dashes, 20);
  // The floating object fills exactly the rectangle the engine reports for it.
  ASSERT_TRUE(p.ObjectShown);
  ASSERT_LT(p.ObjectLeft, p.ObjectRight);
  ASSERT_LT(p.ObjectTop, p.ObjectBottom);
  for (int y = p.ObjectTop; y < p.ObjectBottom; ++y)
    for (int x = p.ObjectLeft; x < p.ObjectRight; ++x)
      ASSERT_EQ(window.At(x, y), kObjectColor) << x << "," << y;
  for (int y = p.ObjectTop; y < p.ObjectBottom; ++y) {
    EXPECT_NE(window.At(p.ObjectLeft - 1, y), kObjectColor) << y;
    EXPECT_NE(window.At(p.ObjectRight, y), kObjectColor) << y;
  }
  for (int x = p.ObjectLeft; x < p.ObjectRight; ++x) {
    EXPECT_NE(window.At(x, p.ObjectTop - 1), kObjectColor) << x;
    EXPECT_NE(window.At(x, p.ObjectBottom), kObjectColor) << x;
  }
}

TEST_F(WindowPaintTest, WrappedAtTheWindowTheTextStandsAtItsLeftOffset) {
  // The page's left margin is 20 pixels; wrapped at the window, nothing of it is left blank. The
  // floating object stays in the right half of the text, beside the first line.
  page.WrapAtWindow(0, 280);
  window.Spoil();
  page.PaintWindow();
  SaveWindowShot(window.Window, "layout_window_wrap");
  const TPagePoints p = page.Points();
  const COLORREF paper = GetSysColor(COLOR_WINDOW);
  EXPECT_LT(p.TextLeft, 5);
  EXPECT_EQ(p.SecondCharHit, 1);
  auto inkIn = [&](int left, int right, int top, int bottom) {
    int ink = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) ink += window.At(x, y) != paper;
    return ink;
  };
  // The first line's letters stand where the engine places them, in what was the margin.
  EXPECT_GT(inkIn(p.TextLeft, p.SecondChar, p.LineTop, p.LineBottom), 0);
  EXPECT_GT(inkIn(p.SecondChar - 2, p.SecondChar + 3, p.LineTop, p.LineBottom), 0);
  // The cell's text keeps its margin from the grid line at the cell's edge.
  EXPECT_GT(p.CellTextLeft, p.CellEdge + 1);
  EXPECT_EQ(inkIn(p.CellEdge + 1, p.CellTextLeft, p.CellTop + 1, p.CellBottom - 1), 0);
  EXPECT_GT(inkIn(p.CellTextLeft, p.CellTextLeft + 8, p.CellTop, p.CellBottom), 0);
  // The floating object goes along with the text and fills the rectangle the engine reports.
  ASSERT_TRUE(p.ObjectShown);
  EXPECT_EQ(window.At(p.ObjectLeft, p.ObjectTop), kObjectColor);
  EXPECT_EQ(window.At(p.ObjectRight - 1, p.ObjectBottom - 1), kObjectColor);
  EXPECT_NE(window.At(p.ObjectLeft - 1, p.ObjectTop), kObjectColor);
  EXPECT_NE(window.At(p.ObjectRight, p.ObjectBottom - 1), kObjectColor);
}

TEST_F(WindowPaintTest, PartialRepaintsEqualAFullPaint) {
  page.PaintWindow();
  const std::vector<std::uint32_t> full = window.Pixels();
  window.Spoil();
  page.PaintArea(0, 0, kWidth, 37);
  page.PaintArea(0, 37, kWidth, 150);
  page.PaintArea(0, 150, kWidth, kHeight);
  EXPECT_TRUE(window.Pixels() == full);
}

TEST_F(WindowPaintTest, DoubleBufferedPaintsEqualAPaintStraightOntoTheWindow) {
  // A tile of distinct colours behind the text, so a misplaced tile or run shows.
  TBitmap tile(7, 5);
  for (int y = 0; y < tile.Height(); ++y)
    for (int x = 0; x < tile.Width(); ++x) SetPixel(tile.Canvas().Handle(), x, y, RGB(x * 30, y * 40, 200));
  struct TCase {
    bool Image;
    bool FullScreen;
    bool Runs;
  } cases[] = {{false, true, false}, {true, true, false}, {true, false, true}, {true, true, true}};
  for (const TCase& c : cases) {
    page.SetBackground(c.Image ? &tile : nullptr);
    page.SetDoubleBuffering(false, false);
    window.Spoil();
    page.PaintWindow();
    const std::vector<std::uint32_t> full = window.Pixels();
    page.SetDoubleBuffering(c.FullScreen, c.Runs);
    window.Spoil();
    page.PaintWindow();
    EXPECT_TRUE(window.Pixels() == full) << c.Image << c.FullScreen << c.Runs;
    window.Spoil();
    page.PaintArea(0, 0, kWidth, 41);
    page.PaintArea(0, 41, kWidth, kHeight);
    EXPECT_TRUE(window.Pixels() == full) << "in parts " << c.Image << c.FullScreen << c.Runs;
  }
  SaveWindowShot(window.Window, "layout_page_background");
}

TEST_F(WindowPaintTest, ThePageIsDrawnInTheFixedTestFont) {
  // The font is there: the platform hands out the face asked for, not a substitute.
  HFONT font = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS,
                           CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, kPageFont);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, LF_FACESIZE, face);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
  EXPECT_STREQ(face, kPageFont) << "setup installs fonts-dejavu-core";
  page.PaintWindow();
  GetTextFaceA(window.Canvas.Handle(), LF_FACESIZE, face);
  EXPECT_STREQ(face, kPageFont);
}

}  // namespace
