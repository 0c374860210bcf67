#pragma once

#include <array>
#include <memory>
#include <span>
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

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psClear };

class TPen {
 public:
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
};

// Metrics of a canvas's current font, in device units.
struct TTextMetrics {
  int Height = 0;
  int Ascent = 0;
  int Descent = 0;
  int ExternalLeading = 0;
  int Charset = 0;
};

// What a canvas tells of its device.
enum TDeviceCap { dcTechnology, dcLogPixelsX, dcLogPixelsY };
constexpr int kTechnologyRasterDisplay = 1;
constexpr int kTechnologyMetafile = 5;

// Options of ExtTextOut; the values are the platform's, so a canvas passes them through.
namespace TextOutOption {
constexpr unsigned Opaque = 0x2;   // the rectangle is filled with the brush first
constexpr unsigned Clipped = 0x4;  // the text is cut to the rectangle
}  // namespace TextOutOption

// Where TextOut's point lies in the text; platform values too.
namespace TextAlign {
constexpr unsigned Top = 0;
constexpr unsigned UpdateCP = 1;
constexpr unsigned Baseline = 24;
}  // namespace TextAlign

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

class TCustomBitmap;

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

  // Text placed by advances: character i starts at x plus the advances before it, so a layout that
  // computed the advances decides where every glyph stands. `rect` (may be null) is filled first
  // with TextOutOption::Opaque and clips with TextOutOption::Clipped.
  virtual void ExtTextOut(int x, int y, unsigned options, const TRect* rect, std::string_view text,
                          std::span<const int> advances);
  // Text of a right-to-left script placed as it reads: `text` and `advances` are in stored order, the
  // first character takes the right end of the room the advances make from x, each next one the room
  // left of the one before. A device with the platform's text layout shapes and joins the letters
  // (Arabic) within that room; this one only draws them in that order.
  virtual void ExtTextOutRightToLeft(int x, int y, unsigned options, const TRect* rect, std::string_view text,
                                     std::span<const int> advances);
  // The advance of each character of `text` (stored order) as the platform's text layout shapes
  // the whole text in the current font: a cluster drawn as one (a ligature, a letter with its marks)
  // advances on its first character and 0 on the others. False where the device shapes nothing, so
  // the font's own widths hold.
  virtual bool ShapedAdvances(std::string_view text, std::span<int> advances);
  // Sets how TextOut's point is read (TextAlign values); answers the previous setting.
  virtual unsigned SetTextAlign(unsigned align);
  // Connected lines with the pen, the end point included.
  virtual void Polyline(std::span<const TPoint> points);
  // A closed convex polygon: filled with the brush (unless clear), outlined with the pen.
  virtual void Polygon(std::span<const TPoint> points);
  // Drawing is cut to `rect` less the `excluded` rectangles, until ResetClip.
  virtual void SetClipRegion(const TRect& rect, std::span<const TRect> excluded);
  virtual void ResetClip() {}
  // Logical units: `unitsPerInch` per inch of the device (the same in x and y), or device pixels
  // with 0.
  virtual void SetLogicalUnits(int unitsPerInch);
  // The logical units in use: what SetLogicalUnits set, 0 for device pixels.
  virtual int UnitsPerInch();

  // Font metrics, each able to fail (a device that cannot tell answers false).
  // Advances of the codes 0-255 in the current font.
  virtual bool CharWidths(std::array<int, 256>& widths);
  virtual bool TextMetrics(TTextMetrics& metrics);
  virtual bool TryTextExtent(std::string_view text, TSize& size);
  virtual int DeviceCaps(TDeviceCap cap);
  // Whether the current font is installed under its own name, not stood in for by another face, and
  // has a glyph of its own for every character of `text` (codes of the font's character set). A
  // device that cannot tell answers true.
  virtual bool ShowsAsNamed(std::string_view text);

  // Off-screen drawing. CopyRect copies `from` of `source` onto `dest` of this canvas (both of one
  // size); a canvas copies only from canvases of its own kind and ignores others. A device without
  // off-screen bitmaps answers null, and callers then draw straight onto the canvas.
  virtual void CopyRect(const TRect& dest, TCustomCanvas& source, const TRect& from);
  virtual std::unique_ptr<TCustomBitmap> CreateCompatibleBitmap();
  // Moves what `scroll` shows by (dx, dy), cut to `clip`, and answers the band the move uncovered,
  // which the caller paints anew. A device that cannot move its contents answers all of `clip`.
  virtual TRect ScrollDC(int dx, int dy, const TRect& scroll, const TRect& clip);

  int TextWidth(std::string_view text) { return TextExtent(text).cx; }
  int TextHeight(std::string_view text) { return TextExtent(text).cy; }
};

// Draws a 3-D frame of `width` pixels inside `rect` and shrinks `rect` by it.
void Frame3D(TCustomCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width);
