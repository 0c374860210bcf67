#include "tests/support/recording_canvas.h"

#include <algorithm>

#include "base/ansi_string.h"

void TRecordingCanvas::FillRect(const TRect& rect) {
  if (Brush.Style == bsClear) return;
  Fills.push_back(rect);
  FillColors.push_back(Brush.Color);
  Order += 'F';
}

void TRecordingCanvas::MoveTo(int x, int y) {
  Pen_ = {x, y};
}

void TRecordingCanvas::LineTo(int x, int y) {
  Lines.push_back({Pen_.X, Pen_.Y, x, Pen.Color, y, Pen.Style, Pen.Width});
  Order += 'L';
  Pen_ = {x, y};
}

void TRecordingCanvas::TextOut(int x, int y, std::string_view text) {
  Texts.push_back({std::string(text), Bounds(x, y, TextWidth(text), LineHeight), Font.Color(), 0,
                   (Font.Style() & fsUnderline) != 0});
}

TSize TRecordingCanvas::TextExtent(std::string_view text) {
  int width = 0;
  for (char c : text) width += Widths[static_cast<unsigned char>(c)];
  return {width, LineHeight};
}

void TRecordingCanvas::ExtTextOut(int x, int y, unsigned options, const TRect* rect, std::string_view text,
                                  std::span<const int> advances) {
  Order += 'T';
  Placed.push_back({x, y, std::string(text), std::vector<int>(advances.begin(), advances.end()), options,
                    rect ? *rect : TRect{}, Align, Font, Brush.Color, Brush.Style != bsClear, Clip});
}

unsigned TRecordingCanvas::SetTextAlign(unsigned align) {
  const unsigned previous = Align;
  Align = align;
  return previous;
}

void TRecordingCanvas::Polyline(std::span<const TPoint> points) {
  Polylines.push_back({std::vector<TPoint>(points.begin(), points.end()), Pen});
  Order += 'P';
}

void TRecordingCanvas::Polygon(std::span<const TPoint> points) {
  Polygons.push_back({std::vector<TPoint>(points.begin(), points.end()), Brush, Pen});
  Order += 'G';
}

void TRecordingCanvas::SetClipRegion(const TRect& rect, std::span<const TRect> excluded) {
  Clip = {rect, std::vector<TRect>(excluded.begin(), excluded.end())};
}

bool TRecordingCanvas::CharWidths(std::array<int, 256>& widths) {
  ++MetricsQueries;
  if (MetricsFail) return false;
  widths = Widths;
  return true;
}

bool TRecordingCanvas::TextMetrics(TTextMetrics& metrics) {
  if (MetricsFail) return false;
  metrics = {LineHeight, Ascent, LineHeight - Ascent, 0, Font.Charset()};
  return true;
}

bool TRecordingCanvas::TryTextExtent(std::string_view text, TSize& size) {
  if (MetricsFail) return false;
  size = TextExtent(text);
  return true;
}

bool TRecordingCanvas::ShowsAsNamed(std::string_view /*text*/) {
  return std::none_of(MissingFonts.begin(), MissingFonts.end(),
                      [this](const std::string& missing) { return SameText(missing, Font.Name()); });
}

int TRecordingCanvas::DeviceCaps(TDeviceCap cap) {
  return cap == dcTechnology ? kTechnologyRasterDisplay : PixelsPerInch;
}

int TRecordingCanvas::DrawText(std::string_view text, TRect& rect, unsigned format) {
  std::string shown(text);
  if (!(format & TextFormat::NoPrefix)) {
    std::string stripped;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (shown[i] == '&' && i + 1 < shown.size()) ++i;
      stripped += shown[i];
    }
    shown = stripped;
  }
  if (format & TextFormat::CalcRect) {
    rect.Right = rect.Left + TextWidth(shown);
    rect.Bottom = rect.Top + LineHeight;
    return LineHeight;
  }
  Texts.push_back({shown, rect, Font.Color(), format, (Font.Style() & fsUnderline) != 0});
  return LineHeight;
}

TRect TRecordingCanvas::ScrollDC(int dx, int dy, const TRect& scroll, const TRect& clip) {
  Order += 'S';
  Scrolls.push_back({dx, dy, scroll, clip});
  TRect band = clip;
  if (dy < 0) band.Top = std::max(clip.Top, clip.Bottom + dy);
  if (dy > 0) band.Bottom = std::min(clip.Bottom, clip.Top + dy);
  if (dx < 0) band.Left = std::max(clip.Left, clip.Right + dx);
  if (dx > 0) band.Right = std::min(clip.Right, clip.Left + dx);
  return band;
}

void TRecordingCanvas::ForgetDrawing() {
  Order.clear();
  Scrolls.clear();
  Placed.clear();
  Polylines.clear();
  Polygons.clear();
  Lines.clear();
  Texts.clear();
  Fills.clear();
  FillColors.clear();
}
