#include "win/canvas.h"

#include <string>

#include "win/gdi_cache.h"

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

HFONT CreateFontHandle(const TFont& font) {
  LOGFONTA lf{};
  lf.lfHeight = font.Height();
  lf.lfWeight = (font.Style() & fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = (font.Style() & fsItalic) ? 1 : 0;
  lf.lfUnderline = (font.Style() & fsUnderline) ? 1 : 0;
  lf.lfStrikeOut = (font.Style() & fsStrikeOut) ? 1 : 0;
  lf.lfCharSet = static_cast<BYTE>(font.Charset());
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpynA(lf.lfFaceName, font.Name().c_str(), LF_FACESIZE);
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

void TCanvas::RequirePen() {
  if (PenHandle_ && RealizedPenColor_ == Pen.Color && RealizedPenWidth_ == Pen.Width) return;
  TGdiPen pen(CreatePen(PS_SOLID, Pen.Width, ColorToRGB(Pen.Color)));
  HGDIOBJ previous = SelectObject(DC_, pen.Get());
  if (!OriginalPen_) OriginalPen_ = previous;
  PenHandle_ = std::move(pen);
  RealizedPenColor_ = Pen.Color;
  RealizedPenWidth_ = Pen.Width;
}

void TCanvas::RequireTextColors() {
  RequireFont();
  SetTextColor(DC_, ColorToRGB(Font.Color()));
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

void TCanvas::MoveTo(int x, int y) {
  if (DC_) MoveToEx(DC_, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
  if (!DC_) return;
  RequirePen();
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
  // DrawTextA wants a modifiable, terminated buffer for some flags.
  std::string buffer(text);
  const int height = ::DrawTextA(DC_, buffer.data(), static_cast<int>(buffer.size()), &r, format);
  if (format & TextFormat::CalcRect) rect = FromRECT(r);
  return height;
}
