// Borders in the real editor's page at 100 %, measured in its picture against its ruler: each line
// as thick as its width in points at the ruler's pixels an inch, rounded and never below a pixel,
// and a row of bordered cells drawn as a whole grid.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/apps/editor/desktop_session.h"
#include "tests/apps/editor/editor_process.h"
#include "tests/apps/editor/window_pixels.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"

namespace {

// The left sides' widths in twips (2, 3 and 3.5 points), one paragraph each, then a row of three
// cells with four sides of half a point.
constexpr int kSideTwips[] = {40, 60, 70};
constexpr int kCellTwips = 10;

std::string Document() {
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs20\n";
  for (const int twips : kSideTwips)
    rtf += "\\pard\\li720\\brdrl\\brdrs\\brdrw" + std::to_string(twips) + "\\brsp200 side\\par\\pard\\par\n";
  std::string cell;
  for (const char* side : {"t", "l", "b", "r"})
    cell += std::string("\\clbrdr") + side + "\\brdrs\\brdrw" + std::to_string(kCellTwips);
  rtf += "\\trowd" + cell + "\\cellx3000" + cell + "\\cellx5000" + cell + "\\cellx7000\n";
  return rtf + "\\pard\\intbl one\\cell two\\cell three\\cell\\row\\pard end\\par}";
}

HWND ChildOfClass(HWND parent, const char* name) {
  struct TSearch {
    const char* Name;
    HWND Found;
  } search{name, nullptr};
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<TSearch*>(data);
        char found[64] = {};
        GetClassNameA(child, found, sizeof found);
        if (std::string(found) != s.Name || !IsWindowVisible(child)) return TRUE;
        s.Found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

// The ruler's pixels an inch: the distance between its half-inch marks, each a tick of four pixels
// with no ink beside it, taken as the most frequent one (a stroke of a digit may look alike).
int RulerPixelsPerInch(const TPixels& ruler) {
  const auto inked = [&ruler](int x) {
    std::vector<int> rows;
    for (int y = 0; y < ruler.Height; ++y)
      if (ruler.Ink(x, y)) rows.push_back(y);
    return rows;
  };
  std::vector<int> marks;
  for (int x = 1; x + 1 < ruler.Width; ++x) {
    const std::vector<int> rows = inked(x);
    if (rows.size() == 4 && rows.back() - rows.front() == 3 && inked(x - 1).empty() && inked(x + 1).empty())
      marks.push_back(x);
  }
  std::map<int, int> distances;
  for (std::size_t i = 1; i < marks.size(); ++i) ++distances[marks[i] - marks[i - 1]];
  int common = 0;
  for (const auto& [distance, count] : distances)
    if (common == 0 || count > distances[common]) common = distance;
  return common;
}

// The part of a window's picture that a child window of it covers.
TPixels PartOf(const TPixels& shown, HWND window, HWND child) {
  RECT area{};
  GetClientRect(child, &area);
  MapWindowPoints(child, window, reinterpret_cast<POINT*>(&area), 2);
  TPixels part{area.right - area.left, area.bottom - area.top, {}};
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      part.Bits.push_back(x >= 0 && y >= 0 && x < shown.Width && y < shown.Height
                              ? shown.Bits[static_cast<std::size_t>(y * shown.Width + x)]
                              : 0xFFFFFF);
  return part;
}

TEST(BorderLines, AreAsThickAsTheirWidthsAndACellRowIsAWholeGrid) {
  const wintest::TDisplayLock display;
  TTempFolder folder;
  TEditorProcess::ClearSettings();
  desktop_session::TEditorOnDocument editor(folder.File("borders.rtf"), Document());
  const HWND window = editor.Window();
  const HWND view = editor.ActiveEditor();
  ASSERT_NE(view, nullptr);
  editor.Keys({VK_CONTROL}, {VK_END});
  EXPECT_FALSE(SaveWindowShot(window, "KestoEditor-borders").empty());
  const HWND rulerWindow = ChildOfClass(window, "TWPRuler");
  ASSERT_NE(rulerWindow, nullptr) << "the page shows its ruler";
  const TPixels shown = ReadWindow(window);
  const int perInch = RulerPixelsPerInch(PartOf(shown, window, rulerWindow));
  ASSERT_GT(perInch, 0) << "half-inch marks on the ruler";
  const TPixels page = PartOf(shown, window, view);

  // The row's top and bottom lines run across its three cells, as long as the row is wide (page
  // edges and gaps, longer, are no part of it).
  const int rowWidth = static_cast<int>(std::lround(7000.0 * perInch / 1440));
  std::vector<int> rules;
  int left = 0;
  for (int y = 0; y < page.Height; ++y) {
    int run = 0, longest = 0, end = 0;
    for (int x = 0; x < page.Width; ++x) {
      run = page.Ink(x, y) ? run + 1 : 0;
      if (run > longest) {
        longest = run;
        end = x + 1;
      }
    }
    if (std::abs(longest - rowWidth) > 3) continue;
    rules.push_back(y);
    left = end - longest;
  }
  ASSERT_GE(rules.size(), 2u) << "the row's top and bottom lines";
  const int top = rules.front();
  const int under = rules.back();
  ASSERT_GT(under - top, 5);
  const int right = left + rowWidth + 3;

  // Above the row the paragraphs' left sides stand in one column, the leftmost ink over the row.
  int column = right;
  for (int y = 0; y < top; ++y)
    for (int x = left; x < column; ++x)
      if (page.Ink(x, y)) column = x;
  ASSERT_LT(column, right);
  std::vector<int> widths;  // of each side in the column, top to bottom
  for (int y = 0; y < top; ++y) {
    if (!page.Ink(column, y) || (y > 0 && page.Ink(column, y - 1))) continue;
    int width = 0;
    while (column + width < page.Width && page.Ink(column + width, y)) ++width;
    int end = y;
    while (end < top && page.Ink(column, end)) ++end;
    if (end - y >= 5) widths.push_back(width);  // a side beside a line of text, not a letter's stroke
  }
  std::vector<int> expected;
  for (const int twips : kSideTwips)
    expected.push_back(std::max(1, static_cast<int>(std::lround(twips * perInch / 1440.0))));
  EXPECT_EQ(widths, expected) << "at " << perInch << " pixels an inch";

  // Between the row's lines a side stands at each of the four cell edges.
  int sides = 0;
  for (int x = std::max(0, left - 3); x < std::min(right, page.Width); ++x) {
    bool whole = true;
    for (int y = top; y <= under && whole; ++y) whole = page.Ink(x, y);
    if (whole && (x == 0 || !page.Ink(x - 1, (top + under) / 2))) ++sides;
  }
  EXPECT_EQ(sides, 4) << "a side at each cell edge";
}

}  // namespace
