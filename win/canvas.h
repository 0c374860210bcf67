#pragma once

#include "base/win/windows_api.h"

#include "base/custom_canvas.h"
#include "win/gdi_object.h"
#include "win/shaped_text.h"

// The colour the platform draws for a colour value: system colours are looked up now.
COLORREF ColorToRGB(TColor color);

// The platform's description of a font.
LOGFONTA LogFontOf(const TFont& font);
// A new font object for a description; the caller frees it.
HFONT CreateFontHandle(const TFont& font);

// A canvas over a device context. The canvas selects its own font, pen and brush into the context
// as they are needed and puts the context's original objects back when it lets go of it. Fonts and
// brushes come from the shared GDI cache; the pen is its own.
class TCanvas : public TCustomCanvas {
 public:
  TCanvas() = default;
  explicit TCanvas(HDC dc) { SetHandle(dc); }
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  HDC Handle() const { return DC_; }
  // The code page of the texts drawn when it is not that of the form whose window the context
  // belongs to (0): a canvas on the screen's context measuring texts of any form.
  void SetTextCodePage(int codePage) { TextCodePage_ = codePage; }
  // Takes a context the caller keeps owning; zero lets go of the current one.
  void SetHandle(HDC dc);

  void FillRect(const TRect& rect) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;
  TSize TextExtent(std::string_view text) override;
  int DrawText(std::string_view text, TRect& rect, unsigned format) override;
  void ExtTextOut(int x, int y, unsigned options, const TRect* rect, std::string_view text,
                  std::span<const int> advances) override;
  // Shaped and placed by the platform's text layout; text of a page it cannot read is drawn by its
  // characters.
  void ExtTextOutRightToLeft(int x, int y, unsigned options, const TRect* rect, std::string_view text,
                             std::span<const int> advances) override;
  bool ShapedAdvances(std::string_view text, std::span<int> advances) override;
  unsigned SetTextAlign(unsigned align) override;
  void Polyline(std::span<const TPoint> points) override;
  void SetClipRegion(const TRect& rect, std::span<const TRect> excluded) override;
  void ResetClip() override;
  void SetLogicalUnits(int unitsPerInch) override;
  int UnitsPerInch() override;
  bool CharWidths(std::array<int, 256>& widths) override;
  bool TextMetrics(TTextMetrics& metrics) override;
  bool TryTextExtent(std::string_view text, TSize& size) override;
  int DeviceCaps(TDeviceCap cap) override;
  bool ShowsAsNamed(std::string_view text) override;
  void CopyRect(const TRect& dest, TCustomCanvas& source, const TRect& from) override;
  std::unique_ptr<TCustomBitmap> CreateCompatibleBitmap() override;

  void FrameRect(const TRect& rect);
  // Closed figures: outlined with the pen and filled with the brush (not with a clear brush).
  void Rectangle(const TRect& rect);
  void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight);
  void Ellipse(const TRect& rect);
  void Polygon(std::span<const TPoint> points) override;
  // In logical units; an empty rectangle when nothing moved.
  TRect ScrollDC(int dx, int dy, const TRect& scroll, const TRect& clip) override;

 private:
  void Release();
  void RequireFont();
  void RequirePen();
  void RequireTextColors();
  // The background behind text and between a styled pen's dashes follows the brush: none when
  // it is clear, else its colour. Left to the context, it would be whatever drew last.
  void RequireBackground();
  // The current font's glyphs of a text of its character set's single-byte page.
  bool Shape(std::string_view text, TShapedText& shaped);
  // Runs a figure's drawing with the pen and the brush selected.
  template <class Draw>
  void DrawFigure(Draw draw);

  HDC DC_ = nullptr;
  int TextCodePage_ = 0;
  HGDIOBJ OriginalFont_ = nullptr;
  HGDIOBJ OriginalPen_ = nullptr;
  TFont RealizedFont_;
  HFONT FontHandle_ = nullptr;  // the cache's
  TColor RealizedPenColor_ = clNone;
  int RealizedPenWidth_ = 0;
  TPenStyle RealizedPenStyle_ = psSolid;
  TGdiPen PenHandle_;
};

RECT ToRECT(const TRect& rect);
TRect FromRECT(const RECT& rect);
