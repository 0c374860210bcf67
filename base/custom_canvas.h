#pragma once

#include <string_view>

#include "base/color.h"
#include "base/font.h"
#include "base/geometry.h"

enum TBrushStyle { bsSolid, bsClear };

class TBrush {
 public:
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

class TPen {
 public:
  TColor Color = clBlack;
  int Width = 1;
};

// Text layout flags of DrawText; the values are the platform's, so a canvas passes them through.
namespace TextFormat {
constexpr unsigned Left = 0x0;
constexpr unsigned Top = 0x0;
constexpr unsigned Center = 0x1;
constexpr unsigned Right = 0x2;
constexpr unsigned VCenter = 0x4;
constexpr unsigned Bottom = 0x8;
constexpr unsigned WordBreak = 0x10;
constexpr unsigned SingleLine = 0x20;
constexpr unsigned ExpandTabs = 0x40;
constexpr unsigned NoClip = 0x100;
constexpr unsigned CalcRect = 0x400;
constexpr unsigned NoPrefix = 0x800;
}  // namespace TextFormat

// What drawing code needs from a surface: the current font, brush and pen, and a few operations
// that use them. Screen, bitmap and printer canvases implement it; tests record or measure with
// their own implementations.
class TCustomCanvas {
 public:
  virtual ~TCustomCanvas() = default;

  TFont Font;
  TBrush Brush;
  TPen Pen;

  // Fills with the brush colour (nothing with a clear brush).
  virtual void FillRect(const TRect& rect) = 0;
  // Lines use the pen; LineTo draws up to, not including, the end point.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // Text in the font's colour; the background is filled with the brush unless it is clear.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual TSize TextExtent(std::string_view text) = 0;
  // Lays text out in `rect`; with TextFormat::CalcRect only measures and widens or heightens
  // `rect` to the text. Returns the height of the text.
  virtual int DrawText(std::string_view text, TRect& rect, unsigned format) = 0;

  int TextWidth(std::string_view text) { return TextExtent(text).cx; }
  int TextHeight(std::string_view text) { return TextExtent(text).cy; }
};

// Draws a 3-D frame of `width` pixels inside `rect` and shrinks `rect` by it.
void Frame3D(TCustomCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width);
