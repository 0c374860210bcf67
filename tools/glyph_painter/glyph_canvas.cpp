#include "tools/glyph_painter/glyph_canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

struct TLetter {
  char Char;
  std::array<std::string_view, 7> Rows;
};

// A 5 × 7 font for the letters the glyphs show.
constexpr std::array<TLetter, 26> kFont = {{
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'I', {"..###", "...#.", "...#.", "..#..", "..#..", ".#...", "###.."}},
    {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {'b', {"#....", "#....", "####.", "#...#", "#...#", "#...#", "####."}},
    {'c', {".....", ".....", ".####", "#....", "#....", "#....", ".####"}},
    {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'{', {"...##", "..#..", "..#..", ".#...", "..#..", "..#..", "...##"}},
    {'}', {"##...", "..#..", "..#..", "...#.", "..#..", "..#..", "##..."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
    {'>', {"#....", ".#...", "..#..", "...#.", "..#..", ".#...", "#...."}},
    {'<', {"....#", "...#.", "..#..", ".#...", "..#..", "...#.", "....#"}},
    {'^', {"..#..", ".#.#.", "#...#", ".....", ".....", ".....", "....."}},
}};

const TLetter* LetterOf(char c) {
  const auto* found = std::find_if(kFont.begin(), kFont.end(), [c](const TLetter& l) { return l.Char == c; });
  return found == kFont.end() ? nullptr : &*found;
}

}  // namespace

void TGlyphCanvas::Set(int x, int y, std::uint32_t color) {
  if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
  Pixels_[static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)] = color;
}

void TGlyphCanvas::Line(int x0, int y0, int x1, int y1, std::uint32_t color) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Set(x0, y0, color);
    if (x0 == x1 && y0 == y1) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void TGlyphCanvas::Frame(int left, int top, int right, int bottom, std::uint32_t color) {
  Line(left, top, right, top, color);
  Line(left, bottom, right, bottom, color);
  Line(left, top, left, bottom, color);
  Line(right, top, right, bottom, color);
}

void TGlyphCanvas::Fill(int left, int top, int right, int bottom, std::uint32_t color) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) Set(x, y, color);
}

void TGlyphCanvas::DottedLine(int x0, int y0, int x1, int y1, std::uint32_t color) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if ((x + y) % 2 == 0) Set(x, y, color);
}

void TGlyphCanvas::Text(int x, int y, std::string_view text, std::uint32_t color, bool bold) {
  for (const char c : text) {
    if (const TLetter* letter = LetterOf(c)) {
      for (int pass = 0; pass < (bold ? 2 : 1); ++pass)
        Pattern(x + pass, y,
                {letter->Rows[0], letter->Rows[1], letter->Rows[2], letter->Rows[3], letter->Rows[4],
                 letter->Rows[5], letter->Rows[6]},
                color);
    }
    x += bold ? 7 : 6;
  }
}

void TGlyphCanvas::Pattern(int x, int y, std::initializer_list<std::string_view> rows, std::uint32_t color) {
  int row = 0;
  for (const std::string_view pattern : rows) {
    for (std::size_t column = 0; column < pattern.size(); ++column)
      if (pattern[column] == '#') Set(x + static_cast<int>(column), y + row, color);
    ++row;
  }
}
