#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A 16 × 16 picture drawn pixel by pixel, for the tool bar's glyphs. Colours are 0xRRGGBB; the
// background is the key colour a button draws transparent.
class TGlyphCanvas {
 public:
  static constexpr int kSize = 16;
  // Never used in a drawing, so only the background shows through.
  static constexpr std::uint32_t kKey = 0xFF00FF;

  TGlyphCanvas() { Pixels_.fill(kKey); }

  std::uint32_t At(int x, int y) const {
    return Pixels_[static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)];
  }
  void Set(int x, int y, std::uint32_t color);
  // Lines and rectangles include both end points.
  void Line(int x0, int y0, int x1, int y1, std::uint32_t color);
  void Frame(int left, int top, int right, int bottom, std::uint32_t color);
  void Fill(int left, int top, int right, int bottom, std::uint32_t color);
  // Every second pixel of a horizontal or vertical line.
  void DottedLine(int x0, int y0, int x1, int y1, std::uint32_t color);
  // Letters of the glyph font (5 × 7: capitals, a few small letters, digits, signs) with the top
  // left at (x, y); bold draws each letter twice a pixel apart.
  void Text(int x, int y, std::string_view text, std::uint32_t color, bool bold = false);
  // Draws rows of a small pattern: '#' takes the colour, every other character leaves the pixel.
  void Pattern(int x, int y, std::initializer_list<std::string_view> rows, std::uint32_t color);

 private:
  std::array<std::uint32_t, std::size_t{kSize} * kSize> Pixels_{};
};

namespace GlyphColor {
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Grey = 0x808080;
constexpr std::uint32_t Silver = 0xC0C0C0;
constexpr std::uint32_t Red = 0xC00000;
constexpr std::uint32_t Green = 0x008000;
constexpr std::uint32_t Blue = 0x0000C0;
constexpr std::uint32_t Navy = 0x000080;
constexpr std::uint32_t Yellow = 0xFFD000;
constexpr std::uint32_t Teal = 0x008080;
constexpr std::uint32_t Highlight = 0x3070D0;
}  // namespace GlyphColor
