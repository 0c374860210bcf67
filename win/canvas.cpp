#include "win/canvas.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "win/bitmap.h"
#include "win/gdi_cache.h"
#include "win/interface_text.h"

COLORREF ColorToRGB(TColor color) {
  if (IsSystemColor(color)) return GetSysColor(color & 0xFF);
  if (color == clNone || color == clDefault) return RGB(0, 0, 0);
  return static_cast<COLORREF>(color & 0xFFFFFF);
}

RECT ToRECT(const TRect& rect) {
  return RECT{rect.Left, rect.Top, rect.Right, rect.Bottom};
}
TRect FromRECT(const RECT& rect) {
  return TRect{static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right),
               static_cast<int>(rect.bottom)};
}

LOGFONTA LogFontOf(const TFont& font) {
  LOGFONTA lf{};
  lf.lfHeight = font.Height();
  lf.lfWeight = (font.Style() & fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = (font.Style() & fsItalic) ? 1 : 0;
  lf.lfUnderline = (font.Style() & fsUnderline) ? 1 : 0;
  lf.lfStrikeOut = (font.Style() & fsStrikeOut) ? 1 : 0;
  lf.lfCharSet = static_cast<BYTE>(font.Charset());
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpynA(lf.lfFaceName, font.Name().c_str(), LF_FACESIZE);
  return lf;
}

HFONT CreateFontHandle(const TFont& font) {
  const LOGFONTA lf = LogFontOf(font);
  return CreateFontIndirectA(&lf);
}

TCanvas::~TCanvas() {
  Release();
}

void TCanvas::SetHandle(HDC dc) {
  if (dc == DC_) return;
  Release();
  DC_ = dc;
}

void TCanvas::Release() {
  if (DC_) {
    if (OriginalFont_) SelectObject(DC_, OriginalFont_);
    if (OriginalPen_) SelectObject(DC_, OriginalPen_);
  }
  OriginalFont_ = OriginalPen_ = nullptr;
  FontHandle_ = nullptr;
  PenHandle_.Reset();
  DC_ = nullptr;
}

void TCanvas::RequireFont() {
  if (FontHandle_ && RealizedFont_.SameAs(Font)) return;
  RealizedFont_.Assign(Font);
  FontHandle_ = TGdiCache::Instance().Font(Font);
  HGDIOBJ previous = SelectObject(DC_, FontHandle_);
  if (!OriginalFont_) OriginalFont_ = previous;
}

namespace {

int PenStyle(TPenStyle style) {
  switch (style) {
    case psDash:
      return PS_DASH;
    case psDot:
      return PS_DOT;
    case psDashDot:
      return PS_DASHDOT;
    case psClear:
      return PS_NULL;
    case psSolid:
      break;
  }
  return PS_SOLID;
}

}  // namespace

void TCanvas::RequirePen() {
  if (PenHandle_ && RealizedPenColor_ == Pen.Color && RealizedPenWidth_ == Pen.Width &&
      RealizedPenStyle_ == Pen.Style)
    return;
  TGdiPen pen(CreatePen(PenStyle(Pen.Style), Pen.Width, ColorToRGB(Pen.Color)));
  HGDIOBJ previous = SelectObject(DC_, pen.Get());
  if (!OriginalPen_) OriginalPen_ = previous;
  PenHandle_ = std::move(pen);
  RealizedPenColor_ = Pen.Color;
  RealizedPenWidth_ = Pen.Width;
  RealizedPenStyle_ = Pen.Style;
}

void TCanvas::RequireTextColors() {
  RequireFont();
  SetTextColor(DC_, ColorToRGB(Font.Color()));
  RequireBackground();
}

void TCanvas::RequireBackground() {
  if (Brush.Style == bsClear) {
    SetBkMode(DC_, TRANSPARENT);
  } else {
    SetBkMode(DC_, OPAQUE);
    SetBkColor(DC_, ColorToRGB(Brush.Color));
  }
}

void TCanvas::FillRect(const TRect& rect) {
  if (!DC_ || Brush.Style == bsClear) return;
  RECT r = ToRECT(rect);
  ::FillRect(DC_, &r, TGdiCache::Instance().SolidBrush(ColorToRGB(Brush.Color)));
}

void TCanvas::FrameRect(const TRect& rect) {
  if (!DC_) return;
  RECT r = ToRECT(rect);
  ::FrameRect(DC_, &r, TGdiCache::Instance().SolidBrush(ColorToRGB(Brush.Color)));
}

template <class Draw>
void TCanvas::DrawFigure(Draw draw) {
  if (!DC_) return;
  RequirePen();
  HGDIOBJ brush = Brush.Style == bsClear ? GetStockObject(NULL_BRUSH)
                                         : TGdiCache::Instance().SolidBrush(ColorToRGB(Brush.Color));
  HGDIOBJ previous = SelectObject(DC_, brush);
  draw();
  SelectObject(DC_, previous);
}

void TCanvas::Rectangle(const TRect& rect) {
  DrawFigure([&] { ::Rectangle(DC_, rect.Left, rect.Top, rect.Right, rect.Bottom); });
}

void TCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
  DrawFigure(
      [&] { ::RoundRect(DC_, rect.Left, rect.Top, rect.Right, rect.Bottom, cornerWidth, cornerHeight); });
}

