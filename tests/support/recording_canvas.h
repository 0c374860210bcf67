#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/custom_canvas.h"

// A canvas that records what is drawn, with fixed metrics: every character is CharWidth pixels
// wide (unless a test sets Widths) and a line is LineHeight high. Portable, so painting code is
// tested natively as well as under the Windows build. MetricsFail makes every metrics query fail.
class TRecordingCanvas : public TCustomCanvas {
 public:
  static constexpr int CharWidth = 6;
  static constexpr int LineHeight = 13;

  struct TLine {
    int X1, Y, X2;
    TColor Color;
    int Y2;
    TPenStyle Style;
    int Width = 1;
  };
  static constexpr int Ascent = 10;
  struct TText {
    std::string Text;
    TRect Rect;
    TColor Color;
    unsigned Format;
    bool Underline;
  };
  struct TClip {
    TRect Rect;
    std::vector<TRect> Excluded;
  };
  // One ExtTextOut: where, with which advances and font, how, and the clip region it was cut to.
  struct TPlacedText {
    int X, Y;
    std::string Text;
    std::vector<int> Advances;
    unsigned Options;
    TRect Rect;
    unsigned Align;
    TFont Font;
    TColor Background;
    bool Opaque;
    TClip Clip;
  };
  struct TPolyline {
    std::vector<TPoint> Points;
    TPen Pen;
  };
  struct TPolygon {
    std::vector<TPoint> Points;
    TBrush Brush;
    TPen Pen;
  };

  void FillRect(const TRect& rect) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;
  TSize TextExtent(std::string_view text) override;
  int DrawText(std::string_view text, TRect& rect, unsigned format) override;
  void ExtTextOut(int x, int y, unsigned options, const TRect* rect, std::string_view text,
                  std::span<const int> advances) override;
  unsigned SetTextAlign(unsigned align) override;
  void Polyline(std::span<const TPoint> points) override;
  void Polygon(std::span<const TPoint> points) override;
  void SetClipRegion(const TRect& rect, std::span<const TRect> excluded) override;
  void ResetClip() override { Clip = {}; }
  void SetLogicalUnits(int unitsPerInch) override { LogicalUnits = unitsPerInch; }
  int UnitsPerInch() override { return LogicalUnits; }
  bool CharWidths(std::array<int, 256>& widths) override;
  bool TextMetrics(TTextMetrics& metrics) override;
  bool TryTextExtent(std::string_view text, TSize& size) override;
  int DeviceCaps(TDeviceCap cap) override;
  // False while the current font is one of MissingFonts.
  bool ShowsAsNamed(std::string_view text) override;
  // Records the move and answers the band it uncovered inside `clip`.
  TRect ScrollDC(int dx, int dy, const TRect& scroll, const TRect& clip) override;

  // Metrics: the advance of each code, the pixels per inch, whether queries fail, how many ran.
  std::array<int, 256> Widths = FilledWidths();
  int PixelsPerInch = 96;
  bool MetricsFail = false;
  // Fonts the device lacks, named in any case.
  std::vector<std::string> MissingFonts;
  int MetricsQueries = 0;

  struct TScroll {
    int Dx, Dy;
    TRect Scroll;
    TRect Clip;
  };

  // Drops what was drawn so far (the metrics and their counts stay): a long run repaints many times.
  void ForgetDrawing();

  // One letter per drawing call, in order: F fill, T placed text, L line, P polyline, G polygon,
  // S scroll.
  std::string Order;
  std::vector<TScroll> Scrolls;
  std::vector<TPlacedText> Placed;
  std::vector<TPolyline> Polylines;
  std::vector<TPolygon> Polygons;
  TClip Clip;
  unsigned Align = TextAlign::Top;
  int LogicalUnits = 0;
  std::vector<TLine> Lines;
  std::vector<TText> Texts;
  std::vector<TRect> Fills;
  std::vector<TColor> FillColors;  // the brush colour of each fill

 private:
  static std::array<int, 256> FilledWidths() {
    std::array<int, 256> widths{};
    widths.fill(CharWidth);
    return widths;
  }
  TPoint Pen_;
};
