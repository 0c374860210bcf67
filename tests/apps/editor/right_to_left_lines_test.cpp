// Hebrew and Arabic lines in the real editor: each line shows as the platform's own text output
// draws the same letters in the same font (read from the right, Arabic joined), and the caret of
// every stored position stands where that letter's glyph meets the one before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/apps/editor/desktop_session.h"
#include "tests/apps/editor/editor_process.h"
#include "tests/apps/editor/window_pixels.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"

namespace {

// "גאווה ודעה קדומה" in a Hebrew font and "موبي ديك" in an Arabic one, each a paragraph of its own
// in a font the test display has with both scripts; a Latin line below holds the caret while the
// window is pictured.
constexpr const char* kDocument =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 DejaVu Sans;}{\\f1\\fswiss\\fcharset177 DejaVu "
    "Sans;}"
    "{\\f2\\fswiss\\fcharset178 DejaVu Sans;}}\n"
    "\\pard\\f1\\fs40 \\'e2\\'e0\\'e5\\'e5\\'e4 \\'e5\\'e3\\'f2\\'e4 \\'f7\\'e3\\'e5\\'ee\\'e4\\par\n"
    "\\pard\\f2\\fs40 \\'e3\\'e6\\'c8\\'ed \\'cf\\'ed\\'df\\par\n\\pard\\f0\\fs20 end\\par\n}";

// The sizes of DejaVu Sans the line is looked for in, in pixels.
constexpr int kSmallest = 10;
constexpr int kLargest = 60;
// Pixels a glyph's ink may stand in from its advance's edge.
constexpr int kSideBearing = 4;

struct TLineCase {
  const char* Name;
  const wchar_t* Text;
  std::vector<int> Blanks;  // stored positions of the blanks
};
const TLineCase kLines[] = {
    {"hebrew",
     L"\u05D2\u05D0\u05D5\u05D5\u05D4 \u05D5\u05D3\u05E2\u05D4 \u05E7\u05D3\u05D5\u05DE\u05D4",
     {5, 10}},
    {"arabic", L"\u0645\u0648\u0628\u064A \u062F\u064A\u0643", {4}},
};

// The line as the platform's own text output draws it, in DejaVu Sans of `height` pixels, black on
// white: its ink.
std::vector<std::vector<bool>> PlatformDrawn(const wchar_t* text, int height) {
  constexpr int kRoom = 800;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kRoom, -kRoom / 4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  const RECT all{0, 0, kRoom, kRoom / 4};
  FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HFONT font = CreateFontW(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, DEFAULT_QUALITY, 0,
                           L"DejaVu Sans");
  HGDIOBJ oldFont = SelectObject(memory, font);
  SetTextColor(memory, RGB(0, 0, 0));
  SetBkMode(memory, TRANSPARENT);
  ExtTextOutW(memory, 10, 10, 0, nullptr, text, static_cast<UINT>(wcslen(text)), nullptr);
  GdiFlush();
  TPixels pixels = Read(memory, kRoom, kRoom / 4);
  SelectObject(memory, oldFont);
  DeleteObject(font);
  SelectObject(memory, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  RECT box{};
  return pixels.InkBox(all, box);
}

// The share of pixels two ink pictures of one size disagree on; 1 for pictures of other sizes.
double Difference(const std::vector<std::vector<bool>>& a, const std::vector<std::vector<bool>>& b) {
  if (a.empty() || a.size() != b.size() || a[0].size() != b[0].size()) return 1;
  int differing = 0;
  int inked = 0;
  for (std::size_t y = 0; y < a.size(); ++y)
    for (std::size_t x = 0; x < a[y].size(); ++x) {
      differing += a[y][x] != b[y][x];
      inked += a[y][x] || b[y][x];
    }
  return inked == 0 ? 1 : static_cast<double>(differing) / inked;
}

// The caret's rectangle in the main window's client area.
RECT CaretRect(HWND editor, HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  GetGUIThreadInfo(GetWindowThreadProcessId(editor, nullptr), &info);
  MapWindowPoints(info.hwndCaret, window, reinterpret_cast<POINT*>(&info.rcCaret), 2);
  return info.rcCaret;
}

TEST(RightToLeftLines, AreDrawnAsThePlatformDrawsThemWithTheCaretAtEachLettersEdge) {
  const wintest::TDisplayLock display;
  TTempFolder folder;
  TEditorProcess::ClearSettings();
  desktop_session::TEditorOnDocument editor(folder.File("right-to-left.rtf"), kDocument);
  HWND window = editor.Window();
  HWND view = editor.ActiveEditor();
  ASSERT_NE(view, nullptr);
  editor.Keys({VK_CONTROL}, {VK_END});
  EXPECT_FALSE(SaveWindowShot(window, "KestoEditor-right-to-left").empty());
  const TPixels shown = ReadWindow(window);
  editor.Keys({VK_CONTROL}, {VK_HOME});
  for (const TLineCase& line : kLines) {
    SCOPED_TRACE(line.Name);
    const int length = static_cast<int>(wcslen(line.Text));
    // The caret of each stored position, from the line's start; the caret's height is the line's.
    std::vector<int> carets;
    const RECT band = CaretRect(view, window);
    for (int position = 0; position <= length; ++position) {
      carets.push_back(CaretRect(view, window).left);
      editor.Press({}, {VK_RIGHT});
    }
    RECT page{};
    GetClientRect(view, &page);
    MapWindowPoints(view, window, reinterpret_cast<POINT*>(&page), 2);
    RECT box{};
    const std::vector<std::vector<bool>> ink =
        shown.InkBox({page.left, band.top, page.right, band.bottom}, box);
    ASSERT_FALSE(ink.empty());
    double best = 1;
    // The platform's drawing at the size whose width is the line's, set over the rows of the line.
    for (int height = kSmallest; height <= kLargest; ++height) {
      const std::vector<std::vector<bool>> drawn = PlatformDrawn(line.Text, height);
      if (drawn.empty() || drawn[0].size() != ink[0].size()) continue;
      const int rows = static_cast<int>(drawn.size());
      for (int top = band.top - rows; top <= band.bottom; ++top)
        best = std::min(best, Difference(shown.Ink({box.left, top, box.right, top + rows}), drawn));
    }
    EXPECT_LT(best, 0.05) << "the line differs from the platform's drawing of it";
    // Read from the right: the caret moves left with every letter, from the ink's right end to its left.
    EXPECT_EQ(std::adjacent_find(carets.begin(), carets.end(), std::less_equal<int>()), carets.end())
        << testing::PrintToString(carets);
    EXPECT_NEAR(carets.front(), box.right, kSideBearing);
    EXPECT_NEAR(carets.back(), box.left, kSideBearing);
    // Before and after each blank the caret stands at the edges of the gap between two words.
    for (const int blank : line.Blanks) {
      const int right = carets[static_cast<std::size_t>(blank)];
      const int left = carets[static_cast<std::size_t>(blank) + 1];
      int inked = 0;
      for (int x = left + 1; x < right - 1; ++x)
        for (int y = band.top; y < band.bottom; ++y) inked += shown.Ink(x, y);
      EXPECT_EQ(inked, 0) << "ink between the carets around the blank at " << blank;
    }
  }
}

}  // namespace