void TCanvas::Ellipse(const TRect& rect) {
  DrawFigure([&] { ::Ellipse(DC_, rect.Left, rect.Top, rect.Right, rect.Bottom); });
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (points.size() < 2) return;
  std::vector<POINT> corners;
  corners.reserve(points.size());
  for (const TPoint& p : points) corners.push_back({p.X, p.Y});
  DrawFigure([&] { ::Polygon(DC_, corners.data(), static_cast<int>(corners.size())); });
}

TRect TCanvas::ScrollDC(int dx, int dy, const TRect& scroll, const TRect& clip) {
  if (!DC_) return {};
  const RECT scrolled = ToRECT(scroll);
  const RECT clipped = ToRECT(clip);
  RECT update{};
  if (!::ScrollDC(DC_, dx, dy, &scrolled, &clipped, nullptr, &update)) return {};
  // The system answers the band in device units whatever the mapping.
  POINT corners[2] = {{update.left, update.top}, {update.right, update.bottom}};
  DPtoLP(DC_, corners, 2);
  return {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y), static_cast<int>(corners[1].x),
          static_cast<int>(corners[1].y)};
}

void TCanvas::MoveTo(int x, int y) {
  if (DC_) MoveToEx(DC_, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
  if (!DC_) return;
  RequirePen();
  RequireBackground();
  ::LineTo(DC_, x, y);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  if (!DC_) return;
  RequireTextColors();
  ::TextOutA(DC_, x, y, text.data(), static_cast<int>(text.size()));
}

TSize TCanvas::TextExtent(std::string_view text) {
  if (!DC_) return {};
  RequireFont();
  SIZE size{};
  GetTextExtentPoint32A(DC_, text.data(), static_cast<int>(text.size()), &size);
  return {static_cast<int>(size.cx), static_cast<int>(size.cy)};
}

int TCanvas::DrawText(std::string_view text, TRect& rect, unsigned format) {
  if (!DC_) return 0;
  RequireTextColors();
  RECT r = ToRECT(rect);
  // A font of the default character set shows the interface's texts (captions of labels), which
  // are in the interface language's code page; other fonts say their code page themselves.
  // DrawTextW wants a modifiable, terminated buffer for some flags.
  int height = 0;
  if (Font.Charset() == TFont::DefaultCharset) {
    const int codePage = TextCodePage_ != 0 ? TextCodePage_ : WindowCodePage(WindowFromDC(DC_));
    std::wstring buffer = CodePageTextToWide(text, codePage);
    height = ::DrawTextW(DC_, buffer.data(), static_cast<int>(buffer.size()), &r, format);
  } else {
    std::string buffer(text);
    height = ::DrawTextA(DC_, buffer.data(), static_cast<int>(buffer.size()), &r, format);
  }
  if (format & TextFormat::CalcRect) rect = FromRECT(r);
  return height;
}

void TCanvas::ExtTextOut(int x, int y, unsigned options, const TRect* rect, std::string_view text,
                         std::span<const int> advances) {
  if (!DC_) return;
  RequireTextColors();
  RECT r = rect ? ToRECT(*rect) : RECT{};
  std::vector<INT> dx(advances.begin(), advances.end());
  dx.resize(text.size(), 0);
  ::ExtTextOutA(DC_, x, y, options, rect ? &r : nullptr, text.data(), static_cast<UINT>(text.size()),
                advances.empty() ? nullptr : dx.data());
}

bool TCanvas::Shape(std::string_view text, TShapedText& shaped) {
  if (!DC_) return false;
  RequireFont();
  const TCodePage* page = TCodePage::Find(CodePageOfCharset(Font.Charset()));
  if (page == nullptr) return false;
  const std::u16string wide = page->ToUtf16(text);
  return ShapeRightToLeft(DC_, std::wstring_view(reinterpret_cast<const wchar_t*>(wide.data()), wide.size()),
                          shaped);
}

bool TCanvas::ShapedAdvances(std::string_view text, std::span<int> advances) {
  TShapedText shaped;
  if (advances.size() < text.size() || !Shape(text, shaped)) return false;
  std::fill(advances.begin(), advances.end(), 0);
  for (std::size_t g = 0; g < shaped.Glyphs.size(); ++g)
    advances[static_cast<std::size_t>(shaped.Cluster[g])] += shaped.Advances[g];
  return true;
}

void TCanvas::ExtTextOutRightToLeft(int x, int y, unsigned options, const TRect* rect, std::string_view text,
                                    std::span<const int> advances) {
  TShapedText shaped;
  if (advances.size() < text.size() || !Shape(text, shaped) || shaped.Glyphs.empty()) {
    TCustomCanvas::ExtTextOutRightToLeft(x, y, options, rect, text, advances);
    return;
  }
  // Each cluster takes the room the layout measured for its characters: what it differs from the
  // shaped glyphs goes to the cluster's widest glyph, so the drawing meets the caret at every cluster.
  const std::size_t count = shaped.Glyphs.size();
  std::vector<int> room(text.size(), 0);
  std::vector<int> drawn(text.size(), 0);
  std::vector<std::size_t> widest(text.size(), count);
  for (std::size_t g = 0; g < count; ++g) {
    const auto head = static_cast<std::size_t>(shaped.Cluster[g]);
    drawn[head] += shaped.Advances[g];
    if (widest[head] == count || shaped.Advances[g] > shaped.Advances[widest[head]]) widest[head] = g;
  }
  for (std::size_t j = 0, head = 0; j < text.size(); ++j) {
    if (widest[j] != count) head = j;
    room[head] += advances[j];
  }
  std::vector<int> advance(shaped.Advances);
  for (std::size_t j = 0; j < text.size(); ++j)
    if (widest[j] != count) advance[widest[j]] += room[j] - drawn[j];
  // A mark's offset moves the glyph only, not the ones after it.
  std::vector<INT> dx(count);
  for (std::size_t g = 0; g < count; ++g)
    dx[g] = advance[g] + (g + 1 < count ? shaped.Offsets[g + 1].du : 0) - shaped.Offsets[g].du;
  RequireTextColors();
  RECT r = rect ? ToRECT(*rect) : RECT{};
  ::ExtTextOutW(DC_, x + shaped.Offsets[0].du, y, options | ETO_GLYPH_INDEX, rect ? &r : nullptr,
                reinterpret_cast<LPCWSTR>(shaped.Glyphs.data()), static_cast<UINT>(count), dx.data());
}

unsigned TCanvas::SetTextAlign(unsigned align) {
  if (!DC_) return TextAlign::Top;
  const UINT previous = ::SetTextAlign(DC_, align);
  return previous == GDI_ERROR ? TextAlign::Top : previous;
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  if (!DC_ || points.empty()) return;
  RequirePen();
  RequireBackground();
  std::vector<POINT> p;
  p.reserve(points.size());
  for (const TPoint& point : points) p.push_back({point.X, point.Y});
  ::Polyline(DC_, p.data(), static_cast<int>(p.size()));
}

void TCanvas::SetClipRegion(const TRect& rect, std::span<const TRect> excluded) {
  if (!DC_) return;
  HRGN region = CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom);
  for (const TRect& hole : excluded) {
    HRGN cut = CreateRectRgn(hole.Left, hole.Top, hole.Right, hole.Bottom);
    CombineRgn(region, region, cut, RGN_DIFF);
    DeleteObject(cut);
  }
  // The region is in logical units of the mapping; the device wants it in device units.
  SelectClipRgn(DC_, nullptr);
  POINT origin{};
  GetViewportOrgEx(DC_, &origin);
  if (GetMapMode(DC_) == MM_TEXT) {
    OffsetRgn(region, origin.x, origin.y);
    SelectClipRgn(DC_, region);
  } else {
    // Mapped contexts clip through the path of the rectangle; holes are left to the painter.
    IntersectClipRect(DC_, rect.Left, rect.Top, rect.Right, rect.Bottom);
  }
  DeleteObject(region);
}

