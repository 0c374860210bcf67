#include "tests/support/recording_canvas.h"

void TRecordingCanvas::FillRect(const TRect& rect) {
  if (Brush.Style != bsClear) Fills.push_back(rect);
}

void TRecordingCanvas::MoveTo(int x, int y) {
  Pen_ = {x, y};
}

void TRecordingCanvas::LineTo(int x, int y) {
  Lines.push_back({Pen_.X, Pen_.Y, x, Pen.Color});
  Pen_ = {x, y};
}

void TRecordingCanvas::TextOut(int x, int y, std::string_view text) {
  Texts.push_back({std::string(text), Bounds(x, y, TextWidth(text), LineHeight), Font.Color(), 0,
                   (Font.Style() & fsUnderline) != 0});
}

TSize TRecordingCanvas::TextExtent(std::string_view text) {
  return {static_cast<int>(text.size()) * CharWidth, LineHeight};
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