void TCanvas::ResetClip() {
  if (DC_) SelectClipRgn(DC_, nullptr);
}

void TCanvas::SetLogicalUnits(int unitsPerInch) {
  if (!DC_) return;
  if (unitsPerInch <= 0) {
    SetMapMode(DC_, MM_TEXT);
    return;
  }
  SetMapMode(DC_, MM_ISOTROPIC);
  SetWindowExtEx(DC_, unitsPerInch, unitsPerInch, nullptr);
  SetViewportExtEx(DC_, GetDeviceCaps(DC_, LOGPIXELSX), GetDeviceCaps(DC_, LOGPIXELSY), nullptr);
  SetWindowOrgEx(DC_, 0, 0, nullptr);
  SetViewportOrgEx(DC_, 0, 0, nullptr);
}

int TCanvas::UnitsPerInch() {
  if (!DC_ || GetMapMode(DC_) != MM_ISOTROPIC) return 0;
  SIZE extent{};
  return GetWindowExtEx(DC_, &extent) ? extent.cy : 0;
}

bool TCanvas::CharWidths(std::array<int, 256>& widths) {
  if (!DC_) return false;
  RequireFont();
  std::array<INT, 256> w{};
  if (!GetCharWidthA(DC_, 0, 255, w.data())) return false;
  for (std::size_t i = 0; i < w.size(); ++i) widths[i] = w[i];
  return true;
}

bool TCanvas::TextMetrics(TTextMetrics& metrics) {
  if (!DC_) return false;
  RequireFont();
  TEXTMETRICA tm{};
  if (!GetTextMetricsA(DC_, &tm)) return false;
  metrics = {static_cast<int>(tm.tmHeight), static_cast<int>(tm.tmAscent), static_cast<int>(tm.tmDescent),
             static_cast<int>(tm.tmExternalLeading), static_cast<int>(tm.tmCharSet)};
  return true;
}

bool TCanvas::TryTextExtent(std::string_view text, TSize& size) {
  if (!DC_) return false;
  RequireFont();
  SIZE s{};
  if (!GetTextExtentPoint32A(DC_, text.data(), static_cast<int>(text.size()), &s)) return false;
  size = {static_cast<int>(s.cx), static_cast<int>(s.cy)};
  return true;
}

bool TCanvas::ShowsAsNamed(std::string_view text) {
  if (!DC_) return true;
  RequireFont();
  // The system stands another face in for a font it lacks and draws that face's letter for the code,
  // or an empty box where the face has none.
  char face[LF_FACESIZE] = {};
  if (GetTextFaceA(DC_, LF_FACESIZE, face) == 0) return true;
  if (lstrcmpiA(face, Font.Name().c_str()) != 0) return false;
  std::vector<WORD> glyphs(text.size());
  if (GetGlyphIndicesA(DC_, text.data(), static_cast<int>(text.size()), glyphs.data(),
                       GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
    return true;
  constexpr WORD kNoGlyph = 0xFFFF;
  return std::find(glyphs.begin(), glyphs.end(), kNoGlyph) == glyphs.end();
}

int TCanvas::DeviceCaps(TDeviceCap cap) {
  if (!DC_) return cap == dcTechnology ? kTechnologyRasterDisplay : 96;
  switch (cap) {
    case dcTechnology:
      return GetDeviceCaps(DC_, TECHNOLOGY);
    case dcLogPixelsX:
      return GetDeviceCaps(DC_, LOGPIXELSX);
    case dcLogPixelsY:
      return GetDeviceCaps(DC_, LOGPIXELSY);
  }
  return 0;
}

void TCanvas::CopyRect(const TRect& dest, TCustomCanvas& source, const TRect& from) {
  auto* gdi = dynamic_cast<TCanvas*>(&source);
  if (!DC_ || gdi == nullptr || !gdi->Handle()) return;
  BitBlt(DC_, dest.Left, dest.Top, dest.Width(), dest.Height(), gdi->Handle(), from.Left, from.Top, SRCCOPY);
}

std::unique_ptr<TCustomBitmap> TCanvas::CreateCompatibleBitmap() {
  return std::make_unique<TBitmap>();
}
